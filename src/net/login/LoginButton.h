#pragma once
// A login-type button that marks the way the player logged in last time.
#include "core/platform/LoginType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Norvane {

class LoginButton : public Engine::Component {
public:
    LoginType loginType = LoginType::None;
    Engine::Ref<Engine::GameObject> lastLoginTips;
    void UpdateTypeTips(LoginType last);
};

}  // namespace Norvane
