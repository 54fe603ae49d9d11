/*
 * Checks the event bus from the outside: which registrations it refuses, what a send answers, how
 * the list behaves when listeners change it from inside their calls, and how tokens and arguments
 * behave. A last test checks the catalogue of game events. Many tests bind scripted owners that
 * write their calls into a shared journal, then compare the journal with the exact calls expected.
 * The fixture disposes the singletons before and after each of its tests, so no listener or known
 * key passes from one to the next.
 */
#include "core/events/QEventSystem.h"

#include "core/events/GameSystemEvents.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvane {
namespace {

// Gives its tests a bus that knows no keys, and captures the log so that warnings can be asserted
// on.
class QEventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SingletonRegistry::DisposeAll();
        Engine::Log::SetConsole(false);
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override {
        Engine::Log::StopCapture();
        // Bound listeners hold raw owner pointers, and the owners were locals of the test body, so
        // the bus goes here together with whatever it still lists.
        Engine::SingletonRegistry::DisposeAll();
    }
};

// A listener owner that records its calls into a shared journal and can be scripted to act on
// the bus from inside its call.
struct Owner {
    Owner(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    std::string name;
    std::vector<std::string>* journal = nullptr;
    std::function<void(Owner&)> onCall;

    // An entry is the owner's name and the key, plus the first argument when that is a
    // std::string: "a:3" or "a:3:x". It is written before onCall runs, so calls caused by the
    // script appear after it.
    void Handle(int key, const EventArgs& args) {
        std::string entry = name + ":" + std::to_string(key);
        if (const auto* text = EventArg::Get<std::string>(args, 0)) entry += ":" + *text;
        journal->push_back(entry);
        if (onCall) onCall(*this);
    }
    void OnOther(int, const EventArgs&) { journal->push_back(name + ":other"); }
    // Builds a new but equal listener each time, which is why a test can register with one call of
    // it and unregister with another.
    OnEvent Listener() { return OnEvent::Bind<&Owner::Handle>(this); }
};

// Has the value 3, the number seen in the journal entries.
constexpr auto kKey = GameSystemEvents::OnPanelUpdate;

TEST_F(QEventSystemTest, RegistrationIsRefusedOnlyForTheSameOwnerAndMethod) {
    std::vector<std::string> journal;
    Owner a{"a", &journal};
    Owner b{"b", &journal};

    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, a.Listener()));
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, a.Listener()));
    EXPECT_TRUE(Engine::Log::CapturedContains("Already Register Same Event:OnPanelUpdate"));
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, OnEvent::Bind<&Owner::OnOther>(&a)));  // other method
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, b.Listener()));                        // other owner
    EXPECT_TRUE(QEventSystem::RegisterEvent(GameSystemEvents::OnMailUpdate, a.Listener()));  // other key

    EXPECT_TRUE(QEventSystem::SendEvent(kKey, {std::string("x")}));
    // The entries follow registration order; the second one carries neither key nor text because
    // OnOther writes none.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3:x", "a:other", "b:3:x"}));

    journal.clear();
    QEventSystem::SendEvent(GameSystemEvents::OnMailUpdate);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2041"}));

    // An integer key's warning shows its digits.
    EXPECT_TRUE(QEventSystem::RegisterEvent(777, b.Listener()));
    // An int is not an enumeration, so NamerFor yields no namer and KeyText falls back to the
    // digits.
    EXPECT_FALSE(QEventSystem::RegisterEvent(777, b.Listener()));
    EXPECT_TRUE(Engine::Log::CapturedContains("Already Register Same Event:777"));
}

// Emptying a key and clearing it differ. Removing the last listener leaves the key's wrap in the
// map, so a send still answers true; UnRegister(key) takes the wrap out, so it answers false.
TEST_F(QEventSystemTest, SendAnswersByWhetherTheKeyIsKnown) {
    std::vector<std::string> journal;
    Owner a{"a", &journal};
    EXPECT_FALSE(QEventSystem::SendEvent(GameSystemEvents::OnLogin));  // never registered

    QEventSystem::RegisterEvent(kKey, a.Listener());
    QEventSystem::UnRegisterEvent(kKey, a.Listener());
    EXPECT_TRUE(QEventSystem::SendEvent(kKey));  // all listeners left: still known
    EXPECT_TRUE(journal.empty());

    QEventSystem::RegisterEvent(kKey, a.Listener());
    QEventSystem::Instance().UnRegister(static_cast<int>(kKey));
    EXPECT_FALSE(QEventSystem::SendEvent(kKey));  // cleared at once
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, a.Listener()));  // usable again
    EXPECT_TRUE(QEventSystem::SendEvent(kKey));
    EXPECT_EQ(journal.size(), 1u);

    // Removing what is not there does nothing.
    QEventSystem::UnRegisterEvent(GameSystemEvents::OnLogin, a.Listener());
    QEventSystem::Instance().UnRegister(12345);
    // Still the one registration of a: the two removals look their keys up without creating them
    // or touching other keys.
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(kKey)), 1);
}

// OnUpdateServerNoticeData is 17 as well, so after the cast to int the local enum and the bare
// number mean the same key. TestOne is 15000 and has no listener, hence two entries and not three.
TEST_F(QEventSystemTest, KeysOfAnyTypeShareOneIntegerSpace) {
    enum class OtherKeys { Seventeen = 17 };
    std::vector<std::string> journal;
    Owner a{"a", &journal};
    QEventSystem::RegisterEvent(GameSystemEvents::OnUpdateServerNoticeData, a.Listener());
    EXPECT_FALSE(QEventSystem::RegisterEvent(OtherKeys::Seventeen, a.Listener()));
    QEventSystem::SendEvent(OtherKeys::Seventeen);
    QEventSystem::SendEvent(17);
    QEventSystem::SendEvent(TestEvent::TestOne);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:17", "a:17"}));
}

// What listeners do to the list during a send, and what that send and the next one call.
struct MutationCase {
    const char* name;
    // Three owners a, b, c are registered in that order; the action runs inside the call of
    // owner `actor` during the first send only.
    std::string actor;
    // Owner d is not registered at the start, so an action can bring it in as a newcomer.
    std::function<void(Owner& a, Owner& b, Owner& c, Owner& d)> action;
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

TEST_F(QEventSystemTest, ListenersChangingTheListDuringASend) {
    const std::vector<MutationCase> cases = {
        {"removes itself", "a",
         [](Owner& a, Owner&, Owner&, Owner&) { QEventSystem::UnRegisterEvent(kKey, a.Listener()); },
         {"a:3", "b:3", "c:3"}, {"b:3", "c:3"}},
        {"last removes itself", "c",
         [](Owner&, Owner&, Owner& c, Owner&) { QEventSystem::UnRegisterEvent(kKey, c.Listener()); },
         {"a:3", "b:3", "c:3"}, {"a:3", "b:3"}},
        {"removes a later one", "a",
         [](Owner&, Owner& b, Owner&, Owner&) { QEventSystem::UnRegisterEvent(kKey, b.Listener()); },
         {"a:3", "c:3"}, {"a:3", "c:3"}},
        {"removes an earlier one", "c",
         [](Owner& a, Owner&, Owner&, Owner&) { QEventSystem::UnRegisterEvent(kKey, a.Listener()); },
         {"a:3", "b:3", "c:3"}, {"b:3", "c:3"}},
        {"removes itself and its follower", "b",
         [](Owner&, Owner& b, Owner& c, Owner&) {
             // Both nodes are only marked dead here. The walk stands on b, steps to c, sees it
             // dead and skips it, so the first send gives a and b, the second a alone.
             QEventSystem::UnRegisterEvent(kKey, b.Listener());
             QEventSystem::UnRegisterEvent(kKey, c.Listener());
         },
         {"a:3", "b:3"}, {"a:3"}},
        {"adds a listener", "b",
         [](Owner&, Owner&, Owner&, Owner& d) { QEventSystem::RegisterEvent(kKey, d.Listener()); },
         {"a:3", "b:3", "c:3", "d:3"}, {"a:3", "b:3", "c:3", "d:3"}},
        {"last one adds a listener", "c",
         [](Owner&, Owner&, Owner&, Owner& d) { QEventSystem::RegisterEvent(kKey, d.Listener()); },
         {"a:3", "b:3", "c:3", "d:3"}, {"a:3", "b:3", "c:3", "d:3"}},
        {"removes itself then adds a listener", "c",
         [](Owner&, Owner&, Owner& c, Owner& d) {
             // c stays linked while its call runs, so the node for d is appended behind it and the
             // walk still finds it. Had c been unlinked at once, the walk would have lost its way
             // to d.
             QEventSystem::UnRegisterEvent(kKey, c.Listener());
             QEventSystem::RegisterEvent(kKey, d.Listener());
         },
         {"a:3", "b:3", "c:3", "d:3"}, {"a:3", "b:3", "d:3"}},
        {"clears the key", "a",
         [](Owner&, Owner&, Owner&, Owner&) { QEventSystem::Instance().UnRegister(static_cast<int>(kKey)); },
         {"a:3"}, {}},
        {"clears the key and registers anew", "b",
         [](Owner&, Owner&, Owner&, Owner& d) {
             // The clear marks a, b and c dead and takes their wrap out of the map; d then goes
             // into a new wrap. The running send is still on the old one and ends without calling
             // c or d, and the next send finds d alone.
             QEventSystem::Instance().UnRegister(static_cast<int>(kKey));
             QEventSystem::RegisterEvent(kKey, d.Listener());
         },
         {"a:3", "b:3"}, {"d:3"}},
        {"sends the key again from inside", "a",
         [](Owner&, Owner&, Owner&, Owner&) { QEventSystem::SendEvent(kKey); },
         {"a:3", "a:3", "b:3", "c:3", "b:3", "c:3"}, {"a:3", "b:3", "c:3"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Drops the previous case's listeners, whose owners no longer exist, and lets each case
        // start from an unknown key.
        Engine::SingletonRegistry::DisposeAll();
        std::vector<std::string> journal;
        Owner a{"a", &journal}, b{"b", &journal}, c{"c", &journal}, d{"d", &journal};
        Owner* owners[] = {&a, &b, &c};
        for (Owner* o : owners) QEventSystem::RegisterEvent(kKey, o->Listener());
        bool done = false;
        for (Owner* o : owners) {
            if (o->name != tc.actor) continue;
            o->onCall = [&](Owner&) {
                if (done) return;
                // Must be set before the action, or the case that sends again would recurse
                // without end. There the outer call of a starts an inner send to a, b and c, then
                // the outer walk goes on with b and c, giving a a b c b c. It also keeps the
                // action out of the second send.
                done = true;
                tc.action(a, b, c, d);
            };
        }
        QEventSystem::SendEvent(kKey);
        EXPECT_EQ(journal, tc.firstSend);
        journal.clear();
        QEventSystem::SendEvent(kKey);
        EXPECT_EQ(journal, tc.secondSend);
    }
}

// Ending the token marks the node dead, but the node keeps its share of the callable until the
// send is over, so the lambda can return normally and the walk goes on to b. The second send calls
// only b, which accounts for the two b entries.
TEST_F(QEventSystemTest, ListenerDestroyedInsideItsOwnCallIsNotTouchedAgain) {
    // The callable frees everything it captured when it unregisters; ASan reports any later use.
    std::vector<std::string> journal;
    // Held by pointer so that the callable can destroy the token itself, not merely reset it.
    auto token = std::make_unique<EventToken>();
    *token = QEventSystem::Subscribe(kKey, [&, payload = std::make_shared<std::string>("big")](int, const EventArgs&) {
        journal.push_back("self:" + *payload);
        token.reset();
    });
    Owner b{"b", &journal};
    QEventSystem::RegisterEvent(kKey, b.Listener());
    QEventSystem::SendEvent(kKey);
    QEventSystem::SendEvent(kKey);
    EXPECT_EQ(journal, (std::vector<std::string>{"self:big", "b:3", "b:3"}));
}

TEST_F(QEventSystemTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> journal;
    // The token is kept in a variable because a discarded one would unregister at once, before the
    // send.
    EventToken t1 = QEventSystem::Subscribe(kKey, [](int, const EventArgs&) { throw std::runtime_error("boom"); });
    Owner b{"b", &journal};
    QEventSystem::RegisterEvent(kKey, b.Listener());
    EXPECT_TRUE(QEventSystem::SendEvent(kKey));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:3"}));
    EXPECT_TRUE(Engine::Log::CapturedContains("boom"));
}

TEST_F(QEventSystemTest, TokensUnregisterWhenDestroyedAndOutliveTheBus) {
    int calls = 0;
    {
        EventToken token = QEventSystem::Subscribe(kKey, [&](int, const EventArgs&) { ++calls; });
        EXPECT_TRUE(token.Active());
        // From here only the new token stands for the registration. Leaving the block therefore
        // unregisters once, and the send after it leaves calls at 1.
        EventToken moved = std::move(token);
        EXPECT_FALSE(token.Active());
        QEventSystem::SendEvent(kKey);
        EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(kKey)), 1);
    }
    QEventSystem::SendEvent(kKey);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(kKey)), 0);

    // A duplicate gives an empty token, and destroying it leaves the first registration alone.
    std::vector<std::string> journal;
    Owner a{"a", &journal};
    EventToken first = QEventSystem::Subscribe(kKey, a.Listener());
    {
        EventToken second = QEventSystem::Subscribe(kKey, a.Listener());
        EXPECT_FALSE(second.Active());
    }
    QEventSystem::SendEvent(kKey);
    EXPECT_EQ(journal.size(), 1u);

    // The bus is disposed (a test world reset) before the token goes.
    QEventSystem::Dispose();
    // The token refers to the state weakly, so it does not keep a disposed bus alive, and the
    // Reset that follows finds nothing to unregister from.
    EXPECT_FALSE(first.Active());
    first.Reset();
    EXPECT_FALSE(QEventSystem::SendEvent(kKey));  // the new bus knows nothing
}

// Reads are expected to match the stored type exactly: the int64_t 42 cannot be read as int
// although the value would fit. Index 3 is one past the last of the three arguments.
TEST_F(QEventSystemTest, ArgumentsAreReadSafelyByType) {
    const EventArgs args{int64_t{42}, std::string("name"), true};
    // Stops the test on a null result, since the next line dereferences it.
    ASSERT_NE(EventArg::Get<int64_t>(args, 0), nullptr);
    EXPECT_EQ(*EventArg::Get<int64_t>(args, 0), 42);
    EXPECT_EQ(EventArg::Get<int>(args, 0), nullptr);  // the layout says 64-bit
    EXPECT_EQ(*EventArg::Get<std::string>(args, 1), "name");
    EXPECT_EQ(EventArg::Get<bool>(args, 3), nullptr);  // past the end
}

// All three have a null call_: a default listener never got one, Bind clears it for a null owner,
// and Callable returns a default listener for an empty function.
TEST_F(QEventSystemTest, EmptyListenersAreRefused) {
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, OnEvent()));
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, OnEvent::Bind<&Owner::Handle>(static_cast<Owner*>(nullptr))));
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, OnEvent::Callable(nullptr)));
}

// Two functions with equal bodies still make different listeners, since the identity comes from
// the function named as template argument.
void FreeListener(int, const EventArgs&) {}
void OtherFreeListener(int, const EventArgs&) {}

TEST_F(QEventSystemTest, FreeFunctionsAndCallablesHaveTheirOwnIdentity) {
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, OnEvent::Bind<&FreeListener>()));
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, OnEvent::Bind<&FreeListener>()));
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, OnEvent::Bind<&OtherFreeListener>()));
    auto fn = [](int, const EventArgs&) {};
    const OnEvent c1 = OnEvent::Callable(fn);
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, c1));
    EXPECT_FALSE(QEventSystem::RegisterEvent(kKey, c1));                   // a copy is the same
    // Callable allocates a new function object each time and uses its address as the identity, so
    // the same lambda wrapped twice makes two listeners.
    EXPECT_TRUE(QEventSystem::RegisterEvent(kKey, OnEvent::Callable(fn)));  // a new one is not
    QEventSystem::UnRegisterEvent(kKey, OnEvent::Bind<&FreeListener>());
    // Four registrations were accepted, and the fresh binding of FreeListener equals the first of
    // them, so one was removed.
    EXPECT_EQ(QEventSystem::Instance().ListenerCount(static_cast<int>(kKey)), 3);
}

// The 22 values from 0 to 21, the 5 from 1000 to 1004 and the 72 from 2000 to 2071 make up the 99.
TEST(GameSystemEventsTest, CatalogueHasNinetyNineNamedKeysInThreeRanges) {
    const auto keys = AllGameSystemEvents();
    ASSERT_EQ(keys.size(), 99u);
    std::set<std::string> names;
    int expected = 0;
    for (auto key : keys) {
        const int v = static_cast<int>(key);
        // The expected value rises by one per key and jumps only at the start of a range, so a gap
        // or a misplaced row fails the comparison: without 1003, the value 1004 would meet an
        // expected 1003.
        if (v == 1000 || v == 2000) expected = v;  // the three ranges are contiguous
        EXPECT_EQ(v, expected);
        ++expected;
        // Has to stop the test before the insert, since a std::string must not be built from a
        // null pointer.
        ASSERT_NE(EventKeyName(key), nullptr) << v;
        names.insert(EventKeyName(key));
    }
    // A set drops repeats, so 99 entries mean that no two events share a name.
    EXPECT_EQ(names.size(), 99u);
    EXPECT_EQ(static_cast<int>(keys.back()), 2071);
    EXPECT_STREQ(EventKeyName(GameSystemEvents::OnChackFeedbackRedpoint), "OnChackFeedbackRedpoint");
    // 22 lies between the first two ranges, so the search lands on a real row, OnLogin, and the
    // equality test has to reject it.
    EXPECT_EQ(EventKeyName(static_cast<GameSystemEvents>(22)), nullptr);
}

}  // namespace
}  // namespace Norvane
