#pragma once
// The host's channel keys and the channel and payment channel each stands for. Keys compare
// exactly (case-sensitive); no key or an unknown one is the maker's own channel without a
// payment channel.
#include "core/platform/ChannelType.h"
#include "core/platform/PayChannelType.h"

#include <optional>
#include <string_view>

namespace Norvane {

struct ChannelRow {
    ChannelType channel = ChannelType::Norvane;
    PayChannelType payChannel = PayChannelType::None;
};

class ChannelTable {
public:
    static constexpr std::string_view Store3Key = "store3";
    static constexpr std::string_view Store19Key = "store19";

    // The row of a key, or nothing when the table does not hold it.
    static std::optional<ChannelRow> Find(std::string_view key);
    // The row of a key, or the default row.
    static ChannelRow Resolve(std::string_view key);
};

}  // namespace Norvane
