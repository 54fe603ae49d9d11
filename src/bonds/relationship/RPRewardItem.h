#pragma once
// One road-map row of the relationship page: the step's RP, its text and reward, greyed and
// locked until the character's RP and the player's level reach it; 220 high before the page's
// first collapsed row, 0 from it on. Parts: panel, rpbg, rPPoint, goalRoot, itembg, rPArrive,
// rewardbg, reward.
#include "engine/Math.h"
#include "ui/widgets/ItemDataView.h"

#include <array>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct RPdiagram;

class RPRewardItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "RPRewardItem";
    static constexpr int kHiddenContent = 3;
    static constexpr float kHiddenFrameWidth = 370.f;
    static constexpr float kFrameWidth = 472.67f;
    // Text colours of reached and locked steps.
    static constexpr std::array<Engine::Color, 2> txtColCfg{Engine::Color{52 / 255.f, 60 / 255.f, 73 / 255.f, 1.f},
                                                            Engine::Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1.f}};

    std::string ComponentName() const override { return TypeName; }
    void InitItem() override;
    // data: the step (const RPdiagram*).
    void SetItemData(const std::any& data, int index, int curIdx) override;

    const RPdiagram* rpDiagram = nullptr;
    int curRP = 0;
    bool locked = false;

    Engine::GameObject* panel = nullptr;
    Engine::Image* rpbg = nullptr;
    Engine::Text* rPPoint = nullptr;
    Engine::GameObject* goalRoot = nullptr;
    Engine::Image* itembg = nullptr;
    Engine::Text* rPArrive = nullptr;
    Engine::Image* reward = nullptr;
};

}  // namespace Norvane
