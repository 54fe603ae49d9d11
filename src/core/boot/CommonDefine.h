#pragma once
// Texts shown for failed store purchases ("购买失败：" followed by the text), indexed by the
// store's failure reason 0 to 7 (unavailable, pending, product unavailable, signature invalid,
// cancelled, declined, duplicate, unknown).
#include <array>
#include <string_view>

namespace Norvane {

class CommonDefine {
public:
    static const std::array<std::string_view, 8> PurchaseFailureReasonStr;
    // The text of a failure reason; the unknown reason's text for one outside 0 to 7.
    static std::string_view PurchaseFailureReason(int reason);
};

}  // namespace Norvane
