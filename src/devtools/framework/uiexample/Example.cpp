/*
 * Asks UIMgr for the menu panel, naming the template path that DemoContent registers in developer
 * builds.
 */
#include "devtools/framework/uiexample/Example.h"

#include "devtools/framework/uiexample/UIExamplePaths.h"
#include "devtools/framework/uiexample/UIMenuPanel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void Example::OpenMenu() { UIMgr::OpenPanel<UIMenuPanel>(UILevel::Level1, nullptr, "", UIExamplePaths::kMenu); }

}  // namespace Norvane
