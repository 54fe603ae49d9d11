// Every control a screen shows can be tapped: for each screen a road of the console opens, the
// tap at the centre of each shown, interactable control reaches that control, unless the screen
// means something else to lie over it there (the short list below says what and why).
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"

#include "engine/GameObject.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "engine/ui/Selectable.h"
#include "ui/panels/UIPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {
namespace {

constexpr const char* kMap = "click map\nstep 6\n";
constexpr const char* kPlaces = "click BigMapCanvas/BigMapSceneView/RawImage/";

// Covers a screen means: (the control's path ends with, what lies over it ends with).
struct MeantCover {
    const char* control;
    const char* cover;
};
// A pop-up's backdrop lies under its box, the map's places clear of its news box. A cover a
// screen means (a backdrop that is a button, a mask that holds taps during a draw) goes here
// with the reason.
const std::vector<MeantCover> kMeantCovers = {
    // The goal board's backdrop closes it by a tap beside the board, which lies over its centre.
    {"GoalCardPanel/cover", "GoalCardPanel/content/main"},
};

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool Meant(const std::string& control, const Engine::GameObject* onTop) {
    const std::string cover = ConsoleFrontEnd::PathOf(onTop);
    for (const MeantCover& m : kMeantCovers)
        if (EndsWith(control, m.control) && EndsWith(cover, m.cover)) return true;
    return false;
}

// The controls of the top screen that a tap at their centre does not reach.
std::vector<std::string> Unreachable() {
    std::vector<std::string> out;
    Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
    if (!top) return {"no screen is shown"};
    for (Engine::Selectable* control : top->gameObject()->GetComponentsInChildren<Engine::Selectable>(false)) {
        if (!control->enabled() || !control->IsInteractable()) continue;
        const ConsoleFrontEnd::Reach reach = ConsoleFrontEnd::ReachOf(*control->gameObject());
        if (reach.problem.empty()) continue;
        if (reach.onTop && Meant(ConsoleFrontEnd::PathOf(control->gameObject()), reach.onTop)) continue;
        out.push_back(reach.problem);
    }
    return out;
}

// The top screen is `screen` and a tap at each of its shown controls reaches it.
void ExpectEveryControlReached(const char* screen, const std::string& out) {
    Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
    ASSERT_NE(top, nullptr) << out;
    ASSERT_EQ(top->ClassName(), screen) << out;
    std::string all;
    for (const std::string& problem : Unreachable()) all += "\n  " + problem;
    EXPECT_EQ(all, "") << "controls of " << screen << " a tap does not reach:" << all;
}

TEST(WidgetReachEndToEndTest, EveryShownControlOfTheScreensOfTheMapIsReachedByATapAtItsCentre) {
    struct Case {
        const char* screen;
        std::string road;  // console commands from the main screen
    } cases[] = {
        {"MainPanel", ""},
        {"BigMapPanel", kMap},
        {"DreamMainPanel", std::string(kMap) + kPlaces + "SceneBtn_1019/sceneBtn\nstep 1"},
        {"TemplePanel", std::string(kMap) + kPlaces + "SceneBtn_1004/sceneBtn\nstep 1"},
        {"GardenScenePanel", std::string(kMap) + kPlaces + "SceneBtn_1001/sceneBtn\nstep 6"},
        {"CommonScenePanel", std::string(kMap) + kPlaces + "SceneBtn_1005/sceneBtn\nstep 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        ExpectEveryControlReached(c.screen, e2e.Run(c.road));
    }
}

TEST(WidgetReachEndToEndTest, EveryShownControlOfTheGoalBoardCaseListCalendarAndEventScreensIsReachedByATap) {
    // Character 1 and the player are a couple: the lover button leads to the sweetheart page.
    auto couple = [](EndToEnd& e2e) {
        e2e.server().WithState([](Norvane::LocalServerState& s) {
            for (auto& c : *s.player->characters())
                if (c->id() == 1) {
                    c->set_cp_rp(400);
                    c->set_cp_state(1);
                }
        });
    };
    struct Case {
        const char* screen;
        std::function<std::string(EndToEnd&)> road;  // from the main screen
        std::function<void(EndToEnd&)> before = {};  // the server's state before the login
    } cases[] = {
        {"DateCalenderPanel", [](EndToEnd& e2e) { return e2e.Run("step 2\nclick lover_group/lover\nstep 1\nclick calenderBtn\nstep 1"); },
         couple},
        {"GoalCardPanel", [](EndToEnd& e2e) { return e2e.Run("step 2\nclick common_info/goal/goal_button\nstep 1"); }},
        {"DetectiveSectionPanel", [](EndToEnd& e2e) { return e2e.Run("step 3\nclick notebook\nstep 1"); }},
        {"MatchTestSectionPanel", [](EndToEnd& e2e) { return OpenEventFromList(e2e, 7001); }},
        {"MatchTestMyQuestionsPanel",
         [](EndToEnd& e2e) {
             const std::string hub = OpenEventFromList(e2e, 7001);
             return hub + e2e.Run("click my_questions\nstep 1");
         }},
        {"ActivityCharacterBirthdayPanel",
         [](EndToEnd& e2e) {
             const std::string list = OpenEventFromList(e2e, 19001);
             return list + e2e.Run("step 2");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        if (c.before) c.before(e2e);
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        ExpectEveryControlReached(c.screen, c.road(e2e));
    }
}

}  // namespace
}  // namespace norvane
