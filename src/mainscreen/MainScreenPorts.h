#pragma once
// What the main screen's buttons and arrival reach in the features above it. Each entry names the
// feature that provides it in its Install; MainscreenFeature::Install declares their use.
#include "core/ports/Ports.h"
#include "ui/panels/UILevel.h"

#include <functional>
#include <memory>

namespace SprotoType {
class CharacterData;
class SignInCatData;
}  // namespace SprotoType

namespace Norvane {

// Starts the first encounter with a character (PStartEncounter), or tells the server the player
// declined it (chrId -1). `started` runs after a successful reply only.
struct StartEncounter {
    static constexpr PortInfo port{"StartEncounter", "dating", PortNeed::Required, {}};
    int chrId = -1;
    std::function<void()> started;
};

// Fetches a character's date events; `fetched` runs after a successful reply only.
struct FetchDateEvents {
    static constexpr PortInfo port{"FetchDateEvents", "dating", PortNeed::Required, {}};
    int chrId = 0;
    std::function<void()> fetched;
};

// Opens the sweetheart page of a character (Level1).
struct OpenSweetiePanel {
    static constexpr PortInfo port{"OpenSweetiePanel", "dating", PortNeed::Required, {}};
    int chrId = 0;
};

// Opens the encounters of a character (Level1).
struct OpenEncounterPanel {
    static constexpr PortInfo port{"OpenEncounterPanel", "dating", PortNeed::Required, {}};
    int chrId = 0;
};

// Opens the relationship page of a character (Level1): the name plate.
struct OpenRelationshipPage {
    static constexpr PortInfo port{"OpenRelationshipPage", "bonds", PortNeed::Required, {}};
    int chrId = 0;
};

// Opens the outfit screen of a character (Level1) with the record the main screen shows; without
// a record the outfits feature takes the player's record of that character (none: nothing opens).
struct OpenOutfits {
    static constexpr PortInfo port{"OpenOutfits", "outfits", PortNeed::Required, {}};
    int chrId = 0;
    std::shared_ptr<SprotoType::CharacterData> record;
};

// Fetches the big map's state before the map entry leaves for it. Provided by navigation.
struct FetchMainMap {
    static constexpr PortInfo port{"FetchMainMap", "navigation", PortNeed::Required, {}};
    std::function<void()> fetched;  // after a successful reply only
};

// Fetches the seven-day event's state (again even when held with `force`) before its screen opens.
struct FetchSevenDays {
    static constexpr PortInfo port{"FetchSevenDays", "events", PortNeed::Required, {}};
    bool force = false;
    std::function<void()> fetched;  // after a successful reply only
};

// Fetches the secrets event's record before its hub opens.
struct FetchSecrets {
    static constexpr PortInfo port{"FetchSecrets", "festivals", PortNeed::Required, {}};
    std::function<void()> fetched;  // after a successful reply only
};

// Opens the reader at the deep-diving chapter the player left unfinished (Level1).
struct OpenUnfinishedArticle {
    static constexpr PortInfo port{"OpenUnfinishedArticle", "articles", PortNeed::Required, {}};
    int articleId = 0;
    bool scanBuff = false;  // the chapter was read with the scan buff
};

// Shows the login cat's pop-up (Level2) with its record: the start-up pop-up chain, which goes
// on once it is closed.
struct OpenSignInCat {
    static constexpr PortInfo port{"OpenSignInCat", "events", PortNeed::Required, {}};
    std::shared_ptr<SprotoType::SignInCatData> info;
    std::function<void()> closed;  // once, when the pop-up is closed or hidden (at once if it did not open)
};

// Closes the login cat's pop-up, without fade (a guide started during the start-up pop-ups).
struct CloseSignInCat {
    static constexpr PortInfo port{"CloseSignInCat", "events", PortNeed::Required, {}};
};

// Closes the first top-up offer and the time-limited packs, without fade (a guide started during
// the start-up pop-ups).
struct CloseTopUpOffers {
    static constexpr PortInfo port{"CloseTopUpOffers", "shop", PortNeed::Required, {}};
};

// Starts the phone chats the server pushed that have no chat record yet (each showing of the main
// screen).
struct StartPushedChats {
    static constexpr PortInfo port{"StartPushedChats", "chat", PortNeed::Required, {}};
};

// Plays a standing-picture dialogue on the layer (the one before a first encounter); `done` gets
// the ending reached.
struct PlayStandingPicDialog {
    static constexpr PortInfo port{"PlayStandingPicDialog", "story", PortNeed::Required, {}};
    UILevel level = UILevel::Level2;
    int spdId = 0;
    std::function<void(int ending)> done;
};

}  // namespace Norvane
