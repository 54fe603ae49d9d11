#pragma once
// The two callback kinds of the connection.
//   RpcRspHandler  the reply continuation of one request: gets the decoded response record (cast
//                  it to the protocol's response type).
//   RpcReqHandler  the handler of a server push or request: gets the decoded request record and
//                  returns the reply record, or null (sent back only when the push carried a
//                  session; null sends the header alone).
#include "sproto/Record.h"

#include <functional>
#include <memory>

namespace Norvane {

using RecordPtr = std::shared_ptr<sproto::Record>;
using RpcRspHandler = std::function<void(const RecordPtr& rsp)>;
using RpcReqHandler = std::function<RecordPtr(const RecordPtr& req)>;

// The record as the protocol's type when it is one; null otherwise.
template <class T>
std::shared_ptr<T> RecordAs(const RecordPtr& record) {
    return std::dynamic_pointer_cast<T>(record);
}

// The reply as the protocol's response type when it is one and its result is 0; null otherwise.
template <class Rsp>
std::shared_ptr<Rsp> SucceededReply(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<Rsp>(reply);
    return rsp && rsp->result() == 0 ? rsp : nullptr;
}

}  // namespace Norvane
