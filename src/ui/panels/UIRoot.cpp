/*
 * Waking enters the main screen through a port and clears the first-start flag only afterwards, so
 * code run by that call still reads true; the registered reset restores it.
 */
#include "ui/panels/UIRoot.h"

#include "engine/ComponentTypes.h"
#include "engine/Singleton.h"
#include "ui/panels/EnterMainScreen.h"

namespace Norvane {
namespace {

[[maybe_unused]] const bool kRootReset = Engine::StaticState::Register([] { UIRoot::FirstStart() = true; });

}  // namespace

ENGINE_REGISTER_COMPONENT_AS(UIRoot, "Norvane.UIRoot")

bool& UIRoot::FirstStart() {
    static bool first = true;
    return first;
}

void UIRoot::Awake() {
    Ports::Call(EnterMainScreen{});
    FirstStart() = false;
}

}  // namespace Norvane
