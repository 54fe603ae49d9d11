// The article reader with the shipped templates against the test server: the walk and its
// replayed branches, the choice pop-up, scans and their cost, the side bar, the opening texts and
// the ending.
#include "articles/reader/DreamArticlePanel.h"

#include "articles/ArticleTestSupport.h"
#include "articles/ArticlesFeature.h"
#include "articles/reader/DreamArticleEventPanel.h"
#include "articles/reader/DreamArticleEventPanelData.h"
#include "articles/reader/DreamSideView.h"
#include "articles/reader/OpenActionPointRefill.h"
#include "articles/reader/OpenArticleSettlement.h"
#include "articles/service/ArticleProxy.h"
#include "articles/views/BlockItemView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/followups/DreamArticlePanelData.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using testkit::FakeGameServer;

// Block 0 has two ports (only the first is followed); blocks 0 and 1 share their music; block 1
// is under fog with a picture (101), a topic (105) and a sound (107, not shown by the reader);
// block 2 is the cliff of the choice 104; blocks 3 and 4 end the article.
constexpr const char* kArticle = R"({"Id":3101,"BGM":"","BlockNodes":[
    {"ID":0,"text":"起点","blockBGM":"m1","linkPort":[{"outBlock":1,"outEnding":-1},{"outBlock":3,"outEnding":-1}]},
    {"ID":1,"text":"<OB TI=101>照片</OB>和<OB NT=105>名字</OB>和<OB TI=107>声音</OB>","blockType":1,"blockBGM":"m1",
     "linkPort":[{"outBlock":2,"outEnding":-1}]},
    {"ID":2,"text":"要去吗","blockType":2,"blockEventId":104,"linkPort":[{"outBlock":3,"outEnding":-1},{"outBlock":4,"outEnding":-1}]},
    {"ID":3,"text":"去了","linkPort":[{"outBlock":-1,"outEnding":1}]},
    {"ID":4,"text":"没去","linkPort":[{"outBlock":-1,"outEnding":1}]}],
  "EndingNodes":[{"ID":1,"docId":900}],
  "Events":[{"ID":101,"TextType":0,"Res":"302"},{"ID":105,"TextType":7,"Res":"1"},{"ID":107,"TextType":1,"Res":"9"},
            {"ID":104,"TextType":6,"Tips":"去吗？","Branch":[{"Tips":"去","BranchIndex":1},{"Tips":"不去","BranchIndex":2}]},
            {"ID":110,"TextType":7},{"ID":111,"TextType":8},{"ID":112,"TextType":2}]})";

// Runs the real reader, proxies and shipped templates against a fake server. SetUp writes content
// and tables, connects, then installs the features; Open gives the player one card record and
// opens the reader on it. The tests then act through Press, TapBlock, PullUp or the reader's own
// methods, and check the proxy, the templates' objects and the requests the server received.
class DreamArticlePanelTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The templates are copied from the shipped content, so the object paths used in the tests
        // must match them; renaming an object there breaks the tests here.
        for (const char* file : {"Blueprints/UI/DreamArticlePanel.json", "Blueprints/UI/DreamArticleEventPanel.json",
                                 "Prefabs/UI/Dream/BlockItemView.prefab.json", "Prefabs/UI/Dream/TextEventItem.prefab.json"})
            CopyShipped(file);
        // All three cards share article 3101 and differ only in chapter and type, so any
        // difference between their openings comes from the card. Each costs 2 points per scan.
        articletest::WriteTable(world, "ArticleAttrTable", R"(
            {"id":3101,"chr":1,"type":1,"articleID":3101,"comsume":2,"chp":1,"cardName":"卡","desc":"简介"},
            {"id":3102,"chr":1,"type":1,"articleID":3101,"comsume":2,"chp":2,"cardName":"卡二","desc":"简介"},
            {"id":3103,"chr":1,"type":3,"articleID":3101,"comsume":2,"chp":1,"cardName":"人物"})");
        // The 3 points are what CurActionPoint starts from. With a scan at 2 points, one scan
        // leaves 1 and a second can't be paid, which the scan test relies on.
        articletest::WriteTable(world, "DeepDivingConsumeTable", R"({"id":1,"rp":0,"actionPoiont":3})");
        // Texts 141 and 142 are the chapter numerals put into text 271: chapter 1 gives "第一章",
        // chapter 2 gives "第二章". Text 151 takes the card's cost, giving "消耗2点行动力".
        articletest::WriteTable(world, "DocTable", R"({"id":141,"content":"一"},{"id":142,"content":"二"},
            {"id":151,"content":"消耗{0}点行动力"},{"id":271,"content":"第{0}章"})");
        // Icon 302 is the Res of picture event 101, so its pop-up shows "Textures/Image/photo_2".
        articletest::WriteTable(world, "TexIconTable", R"({"id":302,"picName":"photo_2"})");
        articletest::WriteContent(world, "Data/Article/1/3101.json", kArticle);
        PopWndManager::Instance()->PausePop(true);
        ASSERT_TRUE(ConnectNow());
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<ArticleProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // Open writes the reading id through player->playerInfo, so a record has to be there
        // first.
        player->SetPlayerInfo(std::make_shared<SprotoType::PlayerData>());
        // The two screens the reader leads to are replaced by recorders: the tests see how often
        // the refill was asked for and with what the settlement was opened, without those screens
        // existing.
        Ports::StandEntry<OpenActionPointRefill>([this](const OpenActionPointRefill&) { ++recoverOpened; });
        Ports::StandEntry<OpenArticleSettlement>([this](const OpenArticleSettlement& a) { settlement = a; });
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: the proxies go before the network base they were set
        // up on.
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }
    void CopyShipped(const std::string& relative) {
        auto text = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/" + relative);
        // Guards the dereference below. A fatal assertion leaves only this helper, so SetUp itself
        // carries on with the next file.
        ASSERT_TRUE(text) << relative;
        articletest::WriteContent(world, relative, *text);
    }

    // The player's record of the card, the reading the server names, and the reader opened on it.
    DreamArticlePanel* Open(int id, std::vector<int> readingBlocks = {}, bool resume = false, int buff = 0,
                            bool secret = false) {
        // The record is new on each call and shared between the fixture and the proxy, whose list
        // holds just this one card. `readingBlocks` are the blocks the server knows as read,
        // `resume` marks the card as the one being read, and `buff` is the scan bonus.
        record = std::make_shared<SprotoType::ArticleData>();
        record->set_id(id);
        record->set_chr_id(1);
        record->set_event_count(2);
        record->set_using_scan_buff(buff);
        record->set_reading_blocks(std::make_shared<std::vector<std::int32_t>>(readingBlocks.begin(), readingBlocks.end()));
        proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(1, record);
        // With the card's own id here the reader skips the loading screen's continue tap and only
        // fades back; with 0 the full opening plays and waits for the player.
        player->playerInfo->set_reading_article_id(resume ? id : 0);
        auto data = std::make_shared<DreamArticlePanelData>();
        data->ArticleAttrId = id;
        data->secret_article = secret;
        UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, data);
        auto* reader = UIMgr::GetPanel<DreamArticlePanel>();
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(ServerGot(Protocol::PReadArticle::Tag, 1));
        // The walk depends on the server's answer, so waiting until no request is pending lets
        // callers check blocks, count and buttons straight away.
        PumpUntil([] { return NetSender::PendingCount() == 0; });
        return reader;
    }
    // Searches from the newest request back and stops at the first with this tag. The result is
    // null when there is none, or when that record isn't a Req, so callers test it or wait for the
    // request first.
    template <class Req>
    std::shared_ptr<Req> Last(int tag) const {
        const auto all = server.Received();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->tag == tag) return std::dynamic_pointer_cast<Req>(it->record);
        return nullptr;
    }
    int Count(int tag) const { return static_cast<int>(server.CountOf(tag)); }
    // Finds inactive objects too, which the chapter index check uses; null means the path doesn't
    // exist.
    static Engine::GameObject* Child(UIPanel* p, const std::string& path) {
        Engine::Transform* t = p->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // True only if the object and all its parents are active. A path that doesn't exist counts as
    // not shown, so a false result alone doesn't prove that the object exists.
    static bool Shown(UIPanel* p, const std::string& path) {
        Engine::GameObject* go = Child(p, path);
        return go && go->activeInHierarchy();
    }
    // The player sits through the opening: a tap on the loading screen's continue (the mask that
    // keeps the text from taps meanwhile lies below it), then the titles.
    void SitThroughTheOpening(DreamArticlePanel* reader) {
        // The button has to be on screen before the click, which goes through the screen and not
        // straight to the button. The second wait needs both conditions, because the reader may
        // report the opening finished while the loading group is still visible.
        ASSERT_TRUE(world.StepUntil([&] { return Shown(reader, "loading/loading_continue"); }, 10));
        ASSERT_TRUE(world.Click(Child(reader, "loading/loading_continue")));
        ASSERT_TRUE(world.StepUntil([&] { return reader->IsOpeningFinish() && !Shown(reader, "loading"); }, 15));
    }
    // A finger pulls the text up over the scroll view, `distance` pixels from below its centre.
    void PullUp(DreamArticlePanel* reader, float distance) {
        // ScreenPointOf is given the path from the root, so each parent's name is put in front
        // until no parent is left.
        std::string path = "scroll";
        for (Engine::Transform* t = reader->transform(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        Engine::Vector2 centre;
        ASSERT_TRUE(world.ScreenPointOf(path, centre)) << path;
        // The drag is centred on the view: a distance of 900 goes from 450 below the centre to 450
        // above it, in 20 steps.
        world.Drag({centre.x, centre.y - distance / 2}, {centre.x, centre.y + distance / 2}, 20);
    }
    // Calls the button directly instead of touching the screen, so it does not show that a finger
    // could reach the button; TapBlock and world.Click do that.
    static void Press(UIPanel* p, const std::string& path) {
        Engine::GameObject* go = Child(p, path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Engine::Button>()->Press();
    }
    std::string TextAt(UIPanel* p, const std::string& path) {
        Engine::GameObject* go = Child(p, path);
        return go ? go->GetComponent<Engine::Text>()->text() : "<none>";
    }
    // Taps the middle of block view `name` as a finger would.
    void TapBlock(DreamArticlePanel* reader, const std::string& name) {
        // View names count from 1 while block ids count from 0: view "1" shows block 0 and view
        // "2" shows block 1, the one under fog. The view must already have been added by the walk.
        auto* rect = dynamic_cast<Engine::RectTransform*>(Child(reader, "scroll/viewport/content/" + name)->transform());
        Engine::Canvas* canvas = Engine::Canvas::Of(reader->gameObject());
        canvas->rootCanvas()->FitToScreen();
        Engine::Input::Tap(Engine::RectTransformUtility::CenterOnScreen(*rect, canvas->rootCanvas()->eventCamera()));
        // The frames have zero length: the tap is handled, but time-based effects don't move on.
        world.StepFrames(3, 0.0);
    }

    ArticleProxy* proxy = nullptr;
    PlayerInfoProxy* player = nullptr;
    std::shared_ptr<SprotoType::ArticleData> record;
    int recoverOpened = 0;
    // Empty until the settlement is opened, so a test can tell "never opened" from any value. It
    // isn't cleared between two readings in one test.
    std::optional<OpenArticleSettlement> settlement;
};

TEST_F(DreamArticlePanelTest, TheWalkFollowsFirstPortsStopsAtTheCliffAndReplaysAKnownBranch) {
    // Nothing read: blocks 0 -> 1 -> 2 (the first port of block 0 only), waiting at the cliff.
    DreamArticlePanel* reader = Open(3101);
    ASSERT_NE(reader, nullptr);
    // Blocks 0, 1 and 2 are displayed, but the cliff is not yet among the visited blocks; it is
    // added once its choice is made.
    EXPECT_EQ(reader->count, 3);
    EXPECT_EQ(proxy->blocks, (std::vector<int>{0, 1}));
    ASSERT_EQ(reader->bgms.size(), 3u) << "equal music on blocks 0 and 1 gives one entry";
    // The entries made for blocks start at index 1: block 0 brings "m1", block 1 repeats it and
    // adds nothing, and block 2 makes the next entry.
    EXPECT_EQ(reader->bgms[1].blockIdx, 0);
    EXPECT_EQ(reader->bgms[1].bgmId, "m1");
    EXPECT_EQ(reader->bgms[2].blockIdx, 2);
    EXPECT_TRUE(Shown(reader, "scroll/viewport/content/function_block/cliffBg"));
    EXPECT_FALSE(Shown(reader, "scroll/viewport/content/function_block/btnEnd"));
    UIMgr::ClosePanel(reader, false);
    world.StepFrames(2, 0.0);

    // The server's record holds block 4, the first block of branch 2: the cliff is passed at once.
    reader = Open(3102, {0, 1, 4});
    // Blocks 0, 1, 2 and 4: the cliff's text is still displayed although its choice is replayed.
    EXPECT_EQ(reader->count, 4);
    EXPECT_EQ(reader->cliffMarks, (std::vector<std::string>{"2"}));
    ASSERT_TRUE(ServerGot(Protocol::PReadArticleBranch::Tag, 1));
    // A replayed branch is reported to the server just like a chosen one, by the first block of
    // the branch: port 2 of the cliff leads to block 4.
    EXPECT_EQ(Last<SprotoType::PReadArticleBranch::request>(Protocol::PReadArticleBranch::Tag)->block(), 4);
    EXPECT_EQ(proxy->blocks, (std::vector<int>{0, 1, 4})) << "a replayed cliff is not a visited block";
    EXPECT_TRUE(proxy->events.empty()) << "nor is its event found";
    // Block 4 has no next block but an ending, so the walk finishes there and offers the ending
    // button.
    EXPECT_TRUE(Shown(reader, "scroll/viewport/content/function_block/btnEnd"));
}

TEST_F(DreamArticlePanelTest, ShowingTheReaderAgainKeepsTheReading) {
    DreamArticlePanel* reader = Open(3101);
    // Set by hand so that a second load, which would start the proxy's lists afresh, could not go
    // unnoticed.
    proxy->SetEventState(101, 1);
    // A Level1 screen above hides the reader; closing it shows the reader again.
    UIMgr::OpenPanel<DreamArticleEventPanel>(UILevel::Level1, std::make_shared<DreamArticleEventPanelData>());
    auto* popup = UIMgr::GetPanel<DreamArticleEventPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(reader->gameObject()->activeSelf());
    UIMgr::ClosePanel(popup, false);
    world.StepFrames(2, 0.0);
    EXPECT_TRUE(reader->gameObject()->activeSelf());
    // Gives a second load time to reach the server; without it the count of 1 below could be read
    // too early.
    PumpUntil([] { return NetSender::PendingCount() == 0; });
    EXPECT_EQ(Count(Protocol::PReadArticle::Tag), 1) << "loaded once";
    EXPECT_EQ(proxy->blocks, (std::vector<int>{0, 1}));
    EXPECT_EQ(proxy->events, (std::vector<int>{101}));
    EXPECT_EQ(reader->count, 3) << "no block 0 again";
}

TEST_F(DreamArticlePanelTest, TheCliffsChoiceCannotBeDismissedAndItsSecondButtonTakesTheSecondPort) {
    DreamArticlePanel* reader = Open(3101);
    // The drags go through the screen, where the opening's mask would catch them.
    SitThroughTheOpening(reader);
    EXPECT_FALSE(Shown(reader, "scroll/viewport/content/function_block/btnCliff")) << "until the text is pulled past its end";
    // The elastic scroll gives way less than the finger moves, so 200 pixels stay short of
    // kPullOutDistance while 900 get past it.
    PullUp(reader, 200);
    world.Step(1);
    EXPECT_FALSE(Shown(reader, "scroll/viewport/content/function_block/btnCliff")) << "a short pull springs back";
    PullUp(reader, 900);
    EXPECT_TRUE(Shown(reader, "scroll/viewport/content/function_block/btnCliff"));
    world.Step(1);
    // PastTheEnd is back near 0, so the button being out is a state of its own and does not follow
    // the current scroll position.
    EXPECT_NEAR(reader->PastTheEnd(), 0, 1) << "the text springs back to its end";
    EXPECT_TRUE(Shown(reader, "scroll/viewport/content/function_block/btnCliff")) << "the button stays out";
    Press(reader, "scroll/viewport/content/function_block/btnCliff");
    // The pop-up does not open on the press itself but within about a second of it.
    world.Step(1.1);
    auto* popup = UIMgr::GetPanel<DreamArticleEventPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(proxy->events, (std::vector<int>{104}));
    EXPECT_EQ(TextAt(popup, "branchObj/branchText"), "去吗？");
    EXPECT_FALSE(popup->maskBtn->interactable()) << "the mask cannot close a choice";
    // The buttons are named from 0 and branches count from 1: button "1" has BranchIndex 2, whose
    // port leads to block 4.
    EXPECT_EQ(TextAt(popup, "branchObj/branches/1/Text"), "不去");
    Press(popup, "branchObj/branches/1");
    world.StepFrames(2, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<DreamArticleEventPanel>(), nullptr);
    ASSERT_TRUE(ServerGot(Protocol::PReadArticleBranch::Tag, 1));
    EXPECT_EQ(Last<SprotoType::PReadArticleBranch::request>(Protocol::PReadArticleBranch::Tag)->block(), 4);
    ASSERT_TRUE(reader->m_CurNode);
    EXPECT_EQ(reader->m_CurNode->ID, 4);
    // Unlike in a replay, the cliff block 2 is recorded once the player has chosen.
    EXPECT_EQ(proxy->blocks, (std::vector<int>{0, 1, 2, 4}));

    // Kinds that open nothing as block events, and kinds that open the pop-up.
    struct Case {
        int event;
        bool opens;
    };
    // The one case that opens the pop-up comes last; earlier, its panel would still be there and
    // the cases expecting none would fail.
    for (Case c : {Case{110, false}, Case{111, false}, Case{112, false}, Case{101, true}}) {
        reader->TraggerBlockEvent(*proxy->GetEventData(c.event));
        world.StepFrames(1, 0.0);
        EXPECT_EQ(UIMgr::GetPanel<DreamArticleEventPanel>() != nullptr, c.opens) << c.event;
    }
}

TEST_F(DreamArticlePanelTest, AFirstPictureWaitsItsDelayAndOnlyTheReaderClosesIt) {
    // The reader is opened first because the pop-up finds event 101 in the article the reader
    // loaded.
    Open(3101);
    auto data = std::make_shared<DreamArticleEventPanelData>();
    data->EventId = 101;
    data->delay = 1;
    UIMgr::OpenPanel<DreamArticleEventPanel>(UILevel::Level2, data);
    auto* popup = UIMgr::GetPanel<DreamArticleEventPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->maskBtn->interactable());
    EXPECT_EQ(popup->eventImage->sprite(), "Textures/Image/photo_2");
    // The steps add up from the opening: 0.9 s is before the delay of 1 s, then 1.1 s, 1.4 s and
    // 1.6 s fall on either side of the background and the reveal.
    world.Step(0.9);
    EXPECT_FALSE(popup->imageBg->activeSelf());
    world.Step(0.2);
    EXPECT_TRUE(popup->imageBg->activeSelf()) << "bg at 1 s";
    world.Step(0.3);
    EXPECT_EQ(popup->imageMaterial->GetFloat("_Progress"), 0.0f) << "the reveal starts at 1.5 s";
    world.Step(0.2);
    EXPECT_GT(popup->imageMaterial->GetFloat("_Progress"), 0.0f);
    popup->CloseView();
    // Closing takes up to about a second, so the panel is checked only after that.
    world.Step(1.1);
    EXPECT_EQ(UIMgr::GetPanel<DreamArticleEventPanel>(), nullptr);
}

TEST_F(DreamArticlePanelTest, ScansCostPointsOnlyUnderFogAndRevealOnlyShownKinds) {
    DreamArticlePanel* reader = Open(3101, {}, true);
    world.Step(1.5);  // the fade back; the blocks reveal and the fog shows
    ASSERT_TRUE(reader->IsOpeningFinish());
    EXPECT_EQ(proxy->CurActionPoint, 3);

    // Outside the fog: nothing is paid, the toast says why.
    Press(reader, "scan/search_start");
    EXPECT_TRUE(reader->searchOn);
    // View "1" is block 0, which has no fog. The refused tap also ends the search, so the next
    // scan needs the start button again.
    TapBlock(reader, "1");
    EXPECT_FALSE(reader->searchOn);
    EXPECT_EQ(proxy->CurActionPoint, 3);
    EXPECT_EQ(articletest::ToastsWaiting(DreamArticlePanel::kOutOfFogText), 1);
    EXPECT_EQ(Count(Protocol::PReadArticleScan::Tag), 0);

    // In the fog without the scan bonus, where no shown kind lies near the tap: it costs all the
    // same, the failure plays (1.25 s of mask) and the report lists nothing.
    Press(reader, "scan/search_start");
    TapBlock(reader, "2");
    // 3 points less the card's cost of 2.
    EXPECT_EQ(proxy->CurActionPoint, 1);
    ASSERT_TRUE(ServerGot(Protocol::PReadArticleScan::Tag, 1));
    auto scan = Last<SprotoType::PReadArticleScan::request>(Protocol::PReadArticleScan::Tag);
    ASSERT_TRUE(scan);
    // A report without a list counts as an empty one. The conditional makes a copy, which the loop
    // keeps alive until it ends.
    for (int id : scan->events() ? *scan->events() : std::vector<std::int32_t>{})
        EXPECT_NE(id, 107) << "a sound event is never revealed";
    EXPECT_TRUE(Shown(reader, "reading_mask"));

    // Too few points left: the start button sends the player to the recovery screen.
    world.Step(2);
    Press(reader, "scan/search_start");
    EXPECT_EQ(recoverOpened, 1);
    EXPECT_FALSE(reader->searchOn);
}

TEST_F(DreamArticlePanelTest, AScanWithTheBonusRevealsTheShownKindsIntoTheSideBar) {
    DreamArticlePanel* reader = Open(3101, {}, true, 1);
    world.Step(1.5);
    Press(reader, "scan/search_start");
    TapBlock(reader, "2");
    ASSERT_TRUE(ServerGot(Protocol::PReadArticleScan::Tag, 1));
    auto scan = Last<SprotoType::PReadArticleScan::request>(Protocol::PReadArticleScan::Tag);
    ASSERT_TRUE(scan && scan->events());
    // Event 107 lies in the same block and is left out because the reader has no marker for its
    // type; the other two are reported in the order of the text.
    EXPECT_EQ(*scan->events(), (std::vector<std::int32_t>{101, 105}));
    world.Step(3.1);  // the block effect, then the items: the picture opens
    ASSERT_NE(UIMgr::GetPanel<DreamArticleEventPanel>(), nullptr);
    // Two events found, out of the record's event_count of 2. A full count also swaps the scan
    // buttons for the complete icon.
    EXPECT_EQ(TextAt(reader, "side/bar/total_text"), "2/2");
    EXPECT_EQ(TextAt(reader, "side/bar/groups/IMAGE/items/item_temple(Clone)"), "照片");
    EXPECT_EQ(TextAt(reader, "side/bar/groups/TOPIC/items/item_temple(Clone)"), "名字");
    EXPECT_TRUE(Shown(reader, "complete_icon"));
    EXPECT_FALSE(Shown(reader, "scan"));
    // Nothing is pressed here: the mask of a first picture doesn't close it, so the reader's own
    // timer has to.
    world.Step(5.1);
    EXPECT_EQ(UIMgr::GetPanel<DreamArticleEventPanel>(), nullptr) << "the reader closed the first picture";
}

TEST_F(DreamArticlePanelTest, TheSideBarListsEqualWordsOnceAndLeavesOutWordlessEvents) {
    DreamArticlePanel* reader = Open(3101);
    // Neither id occurs in the article's text, so their words are put in by hand.
    reader->eventStringList[112] = "纽扣";
    reader->eventStringList[113] = "纽扣";
    for (int id : {104, 112, 113, 112}) proxy->SetEventState(id, 1);  // 113 is no event of the article
    reader->UpdateTotalBar();
    // Ids 112 and 113 share one word and count once, 104 has none, and setting 112 twice adds
    // nothing: that makes 1 of 2.
    EXPECT_EQ(TextAt(reader, "side/bar/total_text"), "1/2") << "the cliff's event has no words";
    EXPECT_EQ(TextAt(reader, "side/bar/groups/AWARDS/items/item_temple(Clone)"), "纽扣\n\n");
    EXPECT_FALSE(Shown(reader, "side/bar/not_find"));
}

TEST_F(DreamArticlePanelTest, TheOpeningTitlesFollowTheChapterAndTheCardKind) {
    struct Case {
        int id;
        std::string top;
        std::string detail;
        bool index;
    };
    for (const Case& c : {Case{3101, "第一章 卡", "简介", true}, Case{3102, "第二章 卡二", "前情提要：\n简介", true},
                          Case{3103, "人物", "", false}}) {
        // The walk runs while the opening is still up, so the titles can be read without tapping
        // through it.
        DreamArticlePanel* reader = Open(c.id);
        EXPECT_EQ(TextAt(reader, "top_title"), c.top) << c.id;
        EXPECT_EQ(TextAt(reader, "loading/loading_detail"), c.detail) << c.id;
        // Looks at the object's own flag, since its parent group may be hidden while the loading
        // screen is up.
        EXPECT_EQ(Child(reader, "title/chapter_index")->activeSelf(), c.index) << c.id;
        EXPECT_EQ(TextAt(reader, "consume"), "消耗2点行动力");
        EXPECT_FALSE(reader->IsOpeningFinish()) << "a first entry waits for the continue tap";
        UIMgr::ClosePanel(reader, false);
        world.StepFrames(2, 0.0);
        // Each Open waits for a first reading request; without clearing, the previous card's
        // request would already satisfy that.
        server.ClearReceived();
    }
    // Card 3103 is opened last and is the only one of type 3; the default of -1 would show that
    // nothing was stored.
    EXPECT_EQ(Engine::Preferences::GetInt("LAST_READING_ID_PREFIX_1", -1), 3103) << "kept for a character's card only";
}

TEST_F(DreamArticlePanelTest, TheEndingButtonComesBackAfterARefusedFinishAndASecretArticleClosesWithoutItems) {
    DreamArticlePanel* reader = Open(3101, {0, 1, 3});
    // The refusal is the 7 in the reply, where the accepting handler further down has 0.
    server.SetHandler(Protocol::PFinishArticle::Tag, [](const FakeGameServer::Request&) {
        return std::optional<FakeGameServer::Reply>(
            FakeGameServer::Reply{std::make_shared<SprotoType::PFinishArticle::response>(), 7, {}});
    });
    Press(reader, "scroll/viewport/content/function_block/btnEnd");
    // The button goes away on the press, before the answer, so one reading can't be finished twice
    // while the request is under way.
    EXPECT_FALSE(Shown(reader, "scroll/viewport/content/function_block/btnEnd"));
    ASSERT_TRUE(ServerGot(Protocol::PFinishArticle::Tag, 1));
    PumpUntil([] { return NetSender::PendingCount() == 0; });
    EXPECT_TRUE(Shown(reader, "scroll/viewport/content/function_block/btnEnd")) << "the player can try again";
    EXPECT_FALSE(settlement);

    server.SetHandler(Protocol::PFinishArticle::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PFinishArticle::response>();
        rsp->set_result(0);
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, 0, {}});
    });
    Press(reader, "scroll/viewport/content/function_block/btnEnd");
    // The count covers the whole test, so the second press is request 2 and the secret article's
    // is request 3.
    ASSERT_TRUE(ServerGot(Protocol::PFinishArticle::Tag, 2));
    PumpUntil([] { return NetSender::PendingCount() == 0; });
    ASSERT_TRUE(settlement);
    EXPECT_EQ(settlement->articleAttrId, 3101);
    UIMgr::ClosePanel(reader, false);
    world.StepFrames(2, 0.0);

    // A secret article: no saved position, and without items the reader simply closes.
    Engine::Preferences::DeleteKey(DreamArticlePanel::kLastPositionKey);
    reader = Open(3101, {0, 1, 3}, false, 0, true);
    EXPECT_FALSE(Shown(reader, "back"));
    // Called directly, as a scroll would do. The key was deleted just before, because the earlier
    // normal reading may have saved a position.
    reader->OnScrollChanged();
    EXPECT_FALSE(Engine::Preferences::HasKey(DreamArticlePanel::kLastPositionKey));
    Press(reader, "scroll/viewport/content/function_block/btnEnd");
    ASSERT_TRUE(ServerGot(Protocol::PFinishArticle::Tag, 3));
    PumpUntil([] { return NetSender::PendingCount() == 0; });
    world.StepFrames(2, 0.0);
    // `settlement` still holds the first reading's value, so the sign to check is that the reader
    // is gone.
    EXPECT_EQ(UIMgr::GetPanel<DreamArticlePanel>(), nullptr);
}

TEST_F(DreamArticlePanelTest, GuideStepsAtTheEndWaitForTheOpeningAndTheEndOfTheText) {
    DreamArticlePanel* reader = Open(3101, {0, 1, 3});
    GuideAction step;
    step.id = 1200002;
    const GuideAction* arg = &step;
    EXPECT_FALSE(reader->HandleGuideStart(arg)) << "the opening has not ended";
    // Set by hand to skip the opening, leaving the scroll position as the one condition under
    // test.
    reader->m_openingFinish = true;
    // The short text fills the view from its top: it is at its end where it rests, not while
    // it is held 200 down.
    reader->m_ItemContent->SetAnchoredPosition({0, -200});
    EXPECT_FALSE(reader->HandleGuideStart(arg)) << "the text is not at its end";
    reader->m_ItemContent->SetAnchoredPosition({0, 0});
    EXPECT_TRUE(reader->HandleGuideStart(arg));
    EXPECT_EQ(reader->HandleGuideUIData(arg, ""), reader->m_functionBlock->transform());
    step.id = 4;  // any other step points at the block its UI data names
    step.actionUIData = "3";
    // GetListItemById goes by block id, not by the view's name: "3" is the block after the cliff.
    EXPECT_EQ(reader->HandleGuideUIData(arg, ""), reader->GetListItemById(3));
    // Two nulls would pass the comparison above, so the view's existence is checked separately.
    EXPECT_NE(reader->GetListItemById(3), nullptr);
    step.id = 80003;
    bool called = false;
    EXPECT_TRUE(reader->HandleGuideAction(arg, nullptr, [&] { called = true; }));
    // The callback has already run when HandleGuideAction returns, so no frame is stepped.
    EXPECT_TRUE(called);
    EXPECT_TRUE(Shown(reader, "scan/search_start"));
}

}  // namespace
}  // namespace Norvane
