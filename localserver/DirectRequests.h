#pragma once
// For tests of the local server's rules: a request run through the handler the server has for
// it, on the test's thread with the state locked and stored afterwards, as the server runs one
// (its pushes go to every connected client, and the test has none).
//
//   const auto answer = AskDirectly<SprotoType::PGetMailItems>(server, request);
//   EXPECT_EQ(answer.result, 0);
//   answer.reply.items();
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include <memory>

namespace Norvane {

template <class P>
struct DirectAnswer {
    typename P::response reply;  // empty when the handler refused or had no reply
    int result = 0;              // the refusal the call carries (0: none)
};

template <class P>
DirectAnswer<P> AskDirectly(LocalGameServer& server, const typename P::request& request) {
    DirectAnswer<P> answer;
    const LocalServerHandler handler = server.HandlerOf(P::Tag);
    if (!handler) {
        answer.result = -1;
        return answer;
    }
    server.WithState([&](LocalServerState& state) {
        LocalServerCall call(server, state, -1, P::Tag);
        if (auto reply = handler(&request, call)) answer.reply = *std::static_pointer_cast<typename P::response>(reply);
        answer.result = call.result();
    });
    return answer;
}

}  // namespace Norvane
