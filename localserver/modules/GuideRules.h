#pragma once
// The guides' rules (localserver/modules/Guide.cpp): the player's guide progress and the reports of
// finished actions; its state and one named function per request.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PGetGuide.h"

#include <map>

namespace Norvane::GuideRules {

struct GuideState {
    sproto::RecordList<SprotoType::GuideData> guides;
    std::map<int, int> next;  // action -> the group's next action
};

SprotoType::PGetGuide::response GetGuides(const SprotoType::PGetGuide::request& req, LocalServerCall& call);
// The entry's own action done opens the entry of the group's next action; any other report is
// accepted and changes nothing.
SprotoType::PFinishAction::response FinishAction(const SprotoType::PFinishAction::request& req, LocalServerCall& call);

}  // namespace Norvane::GuideRules
