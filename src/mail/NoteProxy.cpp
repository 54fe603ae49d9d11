/*
 * Keeps the player's notes in step with the server. Completing the login sends a fetch whose
 * accepted reply replaces the held list, while pushes merge single records into it. The badge is
 * answered from that list; a reward claim goes straight to the server and leaves the list as it
 * is.
 */
#include "mail/NoteProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/NoteData.h"
#include "protocol/SprotoType/PGetNoteReward.h"
#include "protocol/SprotoType/PGetNotes.h"
#include "protocol/SprotoType/PUpdateNoteData.h"

namespace Norvane {
namespace {

std::int64_t NoteIdOf(const SprotoType::NoteData& note) { return note.id(); }

}  // namespace

// Starts with an empty list, not a null one, so the badge check can run before the first fetch has
// been answered.
NoteProxy::NoteProxy() : Proxy(), notes(std::make_shared<std::vector<std::shared_ptr<SprotoType::NoteData>>>()) {}

NoteProxy::~NoteProxy() = default;

void NoteProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&NoteProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateNoteData>([this](const RecordPtr& push) { return OnNoteDataUpdate(push); });
}

void NoteProxy::OnRemove() {
    Proxy::OnRemove();
    // The handler holds a plain `this`, so it must not outlive the registration.
    NetReceiver::RemoveHandler<Protocol::PUpdateNoteData>();
}

bool NoteProxy::GetRedPoint(const BadgeQuestion& question) {
    if (Proxy::GetRedPoint(question)) return true;
    // Only state 1 lights the badge; null entries are passed over.
    for (const auto& note : *notes)
        if (note && note->state() == kUnread) return true;
    return false;
}

void NoteProxy::OnLoginComplete(int, const EventArgs&) {
    NetSender::Send<Protocol::PGetNotes>(std::make_shared<SprotoType::PGetNotes::request>(), [](const RecordPtr& r) {
        // The service registered when the reply arrives (none after a restart).
        if (auto* self = ProxyManager::GetProxy<NoteProxy>()) self->SprotoGetNotesHandler(r);
    });
}

void NoteProxy::SprotoGetNotesHandler(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetNotes::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // An accepted reply without a list empties the notebook. The list object is replaced, not
    // edited, so whoever kept the old pointer still sees the old notes.
    notes = rsp->data() ? rsp->data() : std::make_shared<std::vector<std::shared_ptr<SprotoType::NoteData>>>();
}

void NoteProxy::RequestGetNoteReward(int id, RpcRspHandler handler) {
    auto req = std::make_shared<SprotoType::PGetNoteReward::request>();
    req->set_id(id);
    NetSender::Send<Protocol::PGetNoteReward>(req, std::move(handler));
}

RecordPtr NoteProxy::OnNoteDataUpdate(const RecordPtr& push) {
    // Holding 101 in state 1 and 102 in state 2, a push of 101 in state 2 and 103 in state 0
    // changes 101, keeps 102 and appends 103.
    if (auto update = std::dynamic_pointer_cast<SprotoType::PUpdateNoteData::request>(push))
        ListRules::ReplaceOrAppendAll(notes, update->data(), NoteIdOf);
    return nullptr;
}

}  // namespace Norvane
