#pragma once
// The rows of the constants table (ConstData) that more than one place reads: a screen and the
// local server's rule behind it, or several screens. Each is named here once, so the screen that
// shows a price or a cost and the server that charges it cannot read two different rows. The
// rows the layers below the tables read (the parts of the day, the volume sliders) are named in
// core/boot/CoreConstants.h instead.
//
//   const int price = ConstDataModel::Instance().GetIntById(ConstantRows::kOneMoreCupPrice);
//   rooms.cupPrice = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kOneMoreCupPrice);
namespace Norvane::ConstantRows {

constexpr int kStartingEnergy = 1010;        // the energy a player starts with
constexpr int kDreamChapterEnergy = 1012;    // the energy a dream chapter needs
constexpr int kWhisperEnergy = 1013;         // the energy a whisper's listen needs
constexpr int kDeepDiveRefillGold = 1017;    // the gold price of a deep dive's energy refill
constexpr int kAncientLevel = 1022;          // the player level from which the ancient stories open
constexpr int kEnergyItem = 1060;            // the item the energy refill takes
constexpr int kSecretArticle = 1082;         // the story card of the secret story
constexpr int kRenamePrice = 1097;           // the diamonds of a change of the player's name
constexpr int kBattlePlayPriceBase = 5004;   // + mode (1 to 3): the diamonds of one more play
constexpr int kBattlePlaysBase = 5007;       // + mode (1 to 3): the plays of a day
constexpr int kLotterySpecialEvent = 6003;   // the timed lottery's special event
constexpr int kLotteryRefreshPrice = 6009;   // the diamonds of a refresh of the offered tags
constexpr int kLotteryChipGoods = 6011;      // the goods of a digging chip
constexpr int kLotteryEnhancerGoods = 6012;  // the goods of an enhancer
constexpr int kLotteryAcceleratorGoods = 6013;  // the goods of an accelerator
constexpr int kCoupleNicknameDays = 7003;    // the days between two changes of a couple nickname
constexpr int kNicknameLength = 7004;        // the longest name a player gives, in characters
constexpr int kOneMoreCupPrice = 8110;       // the diamonds of one more cup of the coffee house
constexpr int kFundOutfitBase = 11000;       // + character: the outfit the character's fund pays

}  // namespace Norvane::ConstantRows
