/*
 * Reads the server's clock once when the call is made, collects the pushes that handlers make, and
 * hands them to the server when SendPushes runs or the call ends. The list `early_` is not sent by
 * this code; the server takes it through early().
 */
#include "localserver/LocalServerCall.h"

#include "core/time/ServerCalendar.h"
#include "localserver/LocalGameServer.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvane {

LocalServerCall::LocalServerCall(LocalGameServer& server, LocalServerState& state, int connection, int tag)
    : server_(server), state_(state), connection_(connection), tag_(tag), now_(server.clock().Now()) {}

int LocalServerCall::gamePort() const { return server_.gamePort(); }

std::int64_t LocalServerCall::today() const { return ServerCalendar::DayNumber(now_); }

void LocalServerCall::MoveTimeTo(std::int64_t seconds) {
    now_ = server_.clock().NotBefore(seconds);
    server_.CatchUp(*this);
}

LocalServerCall::~LocalServerCall() { SendPushes(); }

void LocalServerCall::PushRecord(int tag, std::shared_ptr<sproto::Record> record) {
    if (quiet_) return;
    pushes_.emplace_back(tag, std::move(record));
}

void LocalServerCall::SendPushes() {
    // The list is moved out first, so a push made while these are going out lands in the emptied
    // `pushes_` and waits for the next SendPushes.
    auto pushes = std::move(pushes_);
    pushes_.clear();
    for (auto& [tag, record] : pushes) server_.PushTo(connection_, tag, std::move(record));
}

void LocalServerCall::DropPushes() {
    pushes_.clear();
    early_.clear();
}

void LocalServerCall::Fail(int result, std::string errMsg) {
    result_ = result;
    errMsg_ = std::move(errMsg);
}

void LocalServerCall::NoReply() { reply_ = false; }

}  // namespace Norvane
