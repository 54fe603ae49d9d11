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

}  // namespace Norvane
