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
//
// The rules are named in ChatRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/ChatRules.h"

#include "localserver/ChatReports.h"
#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PPushDialog.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/PUpdateDialogData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace Norvane::ChatRules {
namespace {

using namespace SprotoType;

constexpr int kRead = 1;
constexpr int kRecentCharacters = 7;  // the characters of PGetChrRecentDialogs

using Dialogs = sproto::RecordList<DialogData>;

Dialogs Where(const Dialogs& all, const std::function<bool(const DialogData&)>& keep) {
    auto out = std::make_shared<std::vector<std::shared_ptr<DialogData>>>();
    if (all)
        for (const auto& d : *all)
            if (d && keep(*d)) out->push_back(d);
    return out;
}

sproto::List<std::int32_t> Copy(const std::vector<std::int32_t>& v) { return std::make_shared<std::vector<std::int32_t>>(v); }

// The whispers the chats bring (Chat/whisper_chats.json), each with its character of the
// client's WhisperInfo table.
void ReadChatWhispers(LocalServerSetup& setup, ChatState& chat) {
    std::map<int, int> characterOf;
    for (const auto& row : ClientTableRows(setup, "WhisperInfoTable")) characterOf[row.value("id", 0)] = row.value("chr", 0);
    const nlohmann::json brought = nlohmann::json::parse(setup.LoadText("Chat/whisper_chats.json"), nullptr, false);
    if (!brought.is_object()) {
        setup.Fail("Chat/whisper_chats.json: not a JSON object");
        return;
    }
    for (const auto& [dialogue, whisper] : brought.items()) {
        const int id = whisper.is_number_integer() ? whisper.get<int>() : 0;
        if (std::atoi(dialogue.c_str()) <= 0 || !characterOf.count(id)) {
            setup.Fail("Chat/whisper_chats.json: " + dialogue + " needs a whisper of the WhisperInfo table");
            break;
        }
        chat.chatWhispers[std::atoi(dialogue.c_str())] = {id, characterOf[id]};
    }
}

// The sample data and the client's tables the rules read.
void Load(LocalServerSetup& setup, ChatState& chat) {
    chat.dialogs = setup.LoadList<DialogData>("Chat/dialogs.json");
    const auto stars = setup.LoadRecord<PGetStarDialog::response>("Chat/stars.json");
    if (stars->data()) chat.stars.assign(stars->data()->begin(), stars->data()->end());
    const auto slots = setup.LoadRecord<PPushDialog::request>("Chat/pushed.json");
    if (slots->data()) chat.pushed.assign(slots->data()->begin(), slots->data()->end());
    chat.rewards = setup.LoadList<ItemData>("Chat/rewards.json");
    chat.whispers = setup.LoadList<WhisperData>("Chat/whispers.json");
    ReadChatWhispers(setup, chat);
    chat.listenEnergy = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kWhisperEnergy);
}

// The whisper a chat brings joins the whispers held, new, unless the player holds it.
void BringWhisper(LocalServerCall& call, ChatState& state, int dialogue) {
    const auto brings = state.chatWhispers.find(dialogue);
    if (brings == state.chatWhispers.end()) return;
    const auto held = std::find_if(state.whispers->begin(), state.whispers->end(),
                                   [&](const auto& w) { return w && w->id() == brings->second.first; });
    if (held != state.whispers->end()) return;
    auto whisper = std::make_shared<WhisperData>();
    whisper->set_id(brings->second.first);
    whisper->set_chr(brings->second.second);
    whisper->set_state(0);
    whisper->set_active_dt(static_cast<std::int32_t>(call.now()));
    state.whispers->push_back(whisper);
}

}  // namespace

PGetDialogs::response GetChats(const PGetDialogs::request&, LocalServerCall& call) {
    PGetDialogs::response rsp;
    rsp.set_result(0);
    // A history longer than one frame comes in parts: the reply, then pushes the client adds to
    // what the reply gave it, in the history's order.
    auto reply = [](const Dialogs& part) {
        PGetDialogs::response r;
        r.set_result(0);
        r.set_data(part);
        return r;
    };
    auto pushOf = [](const Dialogs& part) {
        PUpdateDialogData::request p;
        p.set_data(part);
        return p;
    };
    const auto parts = LoginLists::PartsThatFit<DialogData>(call.state().Get<ChatState>().dialogs,
                                                            PUpdateDialogData::Tag, reply, pushOf);
    rsp.set_data(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) call.Push<PUpdateDialogData>(pushOf(parts[i]));
    return rsp;
}

PGetChrRecentDialogs::response GetRecentChats(const PGetChrRecentDialogs::request&, LocalServerCall& call) {
    ChatState& state = call.state().Get<ChatState>();
    PGetChrRecentDialogs::response rsp;
    rsp.set_result(0);
    Dialogs of[kRecentCharacters];
    for (int chr = 1; chr <= kRecentCharacters; ++chr)
        of[chr - 1] = Where(state.dialogs, [chr](const DialogData& d) { return d.chr() == chr && d.state() == kRead; });
    // Each character's newest read chats, as many of each as one frame carries for all of them.
    auto fill = [&](PGetChrRecentDialogs::response& r, std::size_t most) {
        auto newest = [&](int chr) {
            const Dialogs& all = of[chr - 1];
            return LoginLists::Slice(all, all->size() - std::min(most, all->size()), all->size());
        };
        r.set_result(0);
        r.set_chr1_data(newest(1));
        r.set_chr2_data(newest(2));
        r.set_chr3_data(newest(3));
        r.set_chr4_data(newest(4));
        r.set_chr5_data(newest(5));
        r.set_chr6_data(newest(6));
        r.set_chr7_data(newest(7));
    };
    std::size_t longest = 0;
    for (const Dialogs& list : of) longest = std::max(longest, list->size());
    const std::size_t most = LoginLists::MostThatFit(longest, [&](std::size_t n) {
        PGetChrRecentDialogs::response r;
        fill(r, n);
        return LoginLists::ReplyFits(r);
    });
    fill(rsp, most);
    PPushDialog::request push;
    push.set_data(std::make_shared<std::vector<std::int64_t>>(state.pushed));
    call.Push<PPushDialog>(push);
    return rsp;
}

PGetDialogDataDetail::response GetChatDetails(const PGetDialogDataDetail::request& req, LocalServerCall& call) {
    const std::vector<std::int32_t> ids = req.ids() ? *req.ids() : std::vector<std::int32_t>{};
    PGetDialogDataDetail::response rsp;
    rsp.set_result(0);
    rsp.set_data(Where(call.state().Get<ChatState>().dialogs,
                       [&](const DialogData& d) { return std::find(ids.begin(), ids.end(), d.id()) != ids.end(); }));
    return rsp;
}

PGetStarDialog::response GetStars(const PGetStarDialog::request&, LocalServerCall& call) {
    PGetStarDialog::response rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(call.state().Get<ChatState>().stars));
    return rsp;
}

PStarDialog::response ToggleStar(const PStarDialog::request& req, LocalServerCall& call) {
    std::vector<std::int32_t>& stars = call.state().Get<ChatState>().stars;
    auto it = std::find(stars.begin(), stars.end(), req.id());
    if (it == stars.end()) stars.push_back(req.id());
    else stars.erase(it);
    PStarDialog::response rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(stars));
    return rsp;
}

PFinishDialogs::response FinishChat(const PFinishDialogs::request& req, LocalServerCall& call) {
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
    if (first) {
        rsp.set_items(PayItems(call, state.rewards));
        ReportDeed(call, Deed::Chat, dialog->chr());
    }
    PUpdateDialogData::request read;
    read.set_data(std::make_shared<std::vector<std::shared_ptr<DialogData>>>(1, dialog));
    call.Push<PUpdateDialogData>(read);
    if (first) {
        BringWhisper(call, state, dialog->id());
        call.state().Get<ChatReports>().finished.Report(call, req);
    }
    return rsp;
}

PGetChrWhisper::response GetWhispers(const PGetChrWhisper::request& req, LocalServerCall& call) {
    PGetChrWhisper::response rsp;
    rsp.set_result(0);
    auto list = std::make_shared<std::vector<std::shared_ptr<WhisperData>>>();
    if (const auto& all = call.state().Get<ChatState>().whispers)
        for (const auto& w : *all)
            if (w && w->chr() == req.chr()) list->push_back(w);
    rsp.set_data(list);
    return rsp;
}

PViewWhisper::response ViewWhispers(const PViewWhisper::request& req, LocalServerCall& call) {
    const std::vector<std::int32_t> ids = req.ids() ? *req.ids() : std::vector<std::int32_t>{};
    if (const auto& all = call.state().Get<ChatState>().whispers)
        for (const auto& w : *all)
            if (w && w->state() == 0 && std::find(ids.begin(), ids.end(), w->id()) != ids.end()) w->set_state(1);
    PViewWhisper::response rsp;
    rsp.set_result(0);
    return rsp;
}

PListenWhisper::response ListenWhisper(const PListenWhisper::request& req, LocalServerCall& call) {
    PListenWhisper::response rsp;
    const ChatState& chat = call.state().Get<ChatState>();
    if (!ChargeBalance(call, BalanceKind::Energy, chat.listenEnergy)) return rsp;
    if (const auto& all = chat.whispers)
        for (const auto& w : *all)
            if (w && w->id() == req.id()) w->set_state(2);
    rsp.set_result(0);
    return rsp;
}

PMaintainWhisper::response KeepWhisperOn(const PMaintainWhisper::request&, LocalServerCall&) {
    PMaintainWhisper::response rsp;
    rsp.set_result(0);
    return rsp;
}

PFirstEnterWhisper::response EnterWhispers(const PFirstEnterWhisper::request& req, LocalServerCall& call) {
    PFirstEnterWhisper::response rsp;
    rsp.set_result(0);
    // The first visit is over: the toy is in use (whisper_state 1), kept with the player and
    // pushed, so its first-visit tip never shows again.
    if (const auto& list = call.state().player->characters())
        for (const auto& c : *list) {
            if (!c || c->id() != req.chr() || c->whisper_state() != 0) continue;
            c->set_whisper_state(1);
            auto part = std::make_shared<CharacterData>();
            part->set_id(c->id());
            part->set_whisper_state(1);
            PushCharacterChange(call, part);
        }
    return rsp;
}

}  // namespace Norvane::ChatRules

NORVANE_SERVER_MODULE(Chat, setup) {
    using namespace SprotoType;
    using namespace Norvane::ChatRules;
    Load(setup, setup.state().Get<ChatState>());
    setup.Keep<ChatState>([](Norvane::KeptFields& kept, ChatState& s) {
        kept("dialogs", s.dialogs)("stars", s.stars)("pushed", s.pushed)("whispers", s.whispers);
    });

    setup.Handle<PGetDialogs>(&GetChats);
    setup.Handle<PGetChrRecentDialogs>(&GetRecentChats);
    setup.Handle<PGetDialogDataDetail>(&GetChatDetails);
    setup.Handle<PGetStarDialog>(&GetStars);
    setup.Handle<PStarDialog>(&ToggleStar);
    setup.Handle<PFinishDialogs>(&FinishChat);
    setup.Handle<PGetChrWhisper>(&GetWhispers);
    setup.Handle<PViewWhisper>(&ViewWhispers);
    setup.Handle<PListenWhisper>(&ListenWhisper);
    setup.Handle<PMaintainWhisper>(&KeepWhisperOn);
    setup.Handle<PFirstEnterWhisper>(&EnterWhispers);
}
