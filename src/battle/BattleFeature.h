#pragma once
// The card battle's entry point: its data service in place of the core's placeholder, the
// framework's entry request "RequestGetCardGameInfo" (the card battle's entry of the main screen
// and the big map fetches the state first), the view types its templates name and its screens
// (battle, combat settlement, card info). Installed after the player feature. Idempotent.
namespace Norvane {

class BattleFeature {
public:
    static void Install();
};

}  // namespace Norvane
