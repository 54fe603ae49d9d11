// The local server's side of the mail, the notebook and the energy refill: the mailbox with its
// details and claims, the notes with their rewards, and refills by diamonds or by the energy
// item. Changes come back as the pushes a real server sends (the mail, the note, the profile).
//
// Data: Mail/mails.json (a list of MailData; expire_dt counts seconds from the server's start),
// Mail/notes.json (a list of NoteData), Mail/note_reward.json (a list of ItemData: what reading
// any new tip hands out).
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/NoteData.h"
#include "protocol/SprotoType/PGetAllMailItems.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailDetail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PGetNoteReward.h"
#include "protocol/SprotoType/PGetNotes.h"
#include "protocol/SprotoType/PRecoverHp.h"
#include "protocol/SprotoType/PUpdateMailData.h"
#include "protocol/SprotoType/PUpdateNoteData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Norvane {
namespace {

using namespace SprotoType;

struct MailState {
    sproto::RecordList<MailData> mails;
    sproto::RecordList<NoteData> notes;
    sproto::RecordList<ItemData> noteReward;
};

// The server's prices of the diamond refills, one per purchase of the day (the shipped
// EnergyRecover table lists the same).
constexpr std::array<int, 5> kRefillPrices{10, 20, 40, 80, 160};
constexpr int kEnergyItem = 9917002;
constexpr int kByDiamonds = 1;
constexpr int kByItem = 2;

// Error codes of this server (18 is a row of the ErrorCode table; the others carry their text).
constexpr int kNoSuchMail = 1301;
constexpr int kNothingToClaim = 1302;
constexpr int kNoSuchNote = 1303;
constexpr int kEnergyFull = 18;
constexpr int kNoPurchaseLeft = 1602;
constexpr int kUnknownRefill = 1604;

bool Unread(int state) { return state > 99; }
bool Waiting(int state) { return state % 100 >= 10 && state % 10 == 1; }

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
    PUpdateMailData::request push;
    push.set_data(std::move(mails));
    call.Push<PUpdateMailData>(push);
}

}  // namespace
}  // namespace Norvane

NORVANE_SERVER_MODULE(Mail, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;
    using Norvane::MailState;

    auto& state = setup.state().Get<MailState>();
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

    setup.Keep<MailState>([](Norvane::KeptFields& kept, MailState& s) { kept("mails", s.mails)("notes", s.notes); });

    setup.Handle<PGetMail>([](const PGetMail::request&, LocalServerCall& call) {
        PGetMail::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<MailState>().mails);
        return rsp;
    });
    // Opening a mail reads it: an unread mail is pushed back read.
    setup.Handle<PGetMailDetail>([](const PGetMailDetail::request& req, LocalServerCall& call) {
        PGetMailDetail::response rsp;
        auto mail = Norvane::MailOf(call.state(), req.mail_id());
        if (!mail) {
            call.Fail(Norvane::kNoSuchMail, "no such mail");
            return rsp;
        }
        if (Norvane::Unread(mail->mail_state())) {
            mail->set_mail_state(mail->mail_state() - 100);
            Norvane::PushMails(call, Norvane::ListOf(mail));
        }
        rsp.set_result(0);
        rsp.set_mail(mail);
        return rsp;
    });
    // One mail's attachments: into the bag, and the mail pushed back read with them claimed.
    setup.Handle<PGetMailItems>([](const PGetMailItems::request& req, LocalServerCall& call) {
        PGetMailItems::response rsp;
        auto mail = Norvane::MailOf(call.state(), req.mail_id());
        if (!mail) {
            call.Fail(Norvane::kNoSuchMail, "no such mail");
            return rsp;
        }
        if (!Norvane::Waiting(mail->mail_state())) {
            call.Fail(Norvane::kNothingToClaim, "the attachments were claimed");
            return rsp;
        }
        auto handed = Norvane::PayItems(call, mail->item_data());
        mail->set_mail_state(10);
        Norvane::PushMails(call, Norvane::ListOf(mail));
        rsp.set_result(0);
        rsp.set_items(handed);
        return rsp;
    });
    // Every mail's waiting attachments; each such mail keeps its read flag.
    setup.Handle<PGetAllMailItems>([](const PGetAllMailItems::request&, LocalServerCall& call) {
        PGetAllMailItems::response rsp;
        auto handed = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
        auto changed = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
        for (auto& mail : *call.state().Get<MailState>().mails) {
            if (!mail || !Norvane::Waiting(mail->mail_state())) continue;
            const auto paid = Norvane::PayItems(call, mail->item_data());
            handed->insert(handed->end(), paid->begin(), paid->end());
            mail->set_mail_state(mail->mail_state() - 1);
            changed->push_back(mail);
        }
        if (!changed->empty()) Norvane::PushMails(call, changed);
        rsp.set_result(0);
        rsp.set_items(handed);
        return rsp;
    });

    setup.Handle<PGetNotes>([](const PGetNotes::request&, LocalServerCall& call) {
        PGetNotes::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<MailState>().notes);
        return rsp;
    });
    // Reading a new tip: the note pushed back read, the reward into the bag.
    setup.Handle<PGetNoteReward>([](const PGetNoteReward::request& req, LocalServerCall& call) {
        PGetNoteReward::response rsp;
        auto& notes = call.state().Get<MailState>();
        std::shared_ptr<NoteData> note;
        for (auto& n : *notes.notes)
            if (n && n->id() == req.id()) note = n;
        if (!note || note->state() != 1) {
            call.Fail(Norvane::kNoSuchNote, "no new tip of that id");
            return rsp;
        }
        note->set_state(2);
        PUpdateNoteData::request push;
        push.set_data(Norvane::ListOf(note));
        call.Push<PUpdateNoteData>(push);
        rsp.set_result(0);
        rsp.set_data(Norvane::PayItems(call, notes.noteReward));
        return rsp;
    });

    // The refills bought with diamonds are counted per day.
    setup.EveryDay([](LocalServerCall& call, int) {
        PlayerData& player = *call.state().player;
        if (player.recover_hp_times() == 0) return;
        player.set_recover_hp_times(0);
        auto changed = std::make_shared<PlayerData>();
        changed->set_recover_hp_times(0);
        PUpdatePlayerData::request push;
        push.set_data(changed);
        call.Push<PUpdatePlayerData>(push);
    });

    // A refill fills the energy up to its maximum; the profile push carries what changed.
    setup.Handle<PRecoverHp>([](const PRecoverHp::request& req, LocalServerCall& call) {
        PRecoverHp::response rsp;
        PlayerData& player = *call.state().player;
        if (player.cur_hp() >= player.max_hp()) {
            call.Fail(Norvane::kEnergyFull, "体力已满");
            return rsp;
        }
        if (req.recover_type() == Norvane::kByDiamonds) {
            const int times = player.recover_hp_times();
            if (times < 0 || times >= static_cast<int>(Norvane::kRefillPrices.size())) {
                call.Fail(Norvane::kNoPurchaseLeft, "今日购买次数已用完");
                return rsp;
            }
            const int price = Norvane::kRefillPrices[static_cast<std::size_t>(times)];
            if (!Norvane::ChargeBalance(call, Norvane::BalanceKind::Diamond, price)) return rsp;
            player.set_recover_hp_times(times + 1);
        } else if (req.recover_type() == Norvane::kByItem) {
            if (!Norvane::TakeItems(call, Norvane::kEnergyItem, 1)) return rsp;
        } else {
            call.Fail(Norvane::kUnknownRefill, "unknown refill");
            return rsp;
        }
        auto changed = std::make_shared<PlayerData>();
        changed->set_recover_hp_times(player.recover_hp_times());
        player.set_cur_hp(player.max_hp());
        changed->set_cur_hp(player.cur_hp());
        PUpdatePlayerData::request push;
        push.set_data(changed);
        call.Push<PUpdatePlayerData>(push);
        rsp.set_result(0);
        return rsp;
    });
}
