/*
 * Checks against the real event bus that a subscription lasts exactly as long as its owner keeps
 * it. The tests send events before and after Clear, End, destruction and a service's removal, then
 * compare what the listeners recorded. Where the bus's own listener count is checked too, a token
 * dropped from the list but still registered would show up.
 */
#include "core/events/EventSubscriptions.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/Proxy.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvane {
namespace {

class EventSubscriptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is shared by the whole process, so it is disposed before and after each test; a
        // leftover listener would upset the counts.
        Engine::SingletonRegistry::DisposeAll();
        Engine::Log::SetConsole(false);
    }
    void TearDown() override { Engine::SingletonRegistry::DisposeAll(); }
};

// Members are destroyed in reverse order, so subscriptions ends its listening while heard still
// exists.
struct Listener {
    std::vector<std::string> heard;
    EventSubscriptions subscriptions;
    void OnLogin(int, const EventArgs&) { heard.push_back("login"); }
};

TEST_F(EventSubscriptionsTest, ListenersHearUntilClearedOrDestroyedAndRefusedOnesAreNotKept) {
    auto owner = std::make_unique<Listener>();
    Listener* raw = owner.get();
    EXPECT_TRUE(owner->subscriptions.Listen<&Listener::OnLogin>(GameSystemEvents::OnLoginComplete, raw));
    // Same method, owner and key as the line above, so the bus refuses it. The count below is
    // therefore 2, not 3, and one send records "login" once.
    EXPECT_FALSE(owner->subscriptions.Listen<&Listener::OnLogin>(GameSystemEvents::OnLoginComplete, raw));
    EXPECT_TRUE(owner->subscriptions.Listen(GameSystemEvents::OnLoginComplete,
                                            [raw](int, const EventArgs&) { raw->heard.push_back("lambda"); }));
    EXPECT_EQ(owner->subscriptions.Count(), 2u);

    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // Listeners are called in the order they subscribed.
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"login", "lambda"}));

    owner->subscriptions.Clear();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // Still the two entries from the first send, so the second reached nobody.
    EXPECT_EQ(owner->heard.size(), 2u);
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(GameSystemEvents::OnLoginComplete)), 0);

    // Accepted again, which shows that Clear also freed the registration on the bus and not just
    // the local list.
    EXPECT_TRUE(owner->subscriptions.Listen<&Listener::OnLogin>(GameSystemEvents::OnLoginComplete, raw));
    owner.reset();  // ASan reports a send that still reaches the freed owner
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(GameSystemEvents::OnLoginComplete)), 0);
}

TEST_F(EventSubscriptionsTest, EndingAKeyEndsEveryListenerOfThatKeyAndKeepsTheOthers) {
    // Declared before subscriptions so that it outlives the lambdas that write to it.
    std::vector<std::string> heard;
    EventSubscriptions subscriptions;
    subscriptions.Listen(GameSystemEvents::OnPanelShow, [&](int, const EventArgs&) { heard.push_back("show 1"); });
    subscriptions.Listen(GameSystemEvents::OnPanelHide, [&](int, const EventArgs&) { heard.push_back("hide"); });
    subscriptions.Listen(GameSystemEvents::OnPanelShow, [&](int, const EventArgs&) { heard.push_back("show 2"); });

    // Two of the three entries carry this key, so one remains, and the two sends below record only
    // "hide".
    subscriptions.End(GameSystemEvents::OnPanelShow);
    subscriptions.End(GameSystemEvents::OnMailUpdate);  // a key it never listened to
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow);
    QEventSystem::SendEvent(GameSystemEvents::OnPanelHide);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(subscriptions.Count(), 1u);
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(GameSystemEvents::OnPanelShow)), 0);

    // A listener may end its own key while the bus sends it.
    subscriptions.Listen(GameSystemEvents::OnPanelShow, [&](int, const EventArgs&) {
        heard.push_back("once");
        // Resets the token of the very listener that is running, so the second send below finds
        // none and "once" is recorded a single time.
        subscriptions.End(GameSystemEvents::OnPanelShow);
    });
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow);
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide", "once"}));
}

// Subscribes in OnRegister and has no clean-up of its own, leaving the unsubscribing to the Proxy
// base.
class LoginProxy : public Proxy {
public:
    int logins = 0;
    void OnRegister() override {
        Proxy::OnRegister();
        subscriptions_.Listen<&LoginProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
    }
    void OnLogin(int, const EventArgs&) { ++logins; }
};

TEST_F(EventSubscriptionsTest, AServiceStopsListeningWhenItIsRemovedAndListensAgainWhenRegistered) {
    LoginProxy proxy;
    proxy.OnRegister();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    proxy.OnRemove();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    proxy.OnRegister();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // The first and third sends count. A total of 3 would mean the removed service still listened,
    // and 1 that registering again did not take.
    EXPECT_EQ(proxy.logins, 2);
}

}  // namespace
}  // namespace Norvane
