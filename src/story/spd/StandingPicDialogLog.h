#pragma once
// One line of a dialogue's backlog: who spoke, what was said ("%name" already the player's
// nickname), the colours both are shown in, and the voice to replay (-1 or 0: none).
#include <string>

namespace Norvane {

struct StandingPicDialogLog {
    // The colours of the speakers' names and lines.
    static constexpr const char* kPlayerColor = "#1991c3";
    static constexpr const char* kRoleNameColor = "#5c6065";
    static constexpr const char* kRoleContentColor = "#343c49";
    static constexpr const char* kOtherColor = "#5c6065";

    std::string name;
    std::string nameColor;
    std::string content;
    std::string contentColor;
    int voiceId = -1;
};

}  // namespace Norvane
