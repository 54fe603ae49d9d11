#pragma once
// One request being answered by the local game server's modules (or one HTTP request being
// served): the state, the server's time of the request, its pushes and its error answer. How
// modules are written: ServerModule.h.
#include "sproto/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvane {

class LocalGameServer;
class LocalServerState;

// One request being answered (or one HTTP request being served).
class LocalServerCall {
public:
    LocalServerCall(LocalGameServer& server, LocalServerState& state, int connection, int tag);
    // Sends the pushes not yet sent (SendPushes).
    ~LocalServerCall();
    LocalServerCall(const LocalServerCall&) = delete;
    LocalServerCall& operator=(const LocalServerCall&) = delete;

    LocalServerState& state() { return state_; }
    // The tag of the request (0 for an HTTP request).
    int tag() const { return tag_; }
    // The port of the game protocol (for server lists).
    int gamePort() const;

    // The server's time of this request (ServerClock.h; one reading for the whole request) and
    // its day in the server's zone.
    std::int64_t now() const { return now_; }
    std::int64_t today() const;
    // Moves the server's time forward to `seconds` (a GM time command); the days that turned
    // over meanwhile are turned for this call at once (EveryDay), before it goes on.
    void MoveTimeTo(std::int64_t seconds);

    // Pushes a server request of protocol P (a push such as PUpdatePlayerData) to the client
    // that made the call; from an HTTP request, to every client. It goes out after the reply,
    // and only once what the call changed is kept: the server holds the call's pushes until its
    // store has the change (SendPushes) and drops them when the store refused it (DropPushes).
    template <class P>
    void Push(const typename P::request& record) {
        PushRecord(P::Tag, std::make_shared<typename P::request>(record));
    }
    void PushRecord(int tag, std::shared_ptr<sproto::Record> record);
    // The same push, but ahead of the reply on the connection of the call, for a record the
    // client reads when the reply comes (a finished reading's card, which the result page the
    // reply opens shows). From an HTTP request or outside a connection it is an ordinary push.
    template <class P>
    void PushBeforeReply(const typename P::request& record) {
        auto copy = std::make_shared<typename P::request>(record);
        if (connection_ < 0) return PushRecord(P::Tag, std::move(copy));
        early_.emplace_back(P::Tag, std::move(copy));
    }
    // The pushes that go ahead of the reply, in order (the server writes them).
    const std::vector<std::pair<int, std::shared_ptr<sproto::Record>>>& early() const { return early_; }
    // Sends the pushes held so far (after the reply of this call); a push made later is held
    // again until the next SendPushes or the end of the call.
    void SendPushes();
    // Forgets every push of the call, those ahead of the reply too.
    void DropPushes();

    // Answers with this error code (and text) in the packet header and no record; the handler's
    // return value is then dropped.
    void Fail(int result, std::string errMsg = {});
    // Sends no reply at all (the client's watchdog then resends).
    void NoReply();

    bool replies() const { return reply_; }
    int result() const { return result_; }
    const std::string& errMsg() const { return errMsg_; }

private:
    friend class LocalGameServer;
    LocalGameServer& server_;
    LocalServerState& state_;
    int connection_;
    int tag_;
    std::int64_t now_;
    bool quiet_ = false;  // pushes are dropped (the turn of a day at the login)
    bool reply_ = true;
    int result_ = 0;
    std::string errMsg_;
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> early_;
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> pushes_;  // held until SendPushes
};

}  // namespace Norvane
