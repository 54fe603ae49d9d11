/*
 * Builds the GM screen, binds its buttons and runs the item search, the command list and the clock
 * line. Controls are addressed by path below the panel's root, most of them under the first tab's
 * view, and input is read from the fields at the moment of a click. A search stores its rows in
 * items_, which the loop list reads back by index when it draws a row and again when a row is
 * clicked. The second tab is filled on demand by copying a hidden template for each entry of
 * gmCommand_. InitUI has to build the parts first, since the list, the tabs and the label setup
 * all work on what that step leaves behind.
 */
#include "devtools/gm/SettingPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"
#include "devtools/gm/GMCommandItem.h"
#include "devtools/gm/SettingTestItem.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "mainscreen/MainPanel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <string_view>

namespace Norvane {
namespace {

// These names serve as path prefixes as well as object names, so they must match the template's
// own.
constexpr const char* kTab0 = "tab0View";
constexpr const char* kTab1 = "tab1View";

// The controls of tab 0, by kind.
constexpr std::string_view kTab0Buttons[] = {
    "unlockArticleBtn", "unLockAllDetectiveNoteBtn", "encounterBtn", "levelUpBtn", "signInCatAddDayBtn",
    "addItemBtn", "unlockAllCardsBtn", "unlockAllFashionsBtn", "unlockAllNotes", "testSpdlBtn",
    "testSpdlRecordBtn", "skipBtn", "messageTipsTestBtn", "messageBoxTestOKBtn", "messageBoxTestCancelBtn",
    "messageBoxTestAwardBtn", "messageBoxTestInputBtn", "newCardUnlockBtn", "testSettlement", "deleteSaveBtn",
    "nodelayBtn", "addHpBtn", "addRpBtn1", "addRpBtn2", "addRpBtn3", "addRpBtn4", "searchBtn"};
constexpr std::string_view kTab0Fields[] = {
    "unlockArticleId", "encounterCharId", "targetLevel", "addItemId", "addItemCount", "spdlId", "spdlRecordId",
    "skipId", "messageTestTitle", "messageTestContent", "messageTestAwardCount", "searchId"};

// Turns a bare control name into its path: "skipBtn" becomes "tab0View/skipBtn".
std::string Tab0(std::string_view name) { return std::string(kTab0) + "/" + std::string(name); }

}  // namespace

void SettingPanel::ShowLog(const std::string& content) const { Engine::Log::Info("[ SettingPanel:]{}", content); }

Engine::Button* SettingPanel::button(const std::string& name) const {
    // The back button sits at the root of the screen, outside the tabs, so it must not get the tab
    // prefix.
    if (name == "backBtn") return PanelParts::Get<Engine::Button>(gameObject(), name);
    return PanelParts::Get<Engine::Button>(gameObject(), Tab0(name));
}

Engine::InputField* SettingPanel::field(const std::string& name) const {
    return PanelParts::Get<Engine::InputField>(gameObject(), Tab0(name));
}

Engine::Text* SettingPanel::label(const std::string& name) const {
    // These two texts belong to the root and stay visible on both tabs. Other names are tried
    // directly under tab 0 first, and inside nodelayBtn when that gives null.
    if (name == "uIDText" || name == "servertime") return PanelParts::Get<Engine::Text>(gameObject(), name);
    if (Engine::Text* t = PanelParts::Get<Engine::Text>(gameObject(), Tab0(name))) return t;
    return PanelParts::Get<Engine::Text>(gameObject(), Tab0("nodelayBtn/" + name));
}

TableGroup* SettingPanel::tableGroup() const { return tableGroup_.Get(); }
Engine::LoopListView* SettingPanel::loopListView() const { return loopListView_.Get(); }

// Null when the command view is gone or has no holder; OnTableGroupClick checks for this before it
// builds rows.
Engine::GameObject* SettingPanel::commandHolder() const {
    return commandView_ ? PanelParts::Find<Engine::GameObject>(commandView_.Get(), kCommandHolder) : nullptr;
}

// A missing field reads as an empty string, so callers cannot tell it from a field left blank.
std::string SettingPanel::Input(const char* name) const {
    Engine::InputField* f = field(name);
    return f ? f->text() : std::string();
}

// The screen's parts, made plain where the template lacks them.
void SettingPanel::BuildParts() {
    Engine::GameObject* root = gameObject();
    PanelParts::Get<Engine::Button>(this, "backBtn");
    uIDText_ = PanelParts::Get<Engine::Text>(this, "uIDText");
    servertime_ = PanelParts::Get<Engine::Text>(this, "servertime");
    for (std::string_view name : kTab0Buttons) PanelParts::Get<Engine::Button>(this, Tab0(name));
    for (std::string_view name : kTab0Fields) {
        Engine::InputField* f = PanelParts::Get<Engine::InputField>(this, Tab0(name));
        // A field that already has its text component keeps it; otherwise it is given the "Text"
        // child below it.
        if (f && !f->textComponent()) f->SetTextComponent(PanelParts::Get<Engine::Text>(this, Tab0(name) + "/Text"));
    }
    PanelParts::Get<Engine::Text>(this, Tab0("nodelayBtn/nodelayBtnText"));

    loopListView_ = PanelParts::Get<Engine::LoopListView>(this, Tab0("loopListView"));
    // The list creates rows by this template name in OnGetItemByIndex, so the template has to be
    // there before InitUI starts the list. One that the list already has is left as it is. The new
    // row gets its RectTransform and its contents first and is handed to the list last, when it is
    // complete.
    if (Engine::LoopListView* list = loopListView_.Get(); list && !list->HasItemTemplate("SettingTestItem")) {
        Engine::GameObject* row = Engine::GameObject::Create("SettingTestItem", list->gameObject());
        row->AddComponent<Engine::RectTransform>();
        SettingTestItem::MakeTemplate(row);
        row->GetOrAddComponent<Engine::LoopListViewItem>();
        list->AddItemTemplate(row);
    }

    // Created hidden, since the first tab is the one shown at the start. It must exist before the
    // tab setup below, which looks it up by name.
    commandView_ = PanelParts::Get<Engine::GameObject>(this, kTab1, PanelParts::kHidden);
    PanelParts::Get<Engine::GameObject>(commandView_.Get(), kCommandHolder);
    // The pattern that OnTableGroupClick copies. It stays hidden and is not itself a row of the
    // list.
    Engine::GameObject* item = PanelParts::Get<Engine::GameObject>(this, "gMCommandItem", PanelParts::kHidden);
    GMCommandItem::MakeTemplate(item);
    gMCommandItem_ = item;

    tableGroup_ = PanelParts::Get<TableGroup>(this, "tableGroup");
    // Tabs that come filled from the template are kept. Otherwise two are made, and their order
    // matters: position 0 pairs "tab0" with tab0View and position 1 pairs "tab1" with tab1View,
    // the index that OnTableGroupClick tests.
    if (TableGroup* tabs = tableGroup_.Get(); tabs && tabs->tableChilds.empty()) {
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(tabs->gameObject(), "tab" + std::to_string(i));
            auto* btn = tab->GetOrAddComponent<TableBtn>();
            if (!btn->button) btn->button = tab->GetOrAddComponent<Engine::Button>();
            Engine::GameObject* view = PanelParts::Find<Engine::GameObject>(root, i == 0 ? kTab0 : kTab1);
            // A view that cannot be found leaves a null entry, so the positions of the tabs do not
            // shift.
            tabs->tableChilds.push_back({btn, view ? view->GetOrAddComponent<TableView>() : nullptr, {}});
        }
    }
}

void SettingPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SettingPanelData>(data);
    BuildParts();
    playerinfo = ProxyManager::GetProxy<PlayerInfoProxy>();
    // The stored value means "no delay", the label says whether delays are on, hence the
    // comparison with 0. With nothing stored the default 0 shows "On".
    ShowNodelayLabel(Engine::Preferences::GetInt(kNoDelay, 0) == 0);
    // Starts with no rows; OnSearchClick sets the count once there are results.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
    if (TableGroup* tabs = tableGroup_.Get()) tabs->InitChild(0, [this](int index) { OnTableGroupClick(index); });
    AddCommands();
}

void SettingPanel::RegisterUIEvent() {
    struct Binding {
        const char* name;
        void (SettingPanel::*handler)();
    };
    // Pairs of control name and member function. The names go through button(), so they are
    // written without the tab prefix.
    static constexpr Binding kBindings[] = {
        {"unlockArticleBtn", &SettingPanel::OnUnlockArticleBtnClick},
        {"unLockAllDetectiveNoteBtn", &SettingPanel::OnUnLockAllDetectiveNoteBtnClick},
        {"encounterBtn", &SettingPanel::OnEncounterBtnClick},
        {"levelUpBtn", &SettingPanel::OnLevelUpClick},
        {"signInCatAddDayBtn", &SettingPanel::OnSignInCatAddDayBtnClick},
        {"addItemBtn", &SettingPanel::OnAddItemBtnClick},
        {"unlockAllCardsBtn", &SettingPanel::OnUnlockAllCardsClick},
        {"unlockAllFashionsBtn", &SettingPanel::OnUnlockAllFashionsClick},
        {"unlockAllNotes", &SettingPanel::OnUnlockAllNotes},
        {"testSpdlBtn", &SettingPanel::OnTestSpdlBtnClick},
        {"testSpdlRecordBtn", &SettingPanel::OnTestSpdlRecordBtnClick},
        {"skipBtn", &SettingPanel::OnSkipClick},
        {"messageTipsTestBtn", &SettingPanel::OnMessageTipsTestBtnClick},
        {"messageBoxTestOKBtn", &SettingPanel::OnMessageBoxTestOKBtnClick},
        {"messageBoxTestCancelBtn", &SettingPanel::OnMessageBoxTestCancelBtnClick},
        {"messageBoxTestAwardBtn", &SettingPanel::OnMessageBoxTestAwardBtnClick},
        {"messageBoxTestInputBtn", &SettingPanel::OnMessageBoxTestInputBtnClick},
        {"newCardUnlockBtn", &SettingPanel::OnNewCardUnlockBtnClick},
        {"testSettlement", &SettingPanel::OnTestSettlementClick},
        {"deleteSaveBtn", &SettingPanel::OnDeleteSave},
        {"nodelayBtn", &SettingPanel::OnNodelayClick},
        {"addHpBtn", &SettingPanel::OnAddHpBtnClick},
        {"searchBtn", &SettingPanel::OnSearchClick},
        {"backBtn", &SettingPanel::OnBackBtnClick},
    };
    for (const Binding& b : kBindings)
        UIInput::AddOnClickEvent(button(b.name), this, [this, h = b.handler] { (this->*h)(); });
    // The four buttons share one handler and differ in their number, so i is captured by value:
    // addRpBtn3 calls AddRp(3). By reference they would all refer to a loop variable that no
    // longer exists.
    for (int i = 1; i <= 4; ++i)
        UIInput::AddOnClickEvent(button("addRpBtn" + std::to_string(i)), this, [this, i] { AddRp(i); });
}

void SettingPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Shows 0 as the id while the proxy or its player data is not there yet.
    if (Engine::Text* t = uIDText_.Get())
        t->SetText("玩家ID：" + std::to_string(playerinfo && playerinfo->playerInfo ? playerinfo->playerInfo->uid() : 0));
}

void SettingPanel::Update() {
    UIPanel::Update();
    Engine::Text* t = servertime_.Get();
    if (!t) return;
    const std::int64_t uid = playerinfo && playerinfo->playerInfo ? playerinfo->playerInfo->uid() : 0;
    // The date and time as the device shows them short: "2020-01-01" and "08:00".
    const std::string stamp = TimeManager::CurrentDateTime().ToString();
    // With "2020-01-01 08:00:00" the space is at 10, so the first ten characters are the date.
    // Without a space the whole text is taken.
    const std::string date = stamp.substr(0, stamp.find(' '));
    // Characters 11 to 15 are hours and minutes, which relies on a date of ten characters. The
    // length test is needed because substr throws when its start lies past the end; a shorter
    // stamp gives an empty time.
    const std::string time = stamp.size() >= 16 ? stamp.substr(11, 5) : std::string();
    t->SetText(StringHelper::Fmt("uid:{0} server_time: {1} {2} {3}", {uid, TimeManager::CurrentTime(), date, time}));
}

void SettingPanel::OnTableGroupClick(int index) {
    // The rows of the second tab are built on each visit; the first tab has nothing to prepare.
    if (index != 1) return;
    Engine::GameObject* original = gMCommandItem_.Get();
    Engine::GameObject* holder = commandHolder();
    if (!original || !holder) return;
    // The template stays off, so each copy made from it is switched on by itself below.
    original->SetActive(false);
    // Removed at once (not at the end of the frame), so a second click builds the rows anew.
    while (holder->childCount() > 0) {
        Engine::GameObject* old = holder->GetChild(holder->childCount() - 1);
        old->SetActive(false);
        // Detaching is what lowers childCount. With Destroy alone the old row would remain a child
        // until the end of the frame and this loop would not finish.
        old->transform()->SetParent(nullptr, false);
        Engine::Destroy(old);
    }
    for (const CommonGMCommand& command : gmCommand_) {
        Engine::GameObject* row = Engine::Instantiate(*original, holder);
        if (!row) continue;
        // Gives the row a scale of one under its new parent, whatever scale the copy came with.
        row->transform()->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        if (auto* item = row->GetComponent<GMCommandItem>()) item->InitData(command);
    }
}

void SettingPanel::OnSearchClick() {
    // Replaced before the list is told the new count, because the list fetches rows from items_
    // through OnGetItemByIndex.
    items_ = ItemModel::Instance().FuzzySearch(Input("searchId"));
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(static_cast<int>(items_.size()));
        // Rows on screen may keep their index from the last search, for example when both searches
        // find ten items, so they are redrawn with the new data.
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* SettingPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    // Null tells the list that there is no row at this index.
    if (!list || index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem("SettingTestItem");
    auto* row = item ? item->GetComponent<SettingTestItem>() : nullptr;
    if (!row) return item;
    // Row objects can be used again for other indexes, so the one-time setup is guarded by a flag
    // on the item, while the click handler and the data are set on every call.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    // The row holds this callback, so it goes through a Ref that is checked and not through a bare
    // this.
    Engine::Ref<SettingPanel> self(this);
    row->onItemClick = [self](int i, const std::any& clickData) {
        if (SettingPanel* p = self.Get()) p->OnItemUseClick(i, clickData);
    };
    row->SetItemData(items_[static_cast<std::size_t>(index)], index, 0);
    return item;
}

// One callback serves two actions. With clickData the id is copied to the clipboard and into the
// addItemId field, ready for the add button; without it one piece of the item is granted at once.
void SettingPanel::OnItemUseClick(int index, const std::any& clickData) {
    // The index is checked again here, since items_ may have been replaced since the row was
    // drawn.
    if (index < 0 || index >= static_cast<int>(items_.size()) || !items_[static_cast<std::size_t>(index)]) return;
    const int id = items_[static_cast<std::size_t>(index)]->id;
    if (clickData.has_value()) {
        AndroidMgr::CopyTextToClipboard(std::to_string(id));
        if (Engine::InputField* f = field("addItemId")) f->SetText(std::to_string(id));
        return;
    }
    if (id <= 0) return;
    if (auto* bag = ProxyManager::GetProxy<ItemProxy>()) bag->AddItem(id, 1);
}

void SettingPanel::OnBackBtnClick() {
    CloseSelf(false);
    // The main screen is refreshed after this one closes, and skipped when it is not there.
    if (auto* main = UIMgr::GetPanel<MainPanel>()) main->UpdateCharacters();
}

void SettingPanel::ShowNodelayLabel(bool delaysOn) {
    if (Engine::Text* t = label("nodelayBtnText")) t->SetText(std::string("短信延迟") + (delaysOn ? "On" : "Off"));
}

void SettingPanel::OnNodelayClick() {
    const int was = Engine::Preferences::GetInt(kNoDelay, 0);
    // Flips the setting: a stored 0 becomes 1 and the label turns "Off"; any other value becomes 0
    // and the label turns "On". The label is worked out from the old value, as its sense is
    // opposite to the stored one.
    Engine::Preferences::SetInt(kNoDelay, was == 0 ? 1 : 0);
    ShowNodelayLabel(was != 0);
}

// Drops the references taken in BuildParts. Code that may still run afterwards, such as Update,
// tests them for null before use.
void SettingPanel::ClearUIComponents() {
    uIDText_ = servertime_ = nullptr;
    tableGroup_ = nullptr;
    gMCommandItem_ = commandView_ = nullptr;
    loopListView_ = nullptr;
}

NORVANE_REGISTER_PANEL(SettingPanel)

}  // namespace Norvane
