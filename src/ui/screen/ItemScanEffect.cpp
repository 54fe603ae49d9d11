/*
 * Runs a timed flash through two delayed calls, which read the stored callback only when they
 * fire. Play stores the callback, shows and places the effect, restarts the animator and schedules
 * both calls. Awake and OnFinishPlay both leave the effect object hidden.
 */
#include "ui/screen/ItemScanEffect.h"

#include "engine/GameObject.h"
#include "engine/media/Animator.h"

namespace Norvane {

void ItemScanEffect::Awake() {
    if (Engine::Animator* a = m_animator.Get()) a->SetSpeed(0);
    if (Engine::GameObject* fx = m_effectObj.Get()) fx->SetActive(false);
}

void ItemScanEffect::Play(float lines, float position_x, float position_y, std::function<void()> callback) {
    if (m_finishTween) Engine::KillDelayed(m_finishTween);
    m_finishTween = {};
    m_callback = std::move(callback);
    if (Engine::GameObject* fx = m_effectObj.Get()) fx->SetActive(true);
    transform()->SetLocalScale({lines, lines, lines});
    transform()->SetLocalPosition({position_x, position_y, 0});
    if (Engine::Animator* a = m_animator.Get()) {
        a->SetSpeed(1);
        a->Play("Wait", a->GetLayerIndex("Base Layer"));
    }
    // This handle is not kept, so a later Play cannot cancel the call.
    Engine::Delay(0.8, [this] { OnCallBack(); }, Engine::DelayOptions().Target(this));
    m_finishTween = Engine::Delay(1.2, [this] { OnFinishPlay(); }, Engine::DelayOptions().Target(this));
}

void ItemScanEffect::OnCallBack() {
    if (m_callback) m_callback();
}

void ItemScanEffect::OnFinishPlay() {
    // The delay has fired, so the next Play has nothing to kill.
    m_finishTween = {};
    if (Engine::GameObject* fx = m_effectObj.Get()) fx->SetActive(false);
}

}  // namespace Norvane
