// The local server's side of the standing-picture dialogue reports. A report names the award
// nodes the player passed; each pays the Reward row (of the client's table) that the node's
// Award names, as SPDialog/rewards.json lists them, once for the player (a dialogue played again
// pays nothing more). A dialogue without awards is
// answered with no items, so the client shows no reward box. Then the modules that follow
// dialogues hear of it (DialogueReports.h).
//
// Data: SPDialog/rewards.json ([{"id": dialogue, "node": award node, "reward": Reward row}]).
//
// The rule is named in SPDialogRules.h; the module below only loads, keeps and registers it.
#include "localserver/modules/SPDialogRules.h"

#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvane::SPDialogRules {
namespace {

using namespace SprotoType;

bool ReadAwards(const std::string& text, const std::vector<Reward>& rows, SPDialogState& state, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        why = "not a JSON array";
        return false;
    }
    for (const auto& entry : doc) {
        auto number = [&entry](const char* key) {
            return entry.is_object() && entry.value(key, nlohmann::json()).is_number_integer() ? entry[key].get<int>() : 0;
        };
        const int reward = number("reward");
        auto items = TableRewardItems(rows, reward);
        if (number("id") <= 0 || items->empty()) {
            why = "an award needs a dialogue id, a node and a Reward row with items (reward " + std::to_string(reward) + ")";
            return false;
        }
        state.awards[{number("id"), number("node")}] = std::move(items);
    }
    return true;
}

}  // namespace

PFinishSPDialogs::response FinishDialogue(const PFinishSPDialogs::request& req, LocalServerCall& call) {
    PFinishSPDialogs::response rsp;
    auto& s = call.state().Get<SPDialogState>();
    auto items = NewItemList();
    if (req.rewards())
        for (const int node : *req.rewards()) {
            const Award award{req.id(), node};
            const auto found = s.awards.find(award);
            if (found == s.awards.end() || !s.paid.insert(award).second) continue;
            const auto paid = PayItems(call, found->second);
            items->insert(items->end(), paid->begin(), paid->end());
        }
    call.state().Get<DialogueReports>().finished.Report(call, req);
    rsp.set_result(0);
    rsp.set_items(items);
    return rsp;
}

}  // namespace Norvane::SPDialogRules

NORVANE_SERVER_MODULE(SPDialog, setup) {
    using namespace SprotoType;
    using namespace Norvane::SPDialogRules;
    std::string why;
    if (!ReadAwards(setup.LoadText("SPDialog/rewards.json"), Norvane::LoadClientTable<Norvane::Reward>(setup),
                    setup.state().Get<SPDialogState>(), why))
        setup.Fail("SPDialog/rewards.json: " + why);
    setup.Keep<SPDialogState>([](Norvane::KeptFields& kept, SPDialogState& s) { kept("paid", s.paid); });

    setup.Handle<PFinishSPDialogs>(&FinishDialogue);
}
