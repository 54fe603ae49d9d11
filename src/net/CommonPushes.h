#pragma once
// The one way a feature binds a push of the shared service CommonProxy: by the push's protocol
// type, to a handler of the service. The handler is in the connection's push table while the
// service is registered (bound when it registers, unbound when it is removed), so it never
// outlives the service it is given.
//
//   BindCommonPush<Protocol::PUpdateRoadMap>(&RoadMapUnlocks::OnUpdateRoadMap);
#include "core/services/CommonProxy.h"
#include "net/NetReceiver.h"
#include "net/RpcHandlers.h"

#include <functional>
#include <utility>

namespace Norvane {

using CommonPushHandler = std::function<RecordPtr(CommonProxy&, const RecordPtr& push)>;

template <class P>
void BindCommonPush(CommonPushHandler on) {
    CommonProxy::Seams::Instance().BindPush<P>(
        [on = std::move(on)](CommonProxy& proxy) {
            NetReceiver::AddHandler<P>([&proxy, on](const RecordPtr& push) { return on(proxy, push); });
        },
        [](CommonProxy&) { NetReceiver::RemoveHandler<P>(); });
}

}  // namespace Norvane
