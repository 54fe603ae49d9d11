// The local server's side of the story records: the dream scenes, the sweet dreams and the
// standing-picture dialogue records the client fetches after login, the single dialogue record,
// and the finish reports of dream scenes and sweet dreams, which mark the record played, push it
// back and pay the sample rewards the first time. A reported standing-picture dialogue is
// recorded as played (with its choices, outfits and background) and pushed (20024), so the
// replay gallery lists it at once. An unlock (7002) of a dream scene of the client's Eds table
// that the player has no record of gives a record of it (not yet played, the row's character),
// pushed (20009); the table names no price, so nothing is charged.
//
// Data: Story/eds.json (EDSData), Story/dreams.json (DreamData), Story/spdialogs.json
// (SPDialogData), Story/rewards.json (the ItemData every finish answers).
//
// The rules are named in StoryRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/StoryRules.h"

#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/PUpdateDreamData.h"
#include "protocol/SprotoType/PUpdateEDSData.h"
#include "protocol/SprotoType/PUpdateSPDialogData.h"

namespace Norvane::StoryRules {
namespace {

using namespace SprotoType;

template <class R>
std::shared_ptr<R> FindById(const sproto::RecordList<R>& list, int id) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && r->id() == id) return r;
    return nullptr;
}

template <class R>
sproto::RecordList<R> One(std::shared_ptr<R> record) {
    return std::make_shared<std::vector<std::shared_ptr<R>>>(1, std::move(record));
}

// The sample data and the client's tables the rules read.
void Load(LocalServerSetup& setup, StoryState& story) {
    story.scenes = setup.LoadList<EDSData>("Story/eds.json");
    story.dreams = setup.LoadList<DreamData>("Story/dreams.json");
    story.dialogues = setup.LoadList<SPDialogData>("Story/spdialogs.json");
    story.rewards = setup.LoadList<ItemData>("Story/rewards.json");
    for (const SPDialogue& row : LoadClientTable<SPDialogue>(setup)) story.rows.emplace(row.id, row);
    for (const auto& row : ClientTableRows(setup, "EdsTable")) story.sceneCharacters[row.value("edsID", 0)] = row.value("character", 0);
}

}  // namespace

void RecordDialogue(LocalServerCall& call, const PFinishSPDialogs::request& report) {
    StoryState& state = call.state().Get<StoryState>();
    auto record = FindById(state.dialogues, report.id());
    if (!record) {
        record = std::make_shared<SPDialogData>();
        record->set_id(report.id());
        if (const auto row = state.rows.find(report.id()); row != state.rows.end()) {
            record->set_chr(row->second.chr);
            record->set_module_type(row->second.moduleType);
            record->set_type(row->second.type);
        }
        state.dialogues->push_back(record);
    }
    record->set_state(1);
    record->set_data(report.data());
    record->set_fashion(report.fashion());
    record->set_bg_id(report.bg_id());
    PUpdateSPDialogData::request push;
    push.set_data(One(record));
    call.Push<PUpdateSPDialogData>(push);
}

PGetEDS::response GetScenes(const PGetEDS::request&, LocalServerCall& call) {
    PGetEDS::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateEDSData>(call, rsp, call.state().Get<StoryState>().scenes);
    return rsp;
}

PGetDreams::response GetDreams(const PGetDreams::request&, LocalServerCall& call) {
    PGetDreams::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateDreamData>(call, rsp, call.state().Get<StoryState>().dreams);
    return rsp;
}

PGetSPDialogs::response GetDialogues(const PGetSPDialogs::request&, LocalServerCall& call) {
    PGetSPDialogs::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateSPDialogData>(call, rsp, call.state().Get<StoryState>().dialogues);
    return rsp;
}

PGetSPDialogData::response GetDialogue(const PGetSPDialogData::request& req, LocalServerCall& call) {
    PGetSPDialogData::response rsp;
    auto record = FindById(call.state().Get<StoryState>().dialogues, req.id());
    rsp.set_result(record ? 0 : kNoSuchRecord);
    if (record) rsp.set_data(record);
    return rsp;
}

PUnclockEDS::response UnlockScene(const PUnclockEDS::request& req, LocalServerCall& call) {
    StoryState& state = call.state().Get<StoryState>();
    PUnclockEDS::response rsp;
    const auto row = state.sceneCharacters.find(static_cast<int>(req.id()));
    if (row == state.sceneCharacters.end() || req.id() == 0) {
        call.Fail(kNoSuchRecord, "no such dream scene");
        return rsp;
    }
    rsp.set_result(0);
    if (FindById(state.scenes, static_cast<int>(req.id()))) return rsp;  // unlocked already
    auto scene = std::make_shared<EDSData>();
    scene->set_id(req.id());
    scene->set_state(0);
    scene->set_chr(row->second);
    state.scenes->push_back(scene);
    PUpdateEDSData::request push;
    push.set_data(One(scene));
    call.Push<PUpdateEDSData>(push);
    return rsp;
}

PFinishEDS::response FinishScene(const PFinishEDS::request& req, LocalServerCall& call) {
    StoryState& state = call.state().Get<StoryState>();
    PFinishEDS::response rsp;
    auto scene = req.data() ? FindById(state.scenes, req.data()->id()) : nullptr;
    if (!scene) {
        rsp.set_result(kNoSuchRecord);
        return rsp;
    }
    const bool first = scene->state() != 1;
    scene->set_state(1);
    scene->set_data(req.data()->data());
    PUpdateEDSData::request push;
    push.set_data(One(scene));
    call.Push<PUpdateEDSData>(push);
    rsp.set_result(0);
    if (first) rsp.set_items(PayItems(call, state.rewards));
    return rsp;
}

PFinishDream::response FinishDream(const PFinishDream::request& req, LocalServerCall& call) {
    StoryState& state = call.state().Get<StoryState>();
    PFinishDream::response rsp;
    auto dream = FindById(state.dreams, req.id());
    if (!dream) {
        rsp.set_result(kNoSuchRecord);
        return rsp;
    }
    const bool first = dream->state() != 1;
    dream->set_state(1);
    PUpdateDreamData::request push;
    push.set_data(One(dream));
    call.Push<PUpdateDreamData>(push);
    rsp.set_result(0);
    if (first) rsp.set_items(PayItems(call, state.rewards));
    return rsp;
}

}  // namespace Norvane::StoryRules

NORVANE_SERVER_MODULE(Story, setup) {
    using namespace SprotoType;
    using namespace Norvane::StoryRules;
    Load(setup, setup.state().Get<StoryState>());
    setup.Keep<StoryState>([](Norvane::KeptFields& kept, StoryState& s) {
        kept("scenes", s.scenes)("dreams", s.dreams)("dialogues", s.dialogues);
    });
    setup.state().Get<Norvane::DialogueReports>().finished.Listen(&RecordDialogue);

    setup.Handle<PGetEDS>(&GetScenes);
    setup.Handle<PGetDreams>(&GetDreams);
    setup.Handle<PGetSPDialogs>(&GetDialogues);
    setup.Handle<PGetSPDialogData>(&GetDialogue);
    setup.Handle<PUnclockEDS>(&UnlockScene);
    setup.Handle<PFinishEDS>(&FinishScene);
    setup.Handle<PFinishDream>(&FinishDream);
}
