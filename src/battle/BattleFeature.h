#pragma once
// The card battle's entry point: its data service in place of the core's placeholder, the
// entries FetchCardGameInfo (the card battle's entry of the main screen and the big map fetches the
// state first) and OpenCardGameMain, the view types its templates name and its screens (main
// screen, stage lists, stage pop-up, battle, settlements, card info, deck library, task rewards,
// healing space). Installed after the
// player feature. Idempotent.
namespace Norvane {

class BattleFeature {
public:
    static void Install();
};

}  // namespace Norvane
