#pragma once
// One character's photo on the match-test hub: the background (yellow while a test is in
// progress, grey otherwise), the result badge with the percentage reached (finished tests only),
// the in-progress mark and the tap target.
//
// Template parts: bg (picture), badge/today (text inside the result badge), answering (picture),
// button.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class QuestionChrData;
}

namespace Norvane {

class MatchTestPhotoView : public Engine::Component {
public:
    static constexpr const char* NAME = "MatchTestPhotoView";
    static constexpr int kInProgress = 2;
    static constexpr int kFinished = 3;

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> today;
    Engine::Ref<Engine::Image> answering;
    Engine::Ref<Engine::Button> button;

    static void RegisterType();
    void Bind();
    void Init(const SprotoType::QuestionChrData& entry);
    bool BadgeShown() const;
};

}  // namespace Norvane
