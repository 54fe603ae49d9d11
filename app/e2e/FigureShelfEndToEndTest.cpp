// The figure shelf in the running program: after a guest login the main screen's figure button
// loads the scene "Lead" behind a loading screen and opens the shelf; a slide moves the shelf
// camera, the new figure 101 is unboxed (reported as seen on the slot tap and again on the box
// tap, the server's push marking it seen), and a second tap opens it in the viewer, which plays
// the figure's line once the viewer has been on top long enough. From the viewer the camera
// button opens the figure camera, whose photo goes to the figure photo confirmation. The shelf
// camera's trigger box opens the name plates it reaches as it slides.
#include "app/DeviceHost.h"
#include "app/testing/EndToEnd.h"

#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraAndroidPanel.h"
#include "bonds/figures/ModelCameraController.h"
#include "bonds/figures/ModelDetailPanel.h"
#include "bonds/figures/ModelItemView.h"
#include "bonds/figures/ModelPhotoConfirmPanel.h"
#include "bonds/figures/ModelProxy.h"
#include "bonds/figures/ModelView.h"
#include "bonds/figures/ModelsPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PViewGarageKitState.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <memory>

#include <gtest/gtest.h>

#include <cmath>

namespace Norvane::App {
namespace {

using Norvane::UIMgr;

TEST(FigureShelfEndToEndTest, FromTheMainScreenToTheShelfUnboxingAndTheViewer) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* figures = Norvane::ProxyManager::GetProxy<Norvane::ModelProxy>();
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return figures->GetGarageKitData(101) != nullptr; }, 5));

    std::string out = e2e.Run("click model\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelsPanel>() != nullptr; }, 10))
        << out << e2e.Run("screens");
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Lead"), nullptr);
    Norvane::ModelsPanel* shelf = UIMgr::GetPanel<Norvane::ModelsPanel>();
    ASSERT_NE(shelf->modelView(), nullptr);
    // Ten figures; the records say new (owned), seen with the action, and not owned.
    EXPECT_EQ(Engine::Find<Engine::Text>(shelf->gameObject(), "counts/own/own_text")->text(), "已收集 2/10");
    EXPECT_EQ(Engine::Find<Engine::Text>(shelf->gameObject(), "counts/active/active_text")->text(), "动作已解锁 1/2");

    // A slide to the right along the shelf, then back to the first section.
    out = e2e.Run("drag touch tavin\nstep 1");
    Engine::Transform* camera = shelf->modelView()->camera->transform();
    EXPECT_GT(camera->localPosition().x, 0.0f) << out;
    out = e2e.Run("click tavin\nstep 2");
    EXPECT_FLOAT_EQ(camera->localPosition().x, 0.0f) << out;

    // Figure 101 is new: the slot tap reports it and opens the box.
    const std::size_t before = e2e.server().CountOf(Protocol::PViewGarageKitState::Tag);
    out = e2e.Run("click buttons/0\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PViewGarageKitState::Tag) == before + 1; }, 5)) << out;
    ASSERT_NE(shelf->clickView(), nullptr) << out;
    EXPECT_EQ(shelf->clickView()->id, 101);
    out = e2e.Run("click new_model_box_panel\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PViewGarageKitState::Tag) == before + 2; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return Norvane::ModelProxy::IsNew(int(figures->GetGarageKitData(101)->state())) == false; }, 5));
    out = e2e.Run("click new_model_box_panel/new_model_panel/new_model_ok\nstep 1");
    EXPECT_EQ(shelf->clickView(), nullptr) << out;

    // Seen now: the next tap opens the viewer, whose line plays after the configured wait.
    out = e2e.Run("click buttons/0\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelDetailPanel>() != nullptr; }, 5))
        << out << e2e.Run("screens");
    Norvane::ModelDetailPanel* viewer = UIMgr::GetPanel<Norvane::ModelDetailPanel>();
    EXPECT_EQ(viewer->openData().data->id, 101);
    EXPECT_EQ(Engine::Find<Engine::Text>(viewer->gameObject(), "rare")->text(), "15%的玩家拥有");
    ASSERT_NE(viewer->figure(), nullptr) << "the shipped figure template stands in the set";
    EXPECT_NE(viewer->animator(), nullptr);
    // A finger sliding across the set turns the figure's stand (the set's own camera handling).
    Norvane::ModelCameraController* controller = viewer->cameraController();
    ASSERT_NE(controller, nullptr);
    const float turnedBefore = controller->modelParent()->localEulerAngles().y;
    out = e2e.Run("drag left right\nstep 1");
    EXPECT_GT(std::abs(controller->modelParent()->localEulerAngles().y - turnedBefore), 1.0f) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::StandingPicDialogPanel>() != nullptr; }, 30))
        << e2e.Run("screens");
}

TEST(FigureShelfEndToEndTest, SlidingTheShelfCameraOpensTheNamePlatesItReaches) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* figures = Norvane::ProxyManager::GetProxy<Norvane::ModelProxy>();
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return figures->GetGarageKitData(201) != nullptr; }, 5));
    std::string out = e2e.Run("click model\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelsPanel>() != nullptr; }, 10))
        << out << e2e.Run("screens");
    Norvane::ModelsPanel* shelf = UIMgr::GetPanel<Norvane::ModelsPanel>();
    ASSERT_NE(shelf->modelView(), nullptr);
    // "_Open" of the plate of a slot (1 closed, 0 open); -1 when the slot shows none.
    auto open = [&](int id) {
        for (auto& slot : shelf->modelView()->models) {
            if (!slot || slot->id != id || !slot->nameRenderer) continue;
            auto* renderer = slot->nameRenderer->GetComponent<Engine::MeshRenderer>();
            if (renderer && slot->nameRenderer->activeInHierarchy()) return renderer->material()->GetFloat("_Open");
        }
        return -1.0f;
    };
    // The camera starts at the first section, in front of figure 101.
    ASSERT_TRUE(e2e.StepUntil([&] { return open(101) == 0.0f; }, 2)) << open(101);
    EXPECT_FLOAT_EQ(open(201), 1.0f);
    EXPECT_FLOAT_EQ(open(102), -1.0f) << "a figure not owned shows no plate";

    out = e2e.Run("click quen\nstep 0.1");
    ASSERT_TRUE(e2e.StepUntil([&] { return open(201) == 0.0f; }, 3)) << open(201) << "\n" << out;
    EXPECT_FLOAT_EQ(open(101), 1.0f) << "closed again once the camera has passed";
}

TEST(FigureShelfEndToEndTest, FromTheViewerThroughTheFigureCameraToThePhotoConfirmation) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    // The device's answers: the camera is allowed.
    DeviceHost::Install(Engine::Application::persistentDataPath());
    struct Uninstall {
        ~Uninstall() { DeviceHost::Uninstall(); }
    } uninstall;
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* figures = Norvane::ProxyManager::GetProxy<Norvane::ModelProxy>();
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return figures->GetGarageKitData(101) != nullptr; }, 5));
    // The shelf from the main screen; figure 101 is new, so its first tap unboxes it and the
    // second opens the viewer.
    std::string out = e2e.Run("click model\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelsPanel>() != nullptr; }, 10)) << out;
    out = e2e.Run("click buttons/0\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelsPanel>()->clickView() != nullptr; }, 5)) << out;
    out = e2e.Run("click new_model_box_panel\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return !Norvane::ModelProxy::IsNew(int(figures->GetGarageKitData(101)->state())); }, 5)) << out;
    out = e2e.Run("click new_model_box_panel/new_model_panel/new_model_ok\nstep 1\nclick buttons/0\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelDetailPanel>() != nullptr; }, 5)) << out;
    const Norvane::ModelDetailPanelData open = UIMgr::GetPanel<Norvane::ModelDetailPanel>()->openData();
    ASSERT_NE(open.data, nullptr);
    EXPECT_EQ(open.data->id, 101);

    out = e2e.Run("click photo\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelCameraAndroidPanel>() != nullptr; }, 5))
        << out << e2e.Run("screens");
    Norvane::ModelCameraAndroidPanel* camera = UIMgr::GetPanel<Norvane::ModelCameraAndroidPanel>();
    EXPECT_EQ(camera->uiLevel(), Norvane::UILevel::Level2);
    EXPECT_EQ(camera->openData().data, open.data);
    EXPECT_EQ(camera->openData().state, open.state);

    out = e2e.Run("click bottom/take_photo\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::ModelPhotoConfirmPanel>() != nullptr; }, 5))
        << out << e2e.Run("screens");
    Norvane::ModelPhotoConfirmPanel* confirm = UIMgr::GetPanel<Norvane::ModelPhotoConfirmPanel>();
    EXPECT_EQ(confirm->uiLevel(), Norvane::UILevel::Level3);
    ASSERT_TRUE(confirm->openData().texture);
    EXPECT_GT(confirm->openData().texture->width(), 0);
    EXPECT_NE(UIMgr::GetPanel<Norvane::ModelCameraAndroidPanel>(), nullptr) << "the camera stays beneath";
}

}  // namespace
}  // namespace Norvane::App
