/*
 * Reads the count from a cost text by cutting at the '&', trimming spaces and converting the rest.
 */
#include "tables/FragmentCost.h"

#include <charconv>

namespace Norvane::FragmentCost {

int Parse(std::string_view consume) {
    const auto amp = consume.find('&');
    if (amp == std::string_view::npos || consume.find('&', amp + 1) != std::string_view::npos) return 0;
    std::string_view count = consume.substr(amp + 1);
    while (!count.empty() && count.front() == ' ') count.remove_prefix(1);
    while (!count.empty() && count.back() == ' ') count.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed first: "19101& +10" gives 10. A
    // count too large for int yields 0.
    if (!count.empty() && count.front() == '+') count.remove_prefix(1);
    int out = 0;
    auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), out);
    if (count.empty() || ec != std::errc() || end != count.data() + count.size()) return 0;
    return out;
}

}  // namespace Norvane::FragmentCost
