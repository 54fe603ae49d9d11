// The case board: its tabs, the reward button by chapter state, the main words' looks and
// heights, the deduce button, the opening dialogue, the questions and the word detail.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "storymodes/deepdiving/DeepDivingImagePanel.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveDeductionPanel.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveMainWordView.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveQuestionView.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// This id ties the opening dialogue of chapter 11 to the line written for it in SetUp. PlayOut
// gives "line901" when it has run.
constexpr int kOpening = 901;

// Each test fills the notebook with SetNotebook first and then calls Open, so the board's first
// drawing already sees the wanted words and chapter states. The tables written in SetUp describe
// one case with two chapters. Chapter 11 carries the words, questions, opening and reward, while
// chapter 12 has none of them and serves the tab checks.
class DetectiveMainPanelTest : public DetectiveTest {
protected:
    void SetUp() override {
        DetectiveTest::SetUp();
        // Case 1 lists chapters 11 and 12. Chapter 11 names four questions, but 109 gets no row in
        // the mystery table, which the question test relies on. Its last two values are the
        // opening dialogue and reward row 5.
        WriteTable("DetectiveThemeTable", ThemeRow(1, 1, "11;12", 1) + "," +
                                              ThemeRow(11, 2, "-1", 1, "101;102;103;109", kOpening, 5) + "," +
                                              ThemeRow(12, 2, "-1", 1, "-1", -1));
        // The three main words differ on purpose: 201 has deduction step 1, 202 is a picture word
        // whose description "7" is a TexIcon id, and 203 is plain text. Neither 202 nor 203 has
        // steps, so holding the word is enough to clear it.
        WriteTable("DetectiveNodeTable", NodeRow(201, 11, 1, "信封", "1", 1, "湿了", "关键") + "," +
                                             NodeRow(202, 11, 1, "照片", "-1", 2, "7") + "," +
                                             NodeRow(203, 11, 1, "钟楼", "-1") + "," + NodeRow(301, 11, 2, "邮戳") + "," +
                                             NodeRow(302, 11, 2, "墨迹") + "," + NodeRow(303, 11, 2, "码头"));
        // Step 1 reveals all three sub-words, so word 201 is cleared only when 301, 302 and 303
        // are all held.
        WriteTable("DetectiveProcessTable", ProcessRow(1, 1, "301;302;303", 0));
        // Only question 102 has conditions: question 101 and word 303.
        WriteTable("DetectiveMysteryTable", MysteryRow(101, "301") + "," + MysteryRow(102, "301", "-1", 0, "", "101", "303") +
                                                "," + MysteryRow(103, "301"));
        WriteTable("TexIconTable", R"({"id":7,"picName":"clue_photo"})");
        // "1&50;2&3" means 50 of item 1 and 3 of item 2, which gives the board two reward cells,
        // the first showing "50".
        WriteTable("RewardTable", R"({"id":5,"itemList":"1&50;2&3"})");
        WriteTable("ItemTable", R"({"id":1,"name":"钻石","visible":true},{"id":2,"name":"金币","visible":true})");
        WriteLine(kOpening);
        // The fake server accepts a claim with result 0 and hands out 50 of item 1. It leaves the
        // chapter state alone, so the claim test counts requests instead of looking for a new
        // state.
        server.SetHandler(Protocol::PGetDetectiveThemeReward::Tag, [](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetDetectiveThemeReward::response>();
            rsp->set_result(0);
            auto item = std::make_shared<SprotoType::ItemData>();
            item->set_item_id(1);
            item->set_count(50);
            rsp->set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, item));
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // The board is always opened on case 1. The frame step comes before the lookup so that the
    // returned panel has had a frame to set itself up.
    DetectiveMainPanel* Open() {
        auto data = std::make_shared<DetectiveMainPanelData>();
        data->data = DetectiveThemeModel::Instance().GetDetectiveThemeById(1);
        UIMgr::OpenPanel<DetectiveMainPanel>(UILevel::Level1, data, {}, {}, false, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<DetectiveMainPanel>();
    }
    // Tests that open the board more than once close it here and must then take the new pointer
    // from Open, since the old one belongs to the closed board.
    void Close() {
        UIMgr::ClosePanel<DetectiveMainPanel>();
        world.StepFrames(2);
    }
    // The sprite is read from the Image on the component's own object. A missing component or
    // Image gives an empty string, so a comparison fails with a readable message instead of
    // crashing.
    static std::string SpriteOf(Engine::Component* c) {
        auto* image = c ? c->gameObject()->GetComponent<Engine::Image>() : nullptr;
        return image ? image->sprite() : std::string();
    }
};

// Of the four chapter states only 2 has a reward waiting. States 0 and 1 are too early and 3 is
// already claimed, which shows as sold-out cells. The button stays clickable in every state, so
// the request count is what proves that a tap on a gray button does nothing.
TEST_F(DetectiveMainPanelTest, TheRewardButtonClaimsOnlyAWaitingReward) {
    struct Case {
        int state;
        const char* button;
        const char* text;
        bool hint, sends, soldOut;
    };
    for (const Case& c : {Case{0, "Com_btn03", "Detective_txt_receive_gray", false, false, false},
                          Case{1, "Com_btn03", "Detective_txt_receive_gray", false, false, false},
                          Case{2, "Com_btn02", "Detective_txt_receive", true, true, false},
                          Case{3, "Com_btn03", "Detective_txt_receive_gray", false, false, true}}) {
        SetNotebook(1, {}, {Theme(11, c.state)});
        // Requests add up over the loop, so each state is measured against the count taken before
        // its own tap.
        const std::size_t before = CountOf(Protocol::PGetDetectiveThemeReward::Tag);
        DetectiveMainPanel* board = Open();
        ASSERT_NE(board, nullptr);
        PlayOut();  // the opening dialogue of state 0
        EXPECT_EQ(SpriteOf(board->get_reward()), c.button) << c.state;
        EXPECT_EQ(board->get_reward_text()->sprite(), c.text) << c.state;
        EXPECT_EQ(board->get_reward_hint()->activeSelf(), c.hint) << c.state;
        const auto rewards = board->rewardViews();
        ASSERT_EQ(rewards.size(), 2u);
        for (CommonItemView* r : rewards) EXPECT_EQ(r->sold_out->activeSelf(), c.soldOut) << c.state;
        EXPECT_EQ(rewards[0]->num->text(), "50");
        board->get_reward()->onClick.Invoke();
        // The claim has to finish before the requests are counted and the board is closed.
        ASSERT_TRUE(Settled());
        EXPECT_EQ(CountOf(Protocol::PGetDetectiveThemeReward::Tag) - before, c.sends ? 1u : 0u) << c.state;
        Close();
    }
}

// Three notebooks lead the deduce button to its three outcomes: nothing to deduce while a word is
// still locked, everything deduced, and an open deduction panel when an unlocked word still misses
// sub-words.
TEST_F(DetectiveMainPanelTest, WordsGrowWithTheirFoundSubWordsAndTheDeduceButtonFollowsThem) {
    // Three found sub-words: (3 x 48.5 + 2 x 48.5) x 0.5 + 256; the picture word and the locked
    // one keep 100.
    SetNotebook(1, {201, 202, 301, 302, 303}, {Theme(11, 1)});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->mainWordViews().size(), 3u);
    EXPECT_FLOAT_EQ(board->mainWordViews()[0]->rectTransform->sizeDelta().y, 377.25f);
    EXPECT_FLOAT_EQ(board->mainWordViews()[1]->rectTransform->sizeDelta().y, 100.0f);
    EXPECT_FLOAT_EQ(board->mainWordViews()[2]->rectTransform->sizeDelta().y, 100.0f);
    // Word 201 has its cleared look because all three of its sub-words are held. Word 203 is not
    // in the notebook, so it shows the lock and hides its name.
    EXPECT_TRUE(board->mainWordViews()[0]->bg_1->activeSelf());
    EXPECT_TRUE(board->mainWordViews()[2]->locked->activeSelf());
    EXPECT_FALSE(board->mainWordViews()[2]->text->gameObject()->activeSelf());
    // A locked word remains, every unlocked one is cleared: nothing to deduce.
    EXPECT_EQ(SpriteOf(board->detective()), "Detective_btn_Derive_Start");
    board->detective()->onClick.Invoke();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"无可推理"}));
    Close();

    // Adding 203 leaves no locked word. It has no steps and so counts as cleared at once, which
    // turns the button from its start look to its reached look.
    SetNotebook(1, {201, 202, 203, 301, 302, 303}, {Theme(11, 1)});
    board = Open();
    EXPECT_EQ(SpriteOf(board->detective()), "Detective_btn_Derive_Reach");
    EXPECT_EQ(board->detective_text()->sprite(), "Detective_txt_Derive_Reach");
    board->detective()->onClick.Invoke();
    // Only the newest toast matters here, as an earlier one came from the first board.
    EXPECT_EQ(Toasts().back(), "全部推理");
    Close();

    // Word 201 is unlocked but has just one of its three sub-words, so there is something left to
    // deduce. Its height follows the same sum with a single entry and no gap: 48.5 x 0.5 + 256 =
    // 280.25.
    SetNotebook(1, {201, 301}, {Theme(11, 1)});
    board = Open();
    EXPECT_FLOAT_EQ(board->mainWordViews()[0]->rectTransform->sizeDelta().y, 280.25f) << "one found sub-word";
    board->detective()->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<DetectiveDeductionPanel>(), nullptr);
}

// On the shipped layout the found sub-words stack under their word and the reward cells take the
// tap over their cell: a tap at the centre of each shown control meets that control.
TEST_F(DetectiveMainPanelTest, OnTheShippedLayoutATapAtTheCentreOfEachWordAndRewardReachesIt) {
    SetNotebook(1, {201, 202, 301, 302, 303}, {Theme(11, 1)});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    world.Step(2);  // the sub-words come in one after the other
    for (const char* part : {"words", "rewards"}) {
        Engine::GameObject* root = Engine::FindChild(board->gameObject(), part);
        ASSERT_NE(root, nullptr) << part;
        // The count guards against an empty pass: with no controls found under the root, the list
        // of missed ones would be empty too.
        int checked = 0;
        EXPECT_EQ(world.MissedControls(root, &checked), std::vector<std::string>{}) << part;
        EXPECT_GE(checked, 2) << part << ": the found sub-words, the reward cells";
    }
}

// State 0 means the opening has not been played. Playing it moves the stored chapter to state 1,
// and that state is what keeps a later redraw from starting the dialogue again.
TEST_F(DetectiveMainPanelTest, ANewChapterPlaysItsOpeningDialogueOnceThenIsInProgress) {
    SetNotebook(1, {}, {Theme(11, 0)});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(PlayOut(), "line901");
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(11)->state(), 1);
    // The update event makes the open board redraw, the moment at which a second playing would
    // show up.
    QEventSystem::SendEvent(GameSystemEvents::OnDetectiveDataUpdate);
    EXPECT_EQ(PlayOut(), "") << "not again";
}

TEST_F(DetectiveMainPanelTest, QuestionsShowTheirStateAndALockedOneNamesBothConditions) {
    // Question 101 is open but not answered and word 303 is not held, so both conditions of
    // question 102 are unmet.
    SetNotebook(1, {301}, {Theme(11, 1, {{101, 1}, {102, 0}, {103, 2}})});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->questionViews().size(), 3u) << "question 109 has no row and is left out";
    bool logged = false;
    // Leaving out question 109 must be reported, so the log is searched for its id.
    for (const auto& e : world.Logs()) logged = logged || e.text.find("question 109") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(board->questionViews()[0]->text->text(), "q101");
    EXPECT_TRUE(board->questionViews()[0]->answerable->activeSelf());
    EXPECT_EQ(board->questionViews()[1]->text->text(), "???");
    EXPECT_EQ(board->questionViews()[2]->text->text(), "a103");
    board->questionViews()[1]->button->onClick.Invoke();
    // One tap gives both hints, the question condition before the word condition.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"先答前题", "先找线索"}));
    board->questionViews()[0]->button->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<DetectiveAnswerPanel>(), nullptr);
}

// Chapter 11 has a record and chapter 12 has none, so only the first tab shows. The third tab
// stays hidden because the case lists just two chapters.
TEST_F(DetectiveMainPanelTest, TabsShowOnlyChaptersWithARecord) {
    SetNotebook(1, {}, {Theme(11, 1)});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->tabButton(0)->activeSelf());
    EXPECT_FALSE(board->tabButton(1)->activeSelf());
    EXPECT_FALSE(board->tabButton(2)->activeSelf());
    EXPECT_EQ(board->tabs()->activeTable(), 0);
    Close();

    // Without any record both tabs are hidden, yet table 0 stays active and the board still draws,
    // with the reward button gray.
    SetNotebook(1, {}, {});
    board = Open();
    EXPECT_FALSE(board->tabButton(0)->activeSelf());
    EXPECT_FALSE(board->tabButton(1)->activeSelf());
    EXPECT_EQ(board->tabs()->activeTable(), 0);
    EXPECT_EQ(PlayOut(), "") << "state -1 plays no opening";
    EXPECT_EQ(SpriteOf(board->get_reward()), "Com_btn03");
}

// Tapping the word whose detail is open closes it, while tapping another word moves the detail
// there without closing it first.
TEST_F(DetectiveMainPanelTest, TheDetailOpensClosesAndMovesBetweenWords) {
    SetNotebook(1, {201, 202, 301}, {Theme(11, 1)});
    DetectiveMainPanel* board = Open();
    ASSERT_NE(board, nullptr);
    auto tap = [&](int i) { board->mainWordViews()[static_cast<std::size_t>(i)]->button->onClick.Invoke(); };
    tap(0);
    EXPECT_TRUE(board->detail()->activeSelf());
    EXPECT_EQ(board->detail_text()->text(), "湿了");
    tap(0);
    EXPECT_FALSE(board->detail()->activeSelf());
    EXPECT_EQ(board->detailNode(), nullptr);
    tap(0);
    tap(1);  // the picture word
    ASSERT_TRUE(board->detail()->activeSelf());
    EXPECT_EQ(board->detailNode()->id, 202);
    // A picture word hides the text and shows the sprite found through its description: "7" leads
    // to the TexIcon row with picName "clue_photo", and the folder "Textures/Image/" is put in
    // front.
    EXPECT_FALSE(board->detail_text()->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(board->detail_photo()), "Textures/Image/clue_photo");
    board->detail_photo()->onClick.Invoke();
    world.StepFrames(2);
    auto* viewer = UIMgr::GetPanel<DeepDivingImagePanel>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->image()->sprite(), "Textures/Image/clue_photo");
    // The cover is the second way to close the detail, besides tapping the same word again.
    board->Ondetail_coverClick();
    EXPECT_FALSE(board->detail()->activeSelf());
}

}  // namespace
}  // namespace Norvane
