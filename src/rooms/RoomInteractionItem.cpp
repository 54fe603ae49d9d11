/*
 * Keeps the interactive objects of a room in step with the server's records and turns taps into
 * events. Setup finds the parts below the object and subscribes to record and red-point updates;
 * the first activation and those events run RefreshInteractable, which works out the object's
 * looks and tappability from its record. Subclasses override Setup and SetState to choose another
 * button source or another way to show a variant. Bottles also share their last state through a
 * static.
 */
#include "rooms/RoomInteractionItem.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "rooms/BottleItem.h"
#include "rooms/CommonRoomItem.h"
#include "rooms/NRoomPanel.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/ReplaceInteractionItem.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomProxy.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

Engine::GameObject* ChildAt(Engine::GameObject* root, const std::string& path) {
    return path.empty() ? nullptr : PanelParts::Find<Engine::GameObject>(root, path);
}

// The variant views of a group that names no pairs: its children with a TableView, in order.
void EnsureViews(TableGroup* group) {
    // A group that already has entries is left alone, so a second call cannot add the views twice.
    if (!group || !group->tableChilds.empty()) return;
    // The group's own object is left out: a TableView on it is no variant, and counting it would
    // shift the index of the views behind it.
    for (TableView* view : group->gameObject()->GetComponentsInChildren<TableView>(true))
        if (view->gameObject() != group->gameObject()) group->tableChilds.push_back({{}, view, {}});
}

// The static outlives the bottles of a room, so a reset to -1 is registered with the engine.
[[maybe_unused]] const bool kBottleReset = Engine::StaticState::Register([] { BottleItem::staticState = -1; });

}  // namespace

int BottleItem::staticState = -1;

void RoomInteractionItem::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("ItemId", ItemId);
    v.Field("button", buttonPath_);
    v.Field("tips", tipsPath_);
    v.Field("tableGroup", tableGroupPath_);
}

void RoomInteractionItem::Setup() {
    if (!button) button = PanelParts::Get<Engine::Button>(gameObject(), buttonPath_);
    // Takes no taps until a refresh has seen a record; the first refresh comes with Start or an
    // update event.
    if (Engine::Button* b = button.Get()) b->SetInteractable(false);
    subscriptions_.Listen<&RoomInteractionItem::OnRoomItemDataUpdate>(GameSystemEvents::OnRoomItemDataUpdate, this);
    subscriptions_.Listen<&RoomInteractionItem::OnRoomItemDataUpdate>(GameSystemEvents::OnRedpointDataUpdate, this);
    if (!tips) {
        Engine::GameObject* found = ChildAt(gameObject(), tipsPath_);
        // A path that leads nowhere falls back to the child Tips just as an unset path does.
        if (!found) found = PanelParts::Find<Engine::GameObject>(gameObject(), "Tips");
        tips = found;
    }
    if (!tableGroup && !tableGroupPath_.empty()) tableGroup = PanelParts::Get<TableGroup>(gameObject(), tableGroupPath_);
    if (TableGroup* group = tableGroup.Get()) {
        EnsureViews(group);
        group->InitChild(0, nullptr);
    }
    if (Engine::Button* b = button.Get()) UIInput::AddOnClickEvent(b, this, [this] { OnButtonClick(); });
}

void RoomInteractionItem::FirstActive() { RefreshInteractable(); }

void RoomInteractionItem::OnRoomItemDataUpdate(int, const EventArgs&) { RefreshInteractable(); }

void RoomInteractionItem::RefreshInteractable() {
    auto* rooms = ProxyManager::GetProxy<RoomProxy>();
    if (!rooms) return;
    const RoomGoods* row = RoomGoodsModel::Instance().GetRoomGoodsById(ItemId);
    // The record is looked up only when the table row exists, so past the null check below row is
    // valid too. An unknown ItemId behaves like an object without a record.
    RoomProxy::RoomGoodsPtr record = row ? rooms->GetRoomDataById(ItemId) : nullptr;
    if (row && row->type == 2) gameObject()->SetActive(record && record->state() != -1);
    // The variant view is not touched here and stays as it was last shown.
    if (!record) {
        status = -1;
        if (Engine::Button* b = button.Get()) b->SetInteractable(false);
        ShowPop(false);
        return;
    }
    status = record->state();
    const bool ready = record->state() == 1 && RoomProxy::ConditionHolds(row->stateCond, record->chr());
    // Tappability follows the type alone, not readiness: a tap on an object that is cooling down
    // still reaches the room screen, which can answer with a toast.
    if (Engine::Button* b = button.Get()) b->SetInteractable(row->type == 1);
    // state_data counts from 1 and the views from 0, so 3 shows index 2. A value of 0 becomes -1,
    // which shows no view in a TableGroup but leaves a ReplaceInteractionItem unchanged.
    SetState(record->state_data() - 1);
    ShowPop(ready);

    if (ItemId != kBadgeItemId) return;
    // Adding and clearing must use the same holder, as the badge is looked up by name below it.
    Engine::GameObject* holder = tips ? tips.Get() : gameObject();
    if (ServerRedPoints::CheckRedPoint(RedPointModuleType::RoomItems, kBadgeItemId))
        UIEffects::AddRedPoint(kBadgeName, holder->transform(), {0, 0});
    else
        UIEffects::ClearEffect(kBadgeName, holder->transform());
}

void RoomInteractionItem::ShowPop(bool active) {
    if (Engine::GameObject* t = tips.Get()) t->SetActive(active);
}

void RoomInteractionItem::SetState(int state) {
    if (TableGroup* group = tableGroup.Get()) group->SetTable(state);
}

void RoomInteractionItem::OnButtonClick() {
    UIPanel* panel = UIMgr::GetPanel<PlayerRoomPanel>();
    // The second screen is tried when the first is missing or covered; if neither is on top, the
    // tap is dropped.
    if (!panel || !panel->IsTop()) panel = UIMgr::GetPanel<NRoomPanel>();
    if (!panel || !panel->IsTop()) return;
    Engine::Log::Debug("OnButtonClick");
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemClick, {Engine::Ref<RoomInteractionItem>(this)});
}

// ---- kinds ----

void CommonRoomItem::Setup() {
    // Set before the base set-up, which keeps a button it finds filled. If the object itself has
    // no Button, the template path is still tried.
    button = gameObject()->GetComponent<Engine::Button>();
    RoomInteractionItem::Setup();
}

void BottleItem::SetState(int state) {
    CommonRoomItem::SetState(state);
    staticState = state;
}

void BottleItem::Setup() {
    CommonRoomItem::Setup();
    // The qualified call shows the remembered variant without storing it again, which fills the
    // time until the first refresh.
    CommonRoomItem::SetState(staticState);
}

void ReplaceInteractionItem::VisitProperties(Engine::PropertyVisitor& v) {
    RoomInteractionItem::VisitProperties(v);
    v.Field("statusGroup", statusPaths_);
    v.Field("InitRandom", InitRandom);
}

void ReplaceInteractionItem::Setup() {
    // A path that finds nothing still takes up an entry, so later indices keep matching their
    // states; SetState skips the empty one.
    if (statusGroup.empty())
        for (const std::string& path : statusPaths_) statusGroup.emplace_back(ChildAt(gameObject(), path));
    RoomInteractionItem::Setup();
}

void ReplaceInteractionItem::SetState(int state) {
    if (state < 0 || state >= static_cast<int>(statusGroup.size())) return;
    for (std::size_t i = 0; i < statusGroup.size(); ++i)
        if (Engine::GameObject* go = statusGroup[i].Get()) go->SetActive(static_cast<int>(i) == state);
}

void ReplaceInteractionItem::FirstActive() {
    // The base refresh goes first, so the random variant replaces the one it took from the record.
    // With three entries the draw gives 0, 1 or 2.
    RoomInteractionItem::FirstActive();
    if (InitRandom && !statusGroup.empty())
        SetState(static_cast<int>(RandomHelper::DrawBelow(static_cast<std::int64_t>(statusGroup.size()))));
}

}  // namespace Norvane
