/*
 * Turns static Show calls into requests and shows them one at a time in a single shared box. Each
 * request becomes a MsgBoxInfo; Show opens the panel if needed, and ShowMessageBox displays the
 * request or leaves it on m_Stack while isShow is set. The displayed request lives in _curBoxInfo,
 * from which _ShowMessageBox fills one of the views. A button or backdrop tap runs the callback,
 * if there is one, and then CloseMsgBox, which brings up a waiting request or hides the box.
 * ShowReward requests go to PopWndManager instead.
 */
#include "ui/dialogs/MessageBox.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/PopWndManager.h"
#include "engine/render/Texture.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelParts.h"
#include "ui/resources/Localization.h"
#include "ui/widgets/InfoBarFacts.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

// The player's diamonds as the bars read them; 0 before the login brought the record.
std::int64_t PlayerDiamonds() {
    auto* facts = Ports::Get<InfoBarFacts>();
    // Without an InfoBarFacts port the player counts as missing too, which also gives 0.
    const std::optional<InfoBarPlayer> player = facts ? facts->Player() : std::nullopt;
    return player ? player->diamond : 0;
}

// Must stay in the order of the view constants: kNormal, kSelectPay and the others index this
// table as well as views_.
const char* const kViewPaths[MessageBox::kViewCount] = {"Views/MessageBoxNormal", "Views/MessageBoxReward",
                                                        "Views/MessageBoxInputField", "Views/MessageBoxUseItem",
                                                        "Views/MessageBoxSelectPayType"};

int ViewOf(MessageBoxStyle style) {
    switch (style) {
        case MessageBoxStyle::Reward: return MessageBox::kReward;
        case MessageBoxStyle::InputField: return MessageBox::kInput;
        case MessageBoxStyle::UseItem: return MessageBox::kUseItem;
        case MessageBoxStyle::SelectPayType: return MessageBox::kSelectPay;
        // OK and OKCancel both end here; FillNormal tells them apart.
        default: return MessageBox::kNormal;
    }
}

// A backdrop tap acts as OK for a one-button box and a reward, as Cancel otherwise.
bool BackdropIsOK(MessageBoxStyle style) {
    switch (style) {
        case MessageBoxStyle::OKCancel:
        case MessageBoxStyle::InputField:
        case MessageBoxStyle::UseItem:
        case MessageBoxStyle::SelectPayType: return false;
        default: return true;
    }
}

// Sets the common fields only; mInputCallback, mSelectPayCallback, mItems and mRewards are added
// by the request methods that need them.
MsgBoxInfo Make(MessageBoxStyle style, std::string title, std::string content, std::string ok, std::string cancel,
                MsgBoxCallback callback, bool diamond, int seq) {
    MsgBoxInfo info;
    info.mSeq = seq;
    info.mStyle = style;
    info.mTitleTxt = std::move(title);
    info.mContentTxt = std::move(content);
    info.mOKTxt = std::move(ok);
    info.mCancelTxt = std::move(cancel);
    info.mCallback = std::move(callback);
    info.mShowDiamond = diamond;
    return info;
}

void SetText(Engine::Text* text, const std::string& value) {
    // A null part is skipped, so filling a view does not depend on each text being bound.
    if (text) text->SetText(value);
}

void SetShown(Engine::Component* c, bool shown) {
    if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}

}  // namespace

int MessageBox::NextSeq() { return m_Seq++; }
std::string MessageBox::Confirm() { return Localization::DocText(kDocConfirm); }
std::string MessageBox::CancelText() { return Localization::DocText(kDocCancel); }

// ---- requests ----

void MessageBox::Show(const std::string& content, MsgBoxCallback cb) {
    Show(Make(MessageBoxStyle::OK, "", content, Confirm(), "", std::move(cb), false, NextSeq()));
}

void MessageBox::Show(int docId, MsgBoxCallback cb) {
    Show(Make(MessageBoxStyle::OK, "", Localization::DocText(docId), Confirm(), "", std::move(cb), false, NextSeq()));
}

void MessageBox::Show(int titleId, int contentId, MsgBoxCallback cb) {
    Show(Make(MessageBoxStyle::OK, Localization::DocText(titleId), Localization::DocText(contentId), Confirm(), "",
              std::move(cb), false, NextSeq()));
}

void MessageBox::Show(const std::string& title, const std::string& content, MsgBoxCallback cb, bool showDiamond) {
    Show(Make(MessageBoxStyle::OK, title, content, Confirm(), "", std::move(cb), showDiamond, NextSeq()));
}

void MessageBox::Show(const std::string& title, const std::string& content, const std::string& OKContent,
                      MsgBoxCallback cb, bool showDiamond) {
    Show(Make(MessageBoxStyle::OK, title, content, OKContent, "", std::move(cb), showDiamond, NextSeq()));
}

void MessageBox::ShowError(int errorId, MsgBoxCallback cb) {
    // An error id without a text in the tables still gives a readable box: id 42 would show "Error
    // Code 42".
    std::string text = DialogTables::ErrorTextOf(errorId).value_or(fmt::format("Error Code {0}", errorId));
    Show(Make(MessageBoxStyle::OK, "错误", std::move(text), Confirm(), "", std::move(cb), false, NextSeq()));
}

void MessageBox::ShowWithCancel(const std::string& title, const std::string& content, const std::string& OKContent,
                                const std::string& CancelContent, MsgBoxCallback cb, bool showDiamond) {
    // An empty button text means the localized default, so a caller can override just one of the
    // two.
    Show(Make(MessageBoxStyle::OKCancel, title, content, OKContent.empty() ? Confirm() : OKContent,
              CancelContent.empty() ? CancelText() : CancelContent, std::move(cb), showDiamond, NextSeq()));
}

void MessageBox::ShowWithCancel(const std::string& content, MsgBoxCallback cb) {
    Show(Make(MessageBoxStyle::OKCancel, "", content, Confirm(), CancelText(), std::move(cb), false, NextSeq()));
}

void MessageBox::ShowWithCancel(int contentDocId, MsgBoxCallback cb) {
    ShowWithCancel(Localization::DocText(contentDocId), std::move(cb));
}

void MessageBox::ShowInputFiled(const std::string& title, const std::string& content, MsgBoxInputCallback cb) {
    MsgBoxInfo info = Make(MessageBoxStyle::InputField, title, content, Confirm(), "", nullptr, false, NextSeq());
    // The answer needs its own callback because OnOK passes the typed text along. mCallback stays
    // null, so OnCancel closes this box without calling back.
    info.mInputCallback = std::move(cb);
    Show(std::move(info));
}

void MessageBox::ShowUseItemConfirm(const std::string& title, const std::string& content,
                                    std::vector<DialogItem> items, MsgBoxCallback cb) {
    MsgBoxInfo info =
        Make(MessageBoxStyle::UseItem, title, content, Confirm(), CancelText(), std::move(cb), false, NextSeq());
    info.mItems = std::move(items);
    Show(std::move(info));
}

void MessageBox::ShowSelectPay(MsgBoxSelectPayCallback cb) {
    // Uses the fixed number 0 and takes none from NextSeq. The answer goes through
    // mSelectPayCallback, called by OnAliPay and OnWechatPay; mCallback is null, so a backdrop tap
    // closes the box without an answer.
    MsgBoxInfo info = Make(MessageBoxStyle::SelectPayType, "请选择支付方式", "", "", "", nullptr, false, 0);
    info.mSelectPayCallback = std::move(cb);
    Show(std::move(info));
}

// Rewards bypass the shared box and its stack and are handed to PopWndManager as RewardPanelData.
// With no PopWndManager instance nothing opens and the callback does not run.
void MessageBox::ShowRewardInfo(MsgBoxInfo info) {
    auto data = std::make_shared<RewardPanelData>();
    data->info = std::move(info);
    if (auto* queue = PopWndManager::Instance()) queue->OpenReward(std::move(data));
}

void MessageBox::ShowReward(const std::string& title, const std::string& content, std::vector<DialogItem> items,
                            MsgBoxCallback cb) {
    // With nothing visible to show, the request ends here and cb is not called.
    if (!DialogTables::HasVisible(items)) return;
    MsgBoxInfo info = Make(MessageBoxStyle::Reward, title, content, Confirm(), "", std::move(cb), false, NextSeq());
    info.mItems = std::move(items);
    ShowRewardInfo(std::move(info));
}

void MessageBox::ShowReward(int titleDocId, int contentDocId, std::vector<DialogItem> items, MsgBoxCallback cb) {
    // Tested before the texts are looked up; the overload called below tests again for its direct
    // callers.
    if (!DialogTables::HasVisible(items)) return;
    ShowReward(Localization::DocText(titleDocId), Localization::DocText(contentDocId), std::move(items), std::move(cb));
}

void MessageBox::ShowReward(const std::string& title, const std::string& content,
                            std::vector<DialogReward> itemsinfo, MsgBoxCallback cb) {
    if (!DialogTables::HasVisible(itemsinfo)) return;
    MsgBoxInfo info = Make(MessageBoxStyle::Reward, title, content, Confirm(), "", std::move(cb), false, NextSeq());
    info.mRewards = std::move(itemsinfo);
    ShowRewardInfo(std::move(info));
}

void MessageBox::ShowReward(int titleDocId, int contentDocId, std::vector<DialogReward> itemsinfo,
                            MsgBoxCallback cb) {
    if (!DialogTables::HasVisible(itemsinfo)) return;
    ShowReward(Localization::DocText(titleDocId), Localization::DocText(contentDocId), std::move(itemsinfo),
               std::move(cb));
}

void MessageBox::ShowNetError(const std::string& title, const std::string& text, std::function<void()> onClose) {
    // The box has only an OK button and a backdrop tap counts as OK too, so onClose runs whichever
    // way the player closes it. An empty onClose is allowed.
    Show(title, text, [onClose = std::move(onClose)](MsgBoxBtnType) {
        if (onClose) onClose();
    });
}

MessageBox* MessageBox::Current() {
    MessageBox* box = _MessageBoxInstance.Get();
    // A box that is being destroyed counts as none, so Show opens a fresh one rather than giving
    // the request to a dying panel.
    return box && !box->IsDestroying() ? box : nullptr;
}

void MessageBox::Show(MsgBoxInfo boxInfo) {
    MessageBox* box = Current();
    if (!box) {
        box = UIMgr::OpenPanel<MessageBox>(UILevel::AlwayTop, nullptr, false);
        if (!box) {
            Engine::Log::Error("MessageBox: the box panel could not be opened");
            return;
        }
        _MessageBoxInstance = box;
        // Kept inactive until _ShowMessageBox, so an unfilled box is not seen while the blur
        // picture is being made.
        box->gameObject()->SetActive(false);
    }
    box->ShowMessageBox(std::move(boxInfo));
}

// ---- the panel ----

void MessageBox::InitUI(const UIDataPtr&) {
    SetLayerSortIndex(kSortIndex);
    BindViews();
}

void MessageBox::BindViews() {
    Engine::GameObject* go = gameObject();
    cover = PanelParts::Get<Engine::Button>(go, "cover");
    blur = PanelParts::Get<Engine::RawImage>(go, "blur");
    for (int i = 0; i < kViewCount; ++i) {
        const std::string base = kViewPaths[i];
        ViewParts& v = views_[i];
        v.root = PanelParts::Get<Engine::GameObject>(go, base);
        v.Title = PanelParts::Get<Engine::Text>(go, base + "/Title");
        // The views differ in parts: the payment view has a title here and its two buttons bound
        // after the loop, and the reward view adds OKBtn and Content but no cancel button.
        // Pointers skipped in this loop have to be null, since RegisterUIEvent tests them before
        // use.
        if (i == kSelectPay) continue;
        v.OKBtn = PanelParts::Get<Engine::Button>(go, base + "/OKBtn");
        v.Content = PanelParts::Get<Engine::Text>(go, base + "/Content");
        if (i == kReward) continue;
        v.CancelBtn = PanelParts::Get<Engine::Button>(go, base + "/CancelBtn");
        v.OKText = PanelParts::Get<Engine::Text>(go, base + "/OKBtn/OKText");
        v.CancelText = PanelParts::Get<Engine::Text>(go, base + "/CancelBtn/CancelText");
    }
    diamondBtn = PanelParts::Get<Engine::GameObject>(go, std::string(kViewPaths[kNormal]) + "/diamondBtn");
    diamondNum = PanelParts::Get<Engine::Text>(go, std::string(kViewPaths[kNormal]) + "/diamondBtn/diamondNum");
    InputField = PanelParts::Get<Engine::InputField>(go, std::string(kViewPaths[kInput]) + "/InputField");
    AliPayBtn = PanelParts::Get<Engine::Button>(go, std::string(kViewPaths[kSelectPay]) + "/AliPayBtn");
    WechatPayBtn = PanelParts::Get<Engine::Button>(go, std::string(kViewPaths[kSelectPay]) + "/WechatPayBtn");
}

void MessageBox::RegisterUIEvent() {
    // OK and Cancel are wired once per view; the handlers read _curBoxInfo when pressed, so these
    // listeners need not change with the request.
    for (ViewParts& v : views_) {
        if (v.OKBtn) v.OKBtn->onClick.AddListener([this] { OnOK(); }, this);
        if (v.CancelBtn) v.CancelBtn->onClick.AddListener([this] { OnCancel(); }, this);
    }
    if (AliPayBtn) AliPayBtn->onClick.AddListener([this] { OnAliPay(); }, this);
    if (WechatPayBtn) WechatPayBtn->onClick.AddListener([this] { OnWechatPay(); }, this);
}

void MessageBox::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(std::move(texture));
    if (!blur) return;
    // Alpha 0 hides the image when there is no blur picture.
    blur->SetColor(Engine::Color{1, 1, 1, blurTexture() ? 1.0f : 0.0f});
}

void MessageBox::OnBeforeDestroy() {
    // Cleared only when it points to this box, so a newer box that has taken its place stays
    // registered.
    if (_MessageBoxInstance.Get() == this) _MessageBoxInstance.Reset();
    UIPanel::OnBeforeDestroy();
}

void MessageBox::ShowMessageBox(MsgBoxInfo info) {
    // Waiting requests form a stack, so the newest goes first: with A on screen and B, then C
    // requested, closing A shows C and then B.
    m_Stack.push_back(std::move(info));
    if (isShow) return;
    // Set before the blur is asked for, so a request that comes in meanwhile is stacked and does
    // not start a second show.
    isShow = true;
    MsgBoxInfo next = std::move(m_Stack.back());
    m_Stack.pop_back();
    Engine::Ref<MessageBox> self(this);
    // The blur effect answers at once with no picture when it cannot make one, so the box never
    // waits for ever.
    auto pending = std::make_shared<MsgBoxInfo>(std::move(next));
    QUIManager* root = QUIManager::Instance();
    // With no QUIManager to make a blur picture, the box is shown at once.
    if (!root) {
        _ShowMessageBox(std::move(*pending));
        return;
    }
    // The box may be destroyed before the picture arrives, so the callback holds a Ref and tests
    // it. pending is a shared pointer so that the info can be moved out although the lambda's own
    // captures are const.
    root->GetBlurTexture(
        [self, pending](std::shared_ptr<Engine::Texture> texture) {
            MessageBox* box = self.Get();
            if (!box || box->IsDestroying()) return;
            box->InitBlurTexture(std::move(texture));
            box->_ShowMessageBox(std::move(*pending));
        });
}

void MessageBox::_ShowMessageBox(MsgBoxInfo info) {
    // Reached from ShowMessageBox for a first request and from CloseMsgBox for a waiting one, so
    // the object may be inactive or already on screen.
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    _curBoxInfo = std::move(info);
    const MsgBoxInfo& cur = _curBoxInfo;
    currentView_ = ViewOf(cur.mStyle);
    for (int i = 0; i < kViewCount; ++i)
        if (views_[i].root) views_[i].root->SetActive(i == currentView_);

    switch (currentView_) {
        case kNormal: FillNormal(cur); break;
        case kInput: {
            ViewParts& v = views_[kInput];
            // The field is reused, so text typed into an earlier input box is cleared.
            if (InputField) InputField->SetText("");
            SetText(v.Title, cur.mTitleTxt);
            SetText(v.Content, cur.mContentTxt);
            SetText(v.OKText, cur.mOKTxt);
            break;
        }
        case kUseItem: {
            ViewParts& v = views_[kUseItem];
            SetText(v.Title, cur.mTitleTxt);
            SetText(v.Content, cur.mContentTxt);
            SetText(v.OKText, cur.mOKTxt);
            SetText(v.CancelText, cur.mCancelTxt);
            if (cur.mItems.empty()) Engine::Log::Warn("MessageBox: an item-use box without an item");
            break;
        }
        case kSelectPay: {
            ViewParts& v = views_[kSelectPay];
            SetShown(AliPayBtn, true);
            SetShown(WechatPayBtn, true);
            SetShown(v.Title, !cur.mTitleTxt.empty());
            SetText(v.Title, cur.mTitleTxt);
            break;
        }
        default: break;
    }

    if (cover) {
        // The cover's action depends on the style, so the listener of the previous box is removed
        // first; otherwise one tap would run both.
        cover->onClick.RemoveAllListeners();
        if (BackdropIsOK(cur.mStyle))
            cover->onClick.AddListener([this] { OnOK(); }, this);
        else
            cover->onClick.AddListener([this] { OnCancel(); }, this);
    }
    // Sent for each box shown, while OnPanelClose comes only when the stack is empty: two boxes in
    // a row give two show events and one close event.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow, EventArgs{gameObject()->name()});
}

void MessageBox::FillNormal(const MsgBoxInfo& info) {
    ViewParts& v = views_[kNormal];
    const bool twoButtons = info.mStyle == MessageBoxStyle::OKCancel;
    SetShown(v.OKBtn, true);
    // Set both ways on each fill, because the previous box may have left the button in the other
    // state.
    SetShown(v.CancelBtn, twoButtons);
    if (info.mTitleTxt.empty()) {
        SetText(v.Title, "提示");
    } else {
        SetShown(v.Title, true);
        SetText(v.Title, info.mTitleTxt);
    }
    SetText(v.Content, info.mContentTxt);
    SetText(v.OKText, info.mOKTxt);
    if (twoButtons) SetText(v.CancelText, info.mCancelTxt);
    if (diamondBtn) diamondBtn->SetActive(info.mShowDiamond);
    // The amount is read once, when the box is filled.
    if (info.mShowDiamond) SetText(diamondNum, std::to_string(PlayerDiamonds()));
}

void MessageBox::OnOK() {
    // A click that arrives after the box has closed does nothing.
    if (!isShow) return;
    if (_curBoxInfo.mStyle == MessageBoxStyle::InputField) {
        auto cb = std::move(_curBoxInfo.mInputCallback);
        _curBoxInfo.mInputCallback = nullptr;
        if (cb) cb(MsgBoxBtnType::OK, InputField ? InputField->text() : std::string());
    } else {
        // Taken out and cleared before the call, so a second press during it finds nothing to run.
        // isShow is still true at this point: a box requested inside the callback lands on the
        // stack, and CloseMsgBox shows it next.
        auto cb = std::move(_curBoxInfo.mCallback);
        _curBoxInfo.mCallback = nullptr;
        if (cb) cb(MsgBoxBtnType::OK);
    }
    CloseMsgBox();
}

void MessageBox::OnCancel() {
    if (!isShow) return;
    auto cb = std::move(_curBoxInfo.mCallback);
    _curBoxInfo.mCallback = nullptr;
    if (cb) cb(MsgBoxBtnType::Cancel);
    CloseMsgBox();
}

void MessageBox::OnAliPay() {
    if (!isShow) return;
    // For another style, or once the callback has been taken, the press just closes the box.
    if (_curBoxInfo.mStyle == MessageBoxStyle::SelectPayType && _curBoxInfo.mSelectPayCallback) {
        auto cb = std::move(_curBoxInfo.mSelectPayCallback);
        _curBoxInfo.mSelectPayCallback = nullptr;
        cb(MsgBoxPayType::Ali);
    }
    CloseMsgBox();
}

void MessageBox::OnWechatPay() {
    if (!isShow) return;
    if (_curBoxInfo.mStyle == MessageBoxStyle::SelectPayType && _curBoxInfo.mSelectPayCallback) {
        auto cb = std::move(_curBoxInfo.mSelectPayCallback);
        _curBoxInfo.mSelectPayCallback = nullptr;
        cb(MsgBoxPayType::Wechat);
    }
    CloseMsgBox();
}

void MessageBox::CloseMsgBox() {
    if (m_Stack.empty()) {
        // The panel is hidden, not destroyed, and Current finds it again for the next request.
        // Clearing _curBoxInfo lets go of the texts, items and callbacks of the last box.
        isShow = false;
        currentView_ = -1;
        _curBoxInfo = MsgBoxInfo{};
        gameObject()->SetActive(false);
        QEventSystem::SendEvent(GameSystemEvents::OnPanelClose, EventArgs{gameObject()->name()});
        return;
    }
    // isShow stays true from one box to the next, so new requests go on being stacked, and the
    // blur picture of the first box is kept rather than made again.
    MsgBoxInfo next = std::move(m_Stack.back());
    m_Stack.pop_back();
    _ShowMessageBox(std::move(next));
}

NORVANE_REGISTER_PANEL(MessageBox)

}  // namespace Norvane
