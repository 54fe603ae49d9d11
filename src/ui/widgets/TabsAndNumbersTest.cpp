/*
 * Checks the tab group, the bounded number input, the number wheel, the digit view and the
 * progress view by building small widget trees in code. Each test creates its own TestWorld before
 * any object, then drives the widgets by taps, drags, submitted text or direct calls. Callbacks
 * collect what was reported, so the tests compare the visible state as well as the number and
 * order of reports. Tabs and Wheel hold the pointers and reports that their builder functions fill
 * in.
 */
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/widgets/ImageNumberView.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/widgets/ProcessView.h"
#include "ui/widgets/SelectNumberView.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

// Four tabs side by side at y 1200 (100 wide, 20 apart), four views.
struct Tabs {
    TableGroup* group;
    std::vector<TableBtn*> btns;
    std::vector<TableView*> views;
    std::vector<int> clicks;
    // The centre of tab i: tab 1 starts at x 120 and is 100 wide, so its point is 170; y is 1200
    // plus half the height of 50.
    Vector2 TabPoint(int i) const { return {static_cast<float>(50 + i * 120), 1225}; }
};

void MakeTabs(Tabs& t) {
    GameObject* canvas = MakeCanvas();
    GameObject* root = MakeRect("Group", canvas, 0, 0, 750, 1334);
    t.group = root->AddComponent<TableGroup>();
    for (int i = 0; i < 4; ++i) {
        Image* img = MakeImage("Tab" + std::to_string(i), root, static_cast<float>(i * 120), 1200, 100, 50);
        auto* btn = img->gameObject()->AddComponent<TableBtn>();
        btn->button = img->gameObject()->AddComponent<Button>();
        btn->activeGo = MakeRect("On", img->gameObject(), 0, 0, 10, 10);
        btn->deactiveGo = MakeRect("Off", img->gameObject(), 0, 0, 10, 10);
        btn->invalidGo = MakeRect("Invalid", img->gameObject(), 0, 0, 10, 10);
        // A TableBtn hides this face only in SetInvalid(false), so the tree has to start with it
        // hidden.
        btn->invalidGo->SetActive(false);
        auto* view = MakeRect("View" + std::to_string(i), root, 0, 0, 750, 1000)->AddComponent<TableView>();
        t.btns.push_back(btn);
        t.views.push_back(view);
        t.group->tableChilds.push_back({btn, view, {}});
    }
}

// Reads each view's own active flag, in tab order, so one comparison shows both which view is open
// and that the others are closed.
std::vector<bool> Shown(const Tabs& t) {
    std::vector<bool> out;
    for (auto* v : t.views) out.push_back(v->gameObject()->activeSelf());
    return out;
}

TEST(Tabs, InitChildActivatesTheDefaultWithoutCallingBack) {
    testkit::TestWorld world;
    Tabs t;
    MakeTabs(t);
    t.group->InitChild(2, [&t](int i) { t.clicks.push_back(i); });
    EXPECT_TRUE(t.clicks.empty());
    EXPECT_EQ(Shown(t), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(t.btns[2]->activeGo->activeSelf());
    EXPECT_FALSE(t.btns[2]->deactiveGo->activeSelf());
    EXPECT_FALSE(t.btns[2]->button->interactable());  // SwitchInteractable
    // This answer comes from the button's stored state, so it also proves that button 2 was told
    // it is active.
    EXPECT_EQ(t.group->GetActiveTable(), 2);
}

TEST(Tabs, ClicksSwitchAndReportAndAnInvalidTabOnlyReports) {
    testkit::TestWorld world;
    Tabs t;
    MakeTabs(t);
    t.group->InitChild(2, [&t](int i) { t.clicks.push_back(i); });
    t.group->InitChild(2, [&t](int i) { t.clicks.push_back(i); });  // again: still one report per click
    // Set after InitChild, so tab 3 has already been switched off as a normal tab and now shows
    // its invalid face.
    t.btns[3]->SetInvalid(true);
    world.StepFrames(1);
    world.Tap(t.TabPoint(1));
    EXPECT_EQ(t.clicks, (std::vector<int>{1}));
    EXPECT_EQ(Shown(t), (std::vector<bool>{false, true, false, false}));
    // Tab 2 was locked while it was active; losing that place to tab 1 has to unlock it.
    EXPECT_TRUE(t.btns[2]->button->interactable());

    world.Tap(t.TabPoint(3));
    EXPECT_EQ(t.clicks, (std::vector<int>{1, 3}));
    // The view of tab 1 stays open, although the tap on tab 3 was reported.
    EXPECT_EQ(Shown(t), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(t.btns[3]->invalidGo->activeSelf());

    // In code the click is reported and the tab is forced active.
    t.group->OnTableClick(3);
    // One new report, not two: the forced switch that follows the click does not call back.
    EXPECT_EQ(t.clicks, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(Shown(t), (std::vector<bool>{false, false, false, true}));
    t.group->OnTableClick(9);  // out of range: nothing
    EXPECT_EQ(t.clicks.size(), 3u);
}

TEST(Tabs, OutOfRangeLeavesNoTabActive) {
    testkit::TestWorld world;
    Tabs t;
    MakeTabs(t);
    t.group->InitChild(0, nullptr);
    // There are four tabs, so 7 matches none, and the pass that switches everything off is all
    // that remains.
    t.group->SetTable(7);
    EXPECT_EQ(Shown(t), (std::vector<bool>(4, false)));
    EXPECT_EQ(t.group->activeTable(), -1);
    EXPECT_EQ(t.group->GetActiveTable(), -1);
}

TEST(Tabs, SwitchTableWorksWithoutInitChildAndValidAgainRestoresTheLook) {
    testkit::TestWorld world;
    Tabs t;
    MakeTabs(t);
    t.group->SwitchTable(1);
    EXPECT_EQ(Shown(t), (std::vector<bool>{false, true, false, false}));
    t.btns[0]->SetInvalid(true);
    t.btns[0]->SetInvalid(false);
    // SwitchTable(1) left button 0 inactive, and going invalid does not forget that, so the
    // inactive face returns.
    EXPECT_TRUE(t.btns[0]->deactiveGo->activeSelf());
    EXPECT_FALSE(t.btns[0]->invalidGo->activeSelf());
}

// One run of Step calls on a range of 1 to 5, beginning at 1; the name becomes the test's suffix.
struct StepCase {
    const char* name;
    std::vector<int> steps;  // applied in order
    int expected;
};

class SelectNumber : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectNumber, ClampsShowsAndReports) {
    const StepCase& c = GetParam();
    testkit::TestWorld world;
    GameObject* go = GameObject::Create("Select");
    auto* field = go->AddComponent<InputField>();
    auto* view = go->AddComponent<SelectNumberView>();
    view->inputField = field;
    // Awake has already run when the component was added, before the field was set, so the binding
    // is repeated to reach the field.
    view->Bind();
    std::vector<int> reported;
    view->OnValueChangedCallback = [&](int v) { reported.push_back(v); };
    view->InitSelectNumber(1, 5);
    EXPECT_TRUE(reported.empty());
    for (int s : c.steps) view->Step(s);
    EXPECT_EQ(view->NumberValue, c.expected);
    EXPECT_EQ(field->text(), std::to_string(c.expected));
    // Steps stopped by the range are reported too, so the count equals the number of steps.
    // Stopping here on a mismatch also keeps back() away from an empty list.
    ASSERT_EQ(reported.size(), c.steps.size());
    EXPECT_EQ(reported.back(), c.expected);
}

// Clamping follows every step and not just the last: 1 + 10 becomes 5, and 5 - 1 gives 4. Clamping
// once at the end would turn 10 into 5.
INSTANTIATE_TEST_SUITE_P(Cases, SelectNumber,
                         ::testing::Values(StepCase{"Plus10", {10}, 5}, StepCase{"Plus10Minus1", {10, -1}, 4},
                                           StepCase{"Minus10", {-10}, 1}, StepCase{"Plus1", {1}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectNumberTyped, LettersKeepTheValueAndZeroClampsToTheMinimum) {
    testkit::TestWorld world;
    GameObject* go = GameObject::Create("Select");
    auto* field = go->AddComponent<InputField>();
    auto* view = go->AddComponent<SelectNumberView>();
    view->inputField = field;
    // Without this second Bind the field's submit would not reach the view, as the field was unset
    // when Awake ran.
    view->Bind();
    int calls = 0;
    view->OnValueChangedCallback = [&](int) { ++calls; };
    view->InitSelectNumber(1, 5);
    // Moves from 1 to 3, away from both limits, so a kept value can be told from a clamped one.
    view->Step(2);
    field->onSubmit.Invoke("abc");
    EXPECT_EQ(view->NumberValue, 3);
    EXPECT_EQ(field->text(), "3");
    field->onSubmit.Invoke("0");
    EXPECT_EQ(view->NumberValue, 1);
    // Clamping an overflowing number would give 5; keeping the old value gives 1.
    field->onSubmit.Invoke("99999999999999");  // beyond an int: not a number here
    EXPECT_EQ(view->NumberValue, 1);
    // One step and three submits: rejected text is reported as well, with the value that was kept.
    EXPECT_EQ(calls, 4);
}

struct Wheel {
    NumberWheel* wheel;
    RectTransform* content;
    std::vector<int> reported;
};

// A 301-high wheel at the screen's centre, 40-high cells, the centre line across its middle.
void MakeWheel(Wheel& w, int min, int max) {
    // The callback passed to Init below holds w by reference, so the caller's struct must stay in
    // place while the wheel can still report.
    GameObject* canvas = MakeCanvas();
    Image* area = MakeImage("Wheel", canvas, 300, 516, 150, 301);
    auto* scroll = area->gameObject()->AddComponent<ScrollRect>();
    GameObject* content = MakeRect("Content", area->gameObject(), 0, 0, 150, 3000);
    auto* rect = uitest::RectOf(content);
    // Anchors and pivot sit at the top left, so the anchored y starts at 0 and grows as the cells
    // are dragged up.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    scroll->SetContent(rect);
    scroll->SetHorizontal(false);
    // With inertia off and movement unrestricted, the scroll view adds no motion of its own after
    // the release; what moves then is the wheel's snapping.
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    GameObject* cell = MakeRect("Cell", content, 0, 0, 150, 40);
    MakeRect("Label", cell, 0, 0, 150, 40)->AddComponent<Text>();
    w.wheel = area->gameObject()->AddComponent<NumberWheel>();
    w.wheel->item_temple = cell->AddComponent<NumberWheelItem>();
    // Half of the 301 height is 150.5, which puts the line across the middle.
    GameObject* line = MakeRect("Line", area->gameObject(), 0, 150.5f, 150, 0);
    w.wheel->reference = uitest::RectOf(line);
    w.content = rect;
    w.wheel->Init(min, max, 0, [&w](int v) { w.reported.push_back(v); });
}

TEST(NumberWheelTest, BuildsPaddingAndReportsTheDefault) {
    testkit::TestWorld world;
    Wheel w;
    MakeWheel(w, 0, 59);
    auto* layout = w.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    // The line lies 150.5 from the top and bottom edges; the whole-number padding expected is 150.
    EXPECT_EQ(layout->padding().top, 150);
    EXPECT_EQ(layout->padding().bottom, 150);
    // Both ends count, so 0 to 59 makes 60 cells, and item 7 below shows its number with two
    // digits.
    EXPECT_EQ(w.wheel->items.size(), 60u);
    EXPECT_EQ(w.reported, (std::vector<int>{0}));
    EXPECT_EQ(w.wheel->state, NumberWheel::NumberWheelState::Stop);
    EXPECT_EQ(w.wheel->items[7]->Display()->text(), "07");
}

TEST(NumberWheelTest, ReleasedBetweenCellsSnapsInStepsAndLandsOnTheNearer) {
    testkit::TestWorld world;
    Wheel w;
    MakeWheel(w, 0, 59);
    world.StepFrames(1);
    const float startY = w.content->anchoredPosition().y;
    // Drag the cells up from the wheel's foot by about 14.7 cells (the scroll view takes the drag
    // from the point where the press became a drag, one step of the twenty in), then let go.
    Input::Drag({375, 520}, {375, 520 + 15.5f * 40}, 20);
    std::vector<float> ys;
    while (!Input::idle()) world.StepFrames(1);
    // Measured in cells of 40. The drag covers 620 in twenty steps of 31; without the first step
    // 589 remain, or 14.725 cells. That lies within the bounds below and makes 15 the nearer cell.
    float released = (w.content->anchoredPosition().y - startY) / 40.0f;
    ASSERT_GT(released, 14.5f);
    ASSERT_LT(released, 15.0f);
    // The limit of 60 frames keeps a wheel that never stops from hanging the test; the state check
    // below then fails instead.
    for (int i = 0; i < 60 && w.wheel->state != NumberWheel::NumberWheelState::Stop; ++i) {
        ys.push_back(w.content->anchoredPosition().y);
        world.StepFrames(1);
    }
    world.StepFrames(3);
    EXPECT_EQ(w.wheel->state, NumberWheel::NumberWheelState::Stop);
    EXPECT_EQ(w.wheel->Value(), 15);
    EXPECT_EQ(w.reported.back(), 15);
    NumberWheelItem* chosen = w.wheel->items[15].Get();
    // The line is converted into the content's space, because the cell's local position is given
    // there too.
    float line = w.content->InverseTransformPoint(w.wheel->reference->position()).y;
    EXPECT_NEAR(chosen->transform()->localPosition().y, line, 1e-3);
    ASSERT_GE(ys.size(), 2u);
    // The gaps between recorded positions must be steps of 2. The last gap is left out, since the
    // landing may need less than a full step.
    for (std::size_t i = 1; i + 1 < ys.size(); ++i) EXPECT_NEAR(std::fabs(ys[i] - ys[i - 1]), 2.0f, 1e-3);
}

TEST(NumberWheelTest, SetNumMovesLaterEvenWithTimeStoppedAndUnknownReportsAtOnce) {
    testkit::TestWorld world;
    Wheel w;
    MakeWheel(w, 0, 59);
    // Game time stands still, so the move can finish only if the wheel counts unscaled time.
    Time::SetTimeScale(0);
    w.reported.clear();
    w.wheel->SetNum(30, 0.5f);
    // The value changes at once, while the report waits for the move; 0.6 seconds are enough for
    // its 0.5.
    EXPECT_EQ(w.wheel->Value(), 30);
    EXPECT_TRUE(w.reported.empty());
    world.Step(0.6);
    EXPECT_EQ(w.reported, (std::vector<int>{30}));
    // 75 has no cell between 0 and 59, so the kept value 30 is reported again, with no frame in
    // between.
    w.wheel->SetNum(75, 0.5f);
    EXPECT_EQ(w.reported, (std::vector<int>{30, 30}));
    // The scale was set through a static call, not on an object of this test, so it is put back
    // here.
    Time::SetTimeScale(1);
}

TEST(NumberViews, DigitsAndProgress) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* holder = MakeRect("Digits", canvas, 0, 0, 300, 50);
    auto* view = holder->AddComponent<ImageNumberView>();
    view->temple = MakeImage("Digit", holder, 0, 0, 20, 30);
    for (int d = 0; d < 10; ++d) view->numbers.push_back("num_" + std::to_string(d));
    auto sprites = [&] {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            GameObject* c = holder->GetChild(i);
            // Inactive children and those already being destroyed are passed over, so the list
            // holds the digits in use, from left to right.
            if (c->activeSelf() && !c->IsDestroying()) out.push_back(c->GetComponent<Image>()->sprite());
        }
        return out;
    };
    // The zero inside 305 must keep its place between the other digits.
    view->SetNumber(305);
    world.StepFrames(1);
    EXPECT_EQ(sprites(), (std::vector<std::string>{"num_3", "num_0", "num_5"}));
    // Zero still needs one digit; splitting a number until nothing is left would show none.
    view->SetNumber(0);
    world.StepFrames(1);
    EXPECT_EQ(sprites(), (std::vector<std::string>{"num_0"}));

    auto* p = canvas->AddComponent<ProcessView>();
    p->process = MakeRect("Text", canvas, 0, 0, 10, 10)->AddComponent<Text>();
    p->mask = uitest::RectOf(MakeRect("Mask", canvas, 0, 0, 10, 10));
    // Percentages are cut, not rounded: 0.999 stays at 99% and 0.456 at 45%, so the finished text
    // does not appear before the value reaches 1.
    struct {
        float value;
        const char* text;
    } values[] = {{0.999f, "99%"}, {0.456f, "45%"}, {1.0f, "完成"}};
    for (auto& c : values) {
        p->Init("a", c.value);
        EXPECT_EQ(p->process->text(), c.text);
    }
    // The form with a count and a maximum also shows the finished text when both are equal, with
    // the mask at full height.
    p->Init("a", 7, 7);
    EXPECT_EQ(p->process->text(), "完成");
    EXPECT_FLOAT_EQ(p->mask->localScale().y, 1.0f);
    p->Init("a", 3, 0);  // no maximum: no division
    EXPECT_EQ(p->process->text(), "3/0");
    EXPECT_FLOAT_EQ(p->mask->localScale().y, 0.0f);
}

}  // namespace
