#pragma once
// One day sign of the spring festival's task screen. Parts by path below its object: selected,
// locked, text, button. Parts a template lacks are made.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Norvane {

class SpringTaskSignView : public Engine::Component {
public:
    static constexpr const char* TypeName = "SpringTaskSignView";

    Engine::Ref<Engine::GameObject> selected, locked;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
