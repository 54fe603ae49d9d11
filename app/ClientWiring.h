#pragma once
// Fills, at start-up, the hooks that the lower layers leave for the higher ones: the connection
// layer's message box and wait masks, the managers of the start-up order that live in the UI
// layer, the downloader's folders, the patch key, and the table look-ups of the dialogs, the
// atlases, the radar chart, the spectrum bars and the top bars.
//
//   ClientWiring::InstallAll();   // once, after the lower layers' own registrations
//
// Then every feature's Install (PlayerFeature, ...) in layer order: the features put their
// services in place and fill the hooks they answer (the player's currencies, the red points, the
// goal-board tasks, ...); a hook whose feature is not built yet stays unset.
#include <string>
#include <string_view>

namespace Norvane {

class ClientWiring {
public:
    // The member of the program's settings file that holds the patch signing key.
    static constexpr std::string_view kPatchKeyMember = "HotPatchPublicKey";

    static void InstallAll();
    // The same without the Install of one feature folder ("dating", or "net" for the connection
    // layer's): what the start-up check says when a provider is missing.
    static void InstallAllBut(std::string_view leftOut);
    // Clears every hook InstallAll set itself (the manager registrations are removed too); what
    // the features installed lives in singletons that the end of a test world disposes.
    static void ResetAll();

    // The patch signing key of the settings file (persistent-data folder first, then the built-in
    // content folder); empty when there is no file, no such member or it is not a string.
    static std::string PatchPublicKeyFromSettings();
};

}  // namespace Norvane
