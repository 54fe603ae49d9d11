#pragma once
// What one module of the local server reports and the others hear: a list of listeners of one
// subject, kept in the server's state for the run (inside a holder of that subject, ChatReports.h
// for example). Every report names the call first, then what happened:
//
//   reports.Listen([](LocalServerCall& call, int card) { ... });   // at a module's setup
//   reports.Report(call, card->id());                               // where it happens
//
// The listeners hear a report in the order they listened. A report walks a copy of the list as it
// stood when the report began: a listener that listens anew (or starts another report of the same
// subject) does not disturb the walk, and the new listener hears the next report, not this one.
#include <functional>
#include <utility>
#include <vector>

namespace Norvane {

class LocalServerCall;

template <class... Args>
class Reports {
public:
    using Listener = std::function<void(LocalServerCall& call, Args... args)>;

    // An empty listener is ignored.
    void Listen(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }

    void Report(LocalServerCall& call, Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) listener(call, args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Norvane
