// The card battle's main screen and a mode's stage list: the modes offered, the plays and badges,
// the progress slider, locked and open stages, buying plays, Dreamland's character tabs, and the
// group title row the card lists share.
#include "battle/screens/CardGameEntrancePanel.h"
#include "battle/screens/CardGameEntrancePanelData.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/screens/CardGameHealingEntrancePanelData.h"
#include "battle/screens/CardGameMainPanel.h"
#include "battle/screens/CardGameScreensTestSupport.h"
#include "battle/screens/CGLibraryListData.h"
#include "battle/views/CardGameListTitle.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace battletest;

// Adds the stage rows these tests need to the road-screen fixture. Most tests fill the server
// state first, call Fetch, and only then open a panel, because the panel is checked against the
// fetched data straight after opening.
class StageListScreensTest : public RoadScreensTest {
protected:
    // The base tables are written first, then the stages: three of type 2, and three of type 4
    // split between chr 1 (401) and chr 3 (402 and 403). No type 4 row names chr 4, and the
    // Dreamland test relies on that gap to see an empty list.
    void WriteTables() override {
        RoadScreensTest::WriteTables();
        WriteTable("MissionTable",
                   R"({"id":201,"type":2,"chr":1,"cardsId":55,"level":1,"moneyCards":5,"deck1":21},)"
                   R"({"id":202,"type":2,"chr":2,"cardsId":55,"level":2,"moneyCards":5,"deck1":21},)"
                   R"({"id":203,"type":2,"chr":3,"cardsId":55,"level":3,"moneyCards":5,"deck1":21},)"
                   R"({"id":401,"type":4,"chr":1,"cardsId":66,"level":1,"deck1":41},)"
                   R"({"id":402,"type":4,"chr":3,"cardsId":66,"level":1,"deck1":41},)"
                   R"({"id":403,"type":4,"chr":3,"cardsId":66,"level":2,"deck1":41})");
    }
    // Each call builds a fresh data object holding just the mode. The result can be null, so
    // callers assert on it before reading the panel.
    CardGameEntrancePanel* OpenEntrance(int mode) {
        auto data = std::make_shared<CardGameEntrancePanelData>();
        data->type = mode;
        return Open<CardGameEntrancePanel>(UILevel::Level1, data);
    }
    // Looks among the shown items only, so a null list and an index without a shown row both give
    // null. Callers assert on the result instead of dereferencing it directly.
    static Engine::GameObject* Row(Engine::LoopListView* list, int index) {
        Engine::LoopListViewItem* item = list ? list->GetShownItemByItemIndex(index) : nullptr;
        return item ? item->gameObject() : nullptr;
    }
};

// Modes 2 and 3 are offered in both cases. Mode 4 joins them once one entry of the player's list
// is 1, here the third.
TEST_F(StageListScreensTest, TheMainScreenOffersDreamlandOnlyToAPlayerWithACharacterOfCpState1) {
    struct Case {
        std::vector<int> cp;
        std::vector<int> modes;
    } cases[] = {{{0, 0, 0, 0}, {2, 3}}, {{0, 0, 1, 0}, {2, 3, 4}}};
    // Zero plays and zero purchases for the exp data, which feeds the second row (mode 3). This is
    // what makes that row read 0/6 and lose its badge, while the first row keeps its 3 of 5.
    state->set_exp_data(Shared({}, 0, 0));
    Fetch();
    for (const Case& c : cases) {
        SetPlayer(c.cp, 500);
        CardGameMainPanel* home = Open<CardGameMainPanel>(UILevel::Level1);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->_missionInfo, c.modes);
        EXPECT_EQ(home->loopList()->itemCount(), static_cast<int>(c.modes.size()));
        // Cognize has plays left and carries the badge; Memory has none.
        Engine::GameObject* cognize = Row(home->loopList(), 0);
        Engine::GameObject* memory = Row(home->loopList(), 1);
        ASSERT_TRUE(cognize && memory);
        EXPECT_EQ(Engine::Find<Engine::Text>(cognize, "tips")->text(), "今日剩余次数：3/5");
        EXPECT_EQ(Engine::Find<Engine::Text>(memory, "tips")->text(), "今日剩余次数：0/6");
        EXPECT_NE(Engine::FindChild(cognize, "RedPoint2"), nullptr);
        EXPECT_EQ(Engine::FindChild(memory, "RedPoint2"), nullptr);
        // The mode list is compared right after opening, so each case needs a newly opened panel.
        // The last close also has to be finished before the pool is checked below the loop.
        UIMgr::ClosePanel<CardGameMainPanel>();
        world.StepFrames(2);
    }
    EXPECT_EQ(CardGamePool::Instance(), nullptr) << "the main screen disposes the card views' pool it made";
}

// Every mode's row is a row of its own template, a button with its picture, and a tap on it
// opens that mode's stage list.
TEST_F(StageListScreensTest, EachModesRowTakesATapAndOpensThatModesStageList) {
    // The layout itself is under test here (template names, pictures, tap targets), so the shipped
    // blueprint has to be in place before the panel opens.
    CopyShipped(world, "Blueprints/UI/CardGameMainPanel.json");
    Fetch();
    // The eligible entry is the second one here and the third one in the test above; either
    // position is enough to bring in mode 4.
    SetPlayer({0, 1, 0, 0}, 500);
    CardGameMainPanel* home = Open<CardGameMainPanel>(UILevel::Level1);
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->_missionInfo, (std::vector<int>{2, 3, 4}));
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        Engine::GameObject* row = Row(home->loopList(), index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name(), CardGameMainPanel::RowTemplateOf(home->_missionInfo[static_cast<std::size_t>(index)]));
        EXPECT_NE(row->GetComponent<Engine::Image>(), nullptr) << "a picture takes the tap";
        // The tap goes to the row object instead of calling a panel method, so a row with no tap
        // handling fails here. The frames after it give the stage list time to open.
        ASSERT_TRUE(Tap(row)) << "nothing on the row handles a tap";
        world.StepFrames(2);
        CardGameEntrancePanel* stages = UIMgr::GetPanel<CardGameEntrancePanel>();
        ASSERT_NE(stages, nullptr);
        // The row index and the mode differ by two: row 0 opens type 2, row 1 type 3 and row 2
        // type 4.
        EXPECT_EQ(stages->mData->type, home->_missionInfo[static_cast<std::size_t>(index)]);
        // Closed on each pass so that the next GetPanel cannot find the stage list opened by the
        // previous row.
        UIMgr::ClosePanel<CardGameEntrancePanel>();
        world.StepFrames(2);
    }
    EXPECT_EQ(world.MissedControls(home->gameObject()), std::vector<std::string>{});
}

// The slider stands at the number of open stages minus one: one open stage gives 0, three give 2.
// The buy button is shown at 0 plays and hidden at 2.
TEST_F(StageListScreensTest, TheSliderCountsTheOpenStagesAndTheBuyButtonShowsWithoutPlays) {
    struct Case {
        std::vector<int> checkpoints;
        int dayNum;
        float slider;
    } cases[] = {{{1, 0, 0}, 0, 0}, {{1, 1, 1}, 2, 2}};
    for (const Case& c : cases) {
        // All three stages get a record, including the locked ones, whose checkpoint is 0. The
        // next test covers a stage with no record at all.
        state->set_data_detail(ListOf<SprotoType::DHEachDataDetail>(
            {Stage(201, c.checkpoints[0]), Stage(202, c.checkpoints[1]), Stage(203, c.checkpoints[2])}));
        state->set_gold_data(Shared({}, c.dayNum, 1));
        Fetch();
        CardGameEntrancePanel* stages = OpenEntrance(2);
        ASSERT_NE(stages, nullptr);
        // Three entries means that the type 4 rows of the same table were filtered out for mode 2.
        // The check is fatal because the rest of the pass describes this list.
        ASSERT_EQ(stages->_StageInfo.size(), 3u);
        EXPECT_EQ(stages->slider()->value(), c.slider);
        EXPECT_EQ(stages->leftTips()->text(), fmt::format("今日剩余次数：{}/5", c.dayNum));
        EXPECT_EQ(stages->replenishButton()->gameObject()->activeSelf(), c.dayNum == 0);
        EXPECT_EQ(stages->_curChr, -1) << "no character outside Dreamland";
        EXPECT_NE(Engine::FindChild(stages->gameObject(), "loopListView/Content/CardGameSelectLevelItem_02"), nullptr);
        UIMgr::ClosePanel<CardGameEntrancePanel>();
        world.StepFrames(2);
    }
}

TEST_F(StageListScreensTest, ALockedStageSaysSoAndAnOpenOneOpensItsPopUp) {
    // Stage 203 has no record from the server: it is locked.
    state->set_data_detail(ListOf<SprotoType::DHEachDataDetail>({Stage(201, 1), Stage(202, 0)}));
    Fetch();
    CardGameEntrancePanel* stages = OpenEntrance(2);
    ASSERT_NE(stages, nullptr);
    // A missing record gives state 0, so the list still holds the stage and does not drop it.
    EXPECT_EQ(stages->_StageInfo[2].state, 0);
    // Entry 1 is stage 202, which has a record with checkpoint 0. The click handler is called
    // directly, and the half second that follows lets the toast appear before the toasts are read.
    stages->OnStageClick(stages->_StageInfo[1]);
    world.Step(0.5);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"请先完成前一个关卡"}));
    EXPECT_EQ(UIMgr::GetPanel<CardGameHealingEntrancePanel>(), nullptr);
    // Checked before the second click, so this entry can only come from the locked stage: the
    // click is logged even when it is refused.
    EXPECT_TRUE(world.LogContains("OnGameLevelClick : {"));
    stages->OnStageClick(stages->_StageInfo[0]);
    world.StepFrames(1);
    CardGameHealingEntrancePanel* popup = UIMgr::GetPanel<CardGameHealingEntrancePanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mData->type, 2);
    EXPECT_EQ(popup->mData->chr, -1);
    EXPECT_EQ(popup->mData->missionId, 201);
}

// Walks the purchase through its two refusals and then one success per mode. With no purchases
// left, a toast comes without a dialog; with too few diamonds, it comes only after the dialog is
// confirmed. The pair 49 and 50 pins the price boundary for mode 2, and the kind sent is the mode
// minus one.
TEST_F(StageListScreensTest, BuyingPlaysChecksThePurchasesAndDiamondsAndSendsTheModesKind) {
    // The same answer, with one play and no purchases left in the gold data, serves every mode.
    // The test looks at the request and the update event, not at the new counts.
    server.SetHandler(SprotoType::PDHBuyGameNum::Tag, Answer<SprotoType::PDHBuyGameNum>(0, [](auto& rsp) {
        auto more = std::make_shared<SprotoType::DeepHypnosisData>();
        more->set_gold_data(Shared({}, 1, 0));
        rsp.set_data(more);
    }));
    struct Case {
        int mode, buyLeft, diamonds;
        int toastDoc;
        int kind;  // -1: nothing sent
    } cases[] = {
        {2, 0, 500, 7614, -1},
        {2, 1, 49, 324, -1},
        {2, 1, 50, 0, 1},
        {3, 1, 60, 0, 2},
        {4, 1, 80, 0, 3},
    };
    for (const Case& c : cases) {
        // The number tells the cases apart in a failure: mode 2 with 49 diamonds traces as 249,
        // mode 2 with 50 as 250, and mode 4 with 80 as 480.
        SCOPED_TRACE(c.mode * 100 + c.diamonds);
        // All three modes get no plays and the same number of purchases, so one loop body serves
        // whichever mode the case opens.
        state->set_gold_data(Shared({}, 0, c.buyLeft));
        state->set_exp_data(Shared({}, 0, c.buyLeft));
        state->dream_data()->set_day_buy_num(c.buyLeft);
        state->dream_data()->set_day_num(0);
        // The first character is made eligible so that the mode 4 case has a character to open
        // with.
        SetPlayer({1, 0, 0, 0}, c.diamonds);
        Fetch();
        CardGameEntrancePanel* stages = OpenEntrance(c.mode);
        ASSERT_NE(stages, nullptr);
        // Requests pile up over the cases, so the refusal check compares with the count taken
        // before the click and not with zero.
        const std::size_t sent = server.CountOf(SprotoType::PDHBuyGameNum::Tag);
        int refreshed = 0;
        // The handler writes to the counter by reference. The counter is declared before the
        // token, so it is destroyed after it at the end of the pass.
        EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnCardGameDataUpdate,
                                                   [&](int, const EventArgs&) { ++refreshed; });
        stages->OnReplenishBtnClick();
        world.StepFrames(1);
        // The dialog is expected at 49 diamonds too, which shows that the balance is checked after
        // the confirmation. OK is given by calling the stored callback, not by tapping a button.
        if (c.buyLeft > 0) {
            MessageBox* box = MessageBox::Current();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->current().mShowDiamond);
            box->current().mCallback(MsgBoxBtnType::OK);
        }
        if (c.kind < 0) {
            world.Step(0.5);
            EXPECT_EQ(Toasts(), (std::vector<std::string>{DocModel::Instance().GetDocContentById(c.toastDoc)}));
            EXPECT_EQ(server.CountOf(SprotoType::PDHBuyGameNum::Tag), sent);
        } else {
            // Waits for the update event, not just for the request, so the server's answer has
            // been handled by the time the request is read.
            ASSERT_TRUE(StepUntil([&] { return refreshed == 1; }, 5));
            auto request = LastOf<SprotoType::PDHBuyGameNum>();
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->g_type(), c.kind);
        }
        UIMgr::ClosePanel<CardGameEntrancePanel>();
        // Confirming through the callback may leave the box on screen. It is closed here so that
        // the next case's MessageBox::Current() cannot return this one.
        if (MessageBox* box = MessageBox::Current()) box->CloseSelf(false);
        world.Step(3);  // the toast goes
    }
}

// Tab indexes start at 0 and character numbers at 1: tab 2 is character 3 with stages 402 and 403,
// and tab 3 is character 4 with none.
TEST_F(StageListScreensTest, DreamlandShowsTheEligibleCharactersAndARefreshReturnsToTheFirst) {
    state->set_data_detail(ListOf<SprotoType::DHEachDataDetail>({Stage(401, 1), Stage(402, 1), Stage(403, 0)}));
    SetPlayer({0, 0, 1, 1}, 500);
    Fetch();
    CardGameEntrancePanel* stages = OpenEntrance(4);
    ASSERT_NE(stages, nullptr);
    // Character 1 has stage 401 with an open record, yet the tab stays hidden: eligibility comes
    // from the player's characters, not from the stages.
    EXPECT_FALSE(stages->tab(0)->activeSelf());
    EXPECT_TRUE(stages->tab(2)->activeSelf());
    EXPECT_TRUE(stages->tab(3)->activeSelf());
    EXPECT_EQ(stages->_curChr, 3) << "the first eligible character";
    ASSERT_EQ(stages->_StageInfo.size(), 2u);
    EXPECT_EQ(stages->_StageInfo[0].missionId, 402);
    stages->tabs()->OnTableClick(3);
    EXPECT_EQ(stages->_curChr, 4);
    EXPECT_TRUE(stages->_StageInfo.empty());
    // No frame is stepped before the checks, so the panel has to react inside SendEvent. It moves
    // from character 4 back to 3, and the highlighted tab has to move with it.
    QEventSystem::SendEvent(GameSystemEvents::OnCardGameDataUpdate, {});
    EXPECT_EQ(stages->_curChr, 3) << "a refresh goes back to the first eligible character";
    EXPECT_EQ(stages->tabs()->GetActiveTable(), 2);
}

// The two heights fit 88 plus 323 per row of cards: one row gives 88 + 323 = 411, and two give 88
// + 646 = 734.
TEST_F(StageListScreensTest, AGroupTitleIsSizedByItsRowsAndNamedByItsType) {
    CardGameMainPanel* home = Open<CardGameMainPanel>(UILevel::Level1);
    ASSERT_NE(home, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("title", home->gameObject());
    go->AddComponent<Engine::RectTransform>();
    // The background child exists before the title component is added, and its height is what the
    // checks below read.
    Engine::GameObject::Create("bg", go)->AddComponent<Engine::RectTransform>();
    auto* row = go->AddComponent<CardGameListTitle>();
    auto* bg = Engine::Find<Engine::Image>(go, "bg");
    auto* rect = dynamic_cast<Engine::RectTransform*>(bg->transform());
    ASSERT_NE(rect, nullptr);
    auto section = std::make_shared<CGLibraryListData>();
    section->type = 1;
    section->childCount = 2;
    // The any holds a shared pointer to the section, so the same object can be changed and passed
    // again below. A row has to be given exactly this pointer type to be drawn.
    row->SetItemData(std::any(section), 0, -1);
    EXPECT_EQ(rect->sizeDelta().y, 734);
    EXPECT_EQ(Engine::Find<Engine::Text>(go, "title")->text(), "SSR");
    section->type = 7;
    section->childCount = 1;
    row->SetItemData(std::any(section), 0, -1);
    EXPECT_EQ(rect->sizeDelta().y, 411);
    EXPECT_EQ(Engine::Find<Engine::Text>(go, "title")->text(), "SSR") << "another type leaves the text";
    // An int in place of the section pointer: the row has to ignore it and keep the height of 411
    // from the previous call.
    row->SetItemData(std::any(42), 0, -1);
    EXPECT_EQ(rect->sizeDelta().y, 411) << "other data leaves the row";
}

}  // namespace
}  // namespace Norvane
