// The answer screen: the slots a question uses and the order their words go out in, the words
// offered, the confirmation pop-up, the dialogues of wrong answers by their count and the road
// of a right answer.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishDetectiveSPDS.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveAnswerSelectionView.h"
#include "storymodes/detective/DetectiveAnswerWordView.h"
#include "storymodes/detective/DetectiveMysteryModel.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// Each test gets the same chapter, 11, with three questions, and a fake server whose verdict it
// can change. The tests work through the panel's own buttons and then read the slots, the
// selections and the requests that went out.
class DetectiveAnswerPanelTest : public DetectiveTest {
protected:
    void SetUp() override {
        DetectiveTest::SetUp();
        WriteTable("DetectiveThemeTable", ThemeRow(11, 2, "-1", 1, "101"));
        WriteTable("DetectiveNodeTable", NodeRow(201, 11, 1, "信封") + "," + NodeRow(202, 11, 1, "照片") + "," +
                                             NodeRow(301, 11, 2, "邮戳") + "," + NodeRow(302, 11, 2, "码头") + "," +
                                             NodeRow(303, 11, 2, "锁着的"));
        // Question 101 has two answer ids, so two slots, and with -1 it offers the words of the
        // whole chapter. Its wrong dialogues are keyed by count: 802 from the first wrong answer,
        // 803 from the third. Question 102 has one slot, its own word list and no dialogue before
        // the second wrong answer. Question 103 names five ids to reach the limit of four slots.
        WriteTable("DetectiveMysteryTable", MysteryRow(101, "301;302", "-1", 801, "1&802;3&803") + "," +
                                                MysteryRow(102, "1", "303;999;302;201", 801, "2&802") + "," +
                                                MysteryRow(103, "1;2;3;4;5", "-1", 801, ""));
        for (int d : {801, 802, 803}) WriteLine(d);
        // Word 303 has a row but is not in the notebook, so it counts as locked; the tests rely on
        // it never being offered.
        SetNotebook(1, {201, 202, 301, 302}, {Theme(11, 1, {{101, 1}})});
        // The handler reads `verdict` when a request arrives, not when it is set up, so a test may
        // change the member after SetUp and still get its own verdict.
        server.SetHandler(Protocol::PAnswerDetectiveQuestion::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PAnswerDetectiveQuestion::response>();
            rsp->set_result(0);
            rsp->set_right_or_wrong(verdict);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    DetectiveAnswerPanel* Open(int question) {
        auto data = std::make_shared<DetectiveAnswerPanelData>();
        data->theme = DetectiveThemeModel::Instance().GetDetectiveThemeById(11);
        data->question = DetectiveMysteryModel::Instance().GetDetectiveMysteryById(question);
        UIMgr::OpenPanel<DetectiveAnswerPanel>(UILevel::Level2, data, {}, {}, false, true);
        // The panel is looked up only after one frame has run, and the tests check the result for
        // null before they use it.
        world.StepFrames(1);
        return UIMgr::GetPanel<DetectiveAnswerPanel>();
    }
    // Taps an offered word and confirms its pop-up.
    void Place(DetectiveAnswerPanel* panel, int word) {
        // The word must be among the offered ones, as its selection is used unchecked. It must
        // also be neither placed nor open in the pop-up: a placed word would be taken out of its
        // slot, and a second tap on an open one closes the pop-up.
        panel->selection(word)->button->onClick.Invoke();
        panel->confirm()->onClick.Invoke();
    }
    static std::vector<int> OfferedIds(DetectiveAnswerPanel* panel) {
        std::vector<int> out;
        for (const DetectiveNode* w : panel->offered()) out.push_back(w->id);
        return out;
    }
    // Gives the word ids of the latest answer request in the order they were sent, or an empty
    // list when there is no request or it carries no ids.
    std::vector<int> SentIds() const {
        auto req = Last<SprotoType::PAnswerDetectiveQuestion::request>(Protocol::PAnswerDetectiveQuestion::Tag);
        return req && req->note_item_ids() ? std::vector<int>(req->note_item_ids()->begin(), req->note_item_ids()->end())
                                           : std::vector<int>{};
    }
    // 1 makes the answer right and 2 makes it wrong; a test that sets nothing gets wrong answers.
    int verdict = 2;
};

TEST_F(DetectiveAnswerPanelTest, TwoSlotsAreTheFirstAndTheThirdAndTheirWordsGoOutInThatOrder) {
    DetectiveAnswerPanel* panel = Open(101);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->slot(1)));
    EXPECT_FALSE(Shown(panel->slot(2)));
    EXPECT_TRUE(Shown(panel->slot(3)));
    EXPECT_FALSE(Shown(panel->slot(4)));
    EXPECT_EQ(OfferedIds(panel), (std::vector<int>{201, 202, 301, 302})) << "the chapter's unlocked words";
    Place(panel, 302);
    EXPECT_EQ(panel->slot(1)->data->id, 302);
    EXPECT_TRUE(panel->selection(302)->IsSelected());
    EXPECT_EQ(CountOf(Protocol::PAnswerDetectiveQuestion::Tag), 0u) << "a slot is still empty";
    // The second word completes the answer, with no separate send button: the request follows from
    // this confirm. The word lands in slot 3 because slot 2 is not in use.
    Place(panel, 201);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel->slot(3)->data->id, 201);
    // 302 was placed first, so it leads, although the question's own row lists 301 before it and
    // 201 has the smaller id.
    EXPECT_EQ(SentIds(), (std::vector<int>{302, 201}));
}

TEST_F(DetectiveAnswerPanelTest, AnExplicitListOffersItsUnlockedWordsInListOrder) {
    DetectiveAnswerPanel* panel = Open(102);
    ASSERT_NE(panel, nullptr);
    // The row says 303;999;302;201. Dropping the locked and the unknown id leaves 302 and 201 in
    // the row's order, not sorted by id.
    EXPECT_EQ(OfferedIds(panel), (std::vector<int>{302, 201})) << "303 is locked, 999 has no row";
}

TEST_F(DetectiveAnswerPanelTest, ThePopUpAddsRemovesAndClosesAsTheWordStands) {
    DetectiveAnswerPanel* panel = Open(103);  // five ids: four slots
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->answers().size(), 4u);
    DetectiveAnswerSelectionView* word = panel->selection(201);
    word->button->onClick.Invoke();
    EXPECT_TRUE(Shown(panel->confirm_panel()));
    EXPECT_EQ(panel->confirm_label()->sprite(), "Detective_txt_selectEntry");
    word->button->onClick.Invoke();
    EXPECT_FALSE(Shown(panel->confirm_panel())) << "the same word again closes it";
    word->button->onClick.Invoke();
    panel->Onconfirm_coverClick();
    EXPECT_FALSE(Shown(panel->confirm_panel()));
    EXPECT_FALSE(word->IsDisplayed());
    // Two of four slots get filled, so no answer is sent and the words stay in place for the
    // removal steps below.
    Place(panel, 201);
    Place(panel, 202);
    // A placed word opens in removing mode, from its selection and from its slot; confirming
    // empties its own slot only.
    word->button->onClick.Invoke();
    EXPECT_EQ(panel->confirm_label()->sprite(), "Detective_txt_cancel");
    panel->Onconfirm_coverClick();
    panel->slot(1)->button->onClick.Invoke();
    EXPECT_EQ(panel->confirm_label()->sprite(), "Detective_txt_cancel");
    panel->confirm()->onClick.Invoke();
    EXPECT_EQ(panel->slot(1)->data, nullptr);
    // With all four slots in use the second word still went to slot 3, not to slot 2. Emptying
    // slot 1 does not move it up.
    ASSERT_NE(panel->slot(3)->data, nullptr);
    EXPECT_EQ(panel->slot(3)->data->id, 202);
    EXPECT_FALSE(word->IsSelected());
}

TEST_F(DetectiveAnswerPanelTest, WithEverySlotFullAnAddingConfirmPlacesAndSendsNothing) {
    DetectiveAnswerPanel* panel = Open(101);
    ASSERT_NE(panel, nullptr);
    // The server refuses the answer, so both slots stay filled.
    server.SetHandler(Protocol::PAnswerDetectiveQuestion::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PAnswerDetectiveQuestion::response>();
        // A result other than 0 is a refusal, not a wrong answer: there is no verdict to react to,
        // so the slots are not emptied.
        rsp->set_result(9);
        return testkit::FakeGameServer::Reply{rsp, 9, {}};
    });
    Place(panel, 301);
    Place(panel, 201);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountOf(Protocol::PAnswerDetectiveQuestion::Tag), 1u);
    EXPECT_EQ(panel->slot(1)->data->id, 301) << "a refused answer keeps the slots";
    // 202 is not placed yet, so its pop-up opens in adding mode, but neither slot is free. The
    // confirm must leave the word unmarked and must not send the old answer a second time.
    panel->selection(202)->button->onClick.Invoke();
    panel->confirm()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountOf(Protocol::PAnswerDetectiveQuestion::Tag), 1u);
    EXPECT_FALSE(panel->selection(202)->IsSelected());
    EXPECT_EQ(panel->slot(3)->data->id, 201);
}

TEST_F(DetectiveAnswerPanelTest, WrongAnswersPlayTheDialogueOfTheirCountAndEmptyTheSlots) {
    struct Case {
        int question;
        std::vector<std::string> lines;  // per wrong answer
    };
    // The expected lines follow the rows of the two questions. For 101 the second wrong answer has
    // no entry of its own and repeats 802, the entry for one. For 102 the first wrong answer comes
    // before the lowest entry, 2, so nothing plays.
    for (const Case& c : {Case{101, {"line802", "line802", "line803"}}, Case{102, {"", "line802"}}}) {
        DetectiveAnswerPanel* panel = Open(c.question);
        ASSERT_NE(panel, nullptr);
        // Question 102 offers only 302 and 201, so 301 cannot be tapped there.
        const int word = c.question == 101 ? 301 : 302;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            Place(panel, word);
            if (c.question == 101) Place(panel, 302);
            ASSERT_TRUE(Settled());
            EXPECT_EQ(PlayOut(), c.lines[i]) << c.question << " wrong answer " << i + 1;
            EXPECT_EQ(panel->slot(1)->data, nullptr) << "emptied for a new try";
            EXPECT_FALSE(panel->selection(word)->IsSelected());
        }
        EXPECT_EQ(panel->wrongCount(), static_cast<int>(c.lines.size()));
        // Closing the panel between the cases gives the next question a new one whose count starts
        // at 0; otherwise the final count of question 102 would not be 2.
        UIMgr::ClosePanel<DetectiveAnswerPanel>();
        world.StepFrames(2);
    }
}

TEST_F(DetectiveAnswerPanelTest, ARightAnswerReportsItsDialogueOnceItEndsThenTellsTheBoardAndCloses) {
    verdict = 1;
    std::vector<const DetectiveMystery*> finished;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnDetectiveQuestionFinish, [&](int, const EventArgs& args) {
        if (auto* q = EventArg::Get<const DetectiveMystery*>(args, 0)) finished.push_back(*q);
        // One request is still pending when the event arrives, which shows that the report was
        // sent before the event was posted and that the event does not wait for its reply.
        EXPECT_EQ(NetSender::PendingCount(), 1u) << "the report goes out first";
    });
    DetectiveAnswerPanel* panel = Open(101);
    ASSERT_NE(panel, nullptr);
    Place(panel, 301);
    Place(panel, 302);
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    ASSERT_NE(Panel(), nullptr) << "the right answer's dialogue";
    EXPECT_EQ(CountOf(Protocol::PFinishDetectiveSPDS::Tag), 0u) << "not before the dialogue ends";
    EXPECT_EQ(PlayOut(), "line801");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountOf(Protocol::PFinishDetectiveSPDS::Tag), 1u);
    auto report = Last<SprotoType::PFinishDetectiveSPDS::request>(Protocol::PFinishDetectiveSPDS::Tag);
    ASSERT_TRUE(report);
    // The report carries the id of the dialogue, 801, while the event carries the question, 101.
    EXPECT_EQ(report->id(), 801);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->id, 101);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<DetectiveAnswerPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
