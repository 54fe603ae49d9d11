/*
 * Builds the home list and routes its taps. InitUI prepares the row templates and an empty list,
 * and each OnShow runs RefreshModes, which fills _missionInfo and sets the row count. The list
 * then asks OnGetItemByIndex for rows, which turns an index into a mode, the mode into a template
 * and a tap back into OnRowClick with that mode. The card view pool lives as long as the panel:
 * InitUI starts it and OnBeforeDestroy disposes it.
 */
#include "battle/screens/CardGameMainPanel.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/MissionType.h"
#include "battle/screens/CardGameEntrancePanel.h"
#include "battle/screens/CardGameEntrancePanelData.h"
#include "battle/screens/CardGameMainPanelData.h"
#include "battle/screens/OpenPanelByName.h"
#include "battle/views/CardGameEnterItem.h"
#include "battle/views/UObjectPool.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameMainPanel)

namespace {
constexpr Engine::Vector2 kEnterRow{700, 260};
}  // namespace

// InitUI registers templates and OnGetItemByIndex requests them through this one mapping, so the
// names cannot drift apart. A further mode needs a case here, an entry in InitUI's loop and a push
// in RefreshModes.
const char* CardGameMainPanel::RowTemplateOf(int mode) {
    switch (mode) {
        case 2: return "CardGameEnter1Item";
        case 3: return "CardGameEnter2Item";
        case 4: return "CardGameEnter3Item";
        default: return nullptr;
    }
}

void CardGameMainPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameMainPanelData>(data);
    Engine::GameObject* root = gameObject();
    bg = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    healthSpaceBtn = PanelParts::Get<Engine::Button>(this, "healthSpaceBtn");
    cardLibraryBtn = PanelParts::Get<Engine::Button>(this, "cardLibraryBtn");
    cardGameRewardBtn = PanelParts::Get<Engine::Button>(this, "cardGameRewardBtn");
    loopListView = PanelParts::List(this, "loopListView", {700, 900});
    CardGamePool::Init(CardGamePool::kDefaultPath);
    Engine::LoopListView* list = loopListView.Get();
    for (int mode : {2, 3, 4})
        PanelParts::RowTemplate<CardGameEnterItem>(list, RowTemplateOf(mode), kEnterRow, [](CardGameEnterItem& row) {
            PanelParts::Get<Engine::Text>(&row, "tips");
        });
    // The callback outlives this call, so it holds a Ref and looks the panel up each time; a panel
    // that is gone yields no row instead of a dangling pointer.
    Engine::Ref<CardGameMainPanel> self(this);
    // The list starts with no rows because _missionInfo is still empty here; RefreshModes sets the
    // real count on show.
    if (list)
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameMainPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
}

void CardGameMainPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { CloseSelf(false); });
    // These three screens are opened by name, so their headers are not needed here, but renaming
    // one of those panels means changing its string as well.
    UIInput::AddOnClickEvent(healthSpaceBtn.Get(), this,
                                [] { OpenPanelByName("CardGameHealingSpacePanel", UILevel::Level1, {}, false, false); });
    UIInput::AddOnClickEvent(cardLibraryBtn.Get(), this,
                                [] { OpenPanelByName("CardGameLibraryPanel", UILevel::Level1, {}, false, false); });
    UIInput::AddOnClickEvent(cardGameRewardBtn.Get(), this,
                                [] { OpenPanelByName("CardGameRewardPanel", UILevel::Level2, {}, false, false); });
}

void CardGameMainPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshModes();
}

void CardGameMainPanel::RefreshModes() {
    // Runs on each show, so without the clear the modes would pile up. With no character in
    // cp_state 1 the list becomes {2, 3}; with one it becomes {2, 3, 4}, and index 2 then gets
    // "CardGameEnter3Item".
    _missionInfo.clear();
    _missionInfo.push_back(static_cast<int>(MissionType::Cognize));
    _missionInfo.push_back(static_cast<int>(MissionType::Memory));
    // One matching character is enough. Null entries are skipped, and without a player proxy
    // Dreamland stays hidden.
    bool dreamland = false;
    if (const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>())
        for (const auto& chr : player->GetChars())
            if (chr && chr->cp_state() == 1) dreamland = true;
    if (dreamland) _missionInfo.push_back(static_cast<int>(MissionType::Dreamland));
    if (Engine::LoopListView* list = loopListView.Get()) {
        list->SetListItemCount(static_cast<int>(_missionInfo.size()), true);
        // The number of modes is often the same as at the last show, so the visible rows are bound
        // again explicitly to pick up changed figures.
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* CardGameMainPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(_missionInfo.size())) return nullptr;
    const int mode = _missionInfo[static_cast<std::size_t>(index)];
    const char* name = RowTemplateOf(mode);
    Engine::LoopListViewItem* item = name ? list->NewListViewItem(name) : nullptr;
    if (!item) return nullptr;
    item->gameObject()->SetName(name);  // one row per mode: a console path names it
    auto* row = item->GetOrAddComponent<CardGameEnterItem>();
    // Rows are reused, so the button lookup, InitItem and the click handler are set up once per
    // row object. The panel and the mode below are set on every call, since a reused row may carry
    // older data.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->itemBtn = item->GetComponent<Engine::Button>();
        row->InitItem();
        Engine::Ref<CardGameMainPanel> self(this);
        row->onItemClick = [self](int, const std::any& clickData) {
            // The pointer form of any_cast gives null instead of throwing when the payload is not
            // exactly an int, and such a tap is ignored.
            const int* m = std::any_cast<int>(&clickData);
            if (CardGameMainPanel* panel = self.Get(); panel && m) panel->OnRowClick(*m);
        };
    }
    row->SetPanel(this);
    row->SetItemData(std::any(mode), index, -1);
    return item;
}

void CardGameMainPanel::OnRowClick(int mode) {
    auto data = std::make_shared<CardGameEntrancePanelData>();
    data->type = mode;
    UIMgr::OpenPanel<CardGameEntrancePanel>(UILevel::Level1, data, {}, {}, false, true);
}

void CardGameMainPanel::OnClose() {
    bool badges = false;
    for (int id : kBadgeRows)
        if (RedPointSystem::GetActiveIncludeChild(id, redPointData)) badges = true;
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    // The mark is cleared only with all three rows inactive, a proxy present and no plays left; a
    // missing proxy leaves it as it is, since the plays cannot be read.
    if (!badges && proxy && !proxy->HasAllLeftTimes()) ServerRedPoints::ClickRedPoint(RedPointModuleType::DeepHypnosis, -1);
}

void CardGameMainPanel::OnBeforeDestroy() {
    UIPanel::OnBeforeDestroy();
    // Instance() can be null here, so the pool is checked before it is disposed.
    if (CardGamePool* pool = CardGamePool::Instance()) pool->Dispose();
}

void CardGameMainPanel::ClearUIComponents() {
    bg = nullptr;
    topRoot = nullptr;
    healthSpaceBtn = nullptr;
    cardLibraryBtn = nullptr;
    cardGameRewardBtn = nullptr;
    loopListView = nullptr;
}

void CardGameMainPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameMainPanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameMainPanel::loopList() const { return loopListView.Get(); }

}  // namespace Norvane
