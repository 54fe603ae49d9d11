#pragma once
// Fills, at start-up, the hooks that the lower layers leave for the higher ones: the connection
// layer's message box and wait masks, the managers of the start-up order that live in the UI
// layer, the downloader's folders, the patch key, and the table look-ups of the dialogs, the
// atlases, the radar chart, the spectrum bars and the top bars.
//
//   ClientWiring::InstallAll();   // once, after the lower layers' own registrations
//
// Hooks that need the player service or the guide (the player's diamonds and gold, the red
// points, the goal-board tasks, whether a guide runs) are left unset here: their owners fill
// them when those services exist.
#include <string>
#include <string_view>

namespace Norvane {

class ClientWiring {
public:
    // The member of the program's settings file that holds the patch signing key.
    static constexpr std::string_view kPatchKeyMember = "HotPatchPublicKey";

    static void InstallAll();
    // Clears every hook InstallAll set (the manager registrations are removed too).
    static void ResetAll();

    // The patch signing key of the settings file (persistent-data folder first, then the built-in
    // content folder); empty when there is no file, no such member or it is not a string.
    static std::string PatchPublicKeyFromSettings();
};

}  // namespace Norvane
