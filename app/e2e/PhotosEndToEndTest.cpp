// The character camera in the running program, on this machine's device host (one camera, a
// gallery folder, no messaging app): after a guest login the server's poses of character 1 are
// held; from the main screen the big map's apartment enters character 1's room, whose camera
// button opens the camera; the take button reports the photo and opens the confirmation, whose
// save keeps it in "ARPhoto/"; the album lists it, the viewer puts it into the gallery, and the
// photo's share chooser writes the share picture and hands it to the platform, and tells the
// opener (the invitation page's share) once it has, whatever the platform answers. The figure records
// of the local server arrive with the login as well.
#include "app/DeviceHost.h"
#include "app/testing/EndToEnd.h"

#include "bonds/figures/ModelProxy.h"
#include "bonds/photo/AlbumPanel.h"
#include "bonds/photo/CharactorCameraPanel.h"
#include "bonds/photo/PhotoActionModel.h"
#include "bonds/photo/PhotoActionProxy.h"
#include "bonds/photo/PhotoActionView.h"
#include "bonds/photo/PhotoConfirmPanel.h"
#include "bonds/photo/PhotoFile.h"
#include "bonds/photo/PhotoPanel.h"
#include "bonds/share/ShareManager.h"
#include "bonds/share/SharePanel.h"
#include "core/services/ProxyManager.h"
#include "events/invitation/InviationCodePanel.h"
#include "engine/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "rooms/PlayerRoomPanel.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;
using Norvane::UIMgr;

TEST(PhotosEndToEndTest, APhotoTakenInCharacter1sRoomIsKeptInTheAlbumSavedToTheGalleryAndShared) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    DeviceHost::Install(Engine::Application::persistentDataPath());
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* poses = Norvane::ProxyManager::GetProxy<Norvane::PhotoActionProxy>();
    ASSERT_NE(poses, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return poses->GetPhotoActionData(1001) != nullptr; }, 5));
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetPhotoAction::Tag), 1u);
    // The figure records arrive with the login too.
    auto* figures = Norvane::ProxyManager::GetProxy<Norvane::ModelProxy>();
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return figures->GetGarageKitData(201) != nullptr; }, 5));
    EXPECT_EQ(figures->GetGarageKitDatas()->size(), 3u);

    // Main screen, big map, the apartment of character 1; its entry dialogue plays first.
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::StandingPicDialogPanel>() != nullptr; }, 10)) << out;
    e2e.Run("step 2");
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PlayerRoomPanel>() != nullptr; }, 10))
        << e2e.Run("screens");
    e2e.Run("step 3\nclick UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");

    // The room's camera button opens the character camera on the owned first pose.
    out = e2e.Run("click bottomRoot/cameraBtn\nstep 1\nscreens");
    auto* camera = UIMgr::GetPanel<Norvane::CharactorCameraPanel>();
    ASSERT_NE(camera, nullptr) << out;
    EXPECT_EQ(camera->charEnum(), 1);
    ASSERT_FALSE(camera->views.empty());
    EXPECT_EQ(camera->views[0]->data->id, 1001);

    out = e2e.Run("click bottom/take_photo\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PhotoConfirmPanel>() != nullptr; }, 3)) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PTakePhotoAction::Tag), 1u);
    out = e2e.Run("click save\nstep 2");
    EXPECT_EQ(UIMgr::GetPanel<Norvane::PhotoConfirmPanel>(), nullptr) << out;
    const auto files = Norvane::PhotoFile::List();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).parent_path(), fs::path(Engine::Application::persistentDataPath()) / "ARPhoto");
    Norvane::PhotoTime date;
    int chr = 0;
    EXPECT_TRUE(Norvane::PhotoFile::DecodeFilename(fs::path(files[0]).filename().string(), date, chr));
    EXPECT_EQ(chr, 1);

    // The album lists it; its viewer saves it to the gallery.
    out = e2e.Run("step 3\nclick bottom/album\nstep 1");
    auto* album = UIMgr::GetPanel<Norvane::AlbumPanel>();
    ASSERT_NE(album, nullptr) << out;
    EXPECT_EQ(album->photoCount()->text(), "1/200");
    ASSERT_EQ(album->photos.size(), 1u);
    out = e2e.Run("click news/new/0/button\nstep 1");
    auto* viewer = UIMgr::GetPanel<Norvane::PhotoPanel>();
    ASSERT_NE(viewer, nullptr) << out << e2e.Run("screens");
    out = e2e.Run("click save_to_photo\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<Norvane::PhotoPanel>(), nullptr) << "the gallery answered true" << out;
    EXPECT_TRUE(fs::exists(fs::path(Engine::Application::persistentDataPath()) / "Gallery" / "tmp.png"));
    EXPECT_FALSE(fs::exists(Norvane::PhotoFile::TempPath()));

    // The viewer's share button opens the share chooser, which shares a picture of its own (row 0).
    out = e2e.Run("step 3\nclick news/new/0/button\nstep 1\nclick share\nstep 0.5");
    ASSERT_NE(UIMgr::GetPanel<Norvane::SharePanel>(), nullptr) << out;
    out = e2e.Run("click qq\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<Norvane::SharePanel>(), nullptr) << out;
    Engine::Texture2D shared(0, 0);
    EXPECT_TRUE(shared.LoadImageFile(Norvane::ShareManager::SharePath()));

    // The invitation page's share button opens the same chooser on its own row and tip.
    ASSERT_TRUE(Norvane::InviationCodePanel::ShareOpener());
    int reported = 0;
    Norvane::InviationCodePanel::ShareRequest request;
    request.shareId = 1001;
    request.tipDoc = 331;
    request.onShared = [&reported] { ++reported; };
    Norvane::InviationCodePanel::ShareOpener()(request);
    e2e.Run("step 0.5");
    auto* chooser = UIMgr::GetPanel<Norvane::SharePanel>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->uiLevel(), Norvane::UILevel::Level2);
    EXPECT_EQ(chooser->openData().shareId, 1001);
    EXPECT_EQ(chooser->tips()->text(), "首次分享可获得一把银钥匙");
    chooser->Share("wechat");
    e2e.Run("step 0.5");
    EXPECT_EQ(reported, 1) << "the picture was handed over: the opener is told before the platform answers";
    DeviceHost::Uninstall();
}

TEST(PhotosEndToEndTest, TheAlbumsCharacterTabsListTheirCharactersPhotos) {
    EndToEnd e2e(EndToEnd::Options{{}, false});
    DeviceHost::Install(Engine::Application::persistentDataPath());
    ASSERT_TRUE(e2e.Begin());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // The main screen's carousel on character 2: her room's greeting, then a photo there.
    std::string out = e2e.Run("click slide_right\nstep 2\nclick room\nstep 4");
    out += e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<Norvane::PlayerRoomPanel>() != nullptr; }, 10)) << out;
    out = e2e.Run("step 2\nclick bottomRoot/cameraBtn\nstep 3");
    ASSERT_NE(UIMgr::GetPanel<Norvane::CharactorCameraPanel>(), nullptr) << out;
    EXPECT_EQ(UIMgr::GetPanel<Norvane::CharactorCameraPanel>()->charEnum(), 2);
    out = e2e.Run("click UIRoot/Canvas/Level1/CharactorCameraPanel/bottom/take_photo\nstep 1\nclick save\nstep 3");
    ASSERT_EQ(Norvane::PhotoFile::List().size(), 1u) << out;

    // The album: every tab's list, as the console shows it.
    out = e2e.Run("click bottom/album\nstep 1");
    auto* album = UIMgr::GetPanel<Norvane::AlbumPanel>();
    ASSERT_NE(album, nullptr) << out;
    e2e.ExpectAllReachable("AlbumPanel");
    EXPECT_EQ(out.find("under it CharactorCameraPanel"), std::string::npos) << "the album covers the camera's buttons\n" << out;
    const std::string photo = "button UIRoot/Canvas/Level2/AlbumPanel/news/new/0/button";
    for (const auto& [tab, listed] : {std::pair{"tab1", false}, std::pair{"tab2", true}, std::pair{"tab3", false},
                                      std::pair{"tab0", true}}) {
        out = e2e.Run(std::string("click charactors/") + tab + "\nstep 0.5");
        EXPECT_EQ(out.find(photo) != std::string::npos, listed) << tab << "\n" << out;
        EXPECT_EQ(album->selectedCharactor, tab[3] - '0') << tab;
    }
    DeviceHost::Uninstall();
}

}  // namespace
}  // namespace Norvane::App
