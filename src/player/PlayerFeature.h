#pragma once
// The player feature's entry point: the profile service in place of the core's placeholder, the
// red-point system in the start-up's manager order, the server red points and badge conditions
// on the common service, and the answers the lower layers ask of the player (the login's PLogin
// and player record, the HTTP services' player ids, the top bars' player and goals, the message
// box's diamonds, the device report's player, the item badges and the story-card lists' level
// and relationship points). Idempotent.
namespace Norvane {

class PlayerFeature {
public:
    static void Install();
};

}  // namespace Norvane
