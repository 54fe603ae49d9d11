#pragma once
// The channel table's real-name rule (ChannelModel.GetChannelById(id).needRealName), which the
// login's identification check reads. The client's content ships no channel table, so nothing
// provides it in this program.
#include "core/ports/Ports.h"

#include <optional>

namespace Norvane {

class ChannelRealName {
public:
    static constexpr PortInfo port{"ChannelRealName", "tables", PortNeed::Optional,
                                   "no channel table: every channel's players pass the real-name check"};
    virtual ~ChannelRealName() = default;
    // The channel row's needRealName (1: its players must pass the real-name check); nothing
    // when the channel has no row.
    virtual std::optional<int> NeedRealName(int channel) = 0;
};

}  // namespace Norvane
