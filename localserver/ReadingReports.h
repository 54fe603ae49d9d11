#pragma once
// What other modules of the local server do when the player finishes reading a story card (the
// articles module calls them after it has completed the card and paid what its first finish
// pays): the detective module finds the words that the card's story reveals. Kept in the server's
// state for the run:
//
//   call.state().Get<ReadingReports>().onFinished.push_back([](int card, LocalServerCall& call) { ... });
#include <functional>
#include <vector>

namespace Norvane {

class LocalServerCall;

struct ReadingReports {
    using Listener = std::function<void(int card, LocalServerCall& call)>;
    std::vector<Listener> onFinished;

    void Finished(int card, LocalServerCall& call) const {
        for (const Listener& listener : onFinished)
            if (listener) listener(card, call);
    }
};

}  // namespace Norvane
