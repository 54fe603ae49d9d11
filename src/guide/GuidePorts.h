#pragma once
// What a running guide reaches in the features above it besides the story's dialogue screens
// (GuideHooks): the room screen's back action (rooms), the chat's new-message bar (chat) and the
// cards' story-card tile (cards). GuideFeature::Install declares their use.
#include "core/ports/Ports.h"

namespace Engine {
class GameObject;
}

namespace Norvane {

class UIPanel;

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
