// The replay gallery and the opening CG in the running program: the main screen's review button
// opens the gallery with the sample records' tabs; a row asks the server for its record and, once
// confirmed, replays the dialogue over the gallery (its backlog opened and closed on the way),
// with no report, and the gallery is back at its end. A new player (the guide list holds guide
// 100) goes from the login through "CG" and "CG_zy" to the main scene, reporting the guide step.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "mainscreen/MainPanel.h"
#include "protocol/SprotoType/PClientLoaded.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetSPDialogData.h"
#include "story/gallery/VideoPanel.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(ReplayGalleryEndToEndTest, TheGalleryReplaysAPlayedDialogueOverItselfWithoutAReport) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<MainPanel>() != nullptr; }, 10));
    std::string out = e2e.Run("step 1\nclick review\nstep 2");
    VideoPanel* gallery = UIMgr::GetPanel<VideoPanel>();
    ASSERT_NE(gallery, nullptr) << out;
    EXPECT_NE(out.find("screen VideoPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("雨夜回廊"), std::string::npos) << out;  // tab 0: the type-1 dialogue
    EXPECT_EQ(gallery->CurrentTable, 0);
    EXPECT_FALSE(gallery->dataInfo[1].empty());  // the opening CG's record under its character
    EXPECT_FALSE(gallery->dataInfo[2].empty());

    out = e2e.Run("click videoList/Content/VideoListItem1\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetSPDialogData>(), 1u);
    EXPECT_NE(out.find("回顾"), std::string::npos) << out;
    EXPECT_NE(out.find("是否回顾《雨夜回廊》"), std::string::npos) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 2");
    ASSERT_NE(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << out;
    EXPECT_NE(out.find("雨落在回廊的尽头。"), std::string::npos) << out;

    out = e2e.Run("click contentBtn\nstep 2\nclick chatRecordBtn\nstep 1");
    EXPECT_NE(out.find("你也来躲雨吗？"), std::string::npos) << out;
    EXPECT_TRUE(UIMgr::GetPanel<StandingPicDialogPanel>()->chatLogView()->activeSelf()) << out;
    out = e2e.Run("click chatLogView/closeBtn\nstep 1");
    EXPECT_FALSE(UIMgr::GetPanel<StandingPicDialogPanel>()->chatLogView()->activeSelf()) << out;

    e2e.Run("click contentBtn\nstep 3");
    EXPECT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr);
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PFinishSPDialogs>(), 0u);  // a replay reports nothing
    ASSERT_NE(UIMgr::GetPanel<VideoPanel>(), nullptr);
    EXPECT_TRUE(UIMgr::GetPanel<VideoPanel>()->gameObject()->activeInHierarchy());

    // The second character's tab lists the opening scenes; the row replays the opening CG over
    // the hidden gallery, which comes back when it ends.
    out = e2e.Run("click leftList/tableGroup/tableBtn_2\nstep 1");
    EXPECT_EQ(gallery->CurrentTable, 1) << out;
    EXPECT_EQ(out.find("note:"), std::string::npos) << "a real tap on the tab\n" << out;
    ASSERT_FALSE(gallery->CurrentData.empty());
    EXPECT_EQ(gallery->CurrentData[0]->id(), VideoPanel::kCGDialogue);
    out = e2e.Run("click videoList/Content/VideoListItem1\nstep 1");
    EXPECT_NE(out.find(VideoPanel::kCGText), std::string::npos) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 2");
    EXPECT_NE(Engine::SceneManager::GetSceneByName(VideoPanel::kCGScene), nullptr) << out;
    EXPECT_FALSE(gallery->gameObject()->activeInHierarchy()) << out;

    // A tap on the picture shows the skip button; it asks once more, then the closing words show
    // for their time and the gallery comes back.
    out = e2e.Run("step 1\nclick CGDirector/CGControl/Panel/screenBtn\nstep 0.5\nclick CGDirector/CGControl/Panel/skipBtn\n"
                  "step 0.5\nclick CGDirector/CGControl/Panel/skipBtn\nstep 12");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(VideoPanel::kCGScene), nullptr) << out;
    EXPECT_TRUE(gallery->gameObject()->activeInHierarchy()) << out;
}

TEST(ReplayGalleryEndToEndTest, ANewPlayerSeesTheOpeningCGThenReachesTheMainScene) {
    testkit::TempDir content("norvane-cg-content");
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    testkit::WriteFile(content.path() / "Server/Guide/guides.json", R"([{"gid": 100, "first_action": 10001, "state": 0}])");
    testkit::WriteFile(content.path() / "Server/Guide/steps.json", R"([{"action": 10001, "next": -1}])");
    EndToEnd::Options options;
    options.content = content.path().string();
    options.begin = false;
    EndToEnd e2e(options);
    std::vector<std::string> scenes;
    const int listener = Engine::SceneManager::AddSceneLoaded(
        [&scenes](Engine::Scene& scene, Engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    const bool reached = e2e.ReachMainScene(120);
    Engine::SceneManager::RemoveListener(listener);
    std::string seen;
    for (const auto& n : scenes) seen += n + " ";
    std::string logs;
    for (const auto& e : e2e.world().Logs()) logs += e.text + "\n";
    ASSERT_TRUE(reached) << seen << "\n" << logs.substr(logs.size() > 6000 ? logs.size() - 6000 : 0);
    const auto at = [&](const char* name) { return std::find(scenes.begin(), scenes.end(), name) - scenes.begin(); };
    ASSERT_LT(at("CG"), static_cast<long>(scenes.size()));
    EXPECT_LT(at("CG"), at("CG_zy"));
    EXPECT_LT(at("CG_zy"), static_cast<long>(scenes.size()));
    auto finished = e2e.server().LastRequest<SprotoType::PFinishAction>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->gid(), 100);
    EXPECT_EQ(finished->action_id(), 10001);
}

}  // namespace
}  // namespace Norvane::App
