#pragma once
// The plays of the card battle's modes as the stored record holds them: the plays left today and
// the purchases of plays left, with the daily limit, the price and the purchase kind of each mode
// (2 Cognize, 3 Memory, 4 Dreamland), and the one purchase of plays that the stage list and the
// stage pop-up offer:
//
//   CardGamePlays::Buy(mode, [] { /* the plays came; go on */ });
//
// Buy refuses with the toast of Doc 7614 when no purchase is left, asks with the two-button box
// (Doc 7612, Doc 7613 with the price and the purchases left, the diamond mark), then refuses with
// Doc 324 when the diamonds are below the price, else sends PDHBuyGameNum with the mode's kind;
// the continuation runs after a successful reply. Other modes do nothing.
#include <functional>
#include <string>

namespace Norvane {

class CardGamePlays {
public:
    struct Mode {
        int dayNum = 0;      // plays left today
        int dayBuyNum = 0;   // purchases left today
        int limitConst = 0;  // ConstData row of the daily limit
        int priceConst = 0;  // ConstData row of the price in diamonds
        int buyType = 0;     // g_type of PDHBuyGameNum
    };
    // The mode's numbers from the stored record; false for a mode without plays (or no record).
    static bool Of(int mode, Mode& out);
    // "今日剩余次数：{0}/{1}" with the plays left and the daily limit; empty for another mode.
    static std::string PlaysText(int mode);
    static void Buy(int mode, std::function<void()> continuation);
};

}  // namespace Norvane
