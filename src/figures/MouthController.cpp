/*
 * Shows a random vowel shape on the mouth layer at a fixed pace while IsTalking is set. Awake
 * silences the layer and hashes the state names, so it must run before Update can look up a shape.
 * Update draws the shape, turns it into a name with NameOf and cross-fades to the hash stored
 * under that name. StopTalk fades the layer's weight through a tween, which OnDestroy kills by its
 * target.
 */
#include "figures/MouthController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"

namespace Norvane {

void MouthController::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MouthController>(kTypeName);
}

std::string_view MouthController::NameOf(MouthType type) {
    switch (type) {
        case MouthType::Close: return "Close";
        case MouthType::A: return "A";
        case MouthType::E: return "E";
        case MouthType::I: return "I";
        case MouthType::O: return "O";
        case MouthType::U: return "U";
    }
    return "";
}

void MouthController::VisitProperties(Engine::PropertyVisitor& v) { v.Field("IsTalking", IsTalking); }

void MouthController::Awake() {
    animator = GetComponent<Engine::Animator>();
    for (const char* shape : {"Close", "A", "O", "E", "I", "U"})
        animHashDic[shape] = Engine::Animator::StringToHash(std::string("Mouth.") + shape);
    if (Engine::Animator* a = animator.Get()) a->SetLayerWeight(kMouthLayer, 0);
}

void MouthController::Update() {
    if (!IsTalking) return;
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (!(now - lastExcute > Interval)) return;
    lastExcute = now;
    // 1 to 3 steps on from the last shape, among the five vowels: never the same one twice.
    const int r = Engine::Random::Range(1, 4);
    // The remainder plus 1 stays within 1 to 5, so Close (0) is never drawn. After 4, draws of 1,
    // 2 and 3 give 1, 2 and 3.
    lastRand = (r + lastRand) % 5 + 1;
    Engine::Animator* a = animator.Get();
    if (!a) return;
    auto it = animHashDic.find(NameOf(static_cast<MouthType>(lastRand)));
    if (it != animHashDic.end()) a->CrossFade(it->second, crossDuration, kMouthLayer);
}

void MouthController::StopTalk() {
    Engine::Ref<Engine::Animator> a = animator;
    if (!a) return;
    // The tween can outlive the animator, so both callbacks check the reference they captured.
    Engine::Tweens::To([a] { return a ? a->GetLayerWeight(kMouthLayer) : 0.0f; },
                       [a](float w) {
                           if (a) a->SetLayerWeight(kMouthLayer, w);
                       },
                       0.0f, 0.1f)
        .SetTarget(gameObject());
}

void MouthController::OnDestroy() { Engine::Tweens::KillTarget(gameObject()); }

}  // namespace Norvane
