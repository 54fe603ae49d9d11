#pragma once
// What a running guide reaches in the features above it: the story's dialogue and caption
// screens (story), the room screen's back action (rooms), the chat's new-message bar (chat) and
// the cards' story-card tile (cards). GuideFeature::Install declares their use.
#include "core/ports/Ports.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvane {

class UIPanel;

// A dialogue step: StandingPicDialogPanel on Level2 playing dialogue `spdId`; `ended` gets the
// index of the ending reached when the screen closes.
struct GuideOpenStandingPicDialog {
    static constexpr PortInfo port{"GuideOpenStandingPicDialog", "story", PortNeed::Required, {}};
    int spdId = 0;
    std::function<void(int ending)> ended;
};

// Closes StandingPicDialogPanel when it is open (before a dialogue or caption step).
struct GuideCloseStandingPicDialog {
    static constexpr PortInfo port{"GuideCloseStandingPicDialog", "story", PortNeed::Required, {}};
};

// A simple dialogue step: SimpleDialogPanel on Level2 playing dialogue `spdId`; `done` runs once
// the server accepted the dialogue's report.
struct GuideOpenSimpleDialog {
    static constexpr PortInfo port{"GuideOpenSimpleDialog", "story", PortNeed::Required, {}};
    int spdId = 0;
    std::function<void()> done;
};

// A caption step: SayWordsPanel on Level2 showing the one text; `done` runs when it has closed.
struct GuideOpenSayWords {
    static constexpr PortInfo port{"GuideOpenSayWords", "story", PortNeed::Required, {}};
    std::string text;
    std::function<void()> done;
};

// A guide's dialogue that ends in -2 leaves the room: PlayerRoomPanel's back action when the room
// screen is open, nothing otherwise.
struct GuideRoomBack {
    static constexpr PortInfo port{"GuideRoomBack", "rooms", PortNeed::Required, {}};
};

// A starting step makes the new-message bar invisible without closing it
// (MessageTopBarPanel.SetFakeHide), when the bar is open.
struct GuideHideMessageBar {
    static constexpr PortInfo port{"GuideHideMessageBar", "chat", PortNeed::Required, {}};
};

// The unlock pop-up draws the story card of an ArticleAttr row on its tile, above its panel
// (Cards2dView.Init).
struct GuideShowStoryCard {
    static constexpr PortInfo port{"GuideShowStoryCard", "cards", PortNeed::Required, {}};
    Engine::GameObject* tile = nullptr;
    int articleAttrId = 0;
    UIPanel* panel = nullptr;
};

}  // namespace Norvane
