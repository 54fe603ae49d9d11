#pragma once
// The standing-picture dialogue reports' rule (localserver/modules/SPDialog.cpp): the awards a finished
// dialogue pays, once for the player; its state and the named rule.
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PFinishSPDialogs.h"

#include <map>
#include <set>
#include <utility>

namespace Norvane::SPDialogRules {

using Award = std::pair<int, int>;  // dialogue, node

struct SPDialogState {
    std::map<Award, ItemList> awards;
    std::set<Award> paid;
};

// Each award node passed pays its Reward row once; then the modules that follow dialogues hear
// of it (DialogueReports.h).
SprotoType::PFinishSPDialogs::response FinishDialogue(const SprotoType::PFinishSPDialogs::request& req, LocalServerCall& call);

}  // namespace Norvane::SPDialogRules
