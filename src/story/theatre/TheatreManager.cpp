/*
 * Turns template paths into timeline directors and hands playback back and forth between the main
 * timeline and the transitions. VisitProperties supplies the paths, Awake resolves them, and
 * OnPlayeTransition and Next then work on the references alone. An empty reference is skipped
 * throughout.
 */
#include "story/theatre/TheatreManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Norvane {

void TheatreManager::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("scene", scenePath_);
    v.Field("transitions", transitionPaths_);
}

Engine::PlayableDirector* TheatreManager::FindDirector(std::string_view path) const {
    Engine::Transform* found = transform()->Find(path);
    // The object's own subtree is searched first, so a path that exists in both places resolves to
    // the nearer one.
    if (!found) found = transform()->root()->Find(path);
    Engine::PlayableDirector* director = found ? found->gameObject()->GetComponent<Engine::PlayableDirector>() : nullptr;
    if (!director) Engine::Log::Warn("TheatreManager: \"{}\" names no timeline director", path);
    return director;
}

void TheatreManager::Awake() {
    // References that are already set win over the paths. A transition path without a director is
    // left out of the list.
    if (!scenePath_.empty() && !m_Scene) m_Scene = FindDirector(scenePath_);
    if (m_Transitions.empty())
        for (const std::string& path : transitionPaths_)
            if (Engine::PlayableDirector* d = FindDirector(path)) m_Transitions.emplace_back(d);
}

void TheatreManager::OnPlayeTransition(std::string_view transitionName) {
    for (const auto& ref : m_Transitions) {
        Engine::PlayableDirector* director = ref.Get();
        if (!director || director->gameObject()->name() != transitionName) continue;
        // Compares directors, not names, so two transitions of one name are each remembered
        // separately.
        if (std::find(m_DoneTransitions.begin(), m_DoneTransitions.end(), ref) != m_DoneTransitions.end()) continue;
        m_Transition = ref;
        m_DoneTransitions.push_back(ref);
        director->Play();
        // Reached only after a match, so an unknown or already played name leaves the main
        // timeline running.
        if (Engine::PlayableDirector* scene = m_Scene.Get()) scene->Pause();
    }
}

void TheatreManager::Next() {
    if (Engine::PlayableDirector* transition = m_Transition.Get()) transition->Pause();
    if (Engine::PlayableDirector* scene = m_Scene.Get()) scene->Resume();
}

}  // namespace Norvane
