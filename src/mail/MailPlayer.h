#pragma once
// What the mail folder reads of the player: the profile record of the player service and the
// server's mail mark. Each call asks the services registered at that moment; without them the
// answers are "none" (no record, an empty name, no mark).
#include <memory>
#include <string>

namespace SprotoType {
class PlayerData;
}

namespace Norvane {

class MailPlayer {
public:
    // The player's record, or null.
    static std::shared_ptr<SprotoType::PlayerData> Record();
    // The nickname, "" without a record.
    static std::string NickName();
    // The server marks the mailbox (module Mail, id 0) and the player has not looked at it.
    static bool MailMarked();
    // The player has looked at the mailbox: the mark is cleared at once and reported.
    static void ClearMailMark();
};

}  // namespace Norvane
