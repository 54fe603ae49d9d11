#pragma once
// A named progress bar: a percentage (or "完成" when full) or a count cur/max, with the fill's
// holder scaled vertically to the progress.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ProcessView : public Engine::Component {
public:
    static constexpr const char* kDone = "完成";

    Engine::Ref<Engine::RectTransform> val;
    Engine::Ref<Engine::RectTransform> mask;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Text> process;

    void Init(const std::string& name, float value);
    void Init(const std::string& name, int cur, int max);

protected:
    // Takes the parts its template names (children val, mask, label, process) that are not set.
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Fill(float ratio);
};

}  // namespace Norvane
