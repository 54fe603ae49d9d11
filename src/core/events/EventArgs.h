#pragma once
// The argument array of an event: boxed values in the order the key's layout gives
// (see GameSystemEvents.h). Senders pass an empty array when there is nothing to send.
#include <any>
#include <cstddef>
#include <vector>

namespace Norvane {

using EventArgs = std::vector<std::any>;

namespace EventArg {

// The argument at index as a T, or nullptr when the array is shorter or the value is not a T.
// Listeners read through this so a sender that breaks the layout cannot crash them.
template <class T>
const T* Get(const EventArgs& args, std::size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

}  // namespace EventArg
}  // namespace Norvane
