#pragma once
// The mail module's rules (localserver/modules/Mail.cpp), by name: the mailbox with its details and
// claims, the notebook's tips with their reward, and the energy refill by diamonds or by the
// energy item. The module registers them; a test calls one on the server's state:
//
//   server.WithState([&](LocalServerState& state) {
//       LocalServerCall call(server, state, -1, SprotoType::PRecoverHp::Tag);
//       MailRules::RecoverHp(request, call);   // call.result(): the refusal, 0 when done
//   });
#include "localserver/ItemEntries.h"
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

#include <cstddef>
#include <map>

namespace Norvane::MailRules {

struct MailState {
    sproto::RecordList<SprotoType::MailData> mails;
    sproto::RecordList<SprotoType::NoteData> notes;
    ItemList noteReward;  // what reading any new tip hands out
    std::map<int, int> refillPrices;  // the n-th refill of the day by diamonds -> its price
    int energyItem = 0;               // the item a refill takes
    int energyOfItem = 0;             // the energy it restores
    bool cutThisRun = false;          // the box and the notebook were kept within their limits this run
};

// The refill kinds of PRecoverHp.
constexpr int kByDiamonds = 1;
constexpr int kByItem = 2;

// Error codes of this module (18 is a row of the ErrorCode table; the others carry their text).
constexpr int kNoSuchMail = 1301;
constexpr int kNothingToClaim = 1302;
constexpr int kNoSuchNote = 1303;
constexpr int kEnergyFull = 18;
constexpr int kNoPurchaseLeft = 1602;
constexpr int kUnknownRefill = 1604;

// The mailbox holds at most this many mails, and no more than one reply carries in a frame. Over
// that, the oldest mails the player is done with (read, nothing to claim) go first, then the
// oldest unread ones with nothing to claim where that makes it fit; a mail whose items wait to
// be claimed never goes.
constexpr std::size_t kMailboxLimit = 100;
// The notebook holds at most this many tips (and no more than one reply carries): the oldest read
// ones go; a new tip, its reward not taken, stays.
constexpr std::size_t kNotebookLimit = 500;

// The mailbox, kept within its limit first; the reply lists its newest mails that fit, at most
// the limit of them (mails with items waiting may hold the box over it: the older of those wait
// on the server until claims make room).
SprotoType::PGetMail::response GetMail(const SprotoType::PGetMail::request&, LocalServerCall& call);
// Opening a mail reads it: an unread mail is pushed back read.
SprotoType::PGetMailDetail::response GetMailDetail(const SprotoType::PGetMailDetail::request& req, LocalServerCall& call);
// One mail's waiting attachments, paid; the mail pushed back with them claimed.
SprotoType::PGetMailItems::response GetMailItems(const SprotoType::PGetMailItems::request& req, LocalServerCall& call);
// The waiting attachments of every mail the box lists; each such mail keeps its read flag.
SprotoType::PGetAllMailItems::response GetAllMailItems(const SprotoType::PGetAllMailItems::request&, LocalServerCall& call);
// The notebook, kept within its limit first.
SprotoType::PGetNotes::response GetNotes(const SprotoType::PGetNotes::request&, LocalServerCall& call);
// Reading a new tip: the note pushed back read, the tips' reward paid.
SprotoType::PGetNoteReward::response GetNoteReward(const SprotoType::PGetNoteReward::request& req, LocalServerCall& call);
// A refill fills the energy up to its maximum: by the energy item, or by diamonds at the price of
// the day's n-th refill while the day has one left.
SprotoType::PRecoverHp::response RecoverHp(const SprotoType::PRecoverHp::request& req, LocalServerCall& call);
// The refills bought with diamonds are counted per day.
void NewDay(LocalServerCall& call, int days);

}  // namespace Norvane::MailRules
