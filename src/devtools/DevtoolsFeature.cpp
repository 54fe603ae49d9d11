/*
 * Makes the developer tools reachable by name: component types for scenes and templates, panels
 * for the UI manager. Install does the registering, and its larger second half is compiled only
 * when NORVANE_DEVELOPER is set. OpenDeveloperTool depends on that half, because the panels it
 * opens are linked there, so Install belongs before it. DeveloperToolNames repeats the accepted
 * words for help texts and has to be kept in step with the branches by hand.
 */
#include "devtools/DevtoolsFeature.h"

#include "devtools/debug/AutoTestHelp.h"
#include "devtools/debug/DebugScreen.h"
#include "devtools/debug/EventGet.h"
#include "devtools/debug/GetTestFindReferencer.h"
#include "devtools/debug/TestFindReferencer.h"
#include "devtools/framework/testobjects/ControlParticlesSpawner.h"
#include "devtools/framework/testobjects/ShooterController.h"
#include "devtools/framework/testobjects/SimpleProjectileSphere.h"
#include "devtools/framework/testobjects/TestParticleSystem.h"
#include "devtools/framework/testobjects/TestRigidbody.h"
#include "engine/ComponentTypes.h"
#include "engine/Developer.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#if NORVANE_DEVELOPER
#include "devtools/framework/reactivetest/TestReactive.h"
#include "devtools/framework/reactivetest/UITestReactive.h"
#include "devtools/framework/uiexample/DemoContent.h"
#include "devtools/framework/uiexample/Example.h"
#include "devtools/framework/uiexample/ImageLoaderExample.h"
#include "devtools/framework/uiexample/UIGamePanel.h"
#include "devtools/framework/uiexample/UIMenuPanel.h"
#include "devtools/framework/uiexample/UISectionPanel.h"
#include "devtools/framework/uiexample/UISettingPanel.h"
#include "devtools/framework/download/HttpDownloaderMgr.h"
#include "devtools/debug/checkers/CheckBone.h"
#include "devtools/debug/checkers/CheckMissingWord.h"
#include "devtools/gm/GMCommandItem.h"
#include "devtools/gm/GMPanel.h"
#include "devtools/gm/SettingPanel.h"
#include "devtools/gm/SettingTestItem.h"
#include "devtools/gm/TestListItem.h"
#include "devtools/gm/TestPanel.h"
#include "devtools/framework/pathfinding/GridManager.h"
#include "devtools/framework/pathfinding/TestAStar.h"
#include "devtools/framework/utils/Ipv6Helper.h"
#endif

namespace Norvane {

void DevtoolsFeature::Install() {
    // The shooting test scene.
    Engine::ComponentTypes::Add<ShooterController>("ShooterController");
    // The string is the name that scenes and templates use, so renaming the class must leave the
    // string as it is.
    Engine::ComponentTypes::Add<SimpleProjectileSphere>("SimpleProjectileSphere");
    Engine::ComponentTypes::Add<ControlParticlesSpawner>("ControlParticlesSpawner");
    Engine::ComponentTypes::Add<TestRigidbody>("TestRigidbody");
    Engine::ComponentTypes::Add<TestParticleSystem>("TestParticleSystem");
    // The frame-rate label and the small test components of developer scenes.
    Engine::ComponentTypes::AddIfMissing<DebugScreen>(DebugScreen::TypeName);
    Engine::ComponentTypes::AddIfMissing<AutoTestHelp>(AutoTestHelp::TypeName);
    Engine::ComponentTypes::AddIfMissing<EventGet>(EventGet::TypeName);
    Engine::ComponentTypes::AddIfMissing<TestFindReferencer>(TestFindReferencer::TypeName);
    Engine::ComponentTypes::AddIfMissing<GetTestFindReferencer>(GetTestFindReferencer::TypeName);
#if NORVANE_DEVELOPER
    // The UI walk-through and the image loader demo.
    NORVANE_LINK_PANEL(UIMenuPanel);
    // A panel is opened by its name, which alone does not make the linker keep its code; this
    // reference does.
    NORVANE_LINK_PANEL(UISectionPanel);
    NORVANE_LINK_PANEL(UIGamePanel);
    NORVANE_LINK_PANEL(UISettingPanel);
    Engine::ComponentTypes::Add<Example>("Example");
    Engine::ComponentTypes::Add<ImageLoaderExample>("ImageLoaderExample");
    // The reactive test bench.
    NORVANE_LINK_PANEL(UITestReactive);
    Engine::ComponentTypes::Add<TestReactive>("TestReactive");
    // The screens' templates.
    DemoContent::Register();
    // These three are the panels that OpenDeveloperTool opens; the demo's panels are linked
    // further up.
    NORVANE_LINK_PANEL(GMPanel);
    NORVANE_LINK_PANEL(TestPanel);
    NORVANE_LINK_PANEL(SettingPanel);
    Engine::ComponentTypes::AddIfMissing<GMCommandItem>(GMCommandItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<SettingTestItem>(SettingTestItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<TestListItem>(TestListItem::TypeName);
    // The editor checkers.
    Engine::ComponentTypes::AddIfMissing<CheckMissingWord>(CheckMissingWord::TypeName);
    Engine::ComponentTypes::AddIfMissing<CheckBone>(CheckBone::TypeName);
    // The downloader, the path search and the address helper, for developer scenes.
    HttpDownloaderMgr::RegisterType();
    GridManager::RegisterType();
    TestAStar::RegisterType();
    Ipv6Helper::RegisterType();
#endif
}

// Names are compared exactly, case included, so "GM" is turned down. A true result says that the
// name was recognised; whether the panel really opened is not looked at. Without NORVANE_DEVELOPER
// the comparisons are compiled out and every name ends at the final false, with the cast there to
// keep the unused parameter from causing a warning.
bool DevtoolsFeature::OpenDeveloperTool(std::string_view name) {
#if NORVANE_DEVELOPER
    if (name == "demo") {
        Example::OpenMenu();
        return true;
    }
    // The empty name is the default tool, so a command given without an argument opens the same
    // screen as "gm".
    if (name.empty() || name == "gm") {
        UIMgr::OpenPanel(SettingPanel::NAME, UILevel::Level3);
        return true;
    }
    if (name == "switches") {
        UIMgr::OpenPanel(GMPanel::NAME, UILevel::Level3);
        return true;
    }
    if (name == "guide") {
        UIMgr::OpenPanel(TestPanel::NAME, UILevel::Level3);
        return true;
    }
#else
    (void)name;
#endif
    return false;
}

// The empty name is accepted too but not listed, being only another way to say "gm". This tests a
// constant where OpenDeveloperTool uses the preprocessor; both must agree on what a developer
// build is, or the help would offer names that are then refused.
std::string DevtoolsFeature::DeveloperToolNames() {
    return Engine::kDeveloperBuild ? "gm|switches|guide|demo" : "";
}

}  // namespace Norvane
