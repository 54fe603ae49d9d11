/*
 * Checks the observable layer by recording what observers hear and comparing it with the complete
 * expected sequence, so a missing, extra or reordered value fails. Plain subjects, properties and
 * collections deliver synchronously, while frame-driven streams move only as the test steps the
 * world. The web tests use a second fixture, which keeps stepping frames until the test server's
 * answer has come through. Several subscriptions drop their handle on purpose, since the source
 * keeps the observer.
 */
#include "devtools/framework/rx/CompositeDisposable.h"
#include "devtools/framework/rx/FrameStreams.h"
#include "devtools/framework/rx/Logger.h"
#include "devtools/framework/rx/MainThreadDispatcher.h"
#include "devtools/framework/rx/ObservableWWW.h"
#include "devtools/framework/rx/ReactiveCollection.h"
#include "devtools/framework/rx/ReactiveProperty.h"
#include "devtools/framework/rx/Subject.h"
#include "devtools/framework/rx/UiStreams.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Norvane::Rx {
namespace {

class RxTest : public testkit::WorldTest {};

// Value 1 reaches a and b, and b's handler adds c too late for it. With a disposed, value 2
// reaches b and then c, in subscription order, which gives a1, b1, b2, c2.
TEST_F(RxTest, SubjectDeliversInOrderAndDisposedObserversHearNothing) {
    Subject<int> subject;
    std::vector<std::string> seen;
    DisposablePtr a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    DisposablePtr b;
    subject.AsObservable().Subscribe([&](int v) {
        seen.push_back("b" + std::to_string(v));
        // Joining during a delivery: heard from the next value on.
        if (!b) b = subject.Subscribe([&](int w) { seen.push_back("c" + std::to_string(w)); });
    });
    subject.OnNext(1);
    a->Dispose();
    // The second call checks that disposing twice is harmless.
    a->Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2", "c2"}));

    // After the end nothing more arrives, and a late observer hears the end at once.
    bool ended = false;
    subject.OnCompleted();
    subject.OnNext(3);
    // The empty braces leave the error handler unset; the end arrives inside this Subscribe call,
    // so the flag can be checked right after it.
    subject.AsObservable().Subscribe([&](int) { seen.push_back("late"); }, {}, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(subject.HasObservers());
}

// Trace: 0 passes the filter and is recorded as 0 during Subscribe, 1 is filtered out, and 2
// becomes 20 and disposes the subscription. 4 and 6 would give 40 and 60 but no longer arrive.
TEST_F(RxTest, AnObserverThatDisposesItselfMidStreamGetsNothingMore) {
    ReactiveProperty<int> property{0};
    DisposablePtr self;
    std::vector<int> seen;
    // The property delivers its value synchronously while being subscribed.
    self = property.AsObservable().Where([](int v) { return v % 2 == 0; }).Select([](int v) { return v * 10; })
               .Subscribe([&](int v) {
                   seen.push_back(v);
                   // The handle is still null while the first value is delivered, because
                   // Subscribe has not returned yet.
                   if (v >= 20 && self) self->Dispose();
               });
    for (int v = 1; v <= 6; ++v) property.Value(v);
    EXPECT_EQ(seen, (std::vector<int>{0, 20}));
}

// Of the four calls after subscribing, two publish: the change to true and the forced repeat.
// Together with the initial false that makes three entries.
TEST_F(RxTest, ReactivePropertyPublishesItsValueFirstThenOnlyChanges) {
    ReactiveProperty<bool> flag{false};
    std::vector<bool> seen;
    flag.Subscribe([&](bool v) { seen.push_back(v); });
    flag.Value(false);
    flag.Value(true);
    flag.Value(true);
    flag.SetValueAndForceNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

// The count observer subscribes first, yet its entries follow the add and remove entries, because
// the collection publishes the change before the new count.
TEST_F(RxTest, ReactiveCollectionPublishesAdditionsRemovalsAndCounts) {
    ReactiveCollection<int> list;
    std::vector<std::string> seen;
    list.ObserveCountChanged().Subscribe([&](int n) { seen.push_back("count " + std::to_string(n)); });
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) {
        seen.push_back("add " + std::to_string(e.Index) + ":" + std::to_string(e.Value));
    });
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<int>& e) {
        seen.push_back("remove " + std::to_string(e.Index) + ":" + std::to_string(e.Value));
    });
    list.Add(5);
    list.Add(7);
    // 5 goes from index 0, and 7 moves down into its place.
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(42));
    // Index 3 lies outside the one-element list, so neither a removal nor a count is published.
    list.RemoveAt(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"add 0:5", "count 1", "add 1:7", "count 2", "remove 0:5", "count 1"}));
    EXPECT_EQ(list.Items(), std::vector<int>{7});
}

// The counter tells when each action runs: 2 after Clear, still 2 when a third is added, 3 after
// Dispose. The fourth is added to a disposed set, so it runs at once, making 4, and is not held.
TEST_F(RxTest, CompositeClearsAndStaysUsableButDisposedStaysDisposed) {
    int ended = 0;
    CompositeDisposable set;
    set.Add(Disposable::Create([&] { ++ended; }));
    set.Add(Disposable::Create([&] { ++ended; }));
    set.Clear();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(set.Count(), 0u);
    set.Add(Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(set.Count(), 1u);
    set.Dispose();
    EXPECT_EQ(ended, 3);
    set.Add(Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(set.Count(), 0u);
}

TEST_F(RxTest, FrameStreamsStartTheNextFrameAndStopWhenDisposed) {
    std::vector<std::int64_t> frames;
    DisposablePtr sub = FrameStreams::EveryUpdate().Subscribe([&](std::int64_t f) { frames.push_back(f); });
    // Subscribing only registers a tick; nothing is emitted until a frame runs.
    EXPECT_TRUE(frames.empty());
    world.StepFrames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    sub->Dispose();
    world.StepFrames(2);
    EXPECT_EQ(frames.size(), 3u);
    ASSERT_TRUE(MainThreadDispatcher::Instance());
    // Disposed between frames, so the tick is erased at once rather than at the end of the next
    // update.
    EXPECT_EQ(MainThreadDispatcher::Instance()->TickCount(), 0u);

    int keys = 0;
    DisposablePtr t = FrameStreams::OnKeyDown(Engine::KeyCode::T).Subscribe([&](std::int64_t) { ++keys; });
    Engine::Input::PressKey(Engine::KeyCode::T);
    Engine::Input::PressKey(Engine::KeyCode::X);
    world.StepFrames(5);
    // Five frames give one hit: the press counts only in the frame where the key goes down, and X
    // does not match.
    EXPECT_EQ(keys, 1);
}

// The initial 1 is published on subscribing and 2 on the next frame after the change. The detour
// to 3 and back falls between two frames, so the once-per-frame read finds 2 again and publishes
// nothing.
TEST_F(RxTest, WatchedValuePublishesOnlyNewValuesOncePerFrame) {
    int value = 1;
    std::vector<int> seen;
    auto sub = FrameStreams::ObserveEveryValueChanged<int>([&] { return value; }).Subscribe([&](int v) { seen.push_back(v); });
    world.StepFrames(2);
    value = 2;
    world.StepFrames(1);
    value = 3;
    value = 2;
    world.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// Groups close on the first frame at which the quiet time has passed since their last value.
TEST_F(RxTest, BufferUntilQuietGroupsValuesSeparatedByLessThanTheQuietTime) {
    Subject<int> presses;
    std::vector<std::vector<int>> groups;
    std::vector<double> closedAt;
    presses.AsObservable().BufferUntilQuiet(0.25).Subscribe([&](const std::vector<int>& g) {
        groups.push_back(g);
        closedAt.push_back(Engine::Time::time());
    });
    world.StepFrames(1);  // the quiet check runs from the next frame
    const double t0 = Engine::Time::time();
    presses.OnNext(1);
    // Each value restarts the quiet time: the second comes at t0 + 0.2, so the group is due at t0
    // + 0.45. At t0 + 0.4 it is still open, and the next 0.1 s step crosses the limit.
    world.Step(0.2);
    presses.OnNext(2);
    world.Step(0.2);
    EXPECT_TRUE(groups.empty()) << "0.2 s after the second value the group is still open";
    world.Step(0.1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], (std::vector<int>{1, 2}));
    // Closing is checked once per frame, so it may come up to one frame of 1/60 s late; the small
    // extra term absorbs rounding.
    EXPECT_NEAR(closedAt[0], t0 + 0.45, 1.0 / 60 + 1e-6);

    presses.OnNext(3);
    world.Step(1);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1], std::vector<int>{3});
    // The flush emptied the group, and the tick skips an empty one however long the silence lasts.
    world.Step(1);
    EXPECT_EQ(groups.size(), 2u) << "no empty groups";
}

TEST_F(RxTest, WidgetStreamsFollowTheWidgetsAndEndWithThem) {
    auto* go = Engine::GameObject::Create("widgets");
    auto* button = Engine::GameObject::Create("Button", go)->AddComponent<Engine::Button>();
    auto* toggle = Engine::GameObject::Create("Toggle", go)->AddComponent<Engine::Toggle>();
    auto* input = Engine::GameObject::Create("InputField", go)->AddComponent<Engine::InputField>();
    auto* text = Engine::GameObject::Create("Text", go)->AddComponent<Engine::Text>();
    // Switched on before the streams are connected, so the button is expected to be interactable
    // once it follows the toggle.
    toggle->SetIsOn(true);

    int clicks = 0;
    DisposablePtr click = UiStreams::OnClickAsObservable(button).Subscribe([&](const Unit&) { ++clicks; });
    UiStreams::SubscribeToInteractable(UiStreams::OnValueChangedAsObservable(toggle), button);
    UiStreams::SubscribeToText(UiStreams::OnValueChangedAsObservable(input), text);
    EXPECT_TRUE(button->interactable());

    button->Press();
    toggle->SetIsOn(false);
    EXPECT_FALSE(button->interactable());
    // Pressed while the toggle is off, so this click must not count and the total stays at 1.
    button->Press();
    input->SetText("hello");
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(clicks, 1);

    click->Dispose();
    // Disposing has to take the listener off the button itself, not merely silence the observer.
    EXPECT_FALSE(button->onClick.HasListeners());
    // Left subscribed on purpose, so that its handle outlives the button.
    DisposablePtr outlived = UiStreams::OnClickAsObservable(button).Subscribe([&](const Unit&) { ++clicks; });
    Engine::Destroy(go);
    world.StepFrames(1);
    // The widgets are gone; ending a stream now does nothing.
    outlived->Dispose();
    EXPECT_EQ(clicks, 1);
}

class RxWebTest : public testkit::WorldTest {
protected:
    // Runs before the fixture's members are destroyed, so the client is gone before the server it
    // talks to.
    void TearDown() override { Engine::HttpClient::Dispose(); }
    // Returns true as soon as the condition holds, without stepping a frame if it already does.
    // The server answers in real time, so each round also sleeps 1 ms, and after 20 s it gives up
    // with false instead of hanging the test.
    bool PollUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    testkit::HttpTestServer server;
};

TEST_F(RxWebTest, AFetchDeliversTheBodyOrTheFailureAndDisposingCancelsIt) {
    server.Body("/pic.png", "PNGDATA", "image/png");
    std::string body, error;
    bool completed = false;
    ObservableWWW::GetAndGetBytes(server.Url("/pic.png"))
        .Subscribe([&](const std::string& b) { body = b; }, [&](const std::string& e) { error = e; }, [&] { completed = true; });
    ASSERT_TRUE(PollUntil([&] { return completed; }));
    EXPECT_EQ(body, "PNGDATA");
    EXPECT_TRUE(error.empty());

    ObservableWWW::GetAndGetBytes(server.Url("/missing")).Subscribe([&](const std::string&) { body = "wrong"; },
                                                                   [&](const std::string& e) { error = e; });
    // Waiting for a non-empty text works because a failure without a reason is given a default
    // one. The body must keep its earlier value, since a failure delivers no value.
    ASSERT_TRUE(PollUntil([&] { return !error.empty(); }));
    EXPECT_EQ(body, "PNGDATA");

    server.Delay("/slow");
    bool heard = false;
    DisposablePtr slow = ObservableWWW::GetAndGetBytes(server.Url("/slow"))
                             .Subscribe([&](const std::string&) { heard = true; }, [&](const std::string&) { heard = true; });
    // Waits until the request has reached the server, so that the dispose below cancels one that
    // is really under way.
    ASSERT_TRUE(server.WaitForRequests("/slow", 1));
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 1u);
    slow->Dispose();
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 0u);
    // Lets the held answer go and runs a few frames, giving a late delivery its chance to show up.
    // Both handlers set the flag, so a cancel reported as an error would fail too.
    server.ReleaseDelayed();
    world.StepFrames(5);
    EXPECT_FALSE(heard);
}

// Entries are neither stored nor replayed: the one logged before subscribing and the one logged
// after disposing are both missing from the list.
TEST_F(RxTest, LoggerEntriesReachOnlyCurrentListeners) {
    Logger log("L Log");
    log.Debug("nobody hears this");
    std::vector<std::string> seen;
    DisposablePtr sub = ObservableLogger::Listener().Subscribe([&](const LogEntry& e) { seen.push_back(e.ToString()); });
    log.Debug("one");
    log.Error("two");
    sub->Dispose();
    log.Debug("three");
    EXPECT_EQ(seen, (std::vector<std::string>{"[L Log]one", "[L Log]two"}));
    EXPECT_FALSE(ObservableLogger::HasListeners());
}

}  // namespace
}  // namespace Norvane::Rx
