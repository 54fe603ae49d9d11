/*
 * Notes, whenever breathing starts or stops, whether the timeline player runs, and at creation and
 * at each start where the camera stands. StopBreath and OnDestroy end tweens both by the shared id
 * and through tweener; StartBreath goes by the id only.
 */
#include "bonds/effects/CameraIdle.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/PlayableDirector.h"

namespace Norvane {
namespace {

// The first timeline player of the object's scene, in scene order.
Engine::PlayableDirector* FirstDirector(Engine::GameObject* self) {
    // With no active scene the search narrows to the object and what lies below it.
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene) return self->GetComponentInChildren<Engine::PlayableDirector>(true);
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* d = root->GetComponentInChildren<Engine::PlayableDirector>(true)) return d;
    return nullptr;
}

}  // namespace

void CameraIdle::Awake() {
    _transform = transform();
    _Animator = gameObject()->GetComponent<Engine::Animator>();
    _PlayableDirector = FirstDirector(gameObject());
    originPosition = transform()->position();
    RandomRange = {};
}

// Also false when no player was found or the one found has gone.
bool CameraIdle::DirectorEnabled() const {
    Engine::PlayableDirector* d = _PlayableDirector.Get();
    return d && d->enabled();
}

void CameraIdle::StartBreath() {
    lastEnabled = DirectorEnabled();
    Engine::Tweens::Kill(kTweenId);
    Time = 3;
    originPosition = transform()->position();
    RandomRange = {};
}

void CameraIdle::StopBreath() {
    Engine::Tweens::Kill(kTweenId);
    lastEnabled = DirectorEnabled();
    // The kept tween may carry another id, so killing by id alone could miss it. The reset leaves
    // tweener empty, which marks that nothing is held.
    if (tweener) tweener->Kill();
    tweener.reset();
}

void CameraIdle::OnDestroy() {
    Engine::Tweens::Kill(kTweenId);
    if (tweener) tweener->Kill();
    tweener.reset();
}

void CameraIdle::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("range", range);
    v.Field("nosieMaxRange", nosieMaxRange);
    v.Field("nosieMaxSpeed", nosieMaxSpeed);
}

}  // namespace Norvane
