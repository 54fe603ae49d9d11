#pragma once
// One side-task row of the spring festival's task screen. Parts by path below its object:
// time/time_text, title, button, exchange (exchange_source/exchange_source_temple,
// exchange_result, exchange_button with exchange_button_text), normal (normal_reward, normal_desc,
// normal_process, normal_submit, normal_disable), received, locked. Parts a template lacks are made.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Norvane {

class CommonItemView;

class SpringTaskView : public Engine::Component {
public:
    static constexpr const char* TypeName = "SpringTaskView";

    // The item cell at `path` below `root`, made with its parts where missing.
    static CommonItemView* ItemCell(Engine::GameObject* root, std::string_view path, bool shownWhenMade);
    // Registers the row, sign and item cell types so copied templates keep them.
    static void RegisterTypes();

    Engine::Ref<Engine::Text> time_text, title, normal_desc, normal_process;
    Engine::Ref<Engine::Button> button, exchange_button, normal_submit, normal_disable;
    Engine::Ref<Engine::GameObject> exchange, normal, received, locked;
    Engine::Ref<CommonItemView> exchange_source_temple, exchange_result, normal_reward;
    Engine::Ref<Engine::Image> exchange_button_text;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
