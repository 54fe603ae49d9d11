/*
 * Checks the tables behind the recharge screens in two ways. The first tests write a few rows
 * themselves and pin down order, repeated ids, unreadable pairs and missing rows. The last one
 * points the content path at the bundled content and follows the references from pack to product
 * to reward to item, and from offer to pack, so a broken id in the data fails here. The models are
 * reached through their singletons, so the tables or the path must be in place before a test reads
 * them.
 */
#include "shop/CardDescModel.h"
#include "shop/FirstRechargePanel.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeRewards.h"
#include "shop/TimeLimitPackModel.h"
#include "shop/TimeLimitPackPushModel.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Norvane {
namespace {

class RechargeTablesTest : public TablesTest {};

// The list keeps all three rows, the repeat included, while a lookup of 1002 answers with the
// first one: type 1, not the later type 0.
TEST_F(RechargeTablesTest, CardLinesKeepFileOrderAndTheFirstOfARepeatedIdWins) {
    WriteTable("CardDescTable", R"({"id":1002,"type":1,"desc":"每日{0}"},{"id":1001,"type":2,"desc":"立得{0}"},
                                   {"id":1002,"type":0,"desc":"重复"})");
    const CardDescModel& model = CardDescModel::Instance();
    ASSERT_EQ(model.GetCardDescs().size(), 3u);
    EXPECT_EQ(model.GetCardDescs()[0].desc, "每日{0}");
    EXPECT_EQ(model.GetCardDescById(1002)->type, 1);
    EXPECT_EQ(model.GetCardDescById(7), nullptr);
}

TEST_F(RechargeTablesTest, AnEmptyCardTableGivesNoLines) {
    WriteTable("CardDescTable", "");
    EXPECT_TRUE(CardDescModel::Instance().GetCardDescs().empty());
}

// Row 1 splits into three pairs; "x&1" has no numeric id and is dropped, which leaves 1001 and
// 2002 in text order.
TEST_F(RechargeTablesTest, APacksRewardPairsSkipWhatIsNotTwoNumbers) {
    WriteTable("RewardTable", R"({"id":1,"itemList":"1001&5;x&1;2002&1"},{"id":2,"itemList":"1&300;2&5"})");
    const IdDict pairs = RechargeRewards::Pairs(1);
    EXPECT_EQ(pairs, (IdDict{{1001, 5}, {2002, 1}}));
    EXPECT_EQ(RechargeRewards::DiamondsOf(2), 300);
    // Row 1 exists but has no item 1, so the count is 0, the same answer as for a missing row.
    EXPECT_EQ(RechargeRewards::DiamondsOf(1), 0);
    EXPECT_TRUE(RechargeRewards::Pairs(9).empty());
}

// Needs no table fixture, since ReadRewardInfo works on the text alone. Both ids must be present
// as whole numbers: 1.5 and null are refused, while key order and extra keys do not matter.
TEST(FirstRechargeSettingsTest, ReadsBothRewardIdsOrNothing) {
    struct Case {
        const char* text;
        bool read;
    } cases[] = {
        {R"({"gift_reward_id":25001,"msgSkin_reward_id":25002})", true},
        {R"({"msgSkin_reward_id":2,"gift_reward_id":1,"other":true})", true},
        {"{}", false},
        {"", false},
        {"25001;25002", false},
        {R"({"gift_reward_id":1.5,"msgSkin_reward_id":2})", false},
        {R"({"gift_reward_id":1,"msgSkin_reward_id":null})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FirstRechargePanel::ReadRewardInfo(c.text).has_value(), c.read);
    }
    // The keys come in the opposite order to the checks and the values differ, so ids read by
    // position would be swapped and fail.
    const auto info = FirstRechargePanel::ReadRewardInfo(R"({"msgSkin_reward_id":2,"gift_reward_id":1})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gift_reward_id, 1);
    EXPECT_EQ(info->msgSkin_reward_id, 2);
}

// The sample content shipped for the main program.
class RechargeBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Set after the base set-up so that this path is the one in force when a test body first
        // reads a model.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

TEST_F(RechargeBundledContentTest, CardLinesPacksAndOffersLoadAndNameWhatTheyShow) {
    EXPECT_EQ(CardDescModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_NE(CardDescModel::Instance().GetCardDescById(CardDescModel::kImmediateLine), nullptr);
    EXPECT_NE(CardDescModel::Instance().GetCardDescById(CardDescModel::kDailyLine), nullptr);
    EXPECT_EQ(TimeLimitPackModel::Instance().Status(), LoadStatus::Loaded);
    ASSERT_FALSE(TimeLimitPackModel::Instance().Rows().empty());
    for (const TimeLimitPack& pack : TimeLimitPackModel::Instance().Rows()) {
        SCOPED_TRACE(pack.id);
        const Recharge* row = RechargeModel::Instance().GetRechargeById(pack.rechargeId);
        // Fatal because the row is dereferenced below; it ends the whole test, not just this pack.
        ASSERT_NE(row, nullptr);
        for (const auto& [item, count] : RechargeRewards::Pairs(row->showReward)) {
            EXPECT_NE(ItemModel::Instance().GetItemById(item), nullptr) << item;
            EXPECT_GT(count, 0);
        }
    }
    EXPECT_EQ(TimeLimitPackPushModel::Instance().Status(), LoadStatus::Loaded);
    // An offer names its packs as a list split at semicolons, so "7101;7102" would give two
    // lookups.
    for (const TimeLimitPackPush& offer : TimeLimitPackPushModel::Instance().Rows())
        for (int pack : StringHelper::String2IdList(offer.packId, ';'))
            EXPECT_NE(TimeLimitPackModel::Instance().GetTimeLimitPackById(pack), nullptr) << offer.id << " " << pack;
    // The monthly card the card button buys.
    const Recharge* card = RechargeModel::Instance().GetRechargeById(1001);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, 1);

    // The first-purchase gift's settings on event row 5001 (the event table belongs to the events).
    std::ifstream file(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/ActivityTable.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object and fails the next assertion instead of throwing.
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::optional<FirstRechargePanel::RewardInfo> info;
    for (const auto& row : table["TableData"])
        if (row.value("id", 0) == FirstRechargePanel::kEvent) info = FirstRechargePanel::ReadRewardInfo(row.value("effectValue", ""));
    ASSERT_TRUE(info);
    EXPECT_NE(RewardModel::Instance().GetRewardById(info->gift_reward_id), nullptr);
    EXPECT_NE(RewardModel::Instance().GetRewardById(info->msgSkin_reward_id), nullptr);
    // Comes last so that it also covers what the loads and lookups above may have logged.
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
