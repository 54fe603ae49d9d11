#pragma once
// The phone chat's entry point: the dialogue and whisper services in place of the core's
// placeholders, the dialogue records behind the story-card topics (the port DialogueFacts),
// the pushed chats the main screen starts each time it shows (the entry StartPushedChats),
// the emoji table behind the atlas manager's emoji look-up, the skin screen and the component
// types of the message rows, the skin animation and the whisper bubble; the contact list, the
// chat screen and the new-message top bar, which the login flow opens on entering the game
// (the port OpenMessageTopBar). Installed after the story cards. Idempotent.
namespace Norvane {

class ChatFeature {
public:
    static void Install();
    // A character's whisper player (Level2), after its whispers are fetched; a notice while the
    // character's toy is not there yet (the room's whisper button).
    static void OpenWhispers(int chrId);
};

}  // namespace Norvane
