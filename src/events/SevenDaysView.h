#pragma once
// One day of the login cat: the first item of the day's reward with its count, "第{n}天" in
// Chinese numerals and the received mark; the next day's cell also carries the two effects that
// point at it. A day whose reward row, first pair or item row is missing stays as it was.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class UIPanel;

class SevenDaysView : public Engine::Component {
public:
    static constexpr const char* NAME = "SevenDaysView";

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::Text> num;
    Engine::Ref<Engine::GameObject> received;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::GameObject> nextEfx_1;
    Engine::Ref<Engine::GameObject> nextEfx_2;

    // Binds the parts (made plain when the cell has none).
    void Bind();
    void Init(int rewardId, int day, int got_day, UIPanel* panel);

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
