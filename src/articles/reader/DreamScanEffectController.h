#pragma once
// The scan effects of the reader: the point effects at the tap (Out: outside the fog, Fail: no
// event found, Normal: events found) and the block effect of a scan with the scan bonus, which
// sweeps the whole crack picture and lights every event of the block. Each calls back when the
// reader may go on (Normal 1 s, Fail 1.25 s, Out 0.5 s, block 3 s). Its timers carry the
// controller as their target.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class BlockItemView;
class UIPanel;

class DreamScanEffectController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamScanEffectController";
    static constexpr float kScale = 133.4f;
    enum class Type : int { Out = 0, Fail = 1, Normal = 2 };
    static void RegisterType();

    void Init(UIPanel* panel);
    void Play(Type type, int line, float x, float y, std::function<void()> callback);
    void Play(BlockItemView* block, std::function<void()> callback);
    Engine::GameObject* GetBuffEventEfx(int index);
    void KillTweens();

    UIPanel* panel = nullptr;
    Engine::Ref<Engine::GameObject> outEfx, commonEfx, succNormalEfx;
    Engine::Ref<Engine::GameObject> buffBgEfx, buffUpEfx, buffDownEfx, buffScanEfx, buffFinishEfx;
    std::vector<Engine::Ref<Engine::GameObject>> buffEventEfxs;

protected:
    void OnDestroy() override { KillTweens(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::GameObject* Make(const char* name);
    Engine::GameObject* Lazy(Engine::Ref<Engine::GameObject>& slot, const char* name);
};

}  // namespace Norvane
