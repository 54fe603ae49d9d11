#include "core/services/ProxyManager.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonBadges.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/PlaceholderProxies.h"
#include "core/services/ServerErrorCheck.h"
#include "core/services/ServerNoticeScreen.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CafeData.h"
#include "testkit/WorldTest.h"

#include <algorithm>
#include <stdexcept>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

// What ItemProxy's registration could see.
struct Sighting {
    bool playerInfoByType = false;
    bool playerInfoByName = false;
    // Starts as true, the opposite of the expected answer, so the test passes only if the probe
    // really ran and found no MailProxy. The other three start as false for the same reason.
    bool mailByName = true;
    bool itself = false;
};
// Global because the manager builds the probe without arguments, which leaves no way to hand it a
// result object. The test clears it before Init.
Sighting g_sighting;

// Takes the ItemProxy slot, the second in the order, and notes what the lookups return at the
// moment of its own registration: one service before it, one far behind it and itself.
class ProbeItemProxy : public Proxy {
public:
    ProbeItemProxy() : Proxy("ItemProxy") {}
    void OnRegister() override {
        Proxy::OnRegister();
        g_sighting.playerInfoByType = ProxyManager::GetProxy<placeholder::PlayerInfoProxy>() != nullptr;
        g_sighting.playerInfoByName = ProxyManager::GetProxy("PlayerInfoProxy") != nullptr;
        g_sighting.mailByName = ProxyManager::GetProxy("MailProxy") != nullptr;
        g_sighting.itself = ProxyManager::GetProxy<ProbeItemProxy>() == this;
    }
};

class ProxyManagerTest : public testkit::WorldTest {
protected:
    ProxyManager& Manager() { return *ProxyManager::Instance(); }
};

// Without a table every lookup has to answer null, by class as well as by name, for a placeholder
// as well as for CommonProxy.
TEST_F(ProxyManagerTest, NothingIsFoundBeforeTheFirstInit) {
    EXPECT_FALSE(ProxyManager::HasMap());
    EXPECT_EQ(ProxyManager::GetProxy<placeholder::PlayerInfoProxy>(), nullptr);
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>(), nullptr);
    EXPECT_EQ(ProxyManager::GetProxy("PlayerInfoProxy"), nullptr);
}

TEST_F(ProxyManagerTest, InitCreatesTheServicesInTheFixedOrder) {
    Manager().Init();
    const auto& services = Manager().RegisteredProxy();
    ASSERT_EQ(services.size(), 26u);
    EXPECT_EQ(ProxyManager::MapCount(), 26u);
    // Ties the public order, the slot names and the created instances together: the name at
    // position i must lead to the instance at position i. Swapping two entries in only one of the
    // two lists fails here.
    for (std::size_t i = 0; i < services.size(); ++i) {
        std::string_view name = ProxyManager::ServiceOrder[i];
        EXPECT_EQ(ProxyManager::GetProxy(name), services[i].get()) << name;
    }
    EXPECT_EQ(ProxyManager::ServiceOrder.front(), "PlayerInfoProxy");
    EXPECT_EQ(ProxyManager::ServiceOrder[23], "CommonProxy");
    EXPECT_EQ(ProxyManager::ServiceOrder.back(), "CardGameProxy");

    // Lookup by exact class and by name forms.
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>(), services[23].get());
    EXPECT_EQ(ProxyManager::GetProxy<placeholder::MailProxy>(), services[15].get());
    EXPECT_EQ(ProxyManager::GetProxy("Norvane.MailProxy"), services[15].get());
    EXPECT_EQ(ProxyManager::GetProxy("Norvane::MailProxy"), services[15].get());
    EXPECT_EQ(ProxyManager::GetProxy<Proxy>(), nullptr);  // the base never matches
    // Lookup by name compares slot names, not ProxyName: several services answer "Proxy" there,
    // yet no slot is called that. The comparison is case-sensitive, and an empty name matches no
    // slot.
    EXPECT_EQ(ProxyManager::GetProxy("Proxy"), nullptr);
    EXPECT_EQ(ProxyManager::GetProxy("mailproxy"), nullptr);
    EXPECT_EQ(ProxyManager::GetProxy(""), nullptr);

    // Service names: the named ones carry their class name, the others the default.
    struct Case {
        std::size_t index;
        const char* name;
    } names[] = {{0, "PlayerInfoProxy"}, {1, "ItemProxy"}, {3, "Proxy"}, {10, "DreamDungonProxy"}, {15, "Proxy"},
                 {23, "Proxy"}};
    // Index 23 is CommonProxy, which keeps the default name although its slot is called
    // "CommonProxy", so ProxyName cannot serve as a lookup key.
    for (const Case& c : names) EXPECT_EQ(services[c.index]->ProxyName(), c.name) << c.index;
}

TEST_F(ProxyManagerTest, RegistrationSeesOnlyTheServicesBeforeIt) {
    ASSERT_TRUE(ProxyManager::RegisterService<ProbeItemProxy>("ItemProxy"));
    // Clears the record so that results of an earlier run cannot satisfy the checks.
    g_sighting = {};
    Manager().Init();
    EXPECT_TRUE(g_sighting.playerInfoByType);
    EXPECT_TRUE(g_sighting.playerInfoByName);
    EXPECT_FALSE(g_sighting.mailByName);
    EXPECT_TRUE(g_sighting.itself);
    // The feature's class took the slot; the placeholder is gone.
    EXPECT_NE(ProxyManager::GetProxy<ProbeItemProxy>(), nullptr);
    EXPECT_EQ(ProxyManager::GetProxy<placeholder::ItemProxy>(), nullptr);
    // The lookup by name follows the slot to its new class, so both ways lead to the same object.
    EXPECT_EQ(ProxyManager::GetProxy("ItemProxy"), ProxyManager::GetProxy<ProbeItemProxy>());

    EXPECT_FALSE(ProxyManager::RegisterService<ProbeItemProxy>("NoSuchProxy"));
    // This only restores the catalogue; the second Init is what replaces the running probe with a
    // placeholder.
    ProxyManager::ResetServices();
    Manager().Init();
    EXPECT_NE(ProxyManager::GetProxy<placeholder::ItemProxy>(), nullptr);
}

TEST_F(ProxyManagerTest, ASecondInitLeavesOnlyNewServices) {
    Manager().Init();
    // Weak references watch the old services without keeping them alive, so expired() shows that
    // neither the manager's list nor the table still holds one.
    std::vector<std::weak_ptr<Proxy>> old;
    for (const auto& p : Manager().RegisteredProxy()) old.push_back(p);
    Manager().UnInit();
    Manager().Init();
    ASSERT_EQ(Manager().RegisteredProxy().size(), 26u);
    EXPECT_EQ(ProxyManager::MapCount(), 26u);
    for (const auto& w : old) EXPECT_TRUE(w.expired());
    // A set of addresses: 26 members mean that no instance stands in two places.
    std::set<Proxy*> distinct;
    for (const auto& p : Manager().RegisteredProxy()) distinct.insert(p.get());
    EXPECT_EQ(distinct.size(), 26u);
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>(), Manager().RegisteredProxy()[23].get());
}

// A stand-in for the network's push table: the two pushes of the service itself, bound by their
// protocol type (the kick first, though the notice comes first in the service's order).
class PushTableTest : public ProxyManagerTest {
protected:
    // Binds before any Init, because the callbacks have to be there when CommonProxy registers.
    // Each pair notes its name and adds or erases the table entry, so a test can check both the
    // order and the effect.
    void SetUp() override {
        auto& seams = CommonProxy::Seams::Instance();
        seams.BindPush<Protocol::PKickBySys>(
            [this](CommonProxy& proxy) {
                bound.push_back("PKickBySys");
                // The entry holds the service by reference and is valid only until the matching
                // unbind callback erases it.
                table["PKickBySys"] = [&proxy](int result, const std::string& msg) { proxy.OnKickBySys(result, msg); };
            },
            [this](CommonProxy&) {
                unbound.push_back("PKickBySys");
                table.erase("PKickBySys");
            });
        seams.BindPush<Protocol::PUpdateServerNoticeData>(
            [this](CommonProxy& proxy) {
                bound.push_back("PUpdateServerNoticeData");
                table["PUpdateServerNoticeData"] = [&proxy](int, const std::string& text) {
                    proxy.OnUpdateServerNoticeData(text);
                };
            },
            [this](CommonProxy&) {
                unbound.push_back("PUpdateServerNoticeData");
                table.erase("PUpdateServerNoticeData");
            });
        // Collects the result code and message that a kick passes on to the error check, so that a
        // test can compare them.
        struct Errors : ServerErrorCheck {
            explicit Errors(PushTableTest& t) : test(t) {}
            void Handle(int result, const std::string& msg) override { test.errors.emplace_back(result, msg); }
            PushTableTest& test;
        };
        Ports::Stand<ServerErrorCheck>(std::make_shared<Errors>(*this));
    }
    void TearDown() override {
        // The services unbind when the world goes; this fixture's tables are gone by then.
        CommonProxy::Seams::Dispose();
    }
    // Delivers a push as the network would; false when nothing is bound to it.
    bool Push(const std::string& name, int result, const std::string& text) {
        auto it = table.find(name);
        if (it == table.end()) return false;
        it->second(result, text);
        return true;
    }
    // Keyed by push name. A missing key means the push is not bound, which is what Push reports as
    // false.
    std::map<std::string, std::function<void(int, const std::string&)>> table;
    std::vector<std::string> bound, unbound;
    std::vector<std::pair<int, std::string>> errors;
};

TEST_F(PushTableTest, AfterUnInitAPushNoLongerReachesTheService) {
    Manager().Init();
    const std::vector<std::string> order{"PUpdateServerNoticeData", "PKickBySys"};
    EXPECT_EQ(bound, order) << "bound in the service's order of pushes";
    ASSERT_TRUE(Push("PKickBySys", 1205, "kicked"));
    EXPECT_EQ(errors, (std::vector<std::pair<int, std::string>>{{1205, "kicked"}}));

    Manager().UnInit();
    // The same list is expected for unbinding: the service lets go in the order in which it bound,
    // not in reverse.
    EXPECT_EQ(unbound, order);
    EXPECT_FALSE(Push("PKickBySys", 1205, "again"));
    EXPECT_EQ(errors.size(), 1u);
    // The listeners left too: a login no longer makes the old service ask for anything.
    int asked = 0;
    Ports::StandEntry<FetchAllRedPoints>([&](const FetchAllRedPoints&) { ++asked; });
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    EXPECT_EQ(asked, 0);
}

TEST_F(PushTableTest, AnInitWithoutUnInitUnbindsTheServicesItReplaces) {
    Manager().Init();
    Manager().Init();  // no restart in between: the first services must still let go of everything
    // The fixture's two pushes, each unbound once by the UnInit that the second Init runs before
    // it creates anything.
    EXPECT_EQ(unbound.size(), 2u);
    int asked = 0;
    Ports::StandEntry<FetchAllRedPoints>([&](const FetchAllRedPoints&) { ++asked; });
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);  // the freed service must not hear it
    // One request comes from the new CommonProxy; a count of 2 would mean that the replaced one
    // still listens.
    EXPECT_EQ(asked, 1);
    Manager().UnInit();
    Manager().UnInit();  // a second un-init unbinds nothing twice
    // Two from the second Init and two from the first UnInit make 4. The repeated UnInit returns
    // early because unbound_ is already set.
    EXPECT_EQ(unbound.size(), 4u);
}

TEST_F(PushTableTest, DestroyingTheManagerUnbindsItsServices) {
    Manager().Init();
    ComponentSingletonProperty<ProxyManager>::Dispose();
    // The checks wait one frame, so they hold whether the manager goes at once or at the end of
    // the frame.
    world.StepFrames(1);
    EXPECT_EQ(unbound.size(), 2u);
    // OnDestroy takes out the entry of each service it owned, so the count drops to 0 and the
    // lookup by class finds nothing.
    EXPECT_EQ(ProxyManager::MapCount(), 0u);
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>(), nullptr);
}

// A feature binds its own push on top of the table; the table keeps every other push, and the
// service's badge answers come from the badge port, which gets the context typed.
TEST_F(PushTableTest, BindPushAddsOnePushAndGetRedPointAsksTheBadgePort) {
    auto& seams = CommonProxy::Seams::Instance();
    std::vector<std::string> feature;
    // This first binding must leave no trace: the expected lists below contain no "replaced".
    seams.BindPush<Protocol::PUpdateRoadMap>([&](CommonProxy&) { feature.push_back("replaced"); }, nullptr);
    // Binding a push again replaces its binding (a feature installed twice binds once).
    seams.BindPush<Protocol::PUpdateRoadMap>([&](CommonProxy&) { feature.push_back("add road"); },
                                             [&](CommonProxy&) { feature.push_back("remove road"); });
    // Bound without an unbind callback, so UnInit adds nothing to feature for this push and
    // "remove road" is the last entry.
    seams.BindPush<Protocol::PUpdateRedPointData>([&](CommonProxy&) { feature.push_back("add red"); }, nullptr);
    struct Badges final : CommonBadges {
        // Lit for exactly one pair of id and character, so the three questions below tell a match
        // from a missing character and from a wrong id.
        bool Lit(CommonProxy&, const BadgeQuestion& q) override { return q.id == 10007 && q.chr == 3; }
    };
    Ports::Stand<CommonBadges>(std::make_shared<Badges>());
    Manager().Init();
    // "add red" comes first although it was bound last: the service walks its own order of pushes,
    // not the order of the BindPush calls.
    EXPECT_EQ(feature, (std::vector<std::string>{"add red", "add road"}));
    EXPECT_EQ(bound.size(), 2u) << "the other pushes keep their own bindings";
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->GetRedPoint({10007, 3}));
    EXPECT_FALSE(common->GetRedPoint({10007, {}}));
    EXPECT_FALSE(common->GetRedPoint({10008, 3}));
    Manager().UnInit();
    EXPECT_EQ(feature.back(), "remove road");
    EXPECT_EQ(unbound.size(), 2u);

    // A push no feature binds is a start-up gap.
    const auto gaps = seams.Gaps();
    // Four pushes have a binding: the fixture's PKickBySys and PUpdateServerNoticeData and this
    // test's PUpdateRoadMap and PUpdateRedPointData. Each of the others gives one gap. UnInit ran
    // just before, so the bindings outlast the service's unbinding.
    EXPECT_EQ(gaps.size(), CommonProxy::Pushes.size() - 4);
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), "CommonProxy's push PUpdateDandelion is bound by no feature"),
              gaps.end());
    EXPECT_EQ(std::find(gaps.begin(), gaps.end(), "CommonProxy's push PKickBySys is bound by no feature"), gaps.end());
    EXPECT_EQ(std::find(gaps.begin(), gaps.end(), "CommonProxy's push PUpdateRoadMap is bound by no feature"), gaps.end());
}

TEST_F(PushTableTest, ServerNoticeOpensOnePanelAndPostsTheText) {
    bool panelOpen = false;
    int opened = 0;
    struct Screen final : ServerNoticeScreen {
        // Holds references to the test's locals, because the port owns the screen and the test
        // still needs to read the state and the count.
        Screen(bool& open, int& opened) : open_(open), opened_(opened) {}
        bool IsOpen() override { return open_; }
        void Open() override {
            ++opened_;
            // Changes what IsOpen answers, so the second push finds the panel open and only posts
            // its text: 2 pushes, 1 opening, 2 texts.
            open_ = true;
        }
        bool& open_;
        int& opened_;
    };
    Ports::Stand<ServerNoticeScreen>(std::make_shared<Screen>(panelOpen, opened));
    std::vector<std::string> texts;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnUpdateServerNoticeData, [&](int, const EventArgs& a) {
        // Takes the first argument only if it is a string; an event with another type there would
        // leave texts short and fail the comparison.
        if (const auto* t = EventArg::Get<std::string>(a, 0)) texts.push_back(*t);
    });
    Manager().Init();
    ASSERT_TRUE(Push("PUpdateServerNoticeData", 0, "维护通知"));
    ASSERT_TRUE(Push("PUpdateServerNoticeData", 0, "second"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"维护通知", "second"}));
}

TEST_F(ProxyManagerTest, CommonProxyFrame) {
    std::vector<std::string> requests;
    auto fetch = [&requests](const char* label) {
        return [&requests, label](const auto&) { requests.push_back(label); };
    };
    Ports::StandEntry<FetchAllRedPoints>(fetch("RequestGetAllRedPoint"));
    Ports::StandEntry<FetchClockRings>(fetch("RequestGetClockRings"));
    Ports::StandEntry<SendDelayedRedPoints>(fetch("CheckDelaySendRedPoint"));
    Ports::StandEntry<FetchDandelionData>(fetch("RequestDandelionData"));
    // Throws instead of writing a label. It stands between the dandelion and the encounter
    // request, so the labels expected after it prove that one failure does not end the series.
    Ports::StandEntry<FetchDreamData>([](const FetchDreamData&) { throw std::runtime_error("dream"); });
    Ports::StandEntry<FetchEncounterData>(fetch("RequestEncounterData"));
    Ports::StandEntry<FetchDetectiveData>(fetch("RequestDetectiveData"));
    // Runs once for each character and checks the service's state at the moment of the request,
    // which could not be told apart afterwards.
    Ports::StandEntry<FetchCharacterDateEvents>([&requests](const FetchCharacterDateEvents& f) {
        // The character's list was made empty before its request goes out.
        EXPECT_TRUE(f.proxy.chrDateEvents.count(f.chrId) == 1 && f.proxy.chrDateEvents[f.chrId].empty());
        requests.push_back("RequestDateEvent " + std::to_string(f.chrId));
    });
    Ports::StandEntry<FetchCafeData>(fetch("RequestCafeData"));
    Ports::StandEntry<FetchCardLotteryData>(fetch("RequestCardLotteryData"));

    Manager().Init();
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->ProxyName(), "Proxy");
    // ASSERT, because the lines below read the first and the last element. Together they describe
    // modules numbered 1 to 28, each with a list that exists but is empty.
    ASSERT_EQ(common->redPoints.modules.size(), 28u);
    EXPECT_EQ(common->redPoints.cleared.size(), 28u);
    EXPECT_EQ(common->redPoints.modules.begin()->first, 1);
    EXPECT_EQ(common->redPoints.modules.rbegin()->first, 28);
    for (const auto& [module, list] : common->redPoints.modules) EXPECT_TRUE(list && list->empty()) << module;
    EXPECT_FALSE(common->dreamCards.has_value());
    EXPECT_FALSE(common->unlockRings.has_value());
    EXPECT_NE(common->_CafeData, nullptr) << "the cafe record starts empty, not missing";

    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    std::vector<std::string> expected{
        "RequestGetAllRedPoint", "RequestGetClockRings", "CheckDelaySendRedPoint", "RequestDandelionData",
        // the failing dream-data request is logged and the rest still go out
        "RequestEncounterData", "RequestDetectiveData", "RequestDateEvent 1", "RequestDateEvent 2",
        "RequestDateEvent 3", "RequestDateEvent 4", "RequestCafeData", "RequestCardLotteryData",
    };
    // Compares order as well as content: 8 single labels and 4 date events, for characters 1 to 4,
    // make 12 entries.
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(common->chrDateEvents.size(), 4u);
    // The exception's text has to appear in the log, which shows that the failure was caught and
    // reported rather than lost.
    EXPECT_TRUE(world.LogContains("dream"));
}

// A plain TEST without the world fixture: a Proxy can be built and asked on its own, with no
// manager or table.
TEST(ProxyBase, NameAndData) {
    Proxy unnamed;
    EXPECT_EQ(unnamed.ProxyName(), "Proxy");
    EXPECT_FALSE(unnamed.Data.has_value());
    // An empty name ends up like a missing one, so a service never has an empty ProxyName after
    // construction.
    Proxy empty("");
    EXPECT_EQ(empty.ProxyName(), "Proxy");
    Proxy named("MailProxy", std::any(42));
    EXPECT_EQ(named.ProxyName(), "MailProxy");
    ASSERT_TRUE(named.Data.has_value());
    // any_cast needs the exact type that was stored; the literal 42 went in as an int.
    EXPECT_EQ(std::any_cast<int>(named.Data), 42);
    EXPECT_FALSE(named.GetRedPoint({1, {}}));
}

}  // namespace
}  // namespace Norvane
