#pragma once
// One privilege line of the monthly-card tab: its text and the money or power icon beside it.
// Parts by path below the line: detail, money_icon, power_icon.
#include "engine/Component.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class RechargePrivilegeView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.RechargePrivilegeView";

    // `type` 1 shows the money icon, 2 the power icon.
    void Init(const std::string& text, int type);

    Engine::Text* detail = nullptr;
    Engine::GameObject* money_icon = nullptr;
    Engine::GameObject* power_icon = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
