/*
 * Drives the pointer listeners with scripted touches in a test world and checks which callbacks
 * fire, how often and in what order. A parameterised test plays taps, holds and drags on one
 * target; the others cover listener lookup, passing events to objects underneath, and the clearing
 * of callback lists. Input is queued first and takes effect when the world runs it, so the tests
 * bind their callbacks and step a frame before they play a touch.
 */
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/widgets/DragableEventListener.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/PassOnClickEvent.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/QUIEventListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

// The target starts at 300, 600, so its centre is 300 + 75 and 600 + 40. kOutside lies clear of it
// on both axes.
const Vector2 kCenter{375, 640};  // centre of the 150 x 80 target below
const Vector2 kOutside{100, 100};

struct Counts {
    int click = 0, longPress = 0, press = 0;
    std::vector<double> pressTimes;
};

// One scripted gesture with the results it must give; script only queues the input, and the test
// body plays it.
struct TimelineCase {
    const char* name;
    bool interactable;
    std::function<void()> script;
    int clicks, longPresses;
    bool presses;  // repeated presses happened
};

class PointerTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(PointerTimeline, ClickLongPressAndRepeatedPress) {
    const TimelineCase& c = GetParam();
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    Image* img = MakeImage("Target", canvas, 300, 600, 150, 80);
    // The button's interactable flag is what separates the Unclickable case, whose touch must give
    // no click.
    img->gameObject()->AddComponent<Button>()->SetInteractable(c.interactable);
    auto* l = EventListener::Get<PointerEventListener>(img->gameObject());
    Counts n;
    double downAt = -1;
    // The press time is taken from the same clock as the repeated presses, so the differences
    // below are true hold times.
    l->onPointerDown.AddListener([&](PointerEventData&) { downAt = Time::time(); });
    l->onClick.AddListener([&] { ++n.click; });
    l->onLongPressTrigger.AddListener([&] { ++n.longPress; });
    l->onPointPress.AddListener([&] { n.pressTimes.push_back(Time::time()); });
    world.StepFrames(1);
    c.script();
    world.RunInput();
    // The extra frames give late callbacks a chance to show up before the counts are read.
    world.StepFrames(2);

    EXPECT_EQ(n.click, c.clicks);
    EXPECT_EQ(n.longPress, c.longPresses);
    EXPECT_EQ(!n.pressTimes.empty(), c.presses);
    for (double t : n.pressTimes) EXPECT_GT(t - downAt, 0.3) << "a repeated press before the long-press time";
    // Neighbouring presses must lie one frame apart, which rules out both skipped frames and two
    // presses in one frame.
    for (std::size_t i = 1; i < n.pressTimes.size(); ++i)
        EXPECT_NEAR(n.pressTimes[i] - n.pressTimes[i - 1], testkit::TestWorld::kFrame, 1e-6) << "one press per frame";
    if (c.presses) {
        // At 60 frames a second 0.7 s is about 42 presses, so a bound of 40 leaves a little slack
        // at the edges.
        EXPECT_GE(n.pressTimes.size(), 40u);  // 1 s held, the last 0.7 s pressing
    }
}

// Durations are in frames: 12 are 0.2 s, below the 0.3 s limit, so the tap clicks; 60 are 1 s, so
// the hold gives a long press and no click. The drag ends back on the target, yet having left it
// cancels the click.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerTimeline,
    ::testing::Values(
        TimelineCase{"Tap02", true, [] { Input::Hold(kCenter, 12); }, 1, 0, false},
        TimelineCase{"Hold1s", true, [] { Input::Hold(kCenter, 60); }, 0, 1, true},
        TimelineCase{"LeaveAndComeBack", true, [] { Input::Drag({kCenter, kOutside, kCenter}, 10); }, 0, 0, false},
        TimelineCase{"Unclickable", false, [] { Input::Hold(kCenter, 6); }, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Asking twice for the listener of one object returns the same component, and the flag of the
// first call stands: the later true does not overwrite false. A null object gives a null listener.
TEST(PointerListener, GetKeepsOneListenerAndItsFirstPassFlag) {
    testkit::TestWorld world;
    GameObject* go = GameObject::Create("x");
    auto* a = EventListener::Get<PointerEventListener>(go, false);
    auto* b = EventListener::Get<PointerEventListener>(go, true);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(b->penetrateOneLayer);
    EXPECT_EQ(EventListener::Get<PointerEventListener>(nullptr), nullptr);
}

// Three buttons or images share one rectangle, each created above the last, so a tap hits Top
// first. Top passes it to Middle, and Bottom must stay at zero although Middle has a pass-through
// listener too.
TEST(PointerListener, PassThroughReachesOnlyTheNextObjectBelow) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* bottom = MakeImage("Bottom", canvas, 300, 600, 150, 80)->gameObject()->AddComponent<Button>();
    auto* middle = MakeImage("Middle", canvas, 300, 600, 150, 80)->gameObject()->AddComponent<Button>();
    Image* top = MakeImage("Top", canvas, 300, 600, 150, 80);
    auto* l = EventListener::Get<PointerEventListener>(top->gameObject(), true);
    // A second pass-through listener below must not hand the event back up or further down.
    EventListener::Get<PointerEventListener>(middle->gameObject(), true);
    int topClicks = 0, middleClicks = 0, bottomClicks = 0;
    l->onClick.AddListener([&] { ++topClicks; });
    middle->onClick.AddListener([&] { ++middleClicks; });
    bottom->onClick.AddListener([&] { ++bottomClicks; });
    world.StepFrames(1);
    world.Tap(kCenter);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(middleClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
}

TEST(PointerListener, PassOnClickOverlayHandsSubmitAndClickToEverythingBelow) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    std::vector<EventTriggerListener*> below;
    for (const char* name : {"A", "B"})
        below.push_back(EventTriggerListener::GetListener(MakeImage(name, canvas, 300, 600, 150, 80)->gameObject()));
    // Created last, the overlay lies on top and is the object that receives the tap.
    MakeImage("Overlay", canvas, 300, 600, 150, 80)->gameObject()->AddComponent<PassOnClickEvent>();
    std::vector<std::string> seen;
    for (auto* t : below) {
        t->onSubmit.AddListener([&seen](GameObject* g) { seen.push_back(g->name() + ":submit"); });
        t->onPointerClick.AddListener([&seen](GameObject* g) { seen.push_back(g->name() + ":click"); });
    }
    world.StepFrames(1);
    world.Tap(kCenter);
    // B was made after A and is therefore nearer the pointer. The overlay finishes the submit
    // round over all objects before it starts the click round, hence both submits come before
    // either click.
    EXPECT_EQ(seen, (std::vector<std::string>{"B:submit", "A:submit", "B:click", "A:click"}));
}

// Unlike PointerEventListener in the LeaveAndComeBack case, this listener still clicks when the
// pointer leaves and returns before release.
TEST(PointerListener, TouchAreaListenerClicksAfterLeavingButNotAfterLongPress) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* l = QUIEventListener::Get(MakeImage("Area", canvas, 300, 600, 150, 80)->gameObject());
    int clicks = 0, longs = 0;
    l->onClick.AddListener([&] { ++clicks; });
    l->onLongPressTrigger.AddListener([&] { ++longs; });
    world.StepFrames(1);
    Input::Drag({kCenter, kOutside, kCenter}, 10);
    world.RunInput();
    EXPECT_EQ(clicks, 1);
    // 40 frames are about 0.67 s, long enough for a long press; the click count therefore stays at
    // the 1 from the drag.
    Input::Hold(kCenter, 40);
    world.RunInput();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longs, 1);
}

TEST(PointerListener, ClearOnPointerDownLeavesUpCallbacks) {
    testkit::TestWorld world;
    auto* t = EventTriggerListener::GetListener(GameObject::Create("x"));
    for (int i = 0; i < 3; ++i) t->onPointerDown.AddListener([](GameObject*) {});
    t->onPointerUp.AddListener([](GameObject*) {});
    // Only the pointer-down list may be emptied: its three handlers go, while the single
    // pointer-up handler remains.
    t->ClearOnPointerDown();
    EXPECT_EQ(t->onPointerDown.listenerCount(), 0u);
    EXPECT_EQ(t->onPointerUp.listenerCount(), 1u);
}

// Destroying a listener empties every callback list it has, before its object is freed: a probe
// added after the listener reads the lists in its own OnDestroy, which runs after the listener's.
struct DestroyProbe : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

// Adds one empty handler to each list and returns how many lists were bound, so the test needs no
// fixed number. A list added to the listeners has to be added here and in CountListeners.
template <class L>
std::size_t BindEveryList(L* l) {
    std::size_t n = 0;
    auto bind = [&n](auto& list) {
        using List = std::remove_reference_t<decltype(list)>;
        // The generic lambda accepts any arguments, so one helper fits lists with different
        // callback signatures.
        list.AddListener(typename List::Callback([](auto&&...) {}));
        ++n;
    };
    bind(l->onClick);
    bind(l->onLongPressTrigger);
    bind(l->onSelect);
    bind(l->onUpdateSelect);
    bind(l->onPointerDown);
    bind(l->onPointerEnter);
    bind(l->onPointerExit);
    bind(l->onPointerUp);
    bind(l->onBeginDrag);
    bind(l->onEndDrag);
    bind(l->onDrag);
    bind(l->onValueChanged);
    // The branch is discarded at compile time for types not derived from EventListener, which need
    // not have these members.
    if constexpr (std::is_base_of_v<EventListener, L>) {
        bind(l->onSwipeLeft);
        bind(l->onSwipeRight);
        bind(l->onSwipeUp);
        bind(l->onSwipeDown);
        bind(l->onPointPress);
    }
    return n;
}

// Sums the handlers over the same lists that BindEveryList fills; a list missing from just one of
// the two makes the check before destruction fail.
template <class L>
std::size_t CountListeners(const L* l) {
    std::size_t n = l->onClick.listenerCount() + l->onLongPressTrigger.listenerCount() + l->onSelect.listenerCount() +
                    l->onUpdateSelect.listenerCount() + l->onPointerDown.listenerCount() +
                    l->onPointerEnter.listenerCount() + l->onPointerExit.listenerCount() +
                    l->onPointerUp.listenerCount() + l->onBeginDrag.listenerCount() + l->onEndDrag.listenerCount() +
                    l->onDrag.listenerCount() + l->onValueChanged.listenerCount();
    if constexpr (std::is_base_of_v<EventListener, L>) {
        n += l->onSwipeLeft.listenerCount() + l->onSwipeRight.listenerCount() + l->onSwipeUp.listenerCount() +
             l->onSwipeDown.listenerCount() + l->onPointPress.listenerCount();
    }
    return n;
}

TEST(PointerListener, DestroyEmptiesEveryCallbackListOfBothKinds) {
    testkit::TestWorld world;
    // Binds a handler to every list, destroys the object; answers how many handlers were left
    // when the probe looked.
    auto leftAfterDestroy = [&world](auto* l) {
        const std::size_t bound = BindEveryList(l);
        // Starts at the bound count rather than zero, so the test fails if the probe never runs.
        std::size_t left = bound;
        auto* probe = l->gameObject()->template AddComponent<DestroyProbe>();
        // The probe reads through l while the listener's memory still exists; counting after the
        // destruction would touch a freed object.
        probe->onDestroy = [&left, l] { left = CountListeners(l); };
        world.StepFrames(1);
        // Shows that the handlers were in place beforehand, so a zero afterwards comes from the
        // destruction.
        EXPECT_EQ(CountListeners(l), bound);
        Destroy(l->gameObject());
        // The destruction needs this frame to complete, and left must be written before it is
        // returned.
        world.StepFrames(1);
        return left;
    };
    EXPECT_EQ(leftAfterDestroy(EventListener::Get<PointerEventListener>(GameObject::Create("p"))), 0u);
    EXPECT_EQ(leftAfterDestroy(EventListener::Get<DragableEventListener>(GameObject::Create("d"))), 0u);
    EXPECT_EQ(leftAfterDestroy(QUIEventListener::Get(GameObject::Create("q"))), 0u);
}

}  // namespace
