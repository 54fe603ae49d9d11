#pragma once
// Replies of the fake game server built from the protocol's response record.
//
//   server.SetHandler(PGetMail::Tag, testkit::Answer<PGetMail>(0, [](auto& rsp) { rsp.set_data(...); }));
//   server.SetHandler(PBuy::Tag, testkit::Answer<PBuy>(7));   // refused with result 7
#include "testkit/FakeGameServer.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace testkit {

// Answers a request of P with a reply of that result (in the record and the header), filled by
// `fill`: fill(response) or fill(response, request).
template <class P, class F>
FakeGameServer::Handler Answer(int result, F fill) {
    return [result, fill](const FakeGameServer::Request& request) -> std::optional<FakeGameServer::Reply> {
        auto rsp = std::make_shared<typename P::response>();
        rsp->set_result(result);
        if constexpr (std::is_invocable_v<const F&, typename P::response&, std::shared_ptr<typename P::request>>)
            fill(*rsp, std::dynamic_pointer_cast<typename P::request>(request.record));
        else
            fill(*rsp);
        return FakeGameServer::Reply{rsp, result, {}};
    };
}
template <class P>
FakeGameServer::Handler Answer(int result) {
    return Answer<P>(result, [](typename P::response&) {});
}

}  // namespace testkit
