#pragma once
// One server push as a data service lists the pushes it binds: the protocol tag and name, taken
// from the push's marker type in the protocol table, so a push is named by its type only.
//
//   static constexpr std::array<PushId, 2> Pushes{PushId::Of<Protocol::PKickBySys>(), ...};
#include <array>
#include <cstddef>
#include <string_view>

namespace Norvane {

struct PushId {
    int tag = 0;
    std::string_view name;

    // The push P of the protocol (Protocol::PUpdateRoadMap); a request is refused at compile time.
    template <class P>
    static constexpr PushId Of() {
        static_assert(P::Push, "PushId::Of takes a push of the protocol, not a request");
        return PushId{P::Tag, P::Name};
    }

    // Whether `tag` is one of `pushes`.
    template <std::size_t N>
    static constexpr bool Listed(const std::array<PushId, N>& pushes, int tag) {
        for (const PushId& push : pushes)
            if (push.tag == tag) return true;
        return false;
    }
};

}  // namespace Norvane
