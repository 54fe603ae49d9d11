#pragma once
// The mark of one task of the invitation event: hidden while the task is not done (state 1),
// the reach picture while its keys wait (2), the complete picture once taken (3).
//
// Template parts: complete_icon, reach_icon (pictures); the button takes the tap.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace SprotoType {
class TaskDataDetail;
}

namespace Norvane {

class InviationCodeReachView : public Engine::Component {
public:
    static constexpr const char* NAME = "InviationCodeReachView";

    Engine::Ref<Engine::Image> complete_icon;
    Engine::Ref<Engine::Image> reach_icon;
    Engine::Ref<Engine::Button> button;

    void Bind();
    void Init(const SprotoType::TaskDataDetail& task);
};

}  // namespace Norvane
