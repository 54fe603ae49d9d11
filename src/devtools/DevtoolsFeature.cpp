#include "devtools/DevtoolsFeature.h"

#include "devtools/framework/reactivetest/TestReactive.h"
#include "devtools/framework/reactivetest/UITestReactive.h"
#include "devtools/framework/testobjects/ControlParticlesSpawner.h"
#include "devtools/framework/testobjects/ShooterController.h"
#include "devtools/framework/testobjects/SimpleProjectileSphere.h"
#include "devtools/framework/testobjects/TestParticleSystem.h"
#include "devtools/framework/testobjects/TestRigidbody.h"
#include "devtools/framework/uiexample/DemoContent.h"
#include "devtools/framework/uiexample/Example.h"
#include "devtools/framework/uiexample/ImageLoaderExample.h"
#include "devtools/framework/uiexample/UIGamePanel.h"
#include "devtools/framework/uiexample/UIMenuPanel.h"
#include "devtools/framework/uiexample/UISectionPanel.h"
#include "devtools/framework/uiexample/UISettingPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Developer.h"
#include "ui/panels/PanelRegistry.h"

#if NORVANE_DEVELOPER
#include "devtools/framework/download/HttpDownloaderMgr.h"
#include "devtools/framework/pathfinding/GridManager.h"
#include "devtools/framework/pathfinding/TestAStar.h"
#include "devtools/framework/utils/Ipv6Helper.h"
#endif

namespace Norvane {

void DevtoolsFeature::Install() {
    // The UI walk-through and the image loader demo.
    NORVANE_LINK_PANEL(UIMenuPanel);
    NORVANE_LINK_PANEL(UISectionPanel);
    NORVANE_LINK_PANEL(UIGamePanel);
    NORVANE_LINK_PANEL(UISettingPanel);
    Engine::ComponentTypes::Add<Example>("Example");
    Engine::ComponentTypes::Add<ImageLoaderExample>("ImageLoaderExample");
    // The reactive test bench.
    NORVANE_LINK_PANEL(UITestReactive);
    Engine::ComponentTypes::Add<TestReactive>("TestReactive");
    // The shooting test scene.
    Engine::ComponentTypes::Add<ShooterController>("ShooterController");
    Engine::ComponentTypes::Add<SimpleProjectileSphere>("SimpleProjectileSphere");
    Engine::ComponentTypes::Add<ControlParticlesSpawner>("ControlParticlesSpawner");
    Engine::ComponentTypes::Add<TestRigidbody>("TestRigidbody");
    Engine::ComponentTypes::Add<TestParticleSystem>("TestParticleSystem");
    // The screens' templates (developer builds only).
    DemoContent::Register();
#if NORVANE_DEVELOPER
    // The downloader, the path search and the address helper, for developer scenes.
    HttpDownloaderMgr::RegisterType();
    GridManager::RegisterType();
    TestAStar::RegisterType();
    Ipv6Helper::RegisterType();
#endif
}

void DevtoolsFeature::OpenDemoMenu() { Example::OpenMenu(); }

}  // namespace Norvane
