// The dream-scene player's quick-time events, played from a script: the branch each gesture
// takes, the time-outs, and the targets that are gone afterwards.
#include "story/eds/DreamSceneTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/PointerEventListener.h"

#include <functional>

namespace Norvane {
namespace {

using dreamtest::Line;
using dreamtest::Node;

// Each test plays an event at node 0 and reads the outcome from the node the panel moves to next.
class DialogueStoryQteTest : public dreamtest::DreamSceneTest {
protected:
    // A quick-time node (type 3 or 4) with `comments` outcomes; outcome k goes to node k + 1,
    // which says "k".
    void QteScript(int type, const std::string& asset, int comments) {
        // Only outcome 0 carries the asset name, in its extraData; the rest are plain lines. With
        // three comments, next becomes "1,2,3" and the added nodes 1 to 3 say "0", "1" and "2".
        std::string outcomes = Line("", R"("extraData":")" + asset + "\"");
        std::string next, nodes;
        for (int k = 0; k < comments; ++k) {
            if (k > 0) outcomes += "," + Line(std::to_string(k));
            next += (k ? "," : "") + std::to_string(k + 1);
            nodes += "," + Node(0, Line(std::to_string(k), R"("showInterval":0)"), "-1");
        }
        Script(Node(type, outcomes, next) + nodes);
    }
    // Gives null both when there is no event layer and when the index is past its last child, so a
    // caller can assert on the result.
    Engine::GameObject* Target(std::size_t i) const {
        Engine::GameObject* layer = panel->qtePanel;
        return layer && i < layer->childCount() ? layer->GetChild(i) : nullptr;
    }
    // Calls the handler on the target's listener directly, so no screen position is involved. A
    // failed assert leaves only this helper; the calling test goes on.
    void Pointer(void (PointerEventListener::*event)(Engine::PointerEventData&)) {
        Engine::GameObject* target = Target(0);
        ASSERT_NE(target, nullptr);
        Engine::PointerEventData data;
        (target->GetComponent<PointerEventListener>()->*event)(data);
    }
    // The outcome the walk took: the node it went on to, minus one (-1 while it waits).
    int Branch() const { return panel->CurIdx - 1; }
};

// The outcomes are 0 for a miss, 1 for a path followed to its end and 2 for a touch broken off on
// the way.
TEST_F(DialogueStoryQteTest, PathFollowedToTheEndSucceedsLiftingOrLeavingFailsTimeOutMisses) {
    using L = PointerEventListener;
    struct Step {
        // Seconds since the frame that follows opening, not since the previous step.
        double at;
        void (L::*event)(Engine::PointerEventData&);
    };
    struct Case {
        const char* name;
        float timeout;
        std::vector<Step> steps;
        double until;
        int branch;
    } cases[] = {
        {"no touch: time-out", 3, {}, 3.1, 0},
        {"lifting or leaving before the touch does nothing", 5, {{0.1, &L::OnPointerUp}, {0.2, &L::OnPointerExit}, {0.3, &L::OnPointerDown}},
         2.4, 1},
        {"lifted during the travel", 5, {{0.1, &L::OnPointerDown}, {0.6, &L::OnPointerUp}}, 0.7, 2},
        {"left during the travel", 5, {{0.1, &L::OnPointerDown}, {0.6, &L::OnPointerExit}}, 0.7, 2},
        {"time-out before the travel ends", 1, {{0.1, &L::OnPointerDown}}, 1.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The travel takes 2 s in each case and only the time-out varies. A touch at 0.3 s ends
        // its travel at about 2.3 s, inside the 2.4 s the success case runs, while a 1 s time-out
        // cuts off a touch made at 0.1 s.
        storytest::WriteContent(world, std::string("AnimatorController/SweetDream/path.json"),
                                R"({"position":[10,20],"size":[120,80],"paths":[[0,100,0],[100,100,0]],"duration":2,)"
                                R"("timeout":)" + std::to_string(c.timeout) + R"(,"easeType":1,"pathType":0})");
        QteScript(3, "path", 3);
        Open(EDSFromType::Goal);
        world.StepFrames(1);
        ASSERT_NE(Target(0), nullptr);
        auto* rect = dynamic_cast<Engine::RectTransform*>(Target(0)->transform());
        EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{120, 80}));
        double now = 0;
        for (const Step& s : c.steps) {
            // The world steps by differences, so the times 0.1, 0.2 and 0.3 become three steps of
            // 0.1 s.
            world.Step(s.at - now);
            now = s.at;
            Pointer(s.event);
            // This holds even right after the lift or exit that decides the event: the walk moves
            // on only once time is stepped again.
            EXPECT_EQ(Branch(), -1) << "the event goes on";
        }
        world.Step(c.until - now - 0.2);
        EXPECT_EQ(Branch(), -1) << "not over yet";
        world.Step(0.2);
        EXPECT_EQ(Branch(), c.branch);
        world.StepFrames(1);
        EXPECT_EQ(panel->qtePanel->childCount(), 0u);  // the target is gone
        // The panel is closed and given two frames, so the next case opens a new one on its own
        // script.
        UIMgr::ClosePanel<DialogueStoryPanel>();
        world.StepFrames(2);
    }
    // The log is counted over the whole test: four of the five cases send one touch, and the first
    // sends none.
    EXPECT_EQ(LogCount("PointDown Start"), 4);
}

// Targets are numbered from 1, so pressing index 1 gives number 2. That is a valid outcome among
// four comments (0 to 3), but not among two (0 and 1), where the walk falls back to outcome 0.
TEST_F(DialogueStoryQteTest, TouchTakesTheTargetNumberWithinTheNodesOutcomes) {
    struct Case {
        const char* name;
        std::string targets;
        int comments;
        int press;  // target index pressed, -1 none
        double until;
        int branch;
        const char* log;
    } cases[] = {
        {"target 2 of 3", R"([{"position":[0,0,0],"size":[50,50]},{"position":[100,0,0],"size":[50,50]},)"
                          R"({"position":[200,0,0],"size":[50,50]}])",
         4, 1, 0.3, 2, "Touch Click Idx 2"},
        {"target 2 on a node of 2 comments",
         R"([{"position":[0,0,0],"size":[50,50]},{"position":[100,0,0],"size":[50,50]}])", 2, 1, 0.3, 0,
         "choice out of range, and force set choice to 0"},
        {"time-out", R"([{"position":[0,0,0],"size":[50,50]}])", 2, -1, 2.1, 0, "DialogueStoryPanel_QteTouch_Timeout"},
        {"no targets", "[]", 2, -1, 2.1, 0, "edsTouchData error 301 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log lines pile up from case to case, so a pressed case compares with this count instead
        // of expecting zero.
        const int timeoutsBefore = LogCount("DialogueStoryPanel_QteTouch_Timeout");
        storytest::WriteContent(world, "AnimatorController/SweetDream/touch.json",
                                R"({"touchStructs":)" + c.targets + R"(,"timeout":2})");
        QteScript(4, "touch", c.comments);
        Open(EDSFromType::Goal);
        world.StepFrames(1);
        if (c.press >= 0) {
            auto* at = dynamic_cast<Engine::RectTransform*>(Target(static_cast<std::size_t>(c.press))->transform());
            // Both cases that press use index 1, and both layouts put that target at x = 100.
            EXPECT_EQ(at->localPosition(), (Engine::Vector3{100, 0, 0}));
            EXPECT_EQ(at->sizeDelta(), (Engine::Vector2{50, 50}));
            Target(static_cast<std::size_t>(c.press))->GetComponent<Engine::Button>()->Press();
        }
        // 0.3 s is enough for a touch to be taken, while 2.1 s passes the layout's 2 s time-out.
        world.Step(c.until);
        EXPECT_EQ(Branch(), c.branch);
        EXPECT_GE(LogCount(c.log), 1);
        EXPECT_EQ(panel->qtePanel->childCount(), 0u);  // every target is removed
        if (c.press >= 0) {
            // With the 0.3 s already run this reaches 2.8 s, so a time-out still pending at 2 s
            // would have logged by now.
            world.Step(2.5);  // past the time-out: it was killed by the touch
            EXPECT_EQ(LogCount("DialogueStoryPanel_QteTouch_Timeout"), timeoutsBefore);
        }
        UIMgr::ClosePanel<DialogueStoryPanel>();
        world.StepFrames(2);
    }
}

// No file is written for this name, yet the scene must not hang on the event: the walk takes
// outcome 0, as it does for a time-out.
TEST_F(DialogueStoryQteTest, AMissingLayoutCountsAsMissed) {
    QteScript(3, "nowhere", 3);
    Open(EDSFromType::Goal);
    world.StepFrames(2);
    EXPECT_EQ(Branch(), 0);
    EXPECT_EQ(LogCount("No quick-time event asset AnimatorController/SweetDream/nowhere"), 1);
}

}  // namespace
}  // namespace Norvane
