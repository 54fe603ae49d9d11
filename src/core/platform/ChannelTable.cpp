/*
 * Turns a host's channel key into a channel and payment channel through one fixed table, and turns
 * the channel, payment and login enums into text. Find tells an unknown key from a known one,
 * while Resolve builds on it and hides the difference behind the default row. The name functions
 * share one pattern: a switch over the named values, then the plain number for anything else.
 * Nothing here keeps state that changes.
 */
#include "core/platform/ChannelTable.h"

#include "core/platform/LoginType.h"

#include <array>
#include <string>
#include <utility>

namespace Norvane {
namespace {

// The key is only a view, so its text must live as long as the table; string literals and the
// ChannelTable constants do.
struct KeyRow {
    std::string_view key;
    ChannelRow row;
};

// The size must be kept in step with the rows. Too many rows fail to compile, but too few leave
// entries with an empty key at the end, and Find("") would then return a row instead of nothing.
constexpr std::array<KeyRow, 12> kChannels{{
    {"obrin", {ChannelType::Norvane, PayChannelType::None}},
    {ChannelTable::Store19Key, {ChannelType::StoreChannel19, PayChannelType::None}},
    {ChannelTable::Store3Key, {ChannelType::StoreChannel3, PayChannelType::None}},
    {"huawei", {ChannelType::HuaWei, PayChannelType::HuaWeiPay}},
    {"oppo", {ChannelType::OPPO, PayChannelType::OPPOPay}},
    {"vivo", {ChannelType::VIVO, PayChannelType::VIVOPay}},
    {"bilibili", {ChannelType::Bilibili, PayChannelType::BilibiliPay}},
    {"xiaomi", {ChannelType::XiaoMi, PayChannelType::XiaoMiPay}},
    {"meizu", {ChannelType::Meizu, PayChannelType::MeizuPay}},
    {"uc", {ChannelType::UC, PayChannelType::UCPay}},
    {"meitu", {ChannelType::Meitu, PayChannelType::None}},
    {"ftnn", {ChannelType::FTNN, PayChannelType::None}},
}};

}  // namespace

// A linear scan that returns the first match, so a repeated key further down would never be
// reached. The row is returned by value and the caller holds no pointer into the table.
std::optional<ChannelRow> ChannelTable::Find(std::string_view key) {
    for (const KeyRow& entry : kChannels)
        if (entry.key == key) return entry.row;
    return std::nullopt;
}

// Cannot report failure: "huawei" gives HuaWei with HuaWeiPay, but "HuaWei" finds no row and gives
// Norvane with None, just like an empty key. Use Find where an unknown key has to be noticed.
ChannelRow ChannelTable::Resolve(std::string_view key) {
    if (key.empty()) return {};
    return Find(key).value_or(ChannelRow{});
}

// Without a default label, compilers that check switches over enums can warn when a new enumerator
// has no case.
std::string ChannelTypeName(ChannelType value) {
    switch (value) {
        case ChannelType::None: return "None";
        case ChannelType::Norvane: return "Norvane";
        case ChannelType::AppStore: return "AppStore";
        case ChannelType::GooglePlay: return "GooglePlay";
        case ChannelType::StoreChannel3: return "StoreChannel3";
        case ChannelType::HuaWei: return "HuaWei";
        case ChannelType::OPPO: return "OPPO";
        case ChannelType::VIVO: return "VIVO";
        case ChannelType::XiaoMi: return "XiaoMi";
        case ChannelType::Bilibili: return "Bilibili";
        case ChannelType::Meizu: return "Meizu";
        case ChannelType::Qihoo: return "Qihoo";
        case ChannelType::Samsung: return "Samsung";
        case ChannelType::Baidu: return "Baidu";
        case ChannelType::UC: return "UC";
        case ChannelType::Lenovo: return "Lenovo";
        case ChannelType::Coolpad: return "Coolpad";
        case ChannelType::Jinli: return "Jinli";
        case ChannelType::Nubia: return "Nubia";
        case ChannelType::Tencent: return "Tencent";
        case ChannelType::StoreChannel19: return "StoreChannel19";
        case ChannelType::Meitu: return "Meitu";
        case ChannelType::FTNN: return "FTNN";
    }
    // Reached by a number cast to the enum without an enumerator of its own: 22 gives "22". None
    // is -1 but has a case, so it gives "None" and not "-1".
    return std::to_string(static_cast<int>(value));
}

// Payment names carry their "Pay" ending, so HuaWeiPay here and HuaWei in ChannelTypeName are
// different texts for one row of the table.
std::string PayChannelTypeName(PayChannelType value) {
    switch (value) {
        case PayChannelType::None: return "None";
        case PayChannelType::Alipay: return "Alipay";
        case PayChannelType::WechatPay: return "WechatPay";
        case PayChannelType::MyCardPay: return "MyCardPay";
        case PayChannelType::PayPal: return "PayPal";
        case PayChannelType::HuaWeiPay: return "HuaWeiPay";
        case PayChannelType::OPPOPay: return "OPPOPay";
        case PayChannelType::VIVOPay: return "VIVOPay";
        case PayChannelType::XiaoMiPay: return "XiaoMiPay";
        case PayChannelType::BilibiliPay: return "BilibiliPay";
        case PayChannelType::MeizuPay: return "MeizuPay";
        case PayChannelType::QihooPay: return "QihooPay";
        case PayChannelType::SamsungPay: return "SamsungPay";
        case PayChannelType::BaiduPay: return "BaiduPay";
        case PayChannelType::UCPay: return "UCPay";
        case PayChannelType::LenovoPay: return "LenovoPay";
        case PayChannelType::CoolpadPay: return "CoolpadPay";
        case PayChannelType::JinliPay: return "JinliPay";
        case PayChannelType::NubiaPay: return "NubiaPay";
        case PayChannelType::TencentPay: return "TencentPay";
        case PayChannelType::AppStorePay: return "AppStorePay";
        case PayChannelType::GooglePlayPay: return "GooglePlayPay";
    }
    return std::to_string(static_cast<int>(value));
}

// Login numbers are not channel numbers: HuaWei is 6 here but 4 in ChannelType, so a value must
// not be cast from one enum to the other before it is named.
std::string LoginTypeName(LoginType value) {
    switch (value) {
        case LoginType::None: return "None";
        case LoginType::WeChat: return "WeChat";
        case LoginType::QQ: return "QQ";
        case LoginType::Account: return "Account";
        case LoginType::GameCenter: return "GameCenter";
        case LoginType::Google: return "Google";
        case LoginType::Facebook: return "Facebook";
        case LoginType::HuaWei: return "HuaWei";
        case LoginType::OPPO: return "OPPO";
        case LoginType::VIVO: return "VIVO";
        case LoginType::XiaoMi: return "XiaoMi";
        case LoginType::Bilibili: return "Bilibili";
        case LoginType::Meizu: return "Meizu";
        case LoginType::Qihoo: return "Qihoo";
        case LoginType::Samsung: return "Samsung";
        case LoginType::Baidu: return "Baidu";
        case LoginType::UC: return "UC";
        case LoginType::Lenovo: return "Lenovo";
        case LoginType::Coolpad: return "Coolpad";
        case LoginType::Jinli: return "Jinli";
        case LoginType::Nubia: return "Nubia";
        case LoginType::Tencent_QQ: return "Tencent_QQ";
        case LoginType::Tencent_WX: return "Tencent_WX";
        case LoginType::Apple: return "Apple";
    }
    // Apple is 1000 while the other values end at 21, so everything from 22 to 999 comes out as
    // digits.
    return std::to_string(static_cast<int>(value));
}

}  // namespace Norvane
