// The opening CG scenes: the opening text of a first viewing, the replay's hand-back, the two-step
// skip and its closing text, the clock text, and the end of "CG_zy" also after a refused report.
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/media/PlayableDirector.h"
#include "guide/GuideFeature.h"
#include "guide/GuideProxy.h"
#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "story/gallery/CGControl.h"
#include "story/gallery/CGTimeTextControl.h"
#include "story/gallery/CGZYControl.h"
#include "ui/audio/AudioType.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Fixture that runs the shipped CG scenes and timelines against small hand-written tables.
// CGControl::callback decides which way a scene runs: empty means a first viewing, set means a
// replay that hands back. Because it is static and outlives the scene, it is cleared before and
// after each test, or one test's replay would turn the next test's first viewing into a replay.
class CGControlTest : public SPDialogPlayerTest {
protected:
    void SetUp() override {
        GuideFeature::Install();
        SPDialogPlayerTest::SetUp();
        for (const char* file : {"Scenes/CG.json", "Scenes/CG_zy.json", "Timelines/CG/Timeline_CG.json",
                                 "Timelines/CG/Timeline_CG_zy.json"})
            CopyShipped(file);
        Write("Scenes/Main.json", R"({"name":"Main","children":[{"name":"MainRoot"}]})");
        WriteTable("ConstDataTable", R"({"id":95,"type":1,"valueInt":500},{"id":1087,"type":1,"valueInt":2},)"
                                     R"({"id":1088,"type":1,"valueInt":5})");
        // Row 4801 is the caption that the first-viewing test reads back from the timeline's text.
        WriteTable("DocTable", R"({"id":4801,"content":"那一年"},{"id":4802,"content":"醒来"},{"id":4803,"content":"开始"})");
        WriteTable("SoundTable", R"({"id":1103,"type":1,"resName":"opening"},{"id":1001,"type":1,"resName":"main"})");
        Write("Sound/1/opening.json", R"({"length": 60.0})");
        Write("Sound/1/main.json", R"({"length": 60.0})");
        CGControl::callback = nullptr;
    }
    void TearDown() override {
        CGControl::callback = nullptr;
        SPDialogPlayerTest::TearDown();
    }
    // Gives the guide proxy an entry with the same guide and action numbers that CGZYControl
    // reports (100 and 10001). Call it after SetUp, since it needs the proxy to exist.
    void NewPlayer() {
        auto entry = std::make_shared<SprotoType::GuideData>();
        entry->set_gid(100);
        entry->set_first_action(10001);
        entry->set_state(0);
        ProxyManager::GetProxy<GuideProxy>()->guideDatas->push_back(entry);
    }
    // Loads the scene additively, waits at most one second for it, then runs two more frames so
    // that the control has started before a test looks at it. The result is null when the scene or
    // its control is absent, so callers assert on it first.
    CGControl* LoadCG() {
        Engine::SceneManager::LoadScene("CG", Engine::LoadSceneMode::Additive);
        world.StepUntil([] { return Engine::SceneManager::GetSceneByName("CG") != nullptr; }, 1);
        world.StepFrames(2);
        return Control();
    }
    CGControl* Control() const {
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName("CG");
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* c = root->GetComponentInChildren<CGControl>(true)) return c;
        return nullptr;
    }
    bool Loaded(const char* name) const { return Engine::SceneManager::GetSceneByName(name) != nullptr; }
};

TEST_F(CGControlTest, AFirstViewingShowsTheOpeningTextThenTheCGThenGoesOnToTheNextScene) {
    NewPlayer();
    CGControl* cg = LoadCG();
    ASSERT_NE(cg, nullptr);
    EXPECT_TRUE(cg->m_headerObj->activeSelf());
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(AudioType::Bgm));
    // The steps add up to 2.9 s with the text still opaque, 4.4 s in the fade and 5.2 s with the
    // timeline running, so the checks bracket the change without relying on an exact frame.
    world.Step(2.9);
    EXPECT_FALSE(cg->playableDirector->isPlaying());
    EXPECT_GT(cg->headText->color().a, 0.9f);
    world.Step(1.5);
    EXPECT_FALSE(cg->playableDirector->isPlaying());  // fading out
    world.Step(0.8);
    EXPECT_TRUE(cg->playableDirector->isPlaying());
    EXPECT_FALSE(cg->m_headerObj->activeSelf());
    world.Step(1.5);  // the first caption of the timeline
    EXPECT_TRUE(cg->showText->gameObject()->activeSelf());
    EXPECT_EQ(cg->showText->text(), "那一年");
    // No callback was set, so the end of the timeline must lead to CG_zy and not directly to Main.
    ASSERT_TRUE(world.StepUntil([&] { return Loaded("CG_zy"); }, 25));
    EXPECT_FALSE(Loaded("Main"));
}

TEST_F(CGControlTest, AReplayPlaysAtOnceAndHandsBackOnceWithoutLoadingMain) {
    int handedBack = 0;
    // Setting the callback before the scene loads is what selects the replay, so there is no
    // opening text and the timeline already plays when LoadCG returns.
    CGControl::callback = [&] { ++handedBack; };
    CGControl* cg = LoadCG();
    ASSERT_NE(cg, nullptr);
    EXPECT_TRUE(cg->playableDirector->isPlaying());
    ASSERT_TRUE(world.StepUntil([&] { return handedBack > 0; }, 25));
    // One more second after the first hand-back gives a second call the chance to show up in the
    // count.
    world.Step(1);
    EXPECT_EQ(handedBack, 1);
    // The control drops the callback once it has used it, so a later load does not count as a
    // replay.
    EXPECT_FALSE(CGControl::callback);
    EXPECT_FALSE(Loaded("Main"));
    EXPECT_FALSE(Loaded("CG_zy"));
}

TEST_F(CGControlTest, TheSkipIsOfferedConfirmedAndEndsAfterTheClosingText) {
    int handedBack = 0;
    CGControl::callback = [&] { ++handedBack; };
    CGControl* cg = LoadCG();
    ASSERT_NE(cg, nullptr);
    // A skip click counts only while the button is offered. The state stays at -1, the value for
    // no skip in progress.
    cg->OnSkipBtnClick();  // no screen tap before: nothing
    world.StepFrames(2);
    EXPECT_EQ(cg->_skipState, -1);
    EXPECT_FALSE(cg->skipBtn->gameObject()->activeSelf());

    cg->OnScreenBtnClick();  // offered, then withdrawn after 5 s
    world.StepFrames(2);
    EXPECT_TRUE(cg->skipBtn->gameObject()->activeSelf());
    // The offer lasts 5 s, and the extra 0.3 s keeps the check clear of the frame in which it is
    // withdrawn.
    world.Step(5.3);
    EXPECT_FALSE(cg->skipBtn->gameObject()->activeSelf());

    // The earlier offer has lapsed, so a new screen tap is needed. The first skip click then only
    // changes the label to the confirmation, and the second one stops the timeline and shows the
    // closing text.
    cg->OnScreenBtnClick();
    world.StepFrames(2);
    cg->OnSkipBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(cg->skipBtnText->text(), CGControl::kConfirmLabel);
    EXPECT_EQ(cg->skipTipsText->color().a, 1.0f);
    cg->OnSkipBtnClick();
    world.StepFrames(2);
    EXPECT_FALSE(cg->playableDirector->isPlaying());
    EXPECT_TRUE(cg->endTextObj->activeSelf());
    EXPECT_FALSE(cg->skipBtn->gameObject()->activeSelf());
    // Nothing is handed back at 9.5 s, and the call must come within the next second, so the
    // closing text is held for roughly ten seconds.
    world.Step(9.5);
    EXPECT_EQ(handedBack, 0);
    ASSERT_TRUE(world.StepUntil([&] { return handedBack > 0; }, 1));
    EXPECT_EQ(handedBack, 1);
}

TEST_F(CGControlTest, NoTapCountsInTheLastSecondsOfTheTimeline) {
    CGControl::callback = [] {};
    CGControl* cg = LoadCG();
    ASSERT_NE(cg, nullptr);
    // One second before the end lies inside the stretch where IsCgEndTime holds, so the tap must
    // leave the skip state untouched.
    cg->playableDirector->SetTime(cg->playableDirector->duration() - 1);
    EXPECT_TRUE(cg->IsCgEndTime());
    cg->OnScreenBtnClick();
    EXPECT_EQ(cg->_skipState, -1);
}

TEST_F(CGControlTest, TheClockCountsItsSecondsUp) {
    CGControl::callback = [] {};
    LoadCG();
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName("CG");
    ASSERT_NE(scene, nullptr);
    CGTimeTextControl* clock = nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* c = root->GetComponentInChildren<CGTimeTextControl>(true)) clock = c;
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->initString, "08:");
    // LoadCG has already run some frames, so the clock is not at zero. The step below is measured
    // from its real reading.
    const float start = clock->timer;
    // Brings the timer to 1.01 s, one whole second, and the text to 08:16, which means the scene
    // starts at second 15. After 44 more seconds the timer is at 45.01, and (15 + 45) mod 60 gives
    // 00 while the prefix stays "08:".
    world.Step(1.0 - start + 0.01);
    EXPECT_EQ(clock->text->text(), "08:16");
    world.Step(44.0);
    EXPECT_EQ(clock->text->text(), "08:00");
}

TEST_F(CGControlTest, TheSecondSceneGoesOnToMainAlsoWhenTheReportIsRefused) {
    // Result 0 is an accepted report and 7 a refused one; both rounds must end in Main with the
    // same messages sent.
    for (int result : {0, 7}) {
        SCOPED_TRACE(result);
        // Without this the second round could pass on messages recorded in the first.
        server.ClearReceived();
        server.SetHandler(Protocol::PFinishAction::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PFinishAction::response>();
            rsp->set_result(result);
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        NewPlayer();
        Engine::SceneManager::LoadScene("CG_zy", Engine::LoadSceneMode::Single);
        // In the second round Main is still loaded from the first. Waiting until it is gone keeps
        // the next wait from succeeding at once on the old scene.
        ASSERT_TRUE(world.StepUntil([&] { return Loaded("CG_zy") && !Loaded("Main"); }, 2));
        ASSERT_TRUE(world.StepUntil([&] { return Loaded("Main"); }, 12));
        bool loadedSent = false, finishSent = false;
        for (const auto& r : server.Received()) {
            if (r.tag == Protocol::PFinishAction::Tag) {
                auto req = std::dynamic_pointer_cast<SprotoType::PFinishAction::request>(r.record);
                finishSent = req->gid() == 100 && req->action_id() == 10001;
            }
        }
        // A message without a reply: zero-time frames until the peer has it (a wait bounded by
        // real time).
        loadedSent = PumpUntil([&] {
            for (const auto& r : server.Received())
                if (r.tag == Protocol::PClientLoaded::Tag) return true;
            return false;
        });
        EXPECT_TRUE(finishSent);
        EXPECT_TRUE(loadedSent);
    }
}

}  // namespace
}  // namespace Norvane
