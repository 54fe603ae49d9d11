#pragma once
// What other modules of the local server do when the player finishes a phone chat for the first
// time (the chat module calls them after it has marked the chat read and paid its reward): the
// dating module books the date a pushed chat proposes. Kept in the server's state for the run:
//
//   call.state().Get<ChatReports>().onFinished.push_back([](const PFinishDialogs::request& r, LocalServerCall& call) { ... });
#include "protocol/SprotoType/PFinishDialogs.h"

#include <functional>
#include <vector>

namespace Norvane {

class LocalServerCall;

struct ChatReports {
    using Listener = std::function<void(const SprotoType::PFinishDialogs::request& report, LocalServerCall& call)>;
    std::vector<Listener> onFinished;

    void Finished(const SprotoType::PFinishDialogs::request& report, LocalServerCall& call) const {
        for (const Listener& listener : onFinished)
            if (listener) listener(report, call);
    }
};

}  // namespace Norvane
