/*
 * Wires one chosen StoreAnswer into two separate payment paths. The Engine::TestStore gets it as
 * an automatic decision, while the platform host's three purchase methods turn it into a posted
 * callback through ChannelReport. Install hands both objects to the engine, and the handlers share
 * a payment counter that lives as long as they do. Uninstall needs the same answer that Install
 * was given, because None makes both of them do nothing.
 */
#include "app/TestPayments.h"

#include "app/DeviceHost.h"

#include "core/platform/NativeCallbacks.h"
#include "engine/platform/AnsweringNativeHost.h"
#include "engine/platform/TestStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <utility>

namespace Norvane::App {
namespace {

// What a payment channel reports for an order, or nothing (pending). Each payment has a trade id
// of its own, made from its order's transaction id (an order is paid once; the server never
// hands one out twice), or from the run's count of payments for an order without one.
std::pair<std::string, std::string> ChannelReport(StoreAnswer answer, const std::string& order, int trade) {
    switch (answer) {
        case StoreAnswer::Approve: {
            // With exceptions turned off, a malformed or empty order parses to a discarded value,
            // which is not an object, so the transaction id ends up empty.
            const nlohmann::json doc = nlohmann::json::parse(order, nullptr, false);
            const std::string tranId = doc.is_object() && doc.contains("tran_id") && doc["tran_id"].is_string()
                                           ? doc["tran_id"].get<std::string>()
                                           : std::string();
            // Order {"tran_id":"T4"} gives TEST-TRADE-T4; an order without an id, arriving as the
            // third payment, gives TEST-TRADE-run-3.
            return {"PurchaseSuccess", nlohmann::json{{"tran_id", tranId},
                                                      {"trade_id", "TEST-TRADE-" + (tranId.empty() ? "run-" + std::to_string(trade) : tranId)},
                                                      {"ext_info", "test-store"}}
                                           .dump()};
        }
        case StoreAnswer::Fail:
            return {"PurchaseFailure", nlohmann::json{{"errorId", 0}, {"errorMessage", "declined by the test store"}}.dump()};
        case StoreAnswer::Cancel:
            return {"PurchaseFailure", nlohmann::json{{"errorId", 1}, {"errorMessage", "cancelled"}}.dump()};
        case StoreAnswer::Pending:
        case StoreAnswer::None: break;
    }
    // An empty callback name tells the handler to post nothing.
    return {};
}

}  // namespace

bool ParseStoreAnswer(std::string_view text, StoreAnswer& out) {
    static constexpr std::pair<std::string_view, StoreAnswer> kAnswers[] = {
        {"approve", StoreAnswer::Approve}, {"fail", StoreAnswer::Fail},
        {"cancel", StoreAnswer::Cancel},   {"pending", StoreAnswer::Pending}};
    // The match is exact and case-sensitive; when nothing matches, out keeps its earlier value.
    // "none" is not in the table, so it is refused too.
    for (const auto& [name, answer] : kAnswers)
        if (text == name) {
            out = answer;
            return true;
        }
    return false;
}

void TestPayments::Install(StoreAnswer answer, const std::string& dataFolder) {
    if (answer == StoreAnswer::None) return;
    auto store = std::make_unique<Engine::TestStore>((std::filesystem::path(dataFolder) / kStateFile).string());
    Engine::TestStore::AutoAnswer auto_;
    switch (answer) {
        case StoreAnswer::Approve: auto_.decision = Engine::TestStore::Decision::Approve; break;
        case StoreAnswer::Fail:
            // Declining and cancelling are the same decision to the store; the reason alone tells
            // them apart.
            auto_.decision = Engine::TestStore::Decision::Fail;
            auto_.reason = Engine::PurchaseFailureReason::PaymentDeclined;
            break;
        case StoreAnswer::Cancel:
            auto_.decision = Engine::TestStore::Decision::Fail;
            auto_.reason = Engine::PurchaseFailureReason::UserCancelled;
            break;
        case StoreAnswer::Pending: auto_.decision = Engine::TestStore::Decision::LeavePending; break;
        case StoreAnswer::None: break;
    }
    store->SetAutoAnswer(auto_);
    Engine::Store::Install(std::move(store));

    auto host = std::make_unique<Engine::AnsweringNativeHost>();
    // Taken before the unique_ptr is moved away; the host object itself stays where it is, so the
    // handlers can keep using the pointer.
    Engine::AnsweringNativeHost* h = host.get();
    DeviceHost::Configure(*h, dataFolder);
    // One count for all three methods, held by shared_ptr because the handlers outlive Install. It
    // rises on every call, even for orders that carry their own id.
    auto trades = std::make_shared<int>(0);
    for (const char* method : {"Purchase", "PurchaseByAli", "PurchaseByWechat"}) {
        h->SetHandler(method, [h, answer, trades](const std::vector<Engine::NativeArg>& args) {
            const std::string order = args.empty() ? std::string() : Engine::NativeCall{"", args}.Text(0);
            auto [callback, text] = ChannelReport(answer, order, ++*trades);
            if (!callback.empty()) h->Post(std::move(callback), std::move(text));
            return std::string();
        });
    }
    Engine::NativeHost::Install(std::move(host));
    Norvane::NativeCallbacks::Attach();
}

void TestPayments::Uninstall(StoreAnswer answer) {
    if (answer == StoreAnswer::None) return;
    Engine::Store::Install(nullptr);
    Engine::NativeHost::Install(nullptr);
}

}  // namespace Norvane::App
