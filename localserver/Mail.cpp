// The local server's side of the mail, the notebook and the energy refill: the mailbox with its
// details and claims, the notes with their rewards, and refills by diamonds or by the energy
// item. Changes come back as the pushes a real server sends (the mail, the note, the profile).
// The refill screen's rules are the client's tables: the n-th refill of the day by diamonds costs
// the DiamondNum of the EnergyRecover row of LimitNum n (as many a day as the table has rows) and
// fills the energy; the energy item (the constant 1060) restores what its Item row gives
// (effect_1, "恢复30点体力"), paid as energy is.
//
// Data: Mail/mails.json (a list of MailData; expire_dt counts seconds from the server's start),
// Mail/notes.json (a list of NoteData), Mail/note_reward.json (a list of ItemData: what reading
// any new tip hands out).
#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "protocol/ServerFrames.h"
#include "tables/ConstantRows.h"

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
#include "tables/ItemModel.h"

#include <algorithm>
#include <array>
#include <map>
#include <limits>
#include <optional>

namespace Norvane {
namespace {

using namespace SprotoType;

struct MailState {
    sproto::RecordList<MailData> mails;
    sproto::RecordList<NoteData> notes;
    sproto::RecordList<ItemData> noteReward;
    std::map<int, int> refillPrices;  // the n-th refill of the day by diamonds -> its price
    int energyItem = 0;               // the item a refill takes
    int energyOfItem = 0;             // the energy it restores
};


void ReadRefills(LocalServerSetup& setup, MailState& state) {
    for (const auto& row : ClientTableRows(setup, "EnergyRecoverTable"))
        state.refillPrices[row.value("LimitNum", 0)] = row.value("DiamondNum", 0);
    state.energyItem = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kEnergyItem);
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.id == state.energyItem) state.energyOfItem = row.effect_1;
    if (state.energyOfItem < 1) setup.Fail("the energy item of the constant 1060 restores no energy (its effect_1)");
}
constexpr int kByDiamonds = 1;
constexpr int kByItem = 2;

// Error codes of this server (18 is a row of the ErrorCode table; the others carry their text).
constexpr int kNoSuchMail = 1301;
constexpr int kNothingToClaim = 1302;
constexpr int kNoSuchNote = 1303;
constexpr int kEnergyFull = 18;
constexpr int kNoPurchaseLeft = 1602;
constexpr int kUnknownRefill = 1604;

// The mailbox holds at most this many mails, and no more than one reply carries in a frame:
// when a new one would make it more, the oldest go first (the list is in the order the mails
// came).
constexpr std::size_t kMailboxLimit = 100;

void KeepWithinTheMailbox(MailState& state) {
    if (!state.mails) state.mails = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
    auto& mails = *state.mails;
    if (mails.size() > kMailboxLimit)
        mails.erase(mails.begin(), mails.begin() + static_cast<std::ptrdiff_t>(mails.size() - kMailboxLimit));
    // Long texts: fewer mails, until the whole box fits the reply's frame (with room for the
    // cipher).
    constexpr std::size_t kRoom = ServerFrames::kMaxFrameLength - 256;
    for (;;) {
        PGetMail::response reply;
        reply.set_result(0);
        reply.set_data(state.mails);
        if (mails.empty() || ServerFrames::Packet(std::nullopt, 0, &reply).size() <= kRoom) return;
        mails.erase(mails.begin(), mails.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, mails.size() / 10)));
    }
}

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

    Norvane::ReadRefills(setup, setup.state().Get<MailState>());
    setup.Keep<MailState>([](Norvane::KeptFields& kept, MailState& s) { kept("mails", s.mails)("notes", s.notes); });

    setup.Handle<PGetMail>([](const PGetMail::request&, LocalServerCall& call) {
        PGetMail::response rsp;
        auto& mail = call.state().Get<MailState>();
        Norvane::KeepWithinTheMailbox(mail);
        rsp.set_result(0);
        rsp.set_data(mail.mails);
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
        auto& box = call.state().Get<MailState>();
        Norvane::KeepWithinTheMailbox(box);
        for (auto& mail : *box.mails) {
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
        const auto& mail = call.state().Get<MailState>();
        if (req.recover_type() == Norvane::kByItem) {
            if (!Norvane::TakeItems(call, mail.energyItem, 1)) return rsp;
            Norvane::PayItems(call, Norvane::ItemsOf(Norvane::kEnergyItem, mail.energyOfItem));
            rsp.set_result(0);
            return rsp;
        }
        if (req.recover_type() != Norvane::kByDiamonds) {
            call.Fail(Norvane::kUnknownRefill, "unknown refill");
            return rsp;
        }
        const int times = player.recover_hp_times();
        const auto price = mail.refillPrices.find(times + 1);
        if (price == mail.refillPrices.end()) {
            call.Fail(Norvane::kNoPurchaseLeft, "今日购买次数已用完");
            return rsp;
        }
        if (!Norvane::ChargeBalance(call, Norvane::BalanceKind::Diamond, price->second)) return rsp;
        // Filled: the energy missing up to the maximum is paid as energy is.
        Norvane::PayItems(call, Norvane::ItemsOf(Norvane::kEnergyItem, player.max_hp() - player.cur_hp()));
        player.set_recover_hp_times(times + 1);
        auto changed = std::make_shared<PlayerData>();
        changed->set_recover_hp_times(player.recover_hp_times());
        PUpdatePlayerData::request push;
        push.set_data(changed);
        call.Push<PUpdatePlayerData>(push);
        rsp.set_result(0);
        return rsp;
    });
}
