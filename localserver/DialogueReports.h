#pragma once
// What other modules of the local server do when the client reports a finished standing-picture
// dialogue (the dialogue module calls them after it has paid the dialogue's awards): the story
// module records the dialogue as played, a birthday's dialogue task counts as watched. Kept in
// the server's state for the run:
//
//   call.state().Get<DialogueReports>().onFinished.push_back([](const PFinishSPDialogs::request& r, LocalServerCall& call) { ... });
#include "protocol/SprotoType/PFinishSPDialogs.h"

#include <functional>
#include <vector>

namespace Norvane {

class LocalServerCall;

struct DialogueReports {
    using Listener = std::function<void(const SprotoType::PFinishSPDialogs::request& report, LocalServerCall& call)>;
    std::vector<Listener> onFinished;

    void Finished(const SprotoType::PFinishSPDialogs::request& report, LocalServerCall& call) const {
        for (const Listener& listener : onFinished)
            if (listener) listener(report, call);
    }
};

}  // namespace Norvane
