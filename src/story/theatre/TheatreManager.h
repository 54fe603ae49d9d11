#pragma once
// The behaviour of a theatre scene: it switches between the scene's main timeline and named
// transition timelines. OnPlayeTransition plays every not yet played transition of that name
// (each plays at most once per scene run) and pauses the main timeline; Next pauses the
// transition and resumes the main timeline. The scene's own data calls both.
//
// Template values: "scene" (the path of the main timeline's director object) and "transitions"
// (the paths of the transition directors), found below this object, else below the root of its
// tree, when the behaviour wakes.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/PlayableDirector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class TheatreManager : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.TheatreManager";

    void OnPlayeTransition(std::string_view transitionName);
    void Next();

    Engine::Ref<Engine::PlayableDirector> m_Scene;
    Engine::Ref<Engine::PlayableDirector> m_Transition;
    std::vector<Engine::Ref<Engine::PlayableDirector>> m_Transitions;
    std::vector<Engine::Ref<Engine::PlayableDirector>> m_DoneTransitions;

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::PlayableDirector* FindDirector(std::string_view path) const;
    std::string scenePath_;
    std::vector<std::string> transitionPaths_;
};

}  // namespace Norvane
