#pragma once
// A speech-bubble clip (track kind "TimelineEventBubbleTrack"): while the clip plays the target
// object is shown, its label "Bubble/Text" says `text` and its rectangle stands at `position`
// (anchored, UI units); when the clip stops or pauses the target is hidden. Without a target the
// clip does nothing. Clip values: "text", "position".
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane::TimelineEvents {

class TimelineEventBubbleBehaviour : public Engine::PlayableBehaviour {
public:
    static constexpr const char* kBubbleText = "Bubble/Text";

    std::string text;
    Engine::Vector2 position;
    Engine::Ref<Engine::GameObject> TrackTargetObject;
    Engine::Ref<Engine::Text> m_bubbleText;

    void OnGraphStart(const Engine::FrameInfo& info) override;
    void OnBehaviourPlay(const Engine::FrameInfo& info) override;
    void OnBehaviourPause(const Engine::FrameInfo& info) override;
    void VisitProperties(Engine::PropertyVisitor& v) override;
};

}  // namespace Norvane::TimelineEvents
