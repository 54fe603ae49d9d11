#pragma once
// The payment channel of the build; None lets the purchase service choose per purchase.
#include <string>

namespace Norvane {

enum class PayChannelType : int {
    None = -1,
    Alipay = 0,
    WechatPay = 1,
    MyCardPay = 2,
    PayPal = 3,
    HuaWeiPay = 4,
    OPPOPay = 5,
    VIVOPay = 6,
    XiaoMiPay = 7,
    BilibiliPay = 8,
    MeizuPay = 9,
    QihooPay = 10,
    SamsungPay = 11,
    BaiduPay = 12,
    UCPay = 13,
    LenovoPay = 14,
    CoolpadPay = 15,
    JinliPay = 16,
    NubiaPay = 17,
    TencentPay = 18,
    AppStorePay = 1000,
    GooglePlayPay = 1001,
};

std::string PayChannelTypeName(PayChannelType value);

}  // namespace Norvane
