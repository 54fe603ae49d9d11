// The local server's side of the guides: the player's guide progress, one entry per group and
// the action the group starts from, and the reports of finished actions. A reported action that
// is the entry's own marks it done and, when the group goes on, opens the entry of the group's
// next action, so a restart resumes the guide there; the reply carries the changed entries. A
// report the progress does not hold (an action already done, a group the player does not have)
// is accepted and changes nothing.
//
// Data: Guide/guides.json, the progress at the start (a list of GuideData); Guide/steps.json, the
// order of each group's actions: [{"action": 20001, "next": -1}, ...] (-1 or the action itself
// ends the group).
//
// The rules are named in GuideRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/GuideRules.h"

#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvane::GuideRules {
namespace {

using namespace SprotoType;

// Reads the step order; false (with the reason) when the text is not such a list.
bool ReadSteps(const std::string& text, std::map<int, int>& out, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        error = "not a list of {\"action\", \"next\"}";
        return false;
    }
    for (const auto& step : doc) {
        const auto action = step.is_object() ? step.find("action") : doc.end();
        const auto next = step.is_object() ? step.find("next") : doc.end();
        if (!step.is_object() || action == step.end() || next == step.end() || !action->is_number_integer() ||
            !next->is_number_integer()) {
            error = "a step is not {\"action\": integer, \"next\": integer}: " + step.dump();
            return false;
        }
        out[action->get<int>()] = next->get<int>();
    }
    return true;
}

}  // namespace

PGetGuide::response GetGuides(const PGetGuide::request&, LocalServerCall& call) {
    PGetGuide::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<GuideState>().guides);
    return rsp;
}

PFinishAction::response FinishAction(const PFinishAction::request& req, LocalServerCall& call) {
    GuideState& state = call.state().Get<GuideState>();
    auto changed = std::make_shared<std::vector<std::shared_ptr<GuideData>>>();
    for (const auto& entry : *state.guides) {
        if (!entry || entry->gid() != req.gid() || entry->first_action() != req.action_id() || entry->state() != 0) continue;
        entry->set_state(1);
        changed->push_back(entry);
        auto next = state.next.find(req.action_id());
        if (next != state.next.end() && next->second != -1 && next->second != req.action_id()) {
            auto opened = std::make_shared<GuideData>();
            opened->set_gid(req.gid());
            opened->set_first_action(next->second);
            opened->set_state(0);
            changed->push_back(opened);
        }
        break;
    }
    for (std::size_t i = 1; i < changed->size(); ++i) state.guides->push_back((*changed)[i]);
    PFinishAction::response rsp;
    rsp.set_result(0);
    rsp.set_data(NewItemList());
    rsp.set_guide(changed);
    return rsp;
}

}  // namespace Norvane::GuideRules

NORVANE_SERVER_MODULE(Guide, setup) {
    using namespace SprotoType;
    using namespace Norvane::GuideRules;
    GuideState& guide = setup.state().Get<GuideState>();
    guide.guides = setup.LoadList<GuideData>("Guide/guides.json");
    if (!guide.guides) guide.guides = std::make_shared<std::vector<std::shared_ptr<GuideData>>>();
    std::string error;
    if (!ReadSteps(setup.LoadText("Guide/steps.json"), guide.next, error)) setup.Fail("Guide/steps.json: " + error);
    setup.Keep<GuideState>([](Norvane::KeptFields& kept, GuideState& s) { kept("guides", s.guides); });

    setup.Handle<PGetGuide>(&GetGuides);
    setup.Handle<PFinishAction>(&FinishAction);
}
