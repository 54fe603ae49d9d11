#pragma once
// The developer tools' entry point: registers the tools' component types (so scenes and
// templates can name them and copies keep them) and, in developer builds, keeps their screens
// linked, registers the screens' templates and the types of the parts that exist only there
// (walk-through, reactive test bench, downloader, path search, address helper). Idempotent.
#include <string>
#include <string_view>

namespace Norvane {

class DevtoolsFeature {
public:
    static void Install();
    // The developer button (the console's `developer` command in a developer build run with
    // --developer): opens the named tool at Level3 and returns false for a name that is no tool.
    //   ""  or "gm"   the GM test screen (SettingPanel)
    //   "switches"    the GM switches (GMPanel)
    //   "guide"       the guide action test screen (TestPanel)
    //   "demo"        the UI walk-through's menu, as its demonstration scene opens it
    // A player build has none of them (false for every name).
    static bool OpenDeveloperTool(std::string_view name);
    // The names OpenDeveloperTool takes, for help texts: "gm|switches|guide|demo" (a player
    // build: none).
    static std::string DeveloperToolNames();
};

}  // namespace Norvane
