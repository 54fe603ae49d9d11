// The deduction screen: which words it lists and where, the found sub-words at random slots,
// the look of done and open steps, a step's dialogue on the first tap only, and the redraw of
// the open word on a push, and where the shipped layout takes the taps.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "storymodes/detective/DetectiveDeductionPanel.h"
#include "storymodes/detective/DetectiveDeductionWordView.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// Builds one small case for the tests: theme 11 with its words, steps and dialogue lines, written
// as tables before a panel exists. A test first sets the notebook, which decides the unlocked
// words and found sub-words, then calls Open and reads the views the panel built. Later changes
// come in as a server push, an event or a tap, and the same views are read again.
class DetectiveDeductionPanelTest : public DetectiveTest {
protected:
    void SetUp() override {
        DetectiveTest::SetUp();
        // The fifth value of a main word's row lists process ids, not process types. For 201,
        // "1;3" leads to process rows 1 and 3.
        WriteTable("DetectiveThemeTable", ThemeRow(11, 2, "-1", 1));
        // 201: two steps (check reveals 301, 302; ask reveals 303); 202: one step; 203 locked;
        // 204 cleared; 205 without steps.
        WriteTable("DetectiveNodeTable", NodeRow(201, 11, 1, "信封", "1;3", 1, "湿了") + "," +
                                             NodeRow(202, 11, 1, "照片", "2") + "," + NodeRow(203, 11, 1, "钟楼", "2") +
                                             "," + NodeRow(204, 11, 1, "船票", "4") + "," + NodeRow(205, 11, 1, "空") +
                                             "," + NodeRow(206, 11, 1, "齿轮", "2") + "," + NodeRow(301, 11, 2, "邮戳") +
                                             "," + NodeRow(302, 11, 2, "墨迹") + "," + NodeRow(303, 11, 2, "码头") + "," +
                                             NodeRow(304, 11, 2, "合影") + "," + NodeRow(305, 11, 2, "日期"));
        // Each row gives process id, type, revealed sub-words and dialogue. Row 2 serves 202, 203
        // and 206 alike, so finding 304 finishes the only step of all three at once; 204 has row 4
        // and is finished by 305.
        WriteTable("DetectiveProcessTable", ProcessRow(1, 1, "301;302", 901) + "," + ProcessRow(2, 2, "304", 902) + "," +
                                                ProcessRow(3, 3, "303", 903) + "," + ProcessRow(4, 1, "305", 904));
        for (int d : {901, 902, 903}) WriteLine(d);
    }
    // The notebook has to be set before this call, because the list is drawn from it on opening.
    // The result is fetched from UIMgr after one frame and may be null, so tests assert it before
    // use.
    DetectiveDeductionPanel* Open() {
        auto data = std::make_shared<DetectiveDeductionPanelData>();
        data->data = DetectiveThemeModel::Instance().GetDetectiveThemeById(11);
        UIMgr::OpenPanel<DetectiveDeductionPanel>(UILevel::Level2, data, {}, {}, false, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<DetectiveDeductionPanel>();
    }
    static std::vector<int> Listed(DetectiveDeductionPanel* panel) {
        std::vector<int> out;
        for (const auto& v : panel->mainWordViews()) out.push_back(v->data->id);
        return out;
    }
    // Names come in slot order, which is random, so a caller must sort them or compare only their
    // number. A slot counts as lit when its connector line is active.
    static std::vector<std::string> Lines(DetectiveDeductionWordView* view) {
        std::vector<std::string> out;
        for (const auto& slot : view->sub_words)
            if (slot.line->activeSelf()) out.push_back(slot.text->text());
        return out;
    }
};

TEST_F(DetectiveDeductionPanelTest, OnlyUnlockedWordsWithAHiddenSubWordAreListedEveryOtherAtTheOrigin) {
    // 305 in the notebook finishes the single step of 204, while 304 is absent and so keeps 202
    // and 206 listed. 203 is left out of the notebook, which makes it locked.
    SetNotebook(1, {201, 202, 204, 205, 206, 301, 302, 305}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Listed(panel), (std::vector<int>{201, 202, 206})) << "203 locked, 204 cleared, 205 has nothing to find";
    // The first and third keep the template's place of the word image, the second sits at the
    // origin.
    Engine::RectTransform* first = panel->mainWordViews()[0]->buttonRect();
    EXPECT_EQ(first->anchoredPosition().x, -120);
    EXPECT_EQ(panel->mainWordViews()[1]->orgPosition.x, 0);
    EXPECT_EQ(panel->mainWordViews()[1]->orgPosition.y, 0);
    EXPECT_EQ(panel->mainWordViews()[1]->buttonRect()->anchoredPosition().x, 0);
    EXPECT_EQ(panel->mainWordViews()[2]->orgPosition.x, first->anchoredPosition().x);
}

// On the shipped layout a word's steps lie within its own view: a tap at the centre of each
// shown control of the list meets that control, the second word's too.
TEST_F(DetectiveDeductionPanelTest, OnTheShippedLayoutATapAtEachStepOfEachWordReachesIt) {
    SetNotebook(1, {201, 202, 301}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Listed(panel), (std::vector<int>{201, 202}));
    world.Step(1);  // the words fade in
    // An empty list of missed controls would also result if no control had been looked at, so the
    // count is checked too: check and ask of 201, discuss of 202 and the two word buttons make
    // five.
    int checked = 0;
    EXPECT_EQ(world.MissedControls(Engine::FindChild(panel->gameObject(), "word_list"), &checked), std::vector<std::string>{});
    EXPECT_GE(checked, 5) << "two words and their three steps";
}

TEST_F(DetectiveDeductionPanelTest, FoundSubWordsLightAsManyRandomSlotsInFoundOrder) {
    SetNotebook(1, {201, 301, 302}, {Theme(11, 1)});
    // Several seeds are tried so that the result does not hang on one lucky placement. The panel
    // is closed and given frames at the end of each round, so the next seed acts on a newly opened
    // one.
    for (int seed : {1, 2, 3}) {
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        DetectiveDeductionPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        DetectiveDeductionWordView* view = panel->mainWordViews()[0].Get();
        ASSERT_EQ(view->sub_words.size(), 5u);
        std::vector<std::string> lines = Lines(view);
        ASSERT_EQ(lines.size(), 2u) << seed;
        // Sorting removes the random slot order, leaving just the two names to compare.
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, (std::vector<std::string>{"墨迹", "邮戳"}));
        UIMgr::ClosePanel<DetectiveDeductionPanel>();
        world.StepFrames(2);
    }
}

TEST_F(DetectiveDeductionPanelTest, ADoneStepIsGreyWithItsWordsAndAnOpenOnePlaysItsDialogueOnce) {
    // 301 and 302 are all that the check step of 201 reveals, so it is done; 303 is missing, so
    // the ask step is still open.
    SetNotebook(1, {201, 301, 302}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    DetectiveDeductionWordView* view = panel->mainWordViews()[0].Get();
    DetectiveDeductionSubWordView* check = view->sub_word_details[0].Get();
    DetectiveDeductionSubWordView* discuss = view->sub_word_details[1].Get();
    DetectiveDeductionSubWordView* ask = view->sub_word_details[2].Get();
    EXPECT_TRUE(Shown(check));
    EXPECT_FALSE(Shown(discuss)) << "the word has no discuss step";
    EXPECT_TRUE(Shown(ask));
    EXPECT_EQ(check->buttonImage->sprite(), "Detective_icon_Derive_methodbg_gray");
    EXPECT_EQ(check->icon->sprite(), "Detective_icon_Derive_Check_gray");
    EXPECT_FLOAT_EQ(check->label->color().a, 0.3f);
    // Collects the texts beside the template, leaving the template itself out. It searches again
    // on each call, so it also sees names written by a later redraw.
    const auto names = [&] {
        std::vector<std::string> out;
        for (Engine::Text* t : check->describe_temple->transform()->parent()->gameObject()->GetComponentsInChildren<Engine::Text>(false))
            if (t != check->describe_temple.Get()) out.push_back(t->text());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"邮戳", "墨迹"}));
    // A redraw (a push) writes the words again in place of those there.
    panel->UpdateDeductInfo(view);
    world.StepFrames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"邮戳", "墨迹"}));
    // Invoking the event directly skips hit testing, so silence here means that the tap has no
    // effect on a done step, not that something covers the button.
    check->button->onClick.Invoke();
    EXPECT_EQ(PlayOut(), "") << "a done step has no tap";

    EXPECT_EQ(ask->buttonImage->sprite(), "Detective_icon_Derive_methodbg");
    EXPECT_EQ(ask->icon->sprite(), "Detective_icon_Derive_ask");
    ask->button->onClick.Invoke();
    // The ask step of 201 is process row 3, whose dialogue is 903.
    EXPECT_EQ(PlayOut(), "line903");
    // No push has arrived since the first tap, so the step is still drawn as open and the second
    // tap meets the same drawing.
    ask->button->onClick.Invoke();
    EXPECT_EQ(PlayOut(), "") << "once per drawing";
}

TEST_F(DetectiveDeductionPanelTest, APushWhileAWordIsOpenRedrawsThatWordOnly) {
    SetNotebook(1, {201, 202, 301}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    DetectiveDeductionWordView* view = panel->mainWordViews()[0].Get();
    view->button->onClick.Invoke();
    EXPECT_EQ(panel->curDeductWordViews(), view);
    auto push = std::make_shared<SprotoType::PUpdateDetectiveNoteItemData::request>();
    // Together with 301 this finds everything: 201 has 301, 302 and 303, and 202 has 304. The open
    // word then shows three names, since 304 belongs to the other word.
    push->set_data(NoteMap({302, 303, 304}));
    CommonDetective::OnUpdateDetectiveNoteItemData(*common, push);
    EXPECT_EQ(Lines(view).size(), 3u);
    EXPECT_EQ(view->sub_word_details[2]->buttonImage->sprite(), "Detective_icon_Derive_methodbg_gray");
    EXPECT_EQ(panel->mainWordViews().size(), 2u) << "the list stays until the area closes";
    panel->deduct_cover()->onClick.Invoke();
    EXPECT_EQ(panel->curDeductWordViews(), nullptr);
    // With no word open, the event rebuilds the list instead of redrawing one word, and both
    // finished words drop out.
    QEventSystem::SendEvent(GameSystemEvents::OnDetectiveDataUpdate);
    EXPECT_TRUE(panel->mainWordViews().empty()) << "both words are cleared now";
}

TEST_F(DetectiveDeductionPanelTest, AWordWithNothingLeftToFindTellsSo) {
    SetNotebook(1, {201, 301}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto push = std::make_shared<SprotoType::PUpdateDetectiveNoteItemData::request>();
    push->set_data(NoteMap({302, 303}));
    // The entries go straight into the notebook without an event, so the panel still lists 201
    // from its earlier drawing. The tap therefore has to look at the current data to notice that
    // nothing is left.
    common->detectiveData->note_item_data()->insert(push->data()->begin(), push->data()->end());
    panel->mainWordViews()[0]->button->onClick.Invoke();
    EXPECT_EQ(panel->curDeductWordViews(), nullptr);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"无可推理"}));
}

TEST_F(DetectiveDeductionPanelTest, TheWordsThenTheOpenWordsStepsAndTheCoverBesideThemTakeTheirTaps) {
    SetNotebook(1, {201, 202, 301, 302}, {Theme(11, 1)});
    DetectiveDeductionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    world.Step(1);  // the words fade in
    // The object hit may be a child of the control, such as its picture or label, so the search
    // climbs the parents until it meets the control. Hitting nothing gives false.
    auto reached = [&](Engine::Component* part) {
        for (Engine::GameObject* at = world.HitAt(part->gameObject()); at; at = at->parent())
            if (at == part->gameObject()) return true;
        return false;
    };
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_EQ(panel->mainWordViews().size(), 2u);
    for (const auto& word : panel->mainWordViews()) EXPECT_TRUE(reached(word->button.Get())) << word->data->id;

    DetectiveDeductionWordView* view = panel->mainWordViews()[0].Get();
    ASSERT_TRUE(world.Click(view->button->gameObject()));
    // Long enough for the move into the deduction area to end, as kMoveTime is 13/60, about 0.22;
    // the hit test below needs the final positions.
    world.Step(1.5);
    ASSERT_EQ(panel->curDeductWordViews(), view);
    EXPECT_TRUE(reached(view->sub_word_details[2]->button.Get())) << "the open word's ask step";
    // A tap beside the open word closes it.
    world.Tap({40, 40});
    world.Step(1);
    EXPECT_EQ(panel->curDeductWordViews(), nullptr);
}

}  // namespace
}  // namespace Norvane
