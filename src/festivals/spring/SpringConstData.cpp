/*
 * Turns the settings text of the festival's Activity row into a plain struct of numbers. Load
 * finds the row and passes its text to Parse, which does all the reading and keeps no state.
 */
#include "festivals/spring/SpringConstData.h"

#include "core/util/ContentJson.h"
#include "engine/Log.h"
#include "events/ActivityModel.h"
#include "events/ActivityProxy.h"


namespace Norvane {

SpringConstData SpringConstData::Parse(const char* text) {
    SpringConstData out;
    // The false argument turns exceptions off: text that does not parse gives a discarded value,
    // which is no object, so it ends in the warning below instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(text ? text : "", nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Warn("SpringConstData: the festival settings are not a JSON object; all values are 0");
        return out;
    }
    out.firstSP = ContentJson::ValueOr(j, "firstSP", 0);
    out.apLim = ContentJson::ValueOr(j, "apLim", 0);
    out.apRecoverTime = ContentJson::ValueOr(j, "apRecoverTime", 0);
    out.apRecoverNum = ContentJson::ValueOr(j, "apRecoverNum", 0);
    out.apPurchaseCost = ContentJson::ValueOr(j, "apPurchaseCost", 0);
    out.apPurchaseNum = ContentJson::ValueOr(j, "apPurchaseNum", 0);
    out.apPurchaseLim = ContentJson::ValueOr(j, "apPurchaseLim", 0);
    out.compensationRate = ContentJson::ValueOr(j, "compensationRate", 0);
    out.compensationMail = ContentJson::ValueOr(j, "compensationMail", 0);
    out.compensationItem = ContentJson::ValueOr(j, "compensationItem", 0);
    out.compensationRewardItem = ContentJson::ValueOr(j, "compensationRewardItem", 0);
    return out;
}

// Nothing is cached here, so a caller that stores the result keeps the values of that moment.
SpringConstData SpringConstData::Load() {
    const Activity* row = ActivityModel::Instance().GetActivityById(ActivityProxy::kSpringFestival);
    return Parse(row ? row->effectValue.c_str() : "");
}

}  // namespace Norvane
