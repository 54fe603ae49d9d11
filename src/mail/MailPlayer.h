#pragma once
// What the mail folder reads of the player: the profile record and the server's new marks.
// Everything here asks the registered services at the moment of the call; without them the
// answers are "none" (no record, an empty name, no mark).
#include "core/util/Singleton.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SprotoType {
class PlayerData;
}

namespace Norvane {

// Stand-in source until the player service is wired in (tests set it).
class MailPlayerStub : public Singleton<MailPlayerStub> {
    NORVANE_SINGLETON(MailPlayerStub);

public:
    std::shared_ptr<SprotoType::PlayerData> record;
    std::set<std::pair<int, int>> marks;
    std::vector<std::pair<int, int>> clicked;

private:
    MailPlayerStub() = default;
};

class MailPlayer {
public:
    // The player's record, or null.
    static std::shared_ptr<SprotoType::PlayerData> Record();
    static std::string NickName();
    // The server still marks the id of the module as new and the player has not looked at it.
    static bool CheckRedPoint(int module, int id);
    // The player has looked at the id: cleared at once, reported to the server.
    static void ClickRedPoint(int module, int id);
};

}  // namespace Norvane
