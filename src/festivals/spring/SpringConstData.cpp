#include "festivals/spring/SpringConstData.h"

#include "engine/Log.h"
#include "events/ActivityModel.h"
#include "events/ActivityProxy.h"

#include <nlohmann/json.hpp>

namespace Norvane {

namespace {

int Int(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return 0;
    return it->get<int>();
}

}  // namespace

SpringConstData SpringConstData::Parse(const char* text) {
    SpringConstData out;
    const nlohmann::json j = nlohmann::json::parse(text ? text : "", nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Warn("SpringConstData: the festival settings are not a JSON object; all values are 0");
        return out;
    }
    out.firstSP = Int(j, "firstSP");
    out.apLim = Int(j, "apLim");
    out.apRecoverTime = Int(j, "apRecoverTime");
    out.apRecoverNum = Int(j, "apRecoverNum");
    out.apPurchaseCost = Int(j, "apPurchaseCost");
    out.apPurchaseNum = Int(j, "apPurchaseNum");
    out.apPurchaseLim = Int(j, "apPurchaseLim");
    out.compensationRate = Int(j, "compensationRate");
    out.compensationMail = Int(j, "compensationMail");
    out.compensationItem = Int(j, "compensationItem");
    out.compensationRewardItem = Int(j, "compensationRewardItem");
    return out;
}

SpringConstData SpringConstData::Load() {
    const Activity* row = ActivityModel::Instance().GetActivityById(ActivityProxy::kSpringFestival);
    return Parse(row ? row->effectValue.c_str() : "");
}

}  // namespace Norvane
