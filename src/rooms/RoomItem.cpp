/*
 * Shows one room object as a row and keeps its countdown text current. SetData resolves the table
 * row and readiness once and paints the row from them; after that, Update only rewrites the time
 * text, about once a second, while the object is not ready. Bind must have run before the widgets
 * are used, so both Awake and SetData call it, and bound_ keeps the click handler from being added
 * twice.
 */
#include "rooms/RoomItem.h"

#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomProxy.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void RoomItem::Bind() {
    if (bound_) return;
    bound_ = true;
    clickBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    img = PanelParts::Get<Engine::Image>(gameObject(), "img");
    imgbg = PanelParts::Get<Engine::Image>(gameObject(), "imgbg");
    tips = PanelParts::Get<Engine::GameObject>(gameObject(), "tips");
    tipsbg = PanelParts::Get<Engine::Image>(gameObject(), "tips/tipsbg");
    desc = PanelParts::Get<Engine::Text>(gameObject(), "tips/desc");
    UIInput::AddOnClickEvent(clickBtn.Get(), this, [this] { OnBtnClick(); });
}

void RoomItem::SetData(std::shared_ptr<SprotoType::RoomGoodsData> record, PlayerRoomPanel* panel) {
    Bind();
    record_ = std::move(record);
    panel_ = panel;
    row_ = record_ ? RoomGoodsModel::Instance().GetRoomGoodsById(record_->id()) : nullptr;
    if (Engine::Button* b = clickBtn.Get()) b->SetInteractable(true);
    // PlayerRoomPanel::cp_state is static, so the value 2 makes every item ready at its next
    // SetData, whatever its record's state.
    ready_ = (record_ && record_->state() == 1) || PlayerRoomPanel::cp_state == 2;
    // Cleared first because SetData may run again on the same item; otherwise effects could pile
    // up or outlast readiness.
    UIEffects::ClearEffect(kReadyEffect, transform());
    if (ready_) UIEffects::AddEffect(kReadyEffect, transform(), panel);
    if (Engine::GameObject* t = tips.Get()) t->SetActive(!ready_);
    if (Engine::Image* icon = img.Get()) {
        Engine::Color c = icon->color();
        c.a = ready_ ? 1.0f : 0.3f;
        icon->SetColor(c);
        // An object without its table row shows no icon (and its taps are ignored).
        icon->SetSprite("");
        if (row_)
            if (AtlasManager* atlases = AtlasManager::Instance())
                if (auto sprite = atlases->GetIconById(row_->icon)) icon->SetSprite(sprite->name, sprite->size);
    }
    // Testing row_ and record_ first protects both dereferences, and the couple lookup runs just
    // for rows with stateCond 1.
    const bool lovers = row_ && record_ && row_->stateCond == 1 && RoomProxy::ConditionHolds(1, record_->chr());
    if (Engine::Image* bg = imgbg.Get()) bg->SetSprite(lovers ? "Lovers_btn_eventbg" : "Room_btn_eventbg");
    if (Engine::Image* bg = tipsbg.Get()) bg->SetSprite(lovers ? "Lovers_img_coldbg" : "Room_img_coldbg");
    if (!ready_) RefreshDesc();
}

void RoomItem::RefreshDesc() {
    if (Engine::Text* text = desc.Get())
        text->SetText(StringHelper::TimeToString(TimeManager::CurrentTime(), record_ ? record_->next_time() : 0));
    // Unscaled time keeps the text moving when game time is slowed or stopped.
    nextRefresh_ = Engine::Time::unscaledTime() + 1.0;
}

void RoomItem::Update() {
    if (!ready_ && record_ && Engine::Time::unscaledTime() >= nextRefresh_) RefreshDesc();
}

void RoomItem::OnBtnClick() {
    // jumpTo counts from one and MoveCamera takes one less: jumpTo 2 passes 1.
    if (PlayerRoomPanel* panel = panel_.Get())
        if (row_) panel->MoveCamera(row_->jumpTo - 1);
}

void RoomItem::Clear() {
    clickBtn = nullptr;
    img = nullptr;
    imgbg = nullptr;
    tips = nullptr;
    tipsbg = nullptr;
    desc = nullptr;
}

}  // namespace Norvane
