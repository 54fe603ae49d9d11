#pragma once
// A short scan flash: Play shows the effect object, plays the animator's "Wait" state, calls the
// callback after 0.8 s and hides the object after 1.2 s. A new Play cancels the pending hide, so
// the effect stays shown until 1.2 s after the last Play.
#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Norvane {

class ItemScanEffect : public Engine::Component {
public:
    static constexpr const char* kName = "ItemScanEffect";

    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::GameObject> m_effectObj;
    Engine::DelayHandle m_finishTween;
    std::function<void()> m_callback;

    void Play(float lines, float position_x, float position_y, std::function<void()> callback);
    void PlayFullScreen(std::function<void()> callback) { Play(22, 0, -140, std::move(callback)); }
    void OnFinishPlay();
    void OnCallBack();
    void Clear() {}

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
