#pragma once
// The spring festival's settings: the JSON text in `effectValue` of the event's Activity row.
// Keys are the field names; a missing key reads 0.
namespace Norvane {

struct SpringConstData {
    int firstSP = 0;
    int apLim = 0;  // fireworks cap
    int apRecoverTime = 0;
    int apRecoverNum = 0;  // fireworks gained at each recovery step
    int apPurchaseCost = 0;
    int apPurchaseNum = 0;  // fireworks gained by one purchase
    int apPurchaseLim = 0;
    int compensationRate = 0;
    int compensationMail = 0;
    int compensationItem = 0;
    int compensationRewardItem = 0;

    // Parses the text; all zeros, with one log line, when it is not a JSON object.
    static SpringConstData Parse(const char* text);
    // The settings of event 17001 as the Activity table holds them now; zeros without the row.
    static SpringConstData Load();
};

}  // namespace Norvane
