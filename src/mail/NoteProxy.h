#pragma once
// The player's notebook notes: which tips of the NoteTip table are locked (state below 1),
// unlocked and waiting to be read (1, a reward waiting) or read (2). Fetched when the login
// completes, replaced by a later full fetch, merged by id from pushes (which post nothing: the
// badge follows through the badge system's re-checks). Reading a tip claims its reward.
// Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <memory>

namespace SprotoType {
class NoteData;
}

namespace Norvane {

class NoteProxy : public Proxy {
public:
    using NoteList = sproto::RecordList<SprotoType::NoteData>;

    // Note states.
    static constexpr int kUnread = 1;
    static constexpr int kRead = 2;

    NoteProxy();
    ~NoteProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    // The notebook badge: some held note is unread.
    bool GetRedPoint(const BadgeQuestion& question) override;

    // The held list itself (never null).
    const NoteList& GetNotes() const { return notes; }
    // Sends PGetNoteReward for the tip; the handler gets the reply record as it comes.
    void RequestGetNoteReward(int id, RpcRspHandler handler);

    void OnLoginComplete(int key, const EventArgs& args);
    // The login fetch's reply: a refused fetch keeps the held list.
    void SprotoGetNotesHandler(const RecordPtr& reply);
    RecordPtr OnNoteDataUpdate(const RecordPtr& push);

    NoteList notes;
};

}  // namespace Norvane
