#pragma once
// Random lip shapes on the animator's mouth layer (layer 1) while the figure talks: every time
// more than `Interval` seconds of real time have passed, a vowel other than the last one is
// cross-faded in. The mouth states are "Mouth.Close", "Mouth.A", "Mouth.O", "Mouth.E",
// "Mouth.I", "Mouth.U". Template value: "IsTalking".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Norvane {

class MouthController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MouthController";
    static constexpr int kMouthLayer = 1;
    enum class MouthType { Close = 0, A = 1, E = 2, I = 3, O = 4, U = 5 };
    static void RegisterType();
    // The state name of a shape ("A"); "" for a value outside the shapes.
    static std::string_view NameOf(MouthType type);

    Engine::Ref<Engine::Animator> animator;
    bool IsTalking = false;
    std::map<std::string, int, std::less<>> animHashDic;
    float Interval = 0.5f;
    float lastExcute = 0;
    float crossDuration = 0.3f;
    int lastRand = 0;

    void StartTalk(std::string_view /*talkFileName*/) {}
    // Fades the mouth layer out over 0.1 s.
    void StopTalk();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Norvane
