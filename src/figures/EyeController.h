#pragma once
// The eye states of a face animator ("Eyes.Normal", "Eyes.Open", "Eyes.HalfOpen",
// "Eyes.SpeedOpen"), prepared for content; blinking, if any, is the animator's own.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <map>
#include <string>

namespace Engine {
class Animator;
}

namespace Norvane {

class EyeController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "EyeController";
    enum class EyesType { Close = 0, A = 1, O = 2, E = 3, I = 4, U = 5 };
    static void RegisterType();

    bool AutoStart = false;
    Engine::Ref<Engine::Animator> animator;
    bool IsStarted = false;
    std::map<std::string, int, std::less<>> animHashDic;
    float BlinkInterval = 6;
    float OtherInterval = 2;
    float lastExcute = 0;
    float lastBlink = 0;
    float crossDuration = 0.3f;
    int lastRand = 0;

    void StartTalk() {}
    void StopTalk() {}

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
