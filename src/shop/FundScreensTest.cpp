// The fund screens on the wire, with their shipped templates: which level the fund screen
// chooses and how its rows look, what a push changes while it is open, the purchase pop-up's
// row decided at the tap and its wait for the pipeline, and the entry screen's tints,
// countdown and event badge.
#include "core/boot/GamePlayManager.h"
#include "core/services/CommonProxy.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscreen/EventRecordsStand.h"
#include "navigation/EventBadges.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/NavigationFeature.h"
#include "navigation/OpenFund.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityExtData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetFundRpReward.h"
#include "protocol/SprotoType/PGetTimeLimitPackData.h"
#include "protocol/SprotoType/PUpdateFundData.h"
#include "shop/CharacterFunds.h"
#include "shop/FundBannerPanel.h"
#include "shop/FundDetailPanel.h"
#include "shop/FundInfoPanel.h"
#include "shop/FundRewardListItem.h"
#include "shop/GetFundVIPPanel.h"
#include "shop/ShopTestSupport.h"
#include "shop/fundItemInfo.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

using shoptest::Answer;
using shoptest::Fund;
using shoptest::Funds;
using shoptest::Items;
using shoptest::ShopTest;
using namespace SprotoType;

// Server seconds of the tests' "now".
constexpr std::int64_t kNow = 1800000000;

// Fixture for the fund screens. BeforeServices writes the tables and copies the templates, SetUp
// puts in the stands for badges and event records, and a test then calls LoginWith before it opens
// a fund screen. Push changes the funds afterwards the way the server would.
class FundScreensTest : public ShopTest {
protected:
    void BeforeServices() override {
        NavigationFeature::Install();
        // Characters 1 and 2: levels at 0, 100 and 300; character 3 at 50, 100, 300 and 600;
        // character 4 has no levels. Row 203 pays nothing (its reward has no item).
        WriteTable("RPFundTable", R"({"id":101,"chr":1,"lv":1,"rp":0,"reward_id":1},{"id":102,"chr":1,"lv":2,"rp":100,"reward_id":2},
                                     {"id":103,"chr":1,"lv":3,"rp":300,"reward_id":3},
                                     {"id":201,"chr":2,"lv":1,"rp":0,"reward_id":1},{"id":202,"chr":2,"lv":2,"rp":100,"reward_id":2},
                                     {"id":203,"chr":2,"lv":3,"rp":300,"reward_id":99},
                                     {"id":301,"chr":3,"lv":1,"rp":50,"reward_id":1},{"id":302,"chr":3,"lv":2,"rp":100,"reward_id":2},
                                     {"id":303,"chr":3,"lv":3,"rp":300,"reward_id":3},{"id":304,"chr":3,"lv":4,"rp":600,"reward_id":3})");
        // Reward 2 lists two items, but a row shows only the first, so its count reads 60. Reward
        // 1 has a count of 1, which hides the count frame, and reward 99 parses to no item at all.
        WriteTable("RewardTable", R"({"id":1,"itemList":"1&1"},{"id":2,"itemList":"1&60;2&5"},{"id":3,"itemList":"7&3"},
                                     {"id":99,"itemList":""})");
        WriteTable("ItemTable", R"({"id":1,"name":"钻石","desc":"闪亮的钻石","icon":1,"visible":true},
                                   {"id":7,"name":"礼物","desc":"一份礼物","icon":7,"visible":true})");
        // The tip ids are a base plus the character: 1600 + 2 = 1602 for character 2 before
        // buying, 1604 + 1 = 1605 for character 1 after. 1610 is both the next-level text and the
        // base of the help texts, so character 2's help is 1612.
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":274,"content":"已取消"},{"id":275,"content":"支付失败"},
                                  {"id":1601,"content":"买后{0}可领"},{"id":1602,"content":"买后{0}可领2"},{"id":1603,"content":"买后{0}可领3"},
                                  {"id":1605,"content":"已买{0}可领"},{"id":1606,"content":"已买{0}可领2"},
                                  {"id":1610,"content":"当前{0}，下一级{1}"},{"id":1611,"content":"帮助一"},{"id":1612,"content":"帮助二"},
                                  {"id":1615,"content":"剩{0}天{1}时{2}分"},{"id":1616,"content":"倒计时{0}天{1}时{2}分"},
                                  {"id":1617,"content":"全部达成"},{"id":1618,"content":"基金说明"})");
        // Two rows for the same fund: 4102 at the normal price and 4106 at the discount price. The
        // pop-up test tells them apart by the id in the order.
        WriteTable("RechargeTable", R"({"id":4102,"iapId":7,"type":0,"name":"基金二","price":68,"extraData":-1},
                                       {"id":4106,"iapId":11,"type":0,"name":"基金二优惠","price":30,"extraData":-1})");
        WriteTable("IAPTable", R"({"id":7,"pay_addr":"fund2"},{"id":11,"pay_addr":"fund2sale"})");
        std::string badges;
        // Ids and tabs run together: 240001 sits on tab0 and 240004 on tab3. The comma goes before
        // each entry but the first, which keeps the joined text valid JSON.
        for (int i = 0; i < 4; ++i)
            badges += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(240001 + i) +
                      R"(,"window":"FundInfoPanel","path":"chrTableGroup/tab)" + std::to_string(i) +
                      R"(","prefab":"RedPoint","proxy":"GameActivityProxy","child":"-1","important":false})";
        WriteTable("RedPointTable", badges);
        // The real templates are used, so a child renamed in one of them shows up here as a
        // missing part.
        for (const char* path :
             {"Blueprints/UI/FundInfoPanel.json", "Blueprints/UI/FundBannerPanel.json", "Blueprints/UI/GetFundVIPPanel.json",
              "Blueprints/UI/FundDetailPanel.json", "Blueprints/Effects/Effect_Fund_BuyButton.json",
              "Blueprints/Effects/Effect_Fund_BuyButtonChange.json", "Blueprints/Effects/Effect_Fund_Item02.json",
              "Blueprints/Effects/Effect_Fund_Item03.json", "Blueprints/Effects/Effect_Fund_PayButton.json",
              "AnimatorController/Fund/FundBanner.json"})
            CopyContent(path);
    }
    void SetUp() override {
        ShopTest::SetUp();
        // The fund badges as the event layer answers them: bought with a claimable level.
        struct Badges final : EventBadges {
            // Turns the badge id back into its character, for example 240003 - 240001 + 1 = 3. The
            // range check comes first, so an id outside the four badges is answered false without
            // asking the funds.
            bool Lit(GameActivityProxy& proxy, const BadgeQuestion& q) override {
                const int chr = q.id - FundInfoPanel::kFirstFundBadge + 1;
                const CharacterFunds& funds = CharacterFunds::Of(proxy);
                return chr >= 1 && chr <= 4 && funds.IsFundVIP(chr) && funds.CanGetReward(chr);
            }
        };
        Ports::Stand<EventBadges>(std::make_shared<Badges>());
        // Pins the server clock to kNow, which lets the tests write discount ends as kNow plus an
        // offset and expect exact countdown texts.
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
        // The lambda reads fundEvent when it is called, not when it is set, so SetDiscountEnd
        // works at any later point. Until then the fund event has no record.
        EventRecordsStand::Put()->record = [this](int id) -> std::shared_ptr<const ActivityData> {
            return id == CharacterFunds::kFundEvent ? fundEvent : nullptr;
        };
        // Each claim is answered with two stacks of item 1, counts 1 and 60. The claim states are
        // not part of this answer; a test has to push them.
        server.SetHandler(PGetFundRpReward::Tag, Answer<PGetFundRpReward>(0, [](PGetFundRpReward::response& r, auto) {
                              r.set_items(Items({shoptest::Item(1, 1), shoptest::Item(1, 60)}));
                          }));
    }
    // Keeps the relative path under the test world's content folder and overwrites a file that is
    // already there.
    void CopyContent(const std::string& path) {
        const auto to = std::filesystem::path(world.contentPath()) / path;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / path, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The player with these points per character logs in; the fund fetch is answered.
    void LoginWith(std::vector<int> points, sproto::RecordList<FundData> funds) {
        // The handler has to stand before Login, because the fund fetch counted at the end of this
        // helper is sent without any further call from here.
        server.SetHandler(PGetFundData::Tag, Answer<PGetFundData>(0, [funds](PGetFundData::response& r, auto) { r.set_data(funds); }));
        Login();
        auto characters = std::make_shared<std::vector<std::shared_ptr<CharacterData>>>();
        // The position gives the character id: {150, 10} makes character 1 with 150 points and
        // character 2 with 10. Characters beyond the list do not exist for the player.
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto c = std::make_shared<CharacterData>();
            c->set_id(static_cast<int>(i) + 1);
            c->set_rp(points[i]);
            characters->push_back(c);
        }
        player->playerInfo->set_characters(characters);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Sent<PGetFundData>(1));
    }
    // Returns only after a round trip, so a test can check the screen straight after the call. A
    // push may name just some characters; the tests rely on the others keeping their state.
    void Push(std::vector<std::shared_ptr<FundData>> funds) {
        auto push = std::make_shared<PUpdateFundData::request>();
        push->set_data(Funds(std::move(funds)));
        server.Push(PUpdateFundData::Tag, push);
        RoundTrip();
    }
    // A request answered after whatever the server sent before it.
    void RoundTrip() {
        bool answered = false;
        // The request itself does not matter. Its answer comes after everything the server sent
        // earlier, so once it arrives the push has been received too.
        NetSender::Send<Protocol::PGetTimeLimitPackData>(std::make_shared<PGetTimeLimitPackData::request>(),
                                                         [&answered](const RecordPtr&) { answered = true; }, true);
        ASSERT_TRUE(PumpUntil([&] { return answered; }));
        // Two frames with no time passing let the screens redraw without moving animations or
        // countdowns on.
        world.StepFrames(2, 0.0);
    }
    // Replaces the whole event record. Without an end the event runs but carries no extra data, so
    // it has no discount end.
    void SetDiscountEnd(std::optional<std::int64_t> end) {
        fundEvent = std::make_shared<ActivityData>();
        fundEvent->set_id(CharacterFunds::kFundEvent);
        fundEvent->set_state(1);
        if (end) {
            auto extra = std::make_shared<ActivityExtData>();
            // The field is 32 bits wide; kNow plus the few days used here stays below 2147483647.
            extra->set_discount_end_time(static_cast<int32_t>(*end));
            fundEvent->set_ext_data(extra);
        }
    }
    // Payments go through the store.
    void SetChannel() {
        // An existing manager is reused, and one is created only when there is none.
        GamePlayManager* gpm = GamePlayManager::Instance();
        if (!gpm) gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->channelType = ChannelType::GooglePlay;
        gpm->payChannelType = PayChannelType::GooglePlayPay;
    }
    // Opens the screen at Level1 with its data, as the game does. The result is null when the
    // panel did not open, so callers check it before use.
    FundInfoPanel* OpenFund(int chr) {
        auto data = std::make_shared<FundInfoPanelData>();
        data->chrId = chr;
        UIMgr::OpenPanel<FundInfoPanel>(UILevel::Level1, data);
        world.StepFrames(2, 0.0);
        return UIMgr::GetPanel<FundInfoPanel>();
    }
    // Gives null for an index the list is not showing. The list recycles its items, so fetch the
    // row again after a redraw instead of keeping an old pointer.
    static FundRewardListItem* Row(FundInfoPanel* screen, int index) {
        Engine::LoopListViewItem* item = screen->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<FundRewardListItem>() : nullptr;
    }
    // Measures the background, the part RefreshData resizes: 175 for the chosen row and 157 for
    // the rest.
    static float RowHeight(FundRewardListItem* row) {
        return dynamic_cast<Engine::RectTransform*>(row->itembg()->transform())->sizeDelta().y;
    }
    // Looks at the object's own flag only; a hidden parent does not make it false. A null part
    // counts as not shown.
    static bool Shown(Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // Searches direct children only, inactive ones included, and returns the first with that name.
    static Engine::GameObject* Child(Engine::Component* parent, const std::string& name) {
        Engine::Transform* t = parent->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
        return nullptr;
    }
    // False both for an effect that was never created and for one that is switched off.
    static bool EffectOn(Engine::Component* parent, const std::string& name) {
        Engine::GameObject* fx = Child(parent, name);
        return fx && fx->activeSelf();
    }
    // Compares the state playing on the animator's layer 0; false when the banner has no animator.
    static bool BannerState(FundInfoPanel* screen, const char* state) {
        auto* animator = screen->chrBanner()->gameObject()->GetComponent<Engine::Animator>();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // A missing list and an empty one both come back empty, so an empty result proves a clearing
    // only if MarkFundEvent ran before.
    std::vector<int> FundEventBadge() {
        auto* common = ProxyManager::GetProxy<CommonProxy>();
        std::vector<int> out;
        if (common && common->redPoints.modules[21])
            for (int id : *common->redPoints.modules[21]) out.push_back(id);
        return out;
    }
    // Writes badge 2001 straight into module 21, replacing what was there, with no message from
    // the server.
    void MarkFundEvent() {
        ProxyManager::GetProxy<CommonProxy>()->redPoints.modules[21] = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2001});
    }

    std::shared_ptr<ActivityData> fundEvent;
};

// Opens the screen once per case and checks the row it picks by itself, then does the same for a
// character that has no rows.
TEST_F(FundScreensTest, TheChosenLevelFollowsTheFundsStateAndTheCharactersPoints) {
    // Character 1's fund is bought with two claimable levels; character 2's is not bought;
    // character 3 has points but no fund record, which counts as not bought.
    LoginWith({150, 10, 350, 0}, Funds({Fund(1, 1, {{101, 1}, {102, 1}, {103, 0}}), Fund(2, 0, {{201, 1}})}));
    struct Case {
        const char* name;
        int chr;
        int points;
        int chosen;
        const char* level;
        const char* nextText;
    };
    // In the first case 150 points reach the level at 100 but not the one at 300, giving level 2
    // and next 300; of the claimable rows 0 and 1 the later is chosen. In the third, 350 lies
    // between 300 and 600, so level 3 at index 2. In the last, 1000 passes every level and the
    // text changes to doc 1617.
    const Case cases[] = {
        {"bought, two claimable: the later", 1, 150, 1, "2", "当前<color=#ff0d0d>150</color>，下一级300"},
        {"not bought at level 0: the first", 2, 10, 0, "1", "当前<color=#ff0d0d>10</color>，下一级100"},
        {"not bought at level 3: the third", 3, 350, 2, "3", "当前<color=#ff0d0d>350</color>，下一级600"},
        {"every level reached: the last", 2, 1000, 2, "3", "全部达成"},
    };
    // The points are changed on the logged-in character before each opening, since the screen
    // reads them when it is shown. Character 2 is used twice, with 10 and with 1000 points.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (*player->playerInfo->characters())[static_cast<std::size_t>(c.chr - 1)]->set_rp(c.points);
        FundInfoPanel* screen = OpenFund(c.chr);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->curIdx(), c.chosen);
        EXPECT_EQ(screen->fundLevel()->text(), c.level);
        EXPECT_EQ(screen->nextRewardTips()->text(), c.nextText);
        EXPECT_EQ(screen->chrTableGroup()->activeTable(), c.chr - 1);
        // Three rows are enough here: character 3 has a fourth, but no case chooses it.
        for (int i = 0; i < 3; ++i) {
            FundRewardListItem* row = Row(screen, i);
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(RowHeight(row), i == c.chosen ? 175 : 157) << i;
        }
        // Closing makes the next case a new opening, which picks its row afresh instead of keeping
        // the last choice.
        UIMgr::ClosePanel<FundInfoPanel>();
        world.StepFrames(2, 0.0);
    }

    // A character without levels chooses nothing and shows an empty card (opened as the jump
    // hub's fund jump opens it).
    ASSERT_TRUE(Ports::Call(Norvane::OpenFund{4}));
    world.StepFrames(2, 0.0);
    FundInfoPanel* screen = UIMgr::GetPanel<FundInfoPanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curChrId(), 4);
    // -1 and not 0, because there is no row that an index could name.
    EXPECT_EQ(screen->curIdx(), -1);
    EXPECT_TRUE(screen->fundInfoDatas().empty());
    EXPECT_EQ(screen->fundItem()->itemname()->text(), "");
    EXPECT_EQ(screen->fundItem()->itemicon()->sprite(), "");
    EXPECT_EQ(screen->enterRewardTips()->text(), "");
    EXPECT_EQ(screen->chrBanner()->texture(), "") << "no art outside characters 1 to 4 is asked for";
}

// Follows one screen through a claim, a tab change, a tap on a row and the help text.
TEST_F(FundScreensTest, RowsShowTheirStageCountAndMarksAndAClaimKeepsTheChoice) {
    // Row 202 is marked claimed in a fund that is not bought, to show that the received mark needs
    // both.
    LoginWith({150, 350}, Funds({Fund(1, 1, {{101, 1}, {102, 1}, {103, 0}}), Fund(2, 0, {{201, 1}, {202, 2}, {203, 0}})}));
    FundInfoPanel* screen = OpenFund(1);
    ASSERT_NE(screen, nullptr);
    // The checks below depend on this choice: 150 points make row 1 the current level and the last
    // claimable one.
    ASSERT_EQ(screen->curIdx(), 1);
    FundRewardListItem* first = Row(screen, 0);
    FundRewardListItem* second = Row(screen, 1);
    FundRewardListItem* third = Row(screen, 2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->itemrewardlevel()->text(), "1级");
    EXPECT_FALSE(Shown(first->itemnum()->transform()->parent())) << "a count of 1 hides its frame";
    EXPECT_TRUE(Shown(second->itemnum()->transform()->parent()));
    EXPECT_EQ(second->itemnum()->text(), "60");
    EXPECT_EQ(first->itembg()->sprite(), "Fund_img_arrived_advancedreward");
    EXPECT_EQ(second->itembg()->sprite(), "Fund_img_current_advancedreward");
    EXPECT_EQ(third->itembg()->sprite(), "Fund_img_notover_advancedreward");
    // Rows 0 and 1 are both claimable but glow differently: the passed level with one effect, the
    // current level with the other.
    EXPECT_TRUE(EffectOn(first->itemicon(), FundRewardListItem::kPassedGlow));
    EXPECT_TRUE(EffectOn(second->itemicon(), FundRewardListItem::kCurrentGlow));
    EXPECT_FALSE(EffectOn(second->itemicon(), FundRewardListItem::kPassedGlow));
    EXPECT_EQ(Child(second->itemicon(), FundRewardListItem::kCurrentGlow)->transform()->localScale().x, 1.6f);
    EXPECT_TRUE(Shown(third->itemlock())) << "not reached";
    EXPECT_FALSE(Shown(second->itemlock()));
    EXPECT_FALSE(screen->fundItem()->itemlock()->activeSelf()) << "the chosen level can be claimed";
    EXPECT_EQ(screen->fundItem()->itemname()->text(), "钻石");
    // Doc 1605 filled with the points of the chosen level, 100, not with the character's own 150.
    EXPECT_EQ(screen->enterRewardTips()->text(), "已买100可领");
    ASSERT_TRUE(Shown(screen->getRewardBtn()));
    EXPECT_FALSE(Shown(screen->getVIPBtn()));
    EXPECT_TRUE(Shown(screen->chrVIP()));

    // The claim: the items in the reward box; the push redraws with the same row chosen.
    PauseQueue();
    screen->getRewardBtn()->Press();
    ASSERT_TRUE(Sent<PGetFundRpReward>(1));
    EXPECT_EQ(SentOf<PGetFundRpReward>().back()->chr_id(), 1);
    world.StepFrames(2, 0.0);
    // Both stacks arrive in a single box; the numbers are their counts.
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{1, 60}}));
    EXPECT_TRUE(Shown(screen->getRewardBtn())) << "the states come by the push";
    Push({Fund(1, 1, {{101, 2}, {102, 2}, {103, 0}})});
    // A fresh pick would take the next level, index 2, since nothing is claimable any more. Index
    // 1 shows that the redraw kept the earlier choice.
    EXPECT_EQ(screen->curIdx(), 1);
    EXPECT_TRUE(Shown(Row(screen, 1)->itemhavegot()));
    EXPECT_FALSE(EffectOn(Row(screen, 1)->itemicon(), FundRewardListItem::kCurrentGlow));
    EXPECT_FALSE(Shown(screen->getRewardBtn()));

    // Character 2, not bought: every level locked; a level without an item shows no picture.
    screen->chrTableGroup()->OnTableClick(1);
    ASSERT_EQ(screen->curChrId(), 2);
    // 350 points reach the level at 300, so the last of the three rows is chosen.
    EXPECT_EQ(screen->curIdx(), 2) << "level 3 of a fund not bought";
    // The states here are 1, 2 and 0, yet all rows are locked, because the fund is not bought.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Row(screen, i)->itemlock())) << i;
    EXPECT_FALSE(Shown(Row(screen, 1)->itemhavegot())) << "claimed counts only for a bought fund";
    EXPECT_EQ(Row(screen, 2)->itemicon()->sprite(), "");
    EXPECT_FALSE(Shown(Row(screen, 2)->itemnum()->transform()->parent()));
    EXPECT_EQ(screen->fundItem()->itemname()->text(), "");
    EXPECT_TRUE(screen->fundItem()->itemlock()->activeSelf());
    // Doc 1602 with the 300 points of row 203; a level that pays nothing still has its tip.
    EXPECT_EQ(screen->enterRewardTips()->text(), "买后300可领2");

    // A tap on a row chooses it.
    Row(screen, 0)->onItemClick(0, Row(screen, 0)->ClickData);
    // The tap goes through the row's own callback, with the row itself as click data.
    EXPECT_EQ(screen->curIdx(), 0);
    EXPECT_EQ(RowHeight(Row(screen, 0)), 175);
    EXPECT_EQ(RowHeight(Row(screen, 2)), 157);
    EXPECT_EQ(screen->fundItem()->itemname()->text(), "钻石");

    // Help: the character's fund text.
    screen->helpBtn()->Press();
    world.StepFrames(2, 0.0);
    FundDetailPanel* help = UIMgr::GetPanel<FundDetailPanel>();
    ASSERT_NE(help, nullptr);
    // 1610 + 2 = 1612, so the help follows the shown tab and not the character the screen was
    // opened with.
    EXPECT_EQ(help->detailInfoDesc()->text(), "帮助二");
    help->backBtn()->Press();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<FundDetailPanel>(), nullptr);
}

// The change effect hangs on the remembered bought state: it plays for a step from 0 to 1 and not
// for one from -1, the value of a character not seen yet.
TEST_F(FundScreensTest, AFundBoughtWhileShownPlaysItsChangeOnceAndATabOrReopeningShowsPlainStates) {
    // Both funds start as not bought, so each can be bought by a push while its tab is open.
    LoginWith({150, 150}, Funds({Fund(1, 0, {{101, 1}}), Fund(2, 0, {{201, 1}, {202, 1}})}));
    SetDiscountEnd(kNow + 3600);
    FundInfoPanel* screen = OpenFund(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->getVIPBtn()));
    EXPECT_FALSE(Shown(screen->chrVIP()));
    EXPECT_TRUE(screen->vipActivityIcon()->enabled()) << "the discount runs";
    EXPECT_TRUE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButton"));
    EXPECT_FALSE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange"));
    EXPECT_TRUE(BannerState(screen, "Effect_Fund_BuyButtonChangeNOVIP"));
    EXPECT_FALSE(Shown(screen->getRewardBtn())) << "claimable levels of a fund not bought are not offered";

    // The screen has already drawn this character as not bought, so the push is the step from 0 to
    // 1.
    Push({Fund(2, 1, {{201, 1}, {202, 1}})});
    EXPECT_TRUE(screen->isVIP());
    EXPECT_FALSE(Shown(screen->getVIPBtn()));
    EXPECT_TRUE(Shown(screen->chrVIP()));
    EXPECT_EQ(screen->chrVIP()->sprite(), "Fund_img_brainstormingSticker");
    // The discount has an hour left; the icon goes because the fund is bought.
    EXPECT_FALSE(screen->vipActivityIcon()->enabled());
    EXPECT_TRUE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange"));
    EXPECT_TRUE(BannerState(screen, "chrBanner_eff"));
    EXPECT_TRUE(Shown(screen->getRewardBtn()));

    // The next redraw of the same character: the change is over.
    Push({Fund(2, 1, {{201, 1}, {202, 1}})});
    // The same push again finds the remembered state already at 1, so there is no step and the
    // plain bought state is shown.
    EXPECT_FALSE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange"));
    EXPECT_TRUE(BannerState(screen, "Effect_Fund_BuyButtonChangeVIP"));

    // A tab change starts from "not seen".
    screen->chrTableGroup()->OnTableClick(0);
    Push({Fund(1, 1, {{101, 1}})});
    EXPECT_TRUE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange")) << "bought while shown";
    screen->chrTableGroup()->OnTableClick(1);
    // Character 2 is still bought although the last push named only character 1. The tab change
    // reset the memory to -1, and this first draw stored 1 without playing anything.
    EXPECT_EQ(screen->lastVIPState(), 1);
    EXPECT_FALSE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange"));
    EXPECT_TRUE(BannerState(screen, "Effect_Fund_BuyButtonChangeVIP"));

    // Reopened: plain.
    UIMgr::ClosePanel<FundInfoPanel>();
    world.StepFrames(2, 0.0);
    screen = OpenFund(1);
    ASSERT_NE(screen, nullptr);
    // Character 1 was bought on the earlier screen, but a new opening has not seen that happen.
    EXPECT_FALSE(EffectOn(screen->getVIPBtn(), "Effect_Fund_BuyButtonChange"));
    EXPECT_TRUE(BannerState(screen, "Effect_Fund_BuyButtonChangeVIP"));
}

// Buys twice through one screen: once while the discount runs, then once after it ended with the
// pop-up still open.
TEST_F(FundScreensTest, ThePopUpBuysTheRowOfTheMomentOfTheTapAndClosesOnlyWithTheItems) {
    SetChannel();
    LoginWith({0, 0}, Funds({Fund(2, 0, {})}));
    AnswerOrders();
    SetDiscountEnd(kNow + 90061);  // 1 day, 1 hour, 1 minute and 1 second
    FundInfoPanel* screen = OpenFund(2);
    ASSERT_NE(screen, nullptr);
    screen->getVIPBtn()->Press();
    world.StepFrames(2, 0.0);
    GetFundVIPPanel* popup = UIMgr::GetPanel<GetFundVIPPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chrId(), 2);
    EXPECT_EQ(popup->titleIcon1()->sprite(), "Fund_txt_Brainstorming_01");
    EXPECT_EQ(popup->enterTipIcon()->sprite(), "Fund_txt_Brainstorming_02");
    EXPECT_EQ(popup->enterTipsDesc()->text(), "帮助二");
    EXPECT_TRUE(popup->discount()->activeSelf());
    EXPECT_FALSE(popup->normal()->activeSelf());
    // The odd second is dropped, and the numbers are not padded, unlike on the entry screen.
    EXPECT_EQ(popup->discounttime()->text(), "剩1天1时1分");
    EXPECT_NE(Child(popup->getFundVIPBtn(), GetFundVIPPanel::kPayEffect), nullptr);

    // The pages slide over 0.3 s, both at once; the page parked beside the screen is hidden, so
    // a tap meets none of its buttons.
    EXPECT_FALSE(popup->panel2()->gameObject()->activeSelf());
    popup->ToRight();
    EXPECT_TRUE(popup->panel2()->gameObject()->activeSelf()) << "shown as it slides in";
    // 20 steps of 0.05 make 1 second, well past the 0.3 the slide takes.
    world.StepFrames(20, 0.05);
    EXPECT_EQ(popup->panel1()->anchoredPosition().x, -750);
    EXPECT_EQ(popup->panel2()->anchoredPosition().x, 0);
    EXPECT_FALSE(popup->panel1()->gameObject()->activeSelf());
    EXPECT_TRUE(popup->panel2()->gameObject()->activeSelf());

    // During the discount the discounted row; the pop-up waits for the pipeline's items.
    PauseQueue();
    popup->getFundVIPBtn()->Press();
    ASSERT_TRUE(Sent<SprotoType::PTopUpOrder>(1));
    // The server time is still before the discount's end, so the order names the discounted row.
    EXPECT_EQ(SentOf<SprotoType::PTopUpOrder>().back()->id(), 4106);
    // The store's approval only leads to a query to the server; the items come with the verdict
    // pushed below.
    ASSERT_TRUE(store->Approve("P1"));
    ASSERT_TRUE(Sent<SprotoType::PTopUpQuery>(1));
    EXPECT_NE(UIMgr::GetPanel<GetFundVIPPanel>(), nullptr) << "open until the items are handed over";
    PushVerdict("T1", 0, Items({shoptest::Item(1, 300)}));
    RoundTrip();
    EXPECT_EQ(UIMgr::GetPanel<GetFundVIPPanel>(), nullptr);
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{300}}));

    // The discount ends while the pop-up is open: the marks stay, the tap buys the normal row.
    screen->getVIPBtn()->Press();
    world.StepFrames(2, 0.0);
    popup = UIMgr::GetPanel<GetFundVIPPanel>();
    ASSERT_NE(popup, nullptr);
    popup->ToRight();
    world.StepFrames(20, 0.05);
    // Set to exactly the end second, which already counts as over.
    TimeManager::SetServerTime(kNow + 90061, Engine::Time::realtimeSinceStartup());
    EXPECT_TRUE(popup->discount()->activeSelf());
    popup->getFundVIPBtn()->Press();
    ASSERT_TRUE(Sent<SprotoType::PTopUpOrder>(2));
    // The row is worked out at the tap and not taken from the marks, which still show the
    // discount.
    EXPECT_EQ(SentOf<SprotoType::PTopUpOrder>().back()->id(), 4102);
}

// Opens the entry screen three times: before login, with a reward to claim, and with nothing left
// to claim at the discount's end.
TEST_F(FundScreensTest, TheEntryScreenTintsByTheBoughtStatesCountsDownAndClearsTheEventBadgeWhenDone) {
    // Before the fund reply every banner is black and, without the event, no countdown shows.
    UIMgr::OpenPanel<FundBannerPanel>(UILevel::Level1);
    world.StepFrames(2, 0.0);
    FundBannerPanel* entry = UIMgr::GetPanel<FundBannerPanel>();
    ASSERT_NE(entry, nullptr);
    // Red 0 stands for a black tint and 1 for a banner in its full colour; the banners count from
    // 1.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(entry->tint(n)->color().r, 0) << n;
    EXPECT_FALSE(Shown(entry->timelimit()));
    // The detail text of the fund event.
    entry->detailBtn()->Press();
    world.StepFrames(2, 0.0);
    ASSERT_NE(UIMgr::GetPanel<FundDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<FundDetailPanel>()->detailInfoDesc()->text(), "基金说明");
    UIMgr::ClosePanel<FundDetailPanel>();
    UIMgr::ClosePanel<FundBannerPanel>();
    world.StepFrames(2, 0.0);

    // Only character 1 has something to claim: fund 2 is not bought, so its state 1 does not
    // count, and fund 3's level is already claimed.
    LoginWith({0, 0, 0}, Funds({Fund(1, 1, {{101, 1}}), Fund(2, 0, {{201, 1}}), Fund(3, 1, {{301, 2}})}));
    SetDiscountEnd(kNow + 2 * 86400 + 3 * 3600 + 4 * 60 + 5);

    // Character 1's badge is lit: the event's badge stays.
    MarkFundEvent();
    UIMgr::OpenPanel<FundBannerPanel>(UILevel::Level1);
    world.StepFrames(2, 0.0);
    entry = UIMgr::GetPanel<FundBannerPanel>();
    ASSERT_NE(entry, nullptr);
    // Funds 1 and 3 are bought; 2 is not, and 4 has no record.
    const float tints[] = {1, 0, 1, 0};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(entry->tint(n)->color().r, tints[n - 1]) << n;
    EXPECT_TRUE(Shown(entry->timelimit()));
    // 2 days, 3 hours and 4 minutes, each padded to two digits; the 5 seconds are dropped.
    EXPECT_EQ(entry->timelimit()->text(), "倒计时02天03时04分");
    EXPECT_EQ(FundEventBadge(), (std::vector<int>{2001}));
    UIMgr::ClosePanel<FundBannerPanel>();
    world.StepFrames(2, 0.0);

    // Nothing left to claim: the next showing clears it; at the discount's end the countdown goes.
    Push({Fund(1, 1, {{101, 2}})});
    TimeManager::SetServerTime(kNow + 2 * 86400 + 3 * 3600 + 4 * 60 + 5, Engine::Time::realtimeSinceStartup());
    UIMgr::OpenPanel<FundBannerPanel>(UILevel::Level1);
    world.StepFrames(2, 0.0);
    entry = UIMgr::GetPanel<FundBannerPanel>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(FundEventBadge().empty());
    EXPECT_FALSE(Shown(entry->timelimit()));

    // The banner of character 3 opens its fund screen and the entry screen goes.
    entry->banner(3)->Press();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<FundBannerPanel>(), nullptr);
    FundInfoPanel* screen = UIMgr::GetPanel<FundInfoPanel>();
    ASSERT_NE(screen, nullptr);
    // The banner's number is handed on as the character of the fund screen.
    EXPECT_EQ(screen->curChrId(), 3);
}

}  // namespace
}  // namespace Norvane
