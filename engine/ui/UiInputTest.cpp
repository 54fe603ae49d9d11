/*
 * Plays simulated taps, drags, pinches and keys into small UI scenes and checks who receives what,
 * and in which order. Each test makes a TestWorld, builds its canvas and objects in it, feeds
 * input through Input or through the world's Click and Drag, and lets frames run before it reads
 * the outcome. Pointer events are read from a Recorder's log, scrolling from the content's
 * position, and the per-frame queries from a probe that samples them in Update.
 */
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

// Records every pointer event it receives, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // The log keeps growing for the whole test; a test that checks a second gesture clears it
    // first.
    std::vector<std::string> events;
    Ref<GameObject> droppedFrom;
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnDrop(PointerEventData& d) override {
        events.push_back("drop");
        // pointerDrag is the object being dragged, which lets the receiver of the drop tell where
        // it came from.
        droppedFrom = d.pointerDrag;
    }
};

// One setup of an image lying over a button. The RaycastTarget row is the blocked baseline, and
// each other row changes a single field of it, so a failing row points at one rule.
struct CoverCase {
    const char* name;
    bool coverRaycastTarget;
    // False adds a CanvasGroup that does not block raycasts; true adds no group at all.
    bool coverGroupBlocks;
    int coverOrder;  // sorting order of the cover's own canvas (button canvas is 0)
    bool coverActive;
    // Whether the tap is expected to reach the button underneath.
    bool clicked;
};

class TapThroughCover : public ::testing::TestWithParam<CoverCase> {};

// The cover spans (0, 0) to (750, 1334) and so hides the whole button, which spans (300, 600) to
// (450, 680). Where the tap lands therefore cannot decide the result, only the cover's settings
// can.
TEST_P(TapThroughCover, ReachesButtonOnlyWhenNothingAboveTakesTheTap) {
    const CoverCase& c = GetParam();
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* button = MakeImage("Button", canvas, 300, 600, 150, 80)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // A full-screen image after the button (so on top of it in the same canvas order).
    Image* cover = MakeImage("Cover", canvas, 0, 0, 750, 1334);
    cover->SetRaycastTarget(c.coverRaycastTarget);
    if (!c.coverGroupBlocks) cover->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // With order 0 the cover stays in the button's canvas and wins as the later sibling. Any other
    // order gives it a canvas of its own: at -5 it falls below the button's canvas, at 5 it stays
    // above.
    if (c.coverOrder != 0) {
        auto* own = cover->gameObject()->AddComponent<Canvas>();
        own->SetOverrideSorting(true);
        own->SetSortingOrder(c.coverOrder);
    }
    cover->gameObject()->SetActive(c.coverActive);

    // Click has to return true in the blocked cases as well, so its result does not tell whether
    // the button was reached; the counter does.
    ASSERT_TRUE(world.Click("Canvas/Button"));
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapThroughCover,
    ::testing::Values(CoverCase{"NotARaycastTarget", false, true, 0, true, true},
                      CoverCase{"RaycastTarget", true, true, 0, true, false},
                      CoverCase{"GroupLetsRaysThrough", true, false, 0, true, true},
                      CoverCase{"CoverOnLowerSortingOrder", true, true, -5, true, true},
                      CoverCase{"CoverOnHigherSortingOrder", true, true, 5, true, false},
                      CoverCase{"CoverInactive", true, true, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiRaycast, HigherCanvasOrderWinsOverLaterHierarchyAndAllHitsComeNearestFirst) {
    testkit::TestWorld world;
    GameObject* top = MakeCanvas("Top", 10);
    GameObject* bottom = MakeCanvas("Bottom", 0);  // created later: later in the hierarchy
    MakeImage("A", top, 0, 0, 100, 100);
    MakeImage("B", bottom, 0, 0, 100, 100);
    MakeImage("C", bottom, 50, 50, 100, 100);  // later sibling of B

    // The point (75, 75) lies in all three images: A and B span 0 to 100 on both axes, C spans 50
    // to 150.
    auto hits = EventSystem::RaycastAll({75, 75});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name());
    // A comes first because its canvas has order 10 against 0, although that canvas was created
    // earlier. Within the lower canvas the later sibling C comes before B.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(EventSystem::RaycastAll({500, 500}).empty());
    // The rectangle's right edge is inside; one pixel beyond is not.
    EXPECT_EQ(EventSystem::RaycastAll({100, 75}).size(), 3u);
    // At x = 100.5 the point has left A and B, which end at 100, but is still inside C, which
    // reaches to 150.
    EXPECT_EQ(EventSystem::RaycastAll({100.5f, 75}).size(), 1u);
}

TEST(UiRaycast, ClickGoesToTheFirstHandlerUpTheHierarchy) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* parent = MakeImage("Row", canvas, 100, 100, 300, 100)->gameObject();
    auto* rec = parent->AddComponent<Recorder>();
    // The icon is what the ray hits, so both the press and the click have to climb to the row to
    // be recorded.
    MakeImage("Icon", parent, 10, 10, 50, 50);  // no handler of its own

    ASSERT_TRUE(world.Click("Canvas/Row/Icon"));
    EXPECT_EQ(rec->Count("down"), 1);
    EXPECT_EQ(rec->Count("click"), 1);
}

TEST(UiPointer, TapDeliversEnterDownUpClickExitInOrder) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* rec = MakeImage("Target", canvas, 100, 100, 200, 200)->gameObject()->AddComponent<Recorder>();
    ASSERT_TRUE(world.Click("Canvas/Target"));
    // The whole list is compared, so an extra or repeated event fails the test just as a wrong
    // order does.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(UiPointer, ReleaseAwayFromThePressedObjectIsNoClick) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* rec = MakeImage("Target", canvas, 100, 100, 100, 100)->gameObject()->AddComponent<Recorder>();
    // The target spans 100 to 200 on both axes, so (150, 150) is inside and (400, 400) outside. A
    // frame is run after each step, which lets every crossing of the edge produce its own enter or
    // exit.
    Input::PointerDown({150, 150});
    world.StepFrames(1);
    Input::PointerMove({400, 400});
    world.StepFrames(1);
    Input::PointerMove({150, 150});  // back over it before release: the engine still clicks
    world.StepFrames(1);
    Input::PointerMove({400, 400});
    world.StepFrames(1);
    Input::PointerUp();
    world.StepFrames(1);
    // The release is still delivered to the object that was pressed, although the pointer is at
    // (400, 400) by then. Only the click depends on where the finger comes up.
    EXPECT_EQ(rec->Count("up"), 1);
    EXPECT_EQ(rec->Count("click"), 0);
    // Two visits, the press and the return, give two enters, and each of them ends in an exit.
    EXPECT_EQ(rec->Count("exit"), 2);
    EXPECT_EQ(rec->Count("enter"), 2);
}

TEST(UiDrag, DragFromAToBGoesToAAndDropsOnB) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* a = MakeImage("A", canvas, 0, 500, 100, 100)->gameObject()->AddComponent<Recorder>();
    auto* b = MakeImage("B", canvas, 400, 500, 100, 100)->gameObject()->AddComponent<Recorder>();

    ASSERT_TRUE(world.Drag("Canvas/A", "Canvas/B", 10));  // 40 px a frame: past the threshold at once
    EXPECT_EQ(a->Count("begin"), 1);
    // The centres are 400 px apart, covered in 10 steps. Since the first step already starts the
    // drag, no move is lost to the threshold and each one yields a drag event.
    EXPECT_EQ(a->Count("drag"), 10);
    EXPECT_EQ(a->Count("end"), 1);
    EXPECT_EQ(a->Count("click"), 0);
    EXPECT_EQ(a->Count("drop"), 0);
    EXPECT_EQ(b->Count("drop"), 1);
    EXPECT_EQ(b->droppedFrom.Get(), a->gameObject());
    // The release: up to the pressed object, then the end of its drag.
    auto& ev = a->events;
    // The index below is unsigned and would wrap around on a shorter list, so the test stops here
    // instead.
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[ev.size() - 2], "up");
    EXPECT_EQ(ev.back(), "end");
}

TEST(UiDrag, ReleaseOverNothingDropsNothingAndSmallMovesAreNoDrag) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* a = MakeImage("A", canvas, 0, 500, 100, 100)->gameObject()->AddComponent<Recorder>();
    auto* b = MakeImage("B", canvas, 400, 500, 100, 100)->gameObject()->AddComponent<Recorder>();

    // The release point (250, 900) lies outside both images, which span y 500 to 600. The drag
    // must still be ended on A even though nothing receives a drop.
    world.Drag({50, 550}, {250, 900}, 5);
    EXPECT_EQ(a->Count("begin"), 1);
    EXPECT_EQ(a->Count("end"), 1);
    EXPECT_EQ(b->Count("drop"), 0);

    // The first drag's begin and end would otherwise be counted again below.
    a->events.clear();
    world.Drag({50, 550}, {56, 550}, 3);  // below the 10 px threshold: a click, no drag
    EXPECT_EQ(a->Count("begin"), 0);
    EXPECT_EQ(a->Count("click"), 1);
}

TEST(UiDrag, DraggingAScrollViewCancelsTheButtonPressUnderTheFinger) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* view = MakeImage("View", canvas, 0, 0, 750, 600)->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 2000 high in a view of 600. At y = -1400 its top edge meets the view's, and
    // at y = 0 its bottom edges meet, so it can travel 1400.
    GameObject* content = MakeRect("Content", view, 0, -1400, 750, 2000);
    scroll->SetContent(uitest::RectOf(content));
    scroll->SetHorizontal(false);
    // Without inertia the content does not glide on after the release, so its position can be
    // checked exactly.
    scroll->SetInertia(false);
    // Inside content placed at -1400, a y of 1500 puts the button at 100 to 200 in the view, under
    // the finger that presses at (200, 150).
    auto* button = MakeImage("Item", content, 100, 1500, 300, 100)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // 20 px a frame: the drag begins after the first frame's 20 px, and follows from there.
    world.Drag({200, 150}, {200, 350}, 10);
    EXPECT_EQ(clicks, 0);
    // The finger moves 200 px, the first 20 of which only start the drag: -1400 + 180 = -1220.
    EXPECT_FLOAT_EQ(uitest::RectOf(content)->anchoredPosition().y, -1220);
    // The normalized position is 1 at the top and 0 at the bottom, so 1220 of the 1400 px still to
    // go give about 0.87.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1220.0f / 1400.0f, 1e-4);
    // Dragged further than the content allows, it comes to rest where its bottom meets the view's.
    world.Drag({200, 50}, {200, 1330}, 40);
    world.Step(1);
    EXPECT_FLOAT_EQ(uitest::RectOf(content)->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST(UiDrag, PastItsEndTheContentFollowsTheFingerAsItsMovementTypeAllows) {
    // The content's bottom is at the view's (its end); the finger pulls it 300 further up.
    struct Case {
        ScrollRect::MovementType type;
        // The content's y while the finger still holds it, and after it has been let go and has
        // settled. For Elastic, 300 * 0.55 / 600 + 1 = 1.275 and 600 * (1 - 1 / 1.275) is about
        // 129.4, so a pull of 300 moves it by less than half.
        float held, released;
    } cases[] = {
        {ScrollRect::MovementType::Elastic, 600 * (1 - 1 / (300 * 0.55f / 600 + 1)), 0},  // resistance, then back
        {ScrollRect::MovementType::Clamped, 0, 0},
        {ScrollRect::MovementType::Unrestricted, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        testkit::TestWorld world;
        GameObject* canvas = MakeCanvas();
        auto* view = MakeImage("View", canvas, 0, 0, 750, 600)->gameObject();
        auto* scroll = view->AddComponent<ScrollRect>();
        // At y = 0 the content is already at its end, so every further pixel upwards is
        // overstretch.
        GameObject* content = MakeRect("Content", view, 0, 0, 750, 2000);
        scroll->SetContent(uitest::RectOf(content));
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(c.type);
        std::vector<float> seen;
        scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
        Input::PointerDown({200, 100});
        world.StepFrames(1);
        // The pull is measured from here, not from the press at 100: the loop below ends at 420,
        // and 420 - 120 = 300.
        Input::PointerMove({200, 120});  // the drag begins here
        world.StepFrames(1);
        for (int y = 180; y <= 420; y += 60) {
            Input::PointerMove({200, static_cast<float>(y)});
            world.StepFrames(1);
        }
        EXPECT_NEAR(uitest::RectOf(content)->anchoredPosition().y, c.held, 0.01);
        // Clamped content does not leave its end, so only the other two types must have reported a
        // position past it.
        if (c.held > 0) {
            ASSERT_FALSE(seen.empty());
            EXPECT_LT(seen.back(), 0) << "below 0 while overstretched";
        }
        Input::PointerUp();
        // Two frames are enough to see the content move back but not to rely on it having arrived;
        // the final position is checked after the longer step below.
        world.StepFrames(2);
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_LT(uitest::RectOf(content)->anchoredPosition().y, c.held) << "springing back";
        }
        world.Step(1);
        // Unrestricted content stays at 300 because nothing pulls it back and inertia is off.
        EXPECT_FLOAT_EQ(uitest::RectOf(content)->anchoredPosition().y, c.released);
    }
}

// Counts what the per-frame queries answer while it runs.
class InputProbe : public Component {
public:
    // These count frames, not gestures: held grows in each frame the button is down, touches2 in
    // each frame with exactly two touches.
    int held = 0, downs = 0, ups = 0, backs = 0, touches2 = 0;
    std::string typed;
    // Positions from the latest two-finger frame, kept so that the final spread can be read after
    // the pinch is over.
    Vector2 last0, last1;

protected:
    void Update() override {
        if (Input::GetMouseButton(0)) ++held;
        if (Input::GetMouseButtonDown(0)) ++downs;
        if (Input::GetMouseButtonUp(0)) ++ups;
        if (Input::GetKeyDown(KeyCode::Escape)) ++backs;
        if (Input::touchCount() == 2) {
            ++touches2;
            last0 = Input::GetTouch(0).position;
            last1 = Input::GetTouch(1).position;
        }
        // Appending collects the text of every frame; a string handed out in two frames would show
        // up twice.
        typed += Input::inputString();
    }
};

TEST(UiInputQueries, HoldBackKeyTypingAndPinchAnswerFrameByFrame) {
    testkit::TestWorld world;
    auto* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
    // Update has to be running before the input is played, or the first frames would go uncounted.
    world.StepFrames(1);  // the probe starts

    Input::Hold({10, 10}, 30);
    world.RunInput();
    // A hold of 30 frames is seen as held in 30 of them, while its press and its release are each
    // reported in a single frame.
    EXPECT_EQ(probe->held, 30);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::PressBack();
    world.RunInput();
    EXPECT_EQ(probe->backs, 1);
    // The key does not stay down after the press has been played.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    Input::TypeText("ab");
    Input::TypeText("1");  // same frame
    world.RunInput();
    // Text queued by two calls for one frame arrives joined, in call order, and only once.
    EXPECT_EQ(probe->typed, "ab1");

    Input::Pinch({375, 600}, 100, 300, 8);
    world.RunInput();
    EXPECT_EQ(probe->touches2, 10);  // down, 8 moves, up
    // The last recorded frame has the fingers at the requested end distance of 300, having started
    // 100 apart.
    EXPECT_FLOAT_EQ(Vector2::Distance(probe->last0, probe->last1), 300);
    EXPECT_EQ(Input::touchCount(), 2);  // ended touches are still seen in the frame they end
    // One more frame is needed before the ended touches are gone.
    world.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(UiPointer, SimultaneousGesturesUseTheirOwnFingers) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* a = MakeImage("A", canvas, 0, 0, 100, 100)->gameObject()->AddComponent<Recorder>();
    auto* b = MakeImage("B", canvas, 400, 0, 100, 100)->gameObject()->AddComponent<Recorder>();
    // Both gestures are queued before any frame runs, so they overlap: the tap on B happens while
    // A is still held. Each object must get its click, which would fail if the second gesture
    // moved or released the first one's finger.
    Input::Hold({50, 50}, 5);
    Input::Tap({450, 50});
    world.RunInput();
    EXPECT_EQ(a->Count("click"), 1);
    EXPECT_EQ(b->Count("click"), 1);
}

}  // namespace
