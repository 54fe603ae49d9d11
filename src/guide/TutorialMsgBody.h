#pragma once
// What a tutorial step was asked to show (kept by TutorialProxy; nothing fills it).
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvane {

struct TutorialMsgBody {
    int TutorialId = 0;
    Engine::Ref<Engine::GameObject> Target;
    std::function<void()> CallBack;
    std::function<void()> NextTutorial;
};

}  // namespace Norvane
