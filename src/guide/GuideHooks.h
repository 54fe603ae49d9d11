#pragma once
// What the guide needs of the story above it: the dialogue and caption screens (a dialogue step
// hands the screen over to them; the room, message bar and story-card links are GuidePorts.h).
// The later feature fills its entries in its own
// Install; an unset entry means the screen is not there: a dialogue or caption step then logs and
// goes on with its next step, and the other entries do nothing.
#include "core/util/Singleton.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvane {

class UIPanel;

class GuideHooks : public Singleton<GuideHooks> {
    NORVANE_SINGLETON(GuideHooks);

public:
    // StandingPicDialogPanel on Level2 playing dialogue `spdId`; `ended` gets the index of the
    // ending reached when the screen closes.
    std::function<void(int spdId, std::function<void(int ending)> ended)> openStandingPicDialog;
    // Closes StandingPicDialogPanel when it is open.
    std::function<void()> closeStandingPicDialog;
    // SimpleDialogPanel on Level2 playing dialogue `spdId`; `done` runs once the server accepted
    // the dialogue's report.
    std::function<void(int spdId, std::function<void()> done)> openSimpleDialog;
    // SayWordsPanel on Level2 showing the one text; `done` runs when it has closed.
    std::function<void(const std::string& text, std::function<void()> done)> openSayWords;

private:
    GuideHooks() = default;
};

}  // namespace Norvane
