/*
 * Runs a list of notice tabs beside a web view. OnShow takes the valid notices from NoticeModel
 * and selects the first through OnItemClick, which starts the page load, refreshes the tabs and
 * schedules the read flag. The web view answers later through OnPageFinished or
 * OnPageErrorReceived, and these decide between page, error text and reload button. validNotice
 * and curIdx tie it together: rows, selection and reload all index the same vector. InitUI sets
 * the web view's callbacks, and OnBeforeDestroy takes them off again.
 */
#include "account/GameAnnouncePanel.h"

#include "account/GameAnnounceItem.h"
#include "account/NoticeModel.h"
#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/DelayedCalls.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/resources/LocalDataManager.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(GameAnnouncePanel)

void GameAnnouncePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<GameAnnouncePanelData>(data);
    list_ = PanelParts::List(this, "loopListView", {200, 1000});
    webView_ = PanelParts::Get<Engine::WebView>(this, "webView");
    webViewContent_ = PanelParts::Get<Engine::GameObject>(this, "webViewContent");
    loading_ = PanelParts::Get<Engine::GameObject>(this, "loadingCricle", PanelParts::kHidden);
    // The error text, like the loading sign and the reload and jump buttons, starts hidden; the
    // page callbacks and the selection bring each up when it applies.
    errMsg_ = PanelParts::Get<Engine::Text>(this, "errMsg", PanelParts::kHidden);
    reloadBtn_ = PanelParts::Get<Engine::Button>(this, "reloadBtn", PanelParts::kHidden);
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    homeBtn_ = PanelParts::Get<Engine::Button>(this, "homeBtn");
    auto* jumpButton = PanelParts::Get<Engine::Button>(this, "jumpBtn", PanelParts::kHidden);
    jumpBtn_ = jumpButton->gameObject()->GetOrAddComponent<JumpHelp>();
    // A JumpHelp that already has its button is left as it is, so Bind runs here only for one that
    // had none.
    if (!jumpBtn_->button) {
        jumpBtn_->button = jumpButton;
        jumpBtn_->Bind();
    }

    // Rows are registered under the name that OnGetItemByIndex asks for; the two must stay the
    // same.
    PanelParts::RowTemplate<GameAnnounceItem>(list_.Get(), GameAnnounceItem::NAME, {200, 80}, [](GameAnnounceItem& row) {
        row.InitItem();
    });
    // Starts with no rows, since the notices are fetched only in OnShow, which then sets the
    // count.
    if (Engine::LoopListView* list = list_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
    if (Engine::WebView* view = webView_.Get()) {
        // These callbacks capture the raw panel pointer, so they have to be cleared before the
        // panel goes.
        view->SetOnPageError([this](int code, const std::string& message) { OnPageErrorReceived(code, message); });
        view->SetOnPageFinished([this](int status, const std::string& url) { OnPageFinished(status, url); });
        view->SetOnShouldClose([this] { return OnShouldClose(); });
    }
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

void GameAnnouncePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnbackBtnClick(); });
    // Home does the same as back: both clear the web cache and close the board.
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { OnbackBtnClick(); });
    UIInput::AddOnClickEvent(reloadBtn_.Get(), this, [this] { OnReloadBtnClick(); });
    subscriptions_.Listen<&GameAnnouncePanel::OnPanelShow>(GameSystemEvents::OnPanelShow, this);
    subscriptions_.Listen<&GameAnnouncePanel::OnPanelClose>(GameSystemEvents::OnPanelClose, this);
}

void GameAnnouncePanel::ClearUIComponents() {
    list_.Reset();
    webView_.Reset();
    webViewContent_.Reset();
    loading_.Reset();
    errMsg_.Reset();
    reloadBtn_.Reset();
    backBtn_.Reset();
    homeBtn_.Reset();
    jumpBtn_.Reset();
}

void GameAnnouncePanel::OnBeforeDestroy() {
    // Done before the base class's teardown, while webView_ can still be reached. Otherwise a late
    // page event could call into a destroyed panel.
    if (Engine::WebView* view = webView_.Get()) {
        view->SetOnPageError(nullptr);
        view->SetOnPageFinished(nullptr);
        view->SetOnShouldClose(nullptr);
    }
    UIPanel::OnBeforeDestroy();
}

void GameAnnouncePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Pointers to the table's rows, not copies. The vector is replaced before the list is told its
    // new count, because the list asks for rows by index into it.
    validNotice = NoticeModel::Instance().GetValidNotice();
    if (Engine::LoopListView* list = list_.Get()) {
        list->SetListItemCount(static_cast<int>(validNotice.size()), true);
        // The same number of notices may still mean different ones, so the rows on show are bound
        // again.
        list->RefreshAllShownItem();
    }
    OnItemClick(0);
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kActivityMark);
}

Engine::LoopListViewItem* GameAnnouncePanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    // An index outside the current notices gives the list no row.
    if (!list || index < 0 || index >= static_cast<int>(validNotice.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(GameAnnounceItem::NAME);
    auto* row = item ? item->GetComponent<GameAnnounceItem>() : nullptr;
    if (!row) return item;
    // The list reuses row objects, so the one-time setup is guarded by the item's own flag. The
    // click handler takes the index at click time and thus stays right when the row later serves
    // another notice.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any& clickData) { OnItemClick(i, clickData); };
    }
    // Runs on every request, reused row or not, since curIdx may have changed since the last
    // binding.
    row->SetItemData(validNotice[static_cast<std::size_t>(index)], index, curIdx);
    return item;
}

void GameAnnouncePanel::OnItemClick(int index, const std::any& /*data*/) {
    // Clicking the selected tab again does not reload its page. With no notices, OnShow's
    // OnItemClick(0) ends here too, as 0 is not below a size of 0.
    if (index == curIdx || index < 0 || index >= static_cast<int>(validNotice.size())) return;
    // Set before the refresh further down, because each row compares its index with curIdx. Going
    // from tab 0 to tab 2, the refresh turns row 0 grey and clickable and row 2 white.
    curIdx = index;
    const Notice& notice = *validNotice[static_cast<std::size_t>(index)];
    // The content stays hidden behind the loading sign until OnPageFinished reports status 200, so
    // the previous notice's page is not shown under the new tab.
    PanelParts::SetShown(webViewContent_.Get(), false);
    PanelParts::SetShown(loading_.Get(), true);
    PanelParts::SetShown(errMsg_.Get(), false);
    if (Engine::WebView* view = webView_.Get()) view->Load(notice.notice);

    if (JumpHelp* jump = jumpBtn_.Get()) {
        // A skipId of -1 means the notice leads nowhere, so the jump button is hidden.
        if (notice.skipId == -1) {
            jump->gameObject()->SetActive(false);
        } else {
            jump->gameObject()->SetActive(true);
            // The jump's callback may run after the board is gone; the Ref then gives null and
            // nothing is closed.
            Engine::Ref<GameAnnouncePanel> self(this);
            jump->SetData(notice.skipId, [self] {
                if (GameAnnouncePanel* board = self.Get()) board->CloseSelf(false);
            });
        }
    }
    if (Engine::LoopListView* list = list_.Get()) list->RefreshAllShownItem();

    // Read once shown, whether or not the page loads; the flag outlives a board closed at once.
    const int id = notice.id;
    // Takes the id by value, so the delayed call needs neither the board nor the notice. Unscaled
    // keeps the delay in real time, even if game time is slowed or stopped.
    Engine::Delay(kReadDelay, [id] { LocalDataManager::Instance().SetIntWithId(LocalDataEnum::GameAnnounceRedPoint, id, 1); },
                  Engine::DelayOptions().Unscaled());
}

void GameAnnouncePanel::OnPageFinished(int statusCode, const std::string& /*url*/) {
    PanelParts::SetShown(loading_.Get(), false);
    // Only status 200 reveals the page. With any other, such as 404, the content stays hidden and
    // the reload button is offered.
    if (statusCode == 200) {
        if (Engine::WebView* view = webView_.Get()) view->Show(false);
        PanelParts::SetShown(webViewContent_.Get(), true);
        return;
    }
    PanelParts::SetShown(reloadBtn_.Get(), true);
}

void GameAnnouncePanel::OnPageErrorReceived(int errorCode, const std::string& message) {
    // Leaves before any part is touched, so a cancelled load neither shows an error nor takes down
    // the loading sign.
    if (errorCode == kCancelledError) return;
    PanelParts::SetText(errMsg_.Get(), message);
    PanelParts::SetShown(errMsg_.Get(), true);
    PanelParts::SetShown(loading_.Get(), false);
    PanelParts::SetShown(reloadBtn_.Get(), true);
}

// Closes the board like the back button, but without cleaning the web view's cache.
bool GameAnnouncePanel::OnShouldClose() {
    CloseSelf(false);
    return true;
}

void GameAnnouncePanel::OnReloadBtnClick() {
    // curIdx is -1 until a notice has been selected, and validNotice may have shrunk since; in
    // both cases no page is loaded.
    if (curIdx >= 0 && curIdx < static_cast<int>(validNotice.size()))
        if (Engine::WebView* view = webView_.Get()) view->Load(validNotice[static_cast<std::size_t>(curIdx)]->notice);
    PanelParts::SetShown(reloadBtn_.Get(), false);
    PanelParts::SetShown(loading_.Get(), true);
    PanelParts::SetShown(errMsg_.Get(), false);
}

void GameAnnouncePanel::OnbackBtnClick() {
    if (Engine::WebView* view = webView_.Get()) view->CleanCache();
    CloseSelf(false);
}

// The event comes for every panel, with the panel's name as its first argument. A missing name is
// ignored, and only the message box matters here.
void GameAnnouncePanel::OnPanelShow(int /*key*/, const EventArgs& args) {
    const auto* name = EventArg::Get<std::string>(args, 0);
    if (name && *name == MessageBox::NAME)
        if (Engine::WebView* view = webView_.Get()) view->gameObject()->SetActive(false);
}

// Counterpart of OnPanelShow: the web view's object becomes active again when the message box
// closes.
void GameAnnouncePanel::OnPanelClose(int /*key*/, const EventArgs& args) {
    const auto* name = EventArg::Get<std::string>(args, 0);
    if (name && *name == MessageBox::NAME)
        if (Engine::WebView* view = webView_.Get()) view->gameObject()->SetActive(true);
}

// These accessors give null once ClearUIComponents has reset the parts.
Engine::LoopListView* GameAnnouncePanel::loopListView() const { return list_.Get(); }
Engine::WebView* GameAnnouncePanel::webView() const { return webView_.Get(); }
Engine::GameObject* GameAnnouncePanel::webViewContent() const { return webViewContent_.Get(); }
Engine::GameObject* GameAnnouncePanel::loadingCricle() const { return loading_.Get(); }
Engine::Text* GameAnnouncePanel::errMsg() const { return errMsg_.Get(); }
Engine::Button* GameAnnouncePanel::reloadBtn() const { return reloadBtn_.Get(); }
JumpHelp* GameAnnouncePanel::jumpBtn() const { return jumpBtn_.Get(); }

}  // namespace Norvane
