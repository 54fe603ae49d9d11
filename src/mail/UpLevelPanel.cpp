/*
 * Puts the item records of the panel's data into at most three slots and wires the button that
 * closes the panel. InitUI looks up the slots and the button, so it has to run before
 * RegisterUIEvent, which attaches its handler to that button. Closing by whatever path ends in
 * Close, which then tells the rest of the game through an event.
 */
#include "mail/UpLevelPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "mail/MailItemCells.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void UpLevelPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UpLevelPanelData>(data);
    Engine::GameObject* root = gameObject();
    static constexpr const char* kNames[kSlots] = {"bagItem", "bagItem1", "bagItem2"};
    for (int i = 0; i < kSlots; ++i)
        items[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Transform>(root, kNames[i])->gameObject();
    button_ = PanelParts::Get<Engine::Button>(root, "button");
    if (!mData->infos) return;
    // Items beyond the slots are not shown; slots without an item stay as the template has them.
    for (std::size_t i = 0; i < mData->infos->size() && i < items.size(); ++i) {
        // Record i belongs to slot i: a null record leaves its slot untouched, and the next record
        // does not move up.
        const auto& info = (*mData->infos)[i];
        Engine::GameObject* slot = items[i].Get();
        if (!info || !slot) continue;
        slot->SetActive(true);
        if (auto* cells = Ports::Get<MailItemCells>(); cells && slot) cells->ShowItemCell(slot, *info, false, false);
    }
}

void UpLevelPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(button_.Get(), this, [this] { CloseSelf(false); });
}

void UpLevelPanel::ClearUIComponents() {
    for (auto& slot : items) slot = nullptr;
    button_ = nullptr;
}

void UpLevelPanel::Close(bool destroyed) {
    // The base closes first, so listeners of the event run after its close handling.
    UIPanel::Close(destroyed);
    QEventSystem::SendEvent(GameSystemEvents::OnUpLevelUpdate);
}

Engine::GameObject* UpLevelPanel::item(int i) const {
    return i >= 0 && i < kSlots ? items[static_cast<std::size_t>(i)].Get() : nullptr;
}
Engine::Button* UpLevelPanel::button() const { return button_.Get(); }

NORVANE_REGISTER_PANEL(UpLevelPanel)

}  // namespace Norvane
