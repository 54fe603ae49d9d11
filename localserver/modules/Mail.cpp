// The local server's side of the mail, the notebook and the energy refill: the mailbox with its
// details and claims, the notes with their rewards, and refills by diamonds or by the energy
// item. Changes come back as the pushes a real server sends (the mail, the note, the profile).
// The refill screen's rules are the client's tables: the n-th refill of the day by diamonds costs
// the DiamondNum of the EnergyRecover row of LimitNum n (as many a day as the table has rows) and
// fills the energy; the energy item (the constant 1060) restores what its Item row gives
// (effect_1, "恢复30点体力"), paid as energy is.
//
// The box and the notebook are kept within their limits (MailRules.h) before the first request
// of a run, so a store of many mails costs nothing at the start, and again whenever they are
// listed.
//
// Data: Mail/mails.json (a list of MailData; expire_dt counts seconds from the server's start),
// Mail/notes.json (a list of NoteData), Mail/note_reward.json (a list of ItemData: what reading
// any new tip hands out).
#include "localserver/modules/MailRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "engine/Log.h"

#include "protocol/SprotoType/PUpdateMailData.h"
#include "protocol/SprotoType/PUpdateNoteData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ItemModel.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Norvane {
namespace {

using SprotoType::ItemData;
using SprotoType::MailData;
using SprotoType::NoteData;
using SprotoType::PlayerData;
using SprotoType::PGetMail;
using SprotoType::PGetNotes;
using MailRules::MailState;

void ReadRefills(LocalServerSetup& setup, MailState& state) {
    for (const auto& row : ClientTableRows(setup, "EnergyRecoverTable"))
        state.refillPrices[row.value("LimitNum", 0)] = row.value("DiamondNum", 0);
    state.energyItem = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kEnergyItem);
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.id == state.energyItem) state.energyOfItem = row.effect_1;
    if (state.energyOfItem < 1) setup.Fail("the energy item of the constant 1060 restores no energy (its effect_1)");
}

constexpr int kTipRead = 2;  // a tip read, its reward taken

bool Unread(int state) { return state > 99; }
bool Waiting(int state) { return state % 100 >= 10 && state % 10 == 1; }

using Mails = sproto::RecordList<MailData>;
using Notes = sproto::RecordList<NoteData>;

Mails MailsOf(const std::vector<std::shared_ptr<MailData>>& v) { return std::make_shared<std::vector<std::shared_ptr<MailData>>>(v); }

PGetMail::response MailReply(const Mails& part) {
    PGetMail::response reply;
    reply.set_result(0);
    reply.set_data(part);
    return reply;
}

PGetNotes::response NotesReply(const Notes& part) {
    PGetNotes::response reply;
    reply.set_result(0);
    reply.set_data(part);
    return reply;
}

// `list` without the `k` oldest records that `kind` picks.
template <class T, class Kind>
std::vector<std::shared_ptr<T>> WithoutOldest(const std::vector<std::shared_ptr<T>>& list, Kind kind, std::size_t k) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(list.size());
    for (const auto& r : list) {
        if (k > 0 && (!r || kind(*r))) {
            --k;
            continue;
        }
        out.push_back(r);
    }
    return out;
}

// Drops the fewest of the oldest records `kind` picks so that `ok` holds of the list; when even
// all of them are not enough, drops them all if `all` says so, else none. True when it holds.
template <class T, class Kind, class Ok>
bool DropOldest(std::vector<std::shared_ptr<T>>& list, Kind kind, Ok ok, bool all) {
    if (ok(list)) return true;
    std::size_t of = 0;
    for (const auto& r : list)
        if (!r || kind(*r)) ++of;
    // The largest number kept of that kind with which ok holds: binary search over it.
    const std::size_t keep = LoginLists::MostThatFit(of, [&](std::size_t kept) { return ok(WithoutOldest(list, kind, of - kept)); });
    const bool holds = keep > 0 || ok(WithoutOldest(list, kind, of));
    if (holds || all) list = WithoutOldest(list, kind, of - keep);
    return holds;
}

// The box within its limit of mails and of one reply's frame: the oldest mails the player is done
// with (read, nothing to claim) go first, then, where that makes it fit, the oldest unread ones
// with nothing to claim. A mail whose items wait is never dropped: it stays, and the box shows it
// once claims make room.
void KeepWithinTheMailbox(MailState& state) {
    if (!state.mails) state.mails = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
    auto ok = [](const std::vector<std::shared_ptr<MailData>>& mails) {
        return mails.size() <= MailRules::kMailboxLimit && LoginLists::ReplyFits(MailReply(MailsOf(mails)));
    };
    auto& mails = *state.mails;
    if (ok(mails)) return;
    const std::size_t before = mails.size();
    // Unread ones go only where that makes the box fit (mails with items may keep it over).
    if (!DropOldest(mails, [](const MailData& m) { return !Unread(m.mail_state()) && !Waiting(m.mail_state()); }, ok, true))
        DropOldest(mails, [](const MailData& m) { return !Waiting(m.mail_state()); }, ok, false);
    if (mails.size() < before)
        Engine::Log::Info("local server: the mailbox let {} old mails go ({} kept)", before - mails.size(), mails.size());
}

// What the mail screen lists: the newest mails of the box, at most its limit, that one reply
// carries (where mails with items to claim hold the box over its limit, the older of them wait
// on the server until claims make room).
Mails ShownMails(const MailState& state) {
    const Mails& all = state.mails;
    const std::size_t n = all ? all->size() : 0;
    const Mails last = n <= MailRules::kMailboxLimit ? all : LoginLists::Slice(all, n - MailRules::kMailboxLimit, n);
    return LoginLists::NewestThatFit<MailData>(last, MailReply);
}

// The notebook within its limit and one reply's frame: the oldest read tips go; the others (a new
// tip's reward not taken yet) stay.
void KeepWithinTheNotebook(MailState& state) {
    if (!state.notes) state.notes = std::make_shared<std::vector<std::shared_ptr<NoteData>>>();
    auto ok = [](const std::vector<std::shared_ptr<NoteData>>& notes) {
        return notes.size() <= MailRules::kNotebookLimit &&
               LoginLists::ReplyFits(NotesReply(std::make_shared<std::vector<std::shared_ptr<NoteData>>>(notes)));
    };
    DropOldest(*state.notes, [](const NoteData& n) { return n.state() == kTipRead; }, ok, true);
}

// The box and the notebook are cut once a run, before its first request is answered (a store
// of an earlier run may hold more than they keep).
void KeepWithinAtTheStart(LocalServerCall& call) {
    if (call.state().Peek<MailState>().cutThisRun) return;
    MailState& state = call.state().Get<MailState>();
    state.cutThisRun = true;
    KeepWithinTheMailbox(state);
    KeepWithinTheNotebook(state);
}

std::shared_ptr<MailData> MailOf(LocalServerState& state, int id) {
    for (auto& mail : *state.Get<MailState>().mails)
        if (mail && mail->mail_id() == id) return mail;
    return nullptr;
}

template <class T>
sproto::RecordList<T> ListOf(std::shared_ptr<T> one) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(1, std::move(one));
}

void PushMails(LocalServerCall& call, sproto::RecordList<MailData> mails) {
    SprotoType::PUpdateMailData::request push;
    push.set_data(std::move(mails));
    call.Push<SprotoType::PUpdateMailData>(push);
}

void PushRefillCount(LocalServerCall& call, int times) {
    auto changed = std::make_shared<PlayerData>();
    changed->set_recover_hp_times(times);
    PushPlayerChange(call, changed);
}

}  // namespace

namespace MailRules {

using namespace SprotoType;

PGetMail::response GetMail(const PGetMail::request&, LocalServerCall& call) {
    PGetMail::response rsp;
    auto& mail = call.state().Get<MailState>();
    KeepWithinTheMailbox(mail);
    rsp.set_result(0);
    rsp.set_data(ShownMails(mail));
    return rsp;
}

PGetMailDetail::response GetMailDetail(const PGetMailDetail::request& req, LocalServerCall& call) {
    PGetMailDetail::response rsp;
    auto mail = MailOf(call.state(), req.mail_id());
    if (!mail) {
        call.Fail(kNoSuchMail, "no such mail");
        return rsp;
    }
    if (Unread(mail->mail_state())) {
        mail->set_mail_state(mail->mail_state() - 100);
        PushMails(call, ListOf(mail));
    }
    rsp.set_result(0);
    rsp.set_mail(mail);
    return rsp;
}

PGetMailItems::response GetMailItems(const PGetMailItems::request& req, LocalServerCall& call) {
    PGetMailItems::response rsp;
    auto mail = MailOf(call.state(), req.mail_id());
    if (!mail) {
        call.Fail(kNoSuchMail, "no such mail");
        return rsp;
    }
    if (!Waiting(mail->mail_state())) {
        call.Fail(kNothingToClaim, "the attachments were claimed");
        return rsp;
    }
    auto handed = PayItems(call, mail->item_data());
    mail->set_mail_state(10);
    PushMails(call, ListOf(mail));
    rsp.set_result(0);
    rsp.set_items(handed);
    return rsp;
}

PGetAllMailItems::response GetAllMailItems(const PGetAllMailItems::request&, LocalServerCall& call) {
    PGetAllMailItems::response rsp;
    auto handed = NewItemList();
    auto changed = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
    auto& box = call.state().Get<MailState>();
    KeepWithinTheMailbox(box);
    for (auto& mail : *ShownMails(box)) {
        if (!mail || !Waiting(mail->mail_state())) continue;
        const auto paid = PayItems(call, mail->item_data());
        handed->insert(handed->end(), paid->begin(), paid->end());
        mail->set_mail_state(mail->mail_state() - 1);
        changed->push_back(mail);
    }
    if (!changed->empty()) PushMails(call, changed);
    rsp.set_result(0);
    rsp.set_items(handed);
    return rsp;
}

PGetNotes::response GetNotes(const PGetNotes::request&, LocalServerCall& call) {
    auto& notes = call.state().Get<MailState>();
    KeepWithinTheNotebook(notes);
    return NotesReply(LoginLists::NewestThatFit<NoteData>(notes.notes, NotesReply));
}

PGetNoteReward::response GetNoteReward(const PGetNoteReward::request& req, LocalServerCall& call) {
    PGetNoteReward::response rsp;
    auto& notes = call.state().Get<MailState>();
    std::shared_ptr<NoteData> note;
    for (auto& n : *notes.notes)
        if (n && n->id() == req.id()) note = n;
    if (!note || note->state() != 1) {
        call.Fail(kNoSuchNote, "no new tip of that id");
        return rsp;
    }
    note->set_state(2);
    PUpdateNoteData::request push;
    push.set_data(ListOf(note));
    call.Push<PUpdateNoteData>(push);
    rsp.set_result(0);
    rsp.set_data(PayItems(call, notes.noteReward));
    return rsp;
}

PRecoverHp::response RecoverHp(const PRecoverHp::request& req, LocalServerCall& call) {
    PRecoverHp::response rsp;
    PlayerData& player = *call.state().player;
    if (player.cur_hp() >= player.max_hp()) {
        call.Fail(kEnergyFull, "体力已满");
        return rsp;
    }
    const auto& mail = call.state().Get<MailState>();
    if (req.recover_type() == kByItem) {
        if (!TakeItems(call, mail.energyItem, 1)) return rsp;
        PayItems(call, ItemsOf(kEnergyItem, mail.energyOfItem));
        rsp.set_result(0);
        return rsp;
    }
    if (req.recover_type() != kByDiamonds) {
        call.Fail(kUnknownRefill, "unknown refill");
        return rsp;
    }
    const int times = player.recover_hp_times();
    const auto price = mail.refillPrices.find(times + 1);
    if (price == mail.refillPrices.end()) {
        call.Fail(kNoPurchaseLeft, "今日购买次数已用完");
        return rsp;
    }
    if (!ChargeBalance(call, BalanceKind::Diamond, price->second)) return rsp;
    // Filled: the energy missing up to the maximum is paid as energy is.
    PayItems(call, ItemsOf(kEnergyItem, player.max_hp() - player.cur_hp()));
    player.set_recover_hp_times(times + 1);
    PushRefillCount(call, player.recover_hp_times());
    rsp.set_result(0);
    return rsp;
}

void NewDay(LocalServerCall& call, int) {
    PlayerData& player = *call.state().player;
    if (player.recover_hp_times() == 0) return;
    player.set_recover_hp_times(0);
    PushRefillCount(call, 0);
}

}  // namespace MailRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Mail, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::MailRules;

    auto& state = setup.state().Get<Rules::MailState>();
    state.mails = setup.LoadList<MailData>("Mail/mails.json");
    state.notes = setup.LoadList<NoteData>("Mail/notes.json");
    state.noteReward = setup.LoadList<ItemData>("Mail/note_reward.json");
    const std::int64_t now = setup.now();
    for (auto& mail : *state.mails) {
        if (!mail) continue;
        const std::int64_t expire = now + mail->expire_dt();
        if (expire > std::numeric_limits<std::int32_t>::max()) setup.Fail("Mail/mails.json: an expiry lies too far ahead");
        mail->set_expire_dt(static_cast<std::int32_t>(expire));
    }
    Norvane::ReadRefills(setup, state);
    setup.Keep<Rules::MailState>([](Norvane::KeptFields& kept, Rules::MailState& s) { kept("mails", s.mails)("notes", s.notes); });

    setup.Handle<PGetMail>(&Rules::GetMail);
    setup.Handle<PGetMailDetail>(&Rules::GetMailDetail);
    setup.Handle<PGetMailItems>(&Rules::GetMailItems);
    setup.Handle<PGetAllMailItems>(&Rules::GetAllMailItems);
    setup.Handle<PGetNotes>(&Rules::GetNotes);
    setup.Handle<PGetNoteReward>(&Rules::GetNoteReward);
    setup.Handle<PRecoverHp>(&Rules::RecoverHp);
    setup.EveryDay(&Rules::NewDay);
    setup.AsTimeGoes(&Norvane::KeepWithinAtTheStart);
}
