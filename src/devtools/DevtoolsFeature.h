#pragma once
// The developer tools' entry point: registers the tools' component types (so scenes and
// templates can name them and copies keep them), keeps their screens linked and, in developer
// builds, registers their screens' templates and the types of the parts that exist only there
// (downloader, path search, address helper). Idempotent.
namespace Norvane {

class DevtoolsFeature {
public:
    static void Install();
    // The developer entry to the UI walk-through: opens its menu, as its demonstration scene
    // does (the console's `developer` command in a developer build run with --developer).
    static void OpenDemoMenu();
};

}  // namespace Norvane
