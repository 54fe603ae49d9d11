/*
 * Plays one of several named directors and reports when it has stopped. Awake pairs the template's
 * names and paths into group, Play makes one entry current, and a coroutine then checks
 * CurrentStopped once per frame until it may call back.
 */
#include "story/timeline/TimeLineController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/media/TimelineAsset.h"

namespace Norvane {

void TimeLineController::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("animationNames", names_);
    v.Field("directors", directorPaths_);
}

void TimeLineController::Awake() {
    if (!director) director = gameObject()->GetComponent<Engine::PlayableDirector>();
    if (!group.empty()) return;
    if (names_.size() != directorPaths_.size())
        Engine::Log::Warn("TimeLineController: {} names for {} directors; the extra ones are dropped", names_.size(),
                          directorPaths_.size());
    for (std::size_t i = 0; i < names_.size() && i < directorPaths_.size(); ++i) {
        Engine::Transform* found = transform()->Find(directorPaths_[i]);
        if (!found) found = transform()->root()->Find(directorPaths_[i]);
        Engine::PlayableDirector* d = found ? found->gameObject()->GetComponent<Engine::PlayableDirector>() : nullptr;
        if (!d) Engine::Log::Warn("TimeLineController: \"{}\" names no timeline director", directorPaths_[i]);
        // An entry without a director is still added, so its name is found by Play, but
        // CurrentStopped stays false for as long as it is current.
        group.push_back({names_[i], d});
    }
}

void TimeLineController::OnDisable() { StopAllCoroutines(); }

void TimeLineController::Play(std::string_view actionName, std::function<void()> callback) {
    const TimeLineControllerHelp* entry = nullptr;
    for (const auto& e : group)
        if (e.animationName == actionName) {
            entry = &e;
            break;
        }
    if (!entry) return;
    if (Engine::PlayableDirector* d = director.Get()) d->Stop();
    Current = *entry;
    director = Current.playableDirector;
    // Started before the coroutine, whose first check could otherwise see a director that is not
    // playing yet and call back too early.
    if (Engine::PlayableDirector* d = director.Get()) d->Play();
    // On an inactive controller the timeline still plays, but no wait starts and the callback is
    // dropped.
    if (isActiveAndEnabled()) StartCoroutine(WaitForStop(std::move(callback)));
}

bool TimeLineController::CurrentStopped() const {
    const Engine::PlayableDirector* d = director.Get();
    const Engine::PlayableDirector* current = Current.playableDirector.Get();
    if (!d || !current) return false;
    auto nameOf = [](const Engine::PlayableDirector* p) {
        return p->playableAsset() ? p->playableAsset()->name() : std::string();
    };
    // Timelines are compared by asset name, not by pointer; a director without an asset counts as
    // having an empty name.
    return nameOf(d) == nameOf(current) && !d->isPlaying();
}

// The callback is taken by value because the coroutine outlives the Play call that started it.
Engine::Routine TimeLineController::WaitForStop(std::function<void()> callback) {
    while (!CurrentStopped()) co_await Engine::NextFrame();
    if (callback) callback();
}

}  // namespace Norvane
