/*
 * Drives ActionsAction through lists built in code, with a scripted step that records its runs and
 * real scene steps where their timing matters. The fixture counts callbacks, and the tests step
 * the world by hand, so they can tell what finished inside Execute from what needed time. At the
 * end of a run they look for one callback and an idle list.
 */
#include "rooms/ActionsAction.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "rooms/SceneActions.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <deque>

namespace Norvane {
namespace {

// A step that records its runs and yields the next offset of its script (none when the script
// says so): the offsets a content author would give.
class ScriptedStep : public IAction {
public:
    // Offsets for successive runs of this step, taken from the front. A nullopt entry makes the
    // routine end without yielding, while an empty script yields 0, so a step that runs more often
    // than scripted simply goes on.
    std::deque<std::optional<int>> offsets;
    std::vector<int>* runs = nullptr;
    int id = 0;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) override {
        runs->push_back(id);
        std::optional<int> next = offsets.empty() ? std::optional<int>(0) : offsets.front();
        if (!offsets.empty()) offsets.pop_front();
        if (next) co_await result.Yield(*next);
    }
};

class ActionsActionTest : public testkit::WorldTest {
protected:
    void SetUp() override { list = Engine::GameObject::Create("list")->AddComponent<ActionsAction>(); }
    // Creates the step on a child object of the list and appends it, so the order of the Add calls
    // is the order of the run.
    template <class T>
    T* Add(const std::string& name) {
        T* step = Engine::GameObject::Create(name, list->gameObject())->AddComponent<T>();
        list->actions.emplace_back(step);
        return step;
    }
    ScriptedStep* Scripted(int id, std::deque<std::optional<int>> offsets) {
        ScriptedStep* step = Add<ScriptedStep>("step" + std::to_string(id));
        step->id = id;
        step->runs = &runs;
        step->offsets = std::move(offsets);
        return step;
    }
    // The callback adds to a counter instead of setting a flag, so a run that calls back twice
    // would be noticed.
    void Run() {
        list->Execute(list->gameObject(), [this] { ++callbacks; });
    }
    ActionsAction* list = nullptr;
    std::vector<int> runs;
    int callbacks = 0;
};

TEST_F(ActionsActionTest, EmptyAndInstantListsFinishInsideExecute) {
    Run();
    // Checked without stepping the world, so the callback must have come from inside Execute.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(list->executingIndex, -1);
    EXPECT_FALSE(list->isExecuting);

    // Empty entries are skipped; instant steps all run in the call.
    Engine::GameObject* shown = Engine::GameObject::Create("shown");
    shown->SetActive(false);
    list->actions.emplace_back(nullptr);
    auto* on = Add<ActiveAction>("on");
    on->target = shown;
    on->active = true;
    list->actions.emplace_back(nullptr);
    // The animation step has no animator and logs that, so the log is captured; the run must still
    // pass it and reach its end.
    Engine::Log::StartCapture();
    Add<AnimationAction>("noAnimator");
    auto* off = Add<ActiveAction>("noTarget");
    off->active = false;
    Run();
    Engine::Log::StopCapture();
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(Engine::Log::CapturedContains("AnimationAction's animator is null"));
    EXPECT_EQ(list->executingIndex, -1);
}

TEST_F(ActionsActionTest, OffsetsRepeatRestartAndFinishTheList) {
    struct Case {
        const char* name;
        std::vector<std::deque<std::optional<int>>> scripts;
        std::vector<int> expectedRuns;
    };
    // Each inner list is the script of one step. In the third case step 2 first yields -5, which
    // restarts at 0, and all three steps then take their second entry, 0, giving 0, 1, 2, 0, 1, 2.
    const std::vector<Case> cases = {
        {"offset 0 goes on", {{0}, {0}}, {0, 1}},
        {"-1 repeats the step", {{-1, 0}, {0}}, {0, 0, 1}},
        {"-5 at position 2 restarts at step 0", {{0, 0}, {0, 0}, {-5, 0}}, {0, 1, 2, 0, 1, 2}},
        {"past the end finishes", {{5}, {0}}, {0}},
        {"to the last step skips the middle", {{1}, {0}, {0}}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->actions.clear();
        runs.clear();
        callbacks = 0;
        for (std::size_t i = 0; i < c.scripts.size(); ++i) Scripted(static_cast<int>(i), c.scripts[i]);
        Run();
        world.StepUntil([this] { return callbacks > 0; }, 1.0);
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(list->isExecuting);
        EXPECT_EQ(list->executingIndex, -1);
    }
}

TEST_F(ActionsActionTest, CancelLetsTheFadeEndThenCallsBackWithoutLaterSteps) {
    auto* group = Engine::GameObject::Create("group")->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    auto* fade = Add<FadeAction>("fade");
    fade->canvasGroup = group;
    fade->duration = 0.5f;
    fade->endValue = 0;
    Scripted(1, {0});
    Run();
    EXPECT_TRUE(list->isExecuting);
    EXPECT_EQ(list->executingIndex, 0);
    // The fade lasts 0.5 s and is cancelled at 0.2 s. At 0.6 s it has reached its end value of 0,
    // the callback has come, and the scripted step after it has not run.
    world.Step(0.2);
    list->Cancel();
    EXPECT_EQ(callbacks, 0);
    world.Step(0.4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(list->isExecuting);
}

TEST_F(ActionsActionTest, StepWithoutOffsetEndsTheRunWithItsCallback) {
    Scripted(0, {std::nullopt});
    Scripted(1, {0});
    Engine::Log::StartCapture();
    Run();
    world.StepFrames(3);
    Engine::Log::StopCapture();
    // Step 0 did run, but step 1 must not: a missing offset ends the whole list and does not count
    // as 0.
    EXPECT_EQ(runs, std::vector<int>{0});
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(list->isExecuting);
    EXPECT_TRUE(Engine::Log::CapturedContains("ended without an offset"));
}

TEST_F(ActionsActionTest, FadeWithoutGroupDoesNotWait) {
    Add<FadeAction>("fade");
    Run();
    world.StepFrames(2);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace Norvane
