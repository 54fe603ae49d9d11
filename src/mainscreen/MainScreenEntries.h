#pragma once
// The screens of the features above that the main screen's buttons open without open data. Each
// entry names the feature that provides it in its Install; MainscreenFeature::Install declares
// their use. The screen opens at Level1 unless its entry says otherwise.
#include "core/ports/Ports.h"

namespace Norvane {

// The replay gallery (the review button).
struct OpenReplayGallery {
    static constexpr PortInfo port{"OpenReplayGallery", "story", PortNeed::Required, {}};
};

// The mailbox.
struct OpenMail {
    static constexpr PortInfo port{"OpenMail", "mail", PortNeed::Required, {}};
};

// The bag.
struct OpenBag {
    static constexpr PortInfo port{"OpenBag", "items", PortNeed::Required, {}};
};

// The detective's case list (the notebook button), over a blurred main screen.
struct OpenCaseNotebook {
    static constexpr PortInfo port{"OpenCaseNotebook", "storymodes", PortNeed::Required, {}};
};

// The contacts' message list.
struct OpenMessageList {
    static constexpr PortInfo port{"OpenMessageList", "chat", PortNeed::Required, {}};
};

// The card collection's character choice.
struct OpenCardSelection {
    static constexpr PortInfo port{"OpenCardSelection", "cards", PortNeed::Required, {}};
};

// The big map's screen, once its scene is loaded.
struct OpenBigMap {
    static constexpr PortInfo port{"OpenBigMap", "navigation", PortNeed::Required, {}};
};

// The seven-day event's screen, once its state is fetched.
struct OpenSevenDays {
    static constexpr PortInfo port{"OpenSevenDays", "events", PortNeed::Required, {}};
};

// The event list (the banner's button).
struct OpenEventList {
    static constexpr PortInfo port{"OpenEventList", "events", PortNeed::Required, {}};
};

// The secrets event's hub, once its record is fetched.
struct OpenSecretsHub {
    static constexpr PortInfo port{"OpenSecretsHub", "festivals", PortNeed::Required, {}};
};

// The time-limited packs (Level2): the screen of one pack or the one of several.
struct OpenTimePacks {
    static constexpr PortInfo port{"OpenTimePacks", "shop", PortNeed::Required, {}};
    bool single = false;
};

}  // namespace Norvane
