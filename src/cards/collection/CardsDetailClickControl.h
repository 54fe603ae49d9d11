#pragma once
// A press-and-hold repeater for the card detail screen: a press calls back at once, and while one
// press is held the callback runs again every `interval` seconds (count the repeats so far).
//
//   control->Init(1.0f, [this] { ... });   // hooks the press and release of its object
#include "engine/Component.h"

#include <functional>

namespace Norvane {

class CardsDetailClickControl : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardsDetailClickControl";

    void Init(float interval, std::function<void()> callback);
    void OnPress();
    void OnRelease();

    float interval = 1.0f;
    int count = 0;
    float timer = 0;
    int pressed = 0;

protected:
    void Update() override;

private:
    std::function<void()> callback_;
};

}  // namespace Norvane
