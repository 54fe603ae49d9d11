// The local server's side of the phone chat and the whispers: the server dialogues, the recent
// finished chats of each character (its read dialogues), the starred dialogues, the answers of a
// dialogue, the finish report (which marks the dialogue read with its answers, pays the sample
// reward the first time, counts a chat with the character for the goal board, pushes the read
// dialogue and tells the modules that follow chats, ChatReports.h) and the pushed-chat slots, pushed after the recent
// chats of every login; and a character's whispers, which are viewed (state 1 at least) and
// listened to (state 2), each listen for the energy of the client's constant 1013 (refused
// "体力不足", the whisper as it was, when the player holds less).
//
// A chat may bring a whisper of its character (Chat/whisper_chats.json): its first finish adds the
// whisper, new (state 0), to the whispers the player holds, where the whisper player and its
// list count it.
//
// Data: Chat/dialogs.json (DialogData), Chat/stars.json (the starred dlgids, as a PGetStarDialog
// reply), Chat/pushed.json (the slots, as a PPushDialog push: slot i for character i + 1),
// Chat/rewards.json (the ItemData every finish answers), Chat/whispers.json (WhisperData),
// Chat/whisper_chats.json ({"<dialogue id>": whisper id}; the whisper's character is its row of
// the client's WhisperInfo table).
#include "localserver/ChatReports.h"
#include "localserver/ClientTables.h"
#include "localserver/EventTasks.h"
#include "localserver/GoalCounts.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PGetChrRecentDialogs.h"
#include "protocol/SprotoType/PGetChrWhisper.h"
#include "protocol/SprotoType/PGetDialogDataDetail.h"
#include "protocol/SprotoType/PGetDialogs.h"
#include "protocol/SprotoType/PGetStarDialog.h"
#include "protocol/SprotoType/PPushDialog.h"
#include "protocol/SprotoType/PFirstEnterWhisper.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PMaintainWhisper.h"
#include "protocol/SprotoType/PStarDialog.h"
#include "protocol/SprotoType/PUpdateDialogData.h"
#include "protocol/SprotoType/PViewWhisper.h"
#include "protocol/SprotoType/WhisperData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// The error answered for a dialogue the player does not have (the error table's "unknown error").
constexpr int kNoSuchDialogue = 1;
constexpr int kRead = 1;
// The ConstData row of the energy a listen to a whisper costs.

struct ChatState {
    sproto::RecordList<SprotoType::DialogData> dialogs;
    std::vector<std::int32_t> stars;
    std::vector<std::int64_t> pushed;
    sproto::RecordList<SprotoType::ItemData> rewards;
    sproto::RecordList<SprotoType::WhisperData> whispers;
    std::map<int, std::pair<int, int>> chatWhispers;  // dialogue -> (whisper, its character)
    int listenEnergy = 0;  // what a listen to a whisper costs
};

using Dialogs = sproto::RecordList<SprotoType::DialogData>;

Dialogs Where(const Dialogs& all, const std::function<bool(const SprotoType::DialogData&)>& keep) {
    auto out = std::make_shared<std::vector<std::shared_ptr<SprotoType::DialogData>>>();
    if (all)
        for (const auto& d : *all)
            if (d && keep(*d)) out->push_back(d);
    return out;
}

sproto::List<std::int32_t> Copy(const std::vector<std::int32_t>& v) { return std::make_shared<std::vector<std::int32_t>>(v); }

}  // namespace

NORVANE_SERVER_MODULE(Chat, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    ChatState& chat = setup.state().Get<ChatState>();
    chat.dialogs = setup.LoadList<DialogData>("Chat/dialogs.json");
    const auto stars = setup.LoadRecord<PGetStarDialog::response>("Chat/stars.json");
    if (stars->data()) chat.stars.assign(stars->data()->begin(), stars->data()->end());
    const auto slots = setup.LoadRecord<PPushDialog::request>("Chat/pushed.json");
    if (slots->data()) chat.pushed.assign(slots->data()->begin(), slots->data()->end());
    chat.rewards = setup.LoadList<ItemData>("Chat/rewards.json");
    chat.whispers = setup.LoadList<WhisperData>("Chat/whispers.json");
    {
        std::map<int, int> characterOf;
        for (const auto& row : Norvane::ClientTableRows(setup, "WhisperInfoTable"))
            characterOf[row.value("id", 0)] = row.value("chr", 0);
        const nlohmann::json brought = nlohmann::json::parse(setup.LoadText("Chat/whisper_chats.json"), nullptr, false);
        if (!brought.is_object()) setup.Fail("Chat/whisper_chats.json: not a JSON object");
        else
            for (const auto& [dialogue, whisper] : brought.items()) {
                const int id = whisper.is_number_integer() ? whisper.get<int>() : 0;
                if (std::atoi(dialogue.c_str()) <= 0 || !characterOf.count(id)) {
                    setup.Fail("Chat/whisper_chats.json: " + dialogue + " needs a whisper of the WhisperInfo table");
                    break;
                }
                chat.chatWhispers[std::atoi(dialogue.c_str())] = {id, characterOf[id]};
            }
    }
    chat.listenEnergy = Norvane::ClientConstant(Norvane::LoadClientTable<Norvane::ConstData>(setup), Norvane::ConstantRows::kWhisperEnergy);
    setup.Keep<ChatState>([](Norvane::KeptFields& kept, ChatState& s) {
        kept("dialogs", s.dialogs)("stars", s.stars)("pushed", s.pushed)("whispers", s.whispers);
    });

    setup.Handle<PGetDialogs>([](const PGetDialogs::request&, LocalServerCall& call) {
        PGetDialogs::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<ChatState>().dialogs);
        return rsp;
    });
    // The read dialogues of characters 1 to 7; then the pushed chats' slots.
    setup.Handle<PGetChrRecentDialogs>([](const PGetChrRecentDialogs::request&, LocalServerCall& call) {
        ChatState& state = call.state().Get<ChatState>();
        PGetChrRecentDialogs::response rsp;
        rsp.set_result(0);
        auto of = [&](int chr) { return Where(state.dialogs, [chr](const DialogData& d) { return d.chr() == chr && d.state() == kRead; }); };
        rsp.set_chr1_data(of(1));
        rsp.set_chr2_data(of(2));
        rsp.set_chr3_data(of(3));
        rsp.set_chr4_data(of(4));
        rsp.set_chr5_data(of(5));
        rsp.set_chr6_data(of(6));
        rsp.set_chr7_data(of(7));
        PPushDialog::request push;
        push.set_data(std::make_shared<std::vector<std::int64_t>>(state.pushed));
        call.Push<PPushDialog>(push);
        return rsp;
    });
    setup.Handle<PGetDialogDataDetail>([](const PGetDialogDataDetail::request& req, LocalServerCall& call) {
        const std::vector<std::int32_t> ids = req.ids() ? *req.ids() : std::vector<std::int32_t>{};
        PGetDialogDataDetail::response rsp;
        rsp.set_result(0);
        rsp.set_data(Where(call.state().Get<ChatState>().dialogs, [&](const DialogData& d) {
            return std::find(ids.begin(), ids.end(), d.id()) != ids.end();
        }));
        return rsp;
    });
    setup.Handle<PGetStarDialog>([](const PGetStarDialog::request&, LocalServerCall& call) {
        PGetStarDialog::response rsp;
        rsp.set_result(0);
        rsp.set_data(Copy(call.state().Get<ChatState>().stars));
        return rsp;
    });
    // A star on a dialogue is set, or taken off when it is there.
    setup.Handle<PStarDialog>([](const PStarDialog::request& req, LocalServerCall& call) {
        std::vector<std::int32_t>& stars = call.state().Get<ChatState>().stars;
        auto it = std::find(stars.begin(), stars.end(), req.id());
        if (it == stars.end()) stars.push_back(req.id());
        else stars.erase(it);
        PStarDialog::response rsp;
        rsp.set_result(0);
        rsp.set_data(Copy(stars));
        return rsp;
    });
    // A finished chat: its dialogue is read, with the answers; the sample reward is paid once.
    setup.Handle<PFinishDialogs>([](const PFinishDialogs::request& req, LocalServerCall& call) {
        ChatState& state = call.state().Get<ChatState>();
        PFinishDialogs::response rsp;
        std::shared_ptr<DialogData> dialog;
        if (state.dialogs)
            for (const auto& d : *state.dialogs)
                if (d && d->uuid() == req.uuid() && d->id() == req.id()) dialog = d;
        if (!dialog) {
            call.Fail(kNoSuchDialogue, "no such dialogue");
            return rsp;
        }
        const bool first = dialog->state() != kRead;
        dialog->set_state(kRead);
        dialog->set_data(req.data());
        dialog->set_read_dt(static_cast<std::int32_t>(call.now()));
        rsp.set_result(0);
        if (first) rsp.set_items(Norvane::PayItems(call, state.rewards));
        if (first) Norvane::CountGoal(call, Norvane::GoalKind::Chat, dialog->chr());
        if (first) Norvane::CountEventTask(call, Norvane::EventTaskKind::Chat, dialog->chr());
        PUpdateDialogData::request read;
        read.set_data(std::make_shared<std::vector<std::shared_ptr<DialogData>>>(1, dialog));
        call.Push<PUpdateDialogData>(read);
        if (first) {
            if (const auto brings = state.chatWhispers.find(dialog->id()); brings != state.chatWhispers.end()) {
                const auto held = std::find_if(state.whispers->begin(), state.whispers->end(),
                                               [&](const auto& w) { return w && w->id() == brings->second.first; });
                if (held == state.whispers->end()) {
                    auto whisper = std::make_shared<WhisperData>();
                    whisper->set_id(brings->second.first);
                    whisper->set_chr(brings->second.second);
                    whisper->set_state(0);
                    whisper->set_active_dt(static_cast<std::int32_t>(call.now()));
                    state.whispers->push_back(whisper);
                }
            }
            call.state().Get<Norvane::ChatReports>().Finished(req, call);
        }
        return rsp;
    });
    setup.Handle<PGetChrWhisper>([](const PGetChrWhisper::request& req, LocalServerCall& call) {
        PGetChrWhisper::response rsp;
        rsp.set_result(0);
        auto list = std::make_shared<std::vector<std::shared_ptr<WhisperData>>>();
        if (const auto& all = call.state().Get<ChatState>().whispers)
            for (const auto& w : *all)
                if (w && w->chr() == req.chr()) list->push_back(w);
        rsp.set_data(list);
        return rsp;
    });
    // Whispers seen in the list: new ones (state 0) become seen (1).
    setup.Handle<PViewWhisper>([](const PViewWhisper::request& req, LocalServerCall& call) {
        const std::vector<std::int32_t> ids = req.ids() ? *req.ids() : std::vector<std::int32_t>{};
        if (const auto& all = call.state().Get<ChatState>().whispers)
            for (const auto& w : *all)
                if (w && w->state() == 0 && std::find(ids.begin(), ids.end(), w->id()) != ids.end()) w->set_state(1);
        PViewWhisper::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PListenWhisper>([](const PListenWhisper::request& req, LocalServerCall& call) {
        PListenWhisper::response rsp;
        const ChatState& chat = call.state().Get<ChatState>();
        if (!Norvane::ChargeBalance(call, Norvane::BalanceKind::Energy, chat.listenEnergy)) return rsp;
        if (const auto& all = chat.whispers)
            for (const auto& w : *all)
                if (w && w->id() == req.id()) w->set_state(2);
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PMaintainWhisper>([](const PMaintainWhisper::request&, LocalServerCall&) {
        PMaintainWhisper::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PFirstEnterWhisper>([](const PFirstEnterWhisper::request&, LocalServerCall&) {
        PFirstEnterWhisper::response rsp;
        rsp.set_result(0);
        return rsp;
    });
}
