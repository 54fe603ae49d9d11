// The deep diving result page and the new-topic pop-up: the collection shares, the attribute
// marks and charts, when each button shows, where continue leads, and what the chat is handed.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "articles/ArticlesFeature.h"
#include "articles/service/ArticleProxy.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/DeepDivingNewTopicPanel.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanel.h"
#include "tables/ArticleAttrModel.h"
#include "ui/resources/TableRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/PolygonImage.h"
#include "ui/widgets/ProcessView.h"
#include "engine/Finder.h"
#include "ui/widgets/RewardItem.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// Items of the test's item table.
constexpr int kTopic = 1, kTopic2 = 2, kCourage = 11, kWisdom = 12, kRP = 20, kEntry = 30, kGold = 40, kHidden = 41;

// Runs the pages on small tables written for the test, with one chapter (3101), one character (1)
// and one reading record. Tests change the outcome through the reward items, the block counts and
// spId.
class DeepDivingSettlementPanelTest : public DetectiveTest {
protected:
    // The articles feature comes on top of the base set because both SetRecord and the page fetch
    // ArticleProxy.
    void InstallFeatures() override {
        DetectiveTest::InstallFeatures();
        ArticlesFeature::Install();
    }
    void SetUp() override {
        DetectiveTest::SetUp();
        // The shipped blueprints are used, so the part paths bound in InitUI are checked against
        // the real layout.
        for (const char* path : {"Blueprints/UI/DeepDivingSettlementPanel.json", "Blueprints/UI/DeepDivingNewTopicPanel.json"})
            CopyShipped(path);
        // One row or more for each class that Classify tells apart: two topics, attributes 1 and
        // 2, resonance, an entry, and two plain items that differ in visible. The ids match the
        // constants above.
        WriteTable("ItemTable", R"({"id":1,"name":"话题一","type":0,"subtype":0},{"id":2,"name":"话题二","type":0,"subtype":0},)"
                                R"({"id":11,"name":"勇气","type":5,"subtype":1},{"id":12,"name":"智慧","type":5,"subtype":2},)"
                                R"({"id":20,"name":"共鸣","type":6},{"id":30,"name":"词条","type":7,"subtype":1},)"
                                R"({"id":40,"name":"金币","type":3,"visible":true},{"id":41,"name":"暗","type":3,"visible":false})");
        // chr 1 links the chapter to the character whose name and attribute values are set up
        // below.
        WriteTable("ArticleAttrTable", R"({"id":3101,"chr":1,"type":1,"chp":2,"cardName":"初遇","isNowVersion":true})");
        WriteTable("DocTable", R"({"id":184,"content":"{0}有新话题"},{"id":185,"content":"共鸣度"})");
        WriteTable("CharacterTable", R"({"id":1,"name":"沈川"})");
        WriteTable("SPDialogueTable", R"({"id":7,"chr":1})");
        // Comes after the last table is written, so that rows loaded earlier are not used in place
        // of these.
        TableRegistry::ResetAll();
        auto p = std::make_shared<SprotoType::PlayerData>();
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        auto c = std::make_shared<SprotoType::CharacterData>();
        c->set_id(1);
        c->set_state(1);
        // Only three attributes are set; the chart test expects the other three to read 0.
        c->set_courage(10);
        c->set_wisdom(20);
        c->set_tenacity(30);
        chars->push_back(c);
        p->set_characters(chars);
        player->playerInfo = p;
        SetRecord(1, 3);
    }
    // Replaces the whole article list with one record, so a test can call it again to change the
    // counts. The page looks only at the length of blocks, so the entries can share one value. The
    // default progress of 50 stays below the mark for "part_1_prefact".
    void SetRecord(int readBlocks, int blockCount, int progress = 50) {
        auto r = std::make_shared<SprotoType::ArticleData>();
        r->set_id(3101);
        r->set_state(1);
        r->set_progress(progress);
        r->set_block_count(blockCount);
        r->set_blocks(std::make_shared<std::vector<std::int32_t>>(static_cast<std::size_t>(readBlocks), 1));
        ProxyManager::GetProxy<ArticleProxy>()->ArticleData =
            std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(1, r);
    }
    static RewardItem Item(int id, long long count = 1) {
        RewardItem r;
        r.item_id = id;
        r.count = count;
        return r;
    }
    // Opens the page on Level1 and steps a single frame, well short of the one-second button
    // delay, so a test sees the page with both buttons still hidden.
    DeepDivingSettlementPanel* Open(std::vector<RewardItem> items, int spId = 0) {
        auto data = std::make_shared<DeepDivingSettlementPanelData>();
        data->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(3101);
        data->items = std::move(items);
        data->spId = spId;
        auto* page = UIMgr::OpenPanel<DeepDivingSettlementPanel>(UILevel::Level1, data, false);
        world.StepFrames(1);
        return page;
    }
    // Asks for the state in the hierarchy, so a button under a hidden parent counts as not shown.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Lets one test open the page several times. Panels that are not open are skipped, and the two
    // frames let the closing finish before the next case.
    void CloseAll() {
        for (const char* screen : {"DeepDivingSettlementPanel", "DeepDivingNewTopicPanel", "MessageChatPanel"})
            if (UIMgr::GetPanel(screen)) UIMgr::ClosePanel(screen);
        world.StepFrames(2);
    }
};

TEST_F(DeepDivingSettlementPanelTest, TheBranchShareIsRoundedDownAndZeroWithoutBlocks) {
    struct Case {
        int read, count;
        const char* text;
    };
    // 2 of 3 is 66.67 and must read 66%, not 67%; 0 of 0 must not divide by zero.
    for (const Case c : {Case{1, 3, "33%"}, Case{2, 3, "66%"}, Case{3, 3, "100%"}, Case{0, 0, "0%"}}) {
        SCOPED_TRACE(c.text);
        SetRecord(c.read, c.count);
        DeepDivingSettlementPanel* page = Open({});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->branchCount()->text(), c.text);
        auto* bar = Engine::Find<ProcessView>(page->gameObject(), "part_1/branchs");
        ASSERT_TRUE(bar && bar->process);
        // The bar words a full share as 完成, while the text beside it keeps "100%".
        EXPECT_EQ(bar->process->text(), std::string(c.text) == "100%" ? "完成" : c.text);
        CloseAll();
    }
}

TEST_F(DeepDivingSettlementPanelTest, GainsMarkTheirAttributesAndTheLastChartShowsTheValuesBefore) {
    // The chart bands: values up to 40 fall in the first bands and stay apart.
    PolygonImage::fixedValue = {40, 80, 120, 160, 200};
    // Courage 10 and wisdom 20 with gains of 2 and 3 should give 8 and 17 before the reading.
    // Resonance has no mark among the six, so only marks 1 and 2 may be on.
    DeepDivingSettlementPanel* page = Open({Item(kCourage, 2), Item(kWisdom, 3), Item(kRP, 5)});
    ASSERT_NE(page, nullptr);
    for (int attr = 1; attr <= 6; ++attr) EXPECT_EQ(page->attrTip(attr)->activeSelf(), attr <= 2) << attr;
    // The charts of the values before (8, 17, 30) and after (10, 20, 30): a reference chart of each.
    PolygonImage* reference = page->gameObject()->AddComponent<PolygonImage>();
    const float now[] = {10, 20, 30, 0, 0, 0};
    const float before[] = {8, 17, 30, 0, 0, 0};
    // Expected values pass through the same SetValue and GetValue as the page's charts, so the
    // test does not repeat how the bands convert a number.
    for (int v = 0; v < 6; ++v) {
        reference->SetValue(v, now[v]);
        EXPECT_FLOAT_EQ(page->next()->GetValue(v), reference->GetValue(v)) << v;
        reference->SetValue(v, before[v]);
        EXPECT_FLOAT_EQ(page->last()->GetValue(v), reference->GetValue(v)) << v;
    }
    // Makes sure that the bands really keep 8 and 10 apart; equal results would let the
    // comparisons above pass without proving anything.
    EXPECT_LT(page->last()->GetValue(0), page->next()->GetValue(0));
    // The bands are static and shared by each PolygonImage, so they are emptied again for the
    // tests that follow.
    PolygonImage::fixedValue.clear();
    EXPECT_EQ(page->rewards().rp, 5);
}

TEST_F(DeepDivingSettlementPanelTest, PartTwoIsOfferedOnlyWhenTopicsEntriesOrVisibleItemsCame) {
    struct Case {
        const char* name;
        std::vector<RewardItem> items;
        bool partTwo;
    };
    // The first two cases bring rewards that part two does not list; each of the others brings one
    // item for one of its three lists.
    for (const Case& c : {Case{"resonance and attributes only", {Item(kRP, 5), Item(kCourage, 1)}, false},
                          Case{"invisible items only", {Item(kHidden)}, false},
                          Case{"a topic", {Item(kTopic)}, true},
                          Case{"an entry", {Item(kEntry)}, true},
                          Case{"a visible item", {Item(kGold, 200)}, true}}) {
        SCOPED_TRACE(c.name);
        DeepDivingSettlementPanel* page = Open(c.items);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Shown(page->btnNext()));
        EXPECT_FALSE(Shown(page->btnContinue()));
        // 1.1 seconds is just past the one-second delay, after which exactly one of the two
        // buttons must show.
        world.Step(1.1);
        EXPECT_EQ(Shown(page->btnNext()), c.partTwo);
        EXPECT_EQ(Shown(page->btnContinue()), !c.partTwo);
        if (c.partTwo) {
            // The click starts a new delay: after 0.5 seconds btn_continue is still hidden, and
            // after 0.5 + 0.6 = 1.1 seconds it shows.
            page->btnNext()->onClick.Invoke();
            EXPECT_FALSE(Shown(page->btnNext()));
            world.Step(0.5);
            EXPECT_FALSE(Shown(page->btnContinue()));
            world.Step(0.6);
            EXPECT_TRUE(Shown(page->btnContinue()));
        }
        CloseAll();
    }
}

// Both runs bring the same two topics, so the pop-up depends on spId alone. Dialogue 7 belongs to
// character 1.
TEST_F(DeepDivingSettlementPanelTest, ContinueShowsTheTopicPopUpUnlessAStandingPictureDialogueFollows) {
    for (const int spId : {0, 7}) {
        SCOPED_TRACE(spId);
        DeepDivingSettlementPanel* page = Open({Item(kTopic), Item(kTopic2)}, spId);
        ASSERT_NE(page, nullptr);
        // Calls the handler directly, so the test need not wait for the button to appear.
        page->OnContinueClick();
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel("DeepDivingSettlementPanel"), nullptr) << "the page closes";
        auto* pop = UIMgr::GetPanel<DeepDivingNewTopicPanel>();
        EXPECT_EQ(pop != nullptr, spId == 0);
        if (pop) {
            // Doc text 184 with {0} replaced by the name of character 1, which shows that the page
            // passed on the chapter's chr as roleId.
            EXPECT_EQ(pop->tip()->text(), "沈川有新话题");
        }
        CloseAll();
    }
}

// Checks the pop-up by itself, without the result page: seven records go in, and the chat should
// get the newest five as recent ones plus the complete list.
TEST_F(DeepDivingSettlementPanelTest, NowHandsTheChatTheLastFiveRecords) {
    auto* chat = ProxyManager::GetProxy<DialogueProxy>();
    ASSERT_NE(chat, nullptr);
    for (int i = 1; i <= 7; ++i) {
        auto record = std::make_shared<ChatRecord>();
        record->DlgId = 100 + i;
        // Stored under 1, the same number as the roleId given to the pop-up below, with dialogue
        // ids 101 to 107.
        chat->RecordDialogue(1, record);
    }
    auto data = std::make_shared<DeepDivingNewTopicPanelData>();
    data->roleId = 1;
    data->topics = {Item(kTopic)};
    auto* pop = UIMgr::OpenPanel<DeepDivingNewTopicPanel>(UILevel::Level2, data, false);
    ASSERT_NE(pop, nullptr);
    world.StepFrames(1);
    pop->OnNowClick();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel("DeepDivingNewTopicPanel"), nullptr);
    auto* screen = UIMgr::GetPanel<MessageChatPanel>();
    ASSERT_NE(screen, nullptr);
    std::vector<int> recent;
    for (const auto& r : screen->data()._TheThreeTopicOfTheLast) recent.push_back(r->DlgId);
    // Of 101 to 107 the first two fall away, and the rest keep their order from oldest to newest.
    EXPECT_EQ(recent, (std::vector<int>{103, 104, 105, 106, 107}));
    EXPECT_EQ(screen->data()._AllChatRecordList.size(), 7u);
}

}  // namespace
}  // namespace Norvane
