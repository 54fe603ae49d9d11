/*
 * Plays one shared click effect at the point where a press begins. Update polls touch and mouse
 * unless stopEfx is set and hands the screen position to PlayAt, which finds or makes the effect,
 * converts the point into root's local space and restarts the effect there. InitUI has to bind
 * root first; while root is null PlayAt does nothing.
 */
#include "ui/dialogs/EffectPanel.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void EffectPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void EffectPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<EffectPanelData>(data);
    SetLayerSortIndex(kSortIndex);
    root = PanelParts::Get<Engine::RectTransform>(gameObject(), "root");
    // An effect object already in the panel is taken over here, so PlayAt does not build a second
    // one.
    if (Engine::GameObject* existing = PanelParts::Find<Engine::GameObject>(gameObject(), kEffectName)) efx_common_click = existing;
}

void EffectPanel::ClearUIComponents() { root = nullptr; }

void EffectPanel::Update() {
    if (stopEfx) return;
    if (Engine::Input::touchCount() == 1) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began) PlayAt(touch.position.x, touch.position.y);
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector2 p = Engine::Input::mousePosition();
        PlayAt(p.x, p.y);
    }
}

void EffectPanel::PlayAt(float screenX, float screenY) {
    if (!root) return;
    Engine::GameObject* efx = efx_common_click.Get();
    if (!efx) {
        efx = UIEffects::AddEffect(kEffectName, transform(), this);
        if (!efx) {
            // Without the effect template the click effect is an empty object, so the layer
            // still answers where the player touched.
            efx = Engine::GameObject::Create(kEffectName, gameObject());
        }
        efx_common_click = efx;
    }
    Engine::Vector2 local{0, 0};
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, {screenX, screenY}, RootCamera(),
                                                                          local))
        return;
    efx->transform()->SetLocalPosition({local.x, local.y, 0});
    // Switching the object off and on restarts an effect still active from the last press;
    // SetActive(true) alone would leave it as it was.
    efx->SetActive(false);
    efx->SetActive(true);
}

NORVANE_REGISTER_PANEL(EffectPanel)

}  // namespace Norvane
