/*
 * Runs the badge system in a simulated world and checks which badges light, where they sit and
 * when their service is asked. Start boots the services and the system from a test's own table
 * rows; the test then opens a screen or sends events, steps frames and reads the outcome.
 * BadgeProxy is the probe shared by both sides: a test sets a row's reply in answers, asked counts
 * the questions put for a row, and lastData keeps the context that came with them.
 */
#include "player/RedPointSystem.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerTestSupport.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/UIEffect.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using playertest::BadgeProxy;
using playertest::BadgeRow;

// A screen whose template provides the badge holders.
class BadgeScreen : public UIPanel {
protected:
    // The holders have to exist before a badge can be placed. "missing/holder" is left out, so row
    // 23 of the placement test finds no place, while "top" arises as the parent of the five, so
    // gate row 22 does have a holder.
    void InitUI(const UIDataPtr&) override {
        for (const char* path : {"top/mail", "top/bag", "top/dot", "top/none", "top/lost"})
            Engine::FindOrCreateChild(gameObject(), path);
    }
};

class RedPointSystemTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        ProxyManager::RegisterService<BadgeProxy>("MailProxy");
        playertest::WriteBadgeTemplates(world);
    }
    // The table is written first because the system's Init takes the rows, and the services are up
    // before a screen can ask them.
    void Start(const std::string& rows) {
        playertest::WriteTable(world, "RedPointTable", rows);
        ProxyManager::Instance()->Init();
        system = RedPointSystem::Instance();
        ASSERT_NE(system, nullptr);
        system->Init();
    }
    BadgeProxy& badges() { return *ProxyManager::GetProxy<BadgeProxy>(); }
    BadgeScreen* OpenScreen() {
        UIMgr::OpenPanel<BadgeScreen>(UILevel::Level1);
        return UIMgr::GetPanel<BadgeScreen>();
    }
    Engine::GameObject* Badge(BadgeScreen* screen, const std::string& holder, const std::string& name = "RedPoint") {
        return Engine::FindChild(screen->gameObject(), holder + "/" + name);
    }
    static std::vector<int> Ids(const std::vector<const RedPoint*>& rows) {
        std::vector<int> ids;
        for (const RedPoint* r : rows) ids.push_back(r->id);
        return ids;
    }
    int Logged(const std::string& text) {
        int n = 0;
        for (const auto& e : world.Logs()) n += e.text.find(text) != std::string::npos;
        return n;
    }

    RedPointSystem* system = nullptr;
};

// The expected order comes from two passes over the ids: the first inserts a row's expanded
// children, or a leaf row itself, and the second adds the rows of the list. For row 2 the children
// 3 and 4 give 3, 4 in both passes, and then 2 follows.
TEST_F(RedPointSystemTest, ExpansionListsEachSubtreeBeforeItsRowAndCutsACycle) {
    Start(BadgeRow(1, "W", "", "-1", "NULL") + "," + BadgeRow(2, "W", "", "-1", "NULL", "3;4") + "," +
          BadgeRow(3, "W", "", "-1", "NULL") + "," + BadgeRow(4, "W", "", "-1", "NULL") + "," +
          BadgeRow(5, "W", "", "-1", "NULL", "-1;99;3") + "," + BadgeRow(6, "W", "", "-1", "NULL", "") + "," +
          BadgeRow(7, "W", "", "-1", "NULL", "8") + "," + BadgeRow(8, "W", "", "-1", "NULL", "7"));
    struct Case {
        std::vector<int> ids, expanded;
    } cases[] = {
        {{1}, {1, 1}},
        {{2}, {3, 4, 3, 4, 2}},
        {{5}, {3, 3, 5}},  // -1 and a missing id are skipped in both passes
        {{6}, {6}},        // an empty child list expands to nothing
        {{-1, 99}, {}},
        {{1, 3}, {1, 3, 1, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(RedPointModel::Instance().GetChild(c.ids)), c.expanded) << c.ids.size();
    EXPECT_EQ(Logged("cycle"), 0);

    // Row 7 expands 8, which names 7 again. That inner 7 is listed but not expanded further, then
    // 8 and the outer 7 follow, with one log message for the cut.
    EXPECT_EQ(Ids(RedPointModel::Instance().GetChild({7})), (std::vector<int>{7, 8, 7}));
    EXPECT_EQ(Logged("cycle is cut"), 1);
}

// Row 12 expands to 10, 11, 10, 11, 12 and row 14 to 13, 13, 14. Rows 10 and 13 are gates; 12 and
// 14 have no usable service, so they answer false and, being ordinary rows, decide nothing.
TEST_F(RedPointSystemTest, TheFirstDecisiveRowWinsAndGatesSwitchOff) {
    Start(BadgeRow(10, "W", "", "-1", "MailProxy", "-1", true) + "," + BadgeRow(11, "W", "", "-1", "MailProxy") + "," +
          BadgeRow(12, "W", "", "-1", "NULL", "10;11") + "," + BadgeRow(13, "W", "", "-1", "MailProxy", "-1", true) +
          "," + BadgeRow(14, "W", "", "-1", "-1", "13") + "," + BadgeRow(15, "W", "", "-1", "NoSuchProxy"));
    struct Case {
        bool gate, ordinary;
        int row;
        bool lit;
    } cases[] = {
        {false, true, 12, false},  // a false gate reached first switches the badge off
        {true, true, 12, true},    // an open gate lets the ordinary row decide
        {true, false, 12, false},
        {true, false, 14, false},  // a true gate alone lights nothing
    };
    for (const Case& c : cases) {
        badges().answers = {{10, c.gate}, {11, c.ordinary}, {13, c.gate}};
        EXPECT_EQ(RedPointSystem::GetActiveIncludeChild(c.row, {}), c.lit) << c.row << c.gate << c.ordinary;
    }
    // The questions of the cases above are dropped, so the empty map at the end proves that
    // neither row 15 nor row 14 reached the service.
    badges().asked.clear();
    EXPECT_FALSE(RedPointSystem::GetActiveIncludeChild(15, {})) << "a service that is not registered answers false";
    const RedPoint* noService = RedPointModel::Instance().GetRedPointById(14);
    EXPECT_FALSE(RedPointSystem::CheckCondition(*noService, {}));
    EXPECT_TRUE(badges().asked.empty());
}

TEST_F(RedPointSystemTest, AShownScreenGetsItsBadgesOnceAndTheyFollowTheirState) {
    Start(BadgeRow(20, "BadgeScreen", "top/mail", "RedPoint", "MailProxy") + "," +
          BadgeRow(21, "BadgeScreen", "top/bag", "RedPoint;12;-8", "MailProxy") + "," +
          BadgeRow(22, "BadgeScreen", "top", "RedPoint", "MailProxy", "-1", true) + "," +
          BadgeRow(23, "BadgeScreen", "missing/holder", "RedPoint", "MailProxy") + "," +
          BadgeRow(24, "BadgeScreen", "top/dot", "Dot", "MailProxy") + "," +
          BadgeRow(25, "BadgeScreen", "top/none", "-1", "MailProxy") + "," +
          BadgeRow(26, "BadgeScreen", "top/lost", "Lost", "MailProxy") + "," +
          BadgeRow(27, "OtherScreen", "top/mail", "Dot", "MailProxy"));
    badges().answers = {{20, true}, {21, false}, {24, true}};
    BadgeScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);

    Engine::GameObject* mail = Badge(screen, "top/mail");
    Engine::GameObject* bag = Badge(screen, "top/bag");
    ASSERT_TRUE(mail && bag);
    EXPECT_TRUE(mail->activeSelf());
    EXPECT_FALSE(bag->activeSelf());
    auto* mailRect = dynamic_cast<Engine::RectTransform*>(mail->transform());
    auto* bagRect = dynamic_cast<Engine::RectTransform*>(bag->transform());
    ASSERT_TRUE(mailRect && bagRect);
    EXPECT_EQ(mailRect->anchorMin(), Engine::Vector2(1, 1));
    EXPECT_EQ(mailRect->pivot(), Engine::Vector2(1, 1));
    // With the pivot in the badge's upper right corner, its centre lies half its size to the left
    // and below. For a badge 30 units square, an offset of (15, 15) brings the centre onto the
    // holder's corner.
    EXPECT_EQ(mailRect->anchoredPosition(), Engine::Vector2(15, 15)) << "the centre sits on the corner";
    EXPECT_EQ(bagRect->anchoredPosition(), Engine::Vector2(12, -8));
    EXPECT_NE(mail->GetComponent<UIEffect>(), nullptr);
    Engine::GameObject* dot = Badge(screen, "top/dot", "Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(Badge(screen, "top"), nullptr) << "a gate row carries no badge";
    EXPECT_EQ(screen->gameObject()->transform()->Find("top/none")->childCount(), 0u);
    // Row 25 has no answer set, so its list 25, 25 is walked to the end. A true answer ends the
    // walk after one question, which the timed tests rely on.
    EXPECT_EQ(badges().asked[25], 2) << "a row without badge object is still evaluated (leaf X, X)";
    EXPECT_EQ(badges().asked.count(27), 0u) << "another window's rows are not asked";
    EXPECT_EQ(Logged("没有找到资源Blueprints/Effects/Lost, 请仔细检查"), 1);

    // A second show reuses the badges; a changed context reaches the conditions at once.
    badges().answers[20] = false;
    OpenScreen();
    EXPECT_EQ(Badge(screen, "top/mail"), mail);
    EXPECT_EQ(screen->gameObject()->transform()->Find("top/mail")->childCount(), 1u);
    EXPECT_FALSE(mail->activeSelf());
    EXPECT_EQ(Logged("没有找到资源Blueprints/Effects/Lost"), 2) << "a missing template is tried again";
    screen->redPointData = 7;
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("BadgeScreen")});
    EXPECT_EQ(badges().lastData[20].chr, 7);
    const int asked = badges().asked[20];
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{42});  // not a name: nothing
    EXPECT_EQ(badges().asked[20], asked);
}

TEST_F(RedPointSystemTest, TimedChecksFollowTheFlagAtMostOncePerSecond) {
    Start(BadgeRow(20, "BadgeScreen", "top/mail", "RedPoint", "MailProxy"));
    badges().answers[20] = true;  // one question per check
    ASSERT_NE(OpenScreen(), nullptr);
    auto& asked = badges().asked[20];
    ASSERT_EQ(asked, 1);  // the show
    // Steps single frames until the count moves off the given value. The bound of 600 frames ends
    // a wait in which no check comes, and the expectation after the call reports it.
    auto stepUntilChecked = [&](int before) {
        for (int i = 0; i < 600 && asked == before; ++i) world.StepFrames(1);
        return world.clock().Now();
    };

    world.Step(3);
    EXPECT_EQ(asked, 1) << "nothing flagged, nothing checked";
    // Hiding a panel, a chat-list change and a server push flag the check.
    for (GameSystemEvents e : {GameSystemEvents::OnPanelHide, GameSystemEvents::OnMessageListUpdate,
                               GameSystemEvents::OnReceivedServerRequest}) {
        // The flag is reset so that each event has to set it by itself. No frame runs inside the
        // loop, so the three requests end in a single check below.
        system->needCheck = false;
        QEventSystem::SendEvent(e);
        EXPECT_TRUE(system->needCheck) << static_cast<int>(e);
    }
    const double first = stepUntilChecked(1);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(world.LogContains("UpdateRedPointData BadgeScreen"));

    // The flag is set about 0.3 s after the first check, and the next check is due 1.0 s after
    // that check. A spacing counted from the flag would end near 1.3 s and break the upper bound,
    // whose 0.15 s leaves room for the tick.
    world.Step(0.3);
    system->CheckTop();
    const double second = stepUntilChecked(2);
    EXPECT_EQ(asked, 3);
    EXPECT_GE(second - first, 1.0);
    EXPECT_LT(second - first, 1.0 + 0.15) << "the flag waits for the spacing, not for another second";
}

TEST_F(RedPointSystemTest, TheFirstTimedCheckWaitsASecondAfterStartUpAndUnInitStopsEverything) {
    Start(BadgeRow(20, "BadgeScreen", "top/mail", "RedPoint", "MailProxy"));
    badges().answers[20] = true;
    ASSERT_NE(OpenScreen(), nullptr);
    const double started = world.clock().Now();
    system->CheckTop();
    for (int i = 0; i < 600 && badges().asked[20] == 1; ++i) world.StepFrames(1);
    // check_time starts at 0, so the spacing counts from start-up: the flag is already set, yet no
    // timed check may come before the clock reads 1.0.
    EXPECT_GE(world.clock().Now(), 1.0);
    EXPECT_LT(world.clock().Now() - started, 1.2);

    RedPointSystem::UnInit();
    // No frame runs between UnInit and this event, so the listeners must be gone at once; the
    // instance is looked up after one more frame.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelShow, EventArgs{std::string("BadgeScreen")});
    EXPECT_EQ(badges().asked[20], 2) << "the listeners left with UnInit";
    world.StepFrames(1);
    EXPECT_EQ(ComponentSingletonProperty<RedPointSystem>::TryInstance(), nullptr);
}

}  // namespace
}  // namespace Norvane
