#pragma once
// The block after the article's last shown block: the branch (cliff) and ending buttons.
//
// Template values: the paths of "block" (a rectangle), "cliffBg", "btnCliff", "btnEnd".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class FunctionBlockItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "FunctionBlockItemView";
    static constexpr float kPulledOutHeight = 200;
    static void RegisterType();

    Engine::Ref<Engine::RectTransform> block;
    Engine::Ref<Engine::GameObject> cliffBg;
    Engine::Ref<Engine::GameObject> btnCliff;
    Engine::Ref<Engine::GameObject> btnEnd;

    // No height, no branch button.
    void HideIn();
    // 200 high; the branch button shows unless the ending button does.
    void PullOut();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string blockPath_, cliffBgPath_, btnCliffPath_, btnEndPath_;
};

}  // namespace Norvane
