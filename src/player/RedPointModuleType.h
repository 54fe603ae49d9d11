#pragma once
// The modules of the server's red points: the module number is also the position (from 1) in
// the server's lists. The comments name the ids the client tests in each module.
namespace Norvane {

enum class RedPointModuleType : int {
    Article = 1,            // story-card id
    Fashion = 2,            // outfit id
    Fashion_Specific = 3,   // character id (outfit screen tab)
    Dialogue = 4,           // chat story id
    Garagekit = 5,          // collectible figure id
    Item = 6,               // bag entry uid
    Mail = 7,               // 0
    Garden = 8,             // 0
    Lottery = 9,            // 0 (free draw) and 1
    Whisper = 10,           // character id
    Camera = 11,            // photo action id
    Clock = 12,             // alarm ring id, and 0
    Avatar = 13,            // head-picture id
    RoomItems = 14,         // 802
    Ancestors = 15,         // family-tree entry id
    Fund = 16,
    Seven_Days = 17,
    SignIn = 18,
    FirstTopup = 19,
    MysteryShop = 20,       // 0
    ActivityPoint = 21,     // event id
    MsgSkin = 22,           // chat skin id
    Discount = 23,          // 1 and 2
    Encounter = 24,
    MainMap = 25,           // 1
    DreamMain = 26,
    DeepHypnosis = 27,      // card id, and -1
    Detective = 28,         // detective case (sub-theme) id
    End = 29,               // bound: modules are 1 to 28
};

}  // namespace Norvane
