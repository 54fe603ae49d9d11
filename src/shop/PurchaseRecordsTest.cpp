/*
 * Checks the two record sets of the shop, OrderQuery for channel orders and IAPReceipt for store
 * receipts, through their own calls and through the text they leave in ProtectedStorage. Both sets
 * are stored per account, and the tests use different uids so that no test meets records another
 * one stored. A second Create or Load with the same uid plays the part of a restart: it must
 * rebuild the set from storage alone. The tests hold the sets to three rules: changes are written
 * at once, text that cannot be read is preserved, and one account's records do not reach another.
 */
#include "shop/IAPReceipt.h"
#include "shop/OrderQuery.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Reads the stored text behind the object's back, so a test sees what was really written and not
// what the set holds in memory. Set ORDER_QUERY_RECORDS and uid 7 give the key
// ORDER_QUERY_RECORDS/7.
std::string Stored(std::string_view set, std::int64_t uid) {
    return Engine::ProtectedStorage::GetString(std::string(set) + "/" + std::to_string(uid));
}

// Leaves trade_id, ext_info and the callback unset, as for an order that has had no report yet;
// the two texts are then stored as null.
std::shared_ptr<OrderQueryInfo> Order(std::optional<std::string> id, std::optional<std::string> tran, int state) {
    auto info = std::make_shared<OrderQueryInfo>();
    info->id = std::move(id);
    info->tran_id = std::move(tran);
    info->state = state;
    return info;
}

class PurchaseRecordsTest : public testkit::WorldTest {};

TEST_F(PurchaseRecordsTest, PendingOrdersAreTheAccountsAndWrittenAtEveryChangeInTheirStoredForm) {
    auto orders = OrderQuery::Create(7);
    EXPECT_TRUE(orders->OrderQueryInfos().empty());
    EXPECT_FALSE(Engine::ProtectedStorage::HasKey("ORDER_QUERY_RECORDS/7")) << "nothing written before a change";

    int rewarded = 0;
    auto paid = Order("gem60", "T1", OrderQueryInfo::STATE_WAIT_FOR_PAY);
    // The counter must still be 0 at the end: adding, updating and reloading an order may not pay
    // its reward. It is captured by reference, so it has to outlive the record.
    paid->callback = [&](const PurchaseItems&) { ++rewarded; };
    orders->Add(paid);
    // The whole text is compared, so field names, their order and the nulls are part of the stored
    // form. The callback has no field there, which is why a reload cannot bring it back.
    EXPECT_EQ(Stored("ORDER_QUERY_RECORDS", 7),
              R"({"OrderQueryInfos":[{"id":"gem60","tran_id":"T1","trade_id":null,"ext_info":null,"state":2}]})");

    // The channel's report: the same record takes the texts and the state, keeps id and callback.
    EXPECT_EQ(orders->Update("T1", "W9", "x", OrderQueryInfo::STATE_OPERATING), paid);
    EXPECT_EQ(paid->id, "gem60");
    ASSERT_TRUE(paid->callback);
    EXPECT_EQ(Stored("ORDER_QUERY_RECORDS", 7),
              R"({"OrderQueryInfos":[{"id":"gem60","tran_id":"T1","trade_id":"W9","ext_info":"x","state":1}]})");

    // A report of an order not held makes a record without product id, with the default reward.
    auto learned = orders->Update("T2", "W2", "y", OrderQueryInfo::STATE_OPERATING);
    EXPECT_FALSE(learned->id.has_value());
    EXPECT_TRUE(learned->callback);
    // Two records of one transaction: only the first takes an update.
    auto twin = Order(std::nullopt, "T2", OrderQueryInfo::STATE_WAIT_FOR_PAY);
    // Added after the learned record, so the update below reaches that one first and gives it W3,
    // while this one keeps its empty trade_id and state 2.
    orders->Add(twin);
    orders->Update("T2", "W3", "z", OrderQueryInfo::STATE_OPERATING);
    EXPECT_EQ(learned->trade_id, "W3");
    EXPECT_EQ(twin->trade_id, std::nullopt);
    EXPECT_EQ(twin->state, OrderQueryInfo::STATE_WAIT_FOR_PAY);
    // Remove has to take this very record, not the first one with its transaction id. Both carry
    // T2, and the reload below expects the survivor to hold ext_info "z".
    orders->Remove(twin);

    // Read back (a new login, or the next start of the game): records as stored, the default
    // reward in place of the callbacks; another account has none of them.
    auto again = OrderQuery::Create(7);
    ASSERT_EQ(again->OrderQueryInfos().size(), 2u);
    EXPECT_EQ(again->OrderQueryInfos()[0]->tran_id, "T1");
    EXPECT_EQ(again->OrderQueryInfos()[0]->state, OrderQueryInfo::STATE_OPERATING);
    EXPECT_TRUE(again->OrderQueryInfos()[0]->callback);
    EXPECT_EQ(again->OrderQueryInfos()[1]->ext_info, "z");
    EXPECT_TRUE(OrderQuery::Create(8)->OrderQueryInfos().empty());
    EXPECT_EQ(rewarded, 0);

    orders->Remove(paid);
    orders->Remove(learned);
    // Removing the last record leaves an empty list in storage; the key itself stays.
    EXPECT_EQ(Stored("ORDER_QUERY_RECORDS", 7), R"({"OrderQueryInfos":[]})");
}

TEST_F(PurchaseRecordsTest, AnUnreadableSetIsKeptAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first text is cut off and does not parse. The other three are valid JSON with a wrong
    // type in one place, and one such field is enough to make the whole set unreadable.
    const Case cases[] = {
        {"not JSON", "{\"OrderQueryInfos\":["},
        {"not a list", R"({"OrderQueryInfos":{"id":"a"}})"},
        {"a text that is a number", R"({"OrderQueryInfos":[{"tran_id":5,"state":1}]})"},
        {"a state that is a text", R"({"OrderQueryInfos":[{"tran_id":"T1","state":"1"}]})"},
    };
    std::int64_t uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The uid is raised first, so the cases run as accounts 101 to 104. Each has its own key,
        // and its copy can therefore end in .unreadable-1.
        const std::string key = "ORDER_QUERY_RECORDS/" + std::to_string(++uid);
        Engine::ProtectedStorage::SetString(key, c.text);
        // Without this, the message logged for the previous case would satisfy the check below.
        world.ClearLogs();
        auto orders = OrderQuery::Create(uid);
        EXPECT_TRUE(orders->OrderQueryInfos().empty());
        EXPECT_TRUE(world.LogContains("cannot be read"));
        // Loading alone might leave the old text in place. Adding an order forces a write to the
        // same key, which is the moment the unreadable text would be lost.
        orders->Add(Order("p", "T9", OrderQueryInfo::STATE_WAIT_FOR_PAY));
        EXPECT_EQ(Engine::ProtectedStorage::GetString(key + ".unreadable-1"), c.text) << "kept as it was";
        EXPECT_NE(Stored("ORDER_QUERY_RECORDS", uid).find("T9"), std::string::npos);
    }
    // A value that no longer deciphers (another device key) is kept the same way, byte for byte.
    Engine::ProtectedStorage::Close();
    {
        // Writes past ProtectedStorage, so the value lands in its file unsealed and cannot be
        // deciphered later. The inner block ends this store before Load opens the same file.
        Engine::PreferencesStore raw(world.persistentPath() + "/" + Engine::ProtectedStorage::kFileName);
        raw.SetString("IAP_RECEIPTS/5", "sealed by another key");
    }
    auto receipts = IAPReceipt::Load(5);
    EXPECT_TRUE(receipts->IAPReceiptInfos().empty());
    Engine::ProtectedStorage::Close();
    // Read raw again, because the copy is still undecipherable text and must match byte for byte.
    Engine::PreferencesStore raw(world.persistentPath() + "/" + Engine::ProtectedStorage::kFileName);
    EXPECT_EQ(raw.GetString("IAP_RECEIPTS/5.unreadable-1"), "sealed by another key");
}

TEST_F(PurchaseRecordsTest, OrdersTheDeviceKeptInThePreferenceGoToTheFirstAccountThatLogsIn) {
    // This key has no uid, so the orders belong to the device until an account takes them. The
    // unknown fields "extra" and "other" and the null id must not make the set unreadable.
    Engine::Preferences::SetString(
        OrderQuery::ORDER_QUERY_RECORDS,
        R"({"OrderQueryInfos":[{"id":null,"tran_id":"T5","trade_id":"W5","ext_info":"e","state":1,"extra":true}],"other":1})");
    auto orders = OrderQuery::Create(3);
    ASSERT_EQ(orders->OrderQueryInfos().size(), 1u);
    EXPECT_EQ(orders->OrderQueryInfos()[0]->trade_id, "W5");
    EXPECT_TRUE(orders->OrderQueryInfos()[0]->callback);
    // The orders are moved, not copied: with the preference gone, account 4 finds nothing to take
    // and T5 cannot be held twice.
    EXPECT_FALSE(Engine::Preferences::HasKey(OrderQuery::ORDER_QUERY_RECORDS));
    EXPECT_NE(Stored("ORDER_QUERY_RECORDS", 3).find("T5"), std::string::npos);
    EXPECT_TRUE(OrderQuery::Create(4)->OrderQueryInfos().empty());

    // A preference that cannot be read stays where it is.
    Engine::Preferences::SetString(OrderQuery::ORDER_QUERY_RECORDS, "garbage");
    EXPECT_TRUE(OrderQuery::Create(6)->OrderQueryInfos().empty());
    EXPECT_EQ(Engine::Preferences::GetString(OrderQuery::ORDER_QUERY_RECORDS), "garbage");
}

TEST_F(PurchaseRecordsTest, AStoreTransactionJoinsOnlyItsOwnRecordOrAnOrderWaitingForPayment) {
    auto receipts = IAPReceipt::Load(9);
    auto order = std::make_shared<IAPReceiptInfo>();
    order->id = "gem60";
    order->tran_id = "T1";
    receipts->Add(order);
    auto other = std::make_shared<IAPReceiptInfo>();
    other->id = "gem300";
    other->tran_id = "T2";
    other->transaction_id = "S2";
    other->payload = "p2";
    receipts->Add(other);

    // The gem60 record has no store transaction yet, so S1 may join it. The gem300 record already
    // holds S2, so it answers to S2 but not to S3, although the product is the same.
    EXPECT_EQ(receipts->Match("gem60", "S1"), order) << "an order waiting for its payment";
    EXPECT_EQ(receipts->Match("gem300", "S2"), other);
    EXPECT_EQ(receipts->Match("gem300", "S3"), nullptr) << "never over another transaction";
    EXPECT_EQ(receipts->Match("pack", "S1"), nullptr);

    // Its tran_id stays empty. Update finds the record by product, fills in the transaction and
    // the payload and keeps T1, after which the record counts as complete.
    IAPReceiptInfo paid;
    paid.id = "gem60";
    paid.transaction_id = "S1";
    paid.payload = R"({"receipt_data":"r"})";
    ASSERT_TRUE(receipts->Update(paid));
    EXPECT_TRUE(order->Complete());
    EXPECT_EQ(order->tran_id, "T1") << "an empty text takes nothing";

    // Stored at once; read back after a restart, without callbacks.
    auto again = IAPReceipt::Load(9);
    ASSERT_EQ(again->IAPReceiptInfos().size(), 2u);
    EXPECT_EQ(again->Get("gem60")->payload, R"({"receipt_data":"r"})");
    EXPECT_EQ(again->GetByTranId("T2")->transaction_id, "S2");
    EXPECT_EQ(again->GetByTranId(""), nullptr);
    EXPECT_TRUE(IAPReceipt::Load(10)->IAPReceiptInfos().empty());

    // One record per product: a new order replaces the old one.
    auto newer = std::make_shared<IAPReceiptInfo>();
    newer->id = "gem60";
    newer->tran_id = "T3";
    receipts->Add(newer);
    EXPECT_EQ(receipts->Get("gem60"), newer);
    // Still two, gem60 and gem300: T3 took the place of T1, in memory and in the stored text.
    EXPECT_EQ(receipts->IAPReceiptInfos().size(), 2u);
    EXPECT_EQ(Stored("IAP_RECEIPTS", 9).find("T1"), std::string::npos);

    // Without an account nothing is written.
    auto memory = IAPReceipt::Create();
    memory->Add(newer);
    EXPECT_FALSE(memory->uid().has_value());
}

}  // namespace
}  // namespace Norvane
