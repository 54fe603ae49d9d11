#pragma once
// The screens of the UI walk-through ("Resources/UIMenuPanel", "Resources/UISectionPanel",
// "Resources/UIGamePanel", "Resources/UISettingPanel") and of the reactive test bench
// ("Resources/Blueprints/UI/UITestReactive") and the GM test screen
// ("Resources/Blueprints/UI/SettingPanel") are developer content: they are compiled into
// developer builds only and registered with the resource finder, so a player build has none of
// them (Register does nothing there). A content folder that holds a template of the same path
// comes first.
namespace Norvane {

class DemoContent {
public:
    // Registers the templates (developer builds); returns how many.
    static int Register();
};

}  // namespace Norvane
