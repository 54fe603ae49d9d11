/*
 * Turns a store's failure number into its text.
 */
#include "core/boot/CommonDefine.h"

namespace Norvane {

const std::array<std::string_view, 8> CommonDefine::PurchaseFailureReasonStr{
    "内购不可用",
    "交易待处理中",
    "商品不可用",
    "签名无效",
    "支付取消",
    "付款被拒",
    "重复交易",
    "未知原因\n<color=#6F7579><size=18>如果您的账户已扣款，请尝试重启</size></color>",
};

std::string_view CommonDefine::PurchaseFailureReason(int reason) {
    // Negative numbers are caught before the cast, which would turn -1 into a huge index. Both 7
    // and 8 give the last text.
    if (reason < 0 || reason >= static_cast<int>(PurchaseFailureReasonStr.size())) return PurchaseFailureReasonStr.back();
    return PurchaseFailureReasonStr[static_cast<std::size_t>(reason)];
}

}  // namespace Norvane
