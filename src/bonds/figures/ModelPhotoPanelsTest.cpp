/*
 * Drives both figure photo screens through UIMgr against a fake host, which counts the platform
 * calls and lets a test post the platform's answer. The tests follow a picture to its three
 * destinations, the share chooser, the phone's gallery and the in-game album, and check which of
 * them closes the screen. Frames are stepped after an open, a click or a posted answer, before the
 * resulting panels and toasts are read.
 */
#include "bonds/figures/ModelPhotoConfirmPanel.h"
#include "bonds/figures/ModelPhotoPanel.h"

#include "bonds/photo/AlbumPanel.h"
#include "bonds/photo/AlbumPhotoView.h"
#include "engine/GameObject.h"
#include "bonds/photo/PhotoTestSupport.h"
#include "bonds/share/SharePanel.h"
#include "engine/render/Texture2D.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;
using namespace phototest;

class ModelPhotoPanelsTest : public PhotoTest {
protected:
    void SetUp() override {
        PhotoTest::SetUp();
        // The screens' blueprints are copied in before a test opens either panel.
        for (const char* screen : {"ModelPhotoConfirmPanel", "ModelPhotoPanel"})
            CopyContent(std::string("Blueprints/UI/") + screen + ".json");
        picture->SetPixel32(1, 1, {9, 8, 7, 255});
    }
    // Opens the confirmation with the shared 4 by 4 picture and steps two frames before looking it
    // up; the result is null if the panel did not open.
    ModelPhotoConfirmPanel* OpenConfirm() {
        auto data = std::make_shared<ModelPhotoConfirmPanelData>();
        data->texture = picture;
        UIMgr::OpenPanel<ModelPhotoConfirmPanel>(UILevel::Level3, data, {}, {}, true);
        world.StepFrames(2);
        return UIMgr::GetPanel<ModelPhotoConfirmPanel>();
    }
    std::shared_ptr<Engine::Texture2D> picture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
};

TEST_F(ModelPhotoPanelsTest, SharingAFigurePictureUsesRow1007AndTheConfirmationClosesOnceATargetIsPicked) {
    ModelPhotoConfirmPanel* confirm = OpenConfirm();
    ASSERT_NE(confirm, nullptr);
    confirm->ShareFigure();
    world.StepFrames(2);
    SharePanel* chooser = UIMgr::GetPanel<SharePanel>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->uiLevel(), UILevel::Level3);
    EXPECT_EQ(chooser->openData().shareId, 1007);
    EXPECT_EQ(chooser->openData().tipId, -1);
    EXPECT_EQ(chooser->openData().texture, picture);
    // Leaving the chooser by its back must not run successCallback, so the confirmation has to
    // survive this and serve a second share.
    chooser->OnBack();
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<ModelPhotoConfirmPanel>(), nullptr) << "the chooser left without a target";
    confirm->ShareFigure();
    world.StepFrames(2);
    ASSERT_NE(UIMgr::GetPanel<SharePanel>(), nullptr);
    UIMgr::GetPanel<SharePanel>()->Share("qq");
    world.StepFrames(2);
    EXPECT_EQ(host->CallCount("ShareToQQ"), 1u);
    EXPECT_EQ(UIMgr::GetPanel<ModelPhotoConfirmPanel>(), nullptr) << "closed before the platform answers";
    EXPECT_TRUE(PhotoFile::List().empty()) << "sharing puts nothing into the album";
}

TEST_F(ModelPhotoPanelsTest, TheGallerySaveGoesThroughTheTemporaryFileAndAnAlbumSaveListsUnderAllOnly) {
    ModelPhotoConfirmPanel* confirm = OpenConfirm();
    ASSERT_NE(confirm, nullptr);
    confirm->SaveToPhone();
    ASSERT_EQ(host->CallCount("SavePhoto"), 1u);
    // The host gets the path of the temporary file, and the album list stays empty because this
    // save does not pass through the album.
    EXPECT_EQ(host->CallsTo("SavePhoto")[0].Text(0), PhotoFile::TempPath());
    EXPECT_TRUE(PhotoFile::List().empty());
    // Only a posted "true" ends the save here: the temporary file is gone, the success toast shows
    // and the confirmation closes.
    host->Post("OnPhotoSavedInAndroid", "true");
    world.StepFrames(2);
    EXPECT_FALSE(fs::exists(PhotoFile::TempPath()));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"保存成功"});
    EXPECT_EQ(UIMgr::GetPanel<ModelPhotoConfirmPanel>(), nullptr);

    world.Step(3);  // the toast goes
    confirm = OpenConfirm();
    confirm->Save();
    world.Step(0.5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"已保存"}) << "Doc 250";
    UIMgr::OpenPanel<AlbumPanel>(UILevel::Level2);
    world.StepFrames(2);
    AlbumPanel* album = UIMgr::GetPanel<AlbumPanel>();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->photos.size(), 1u);
    EXPECT_EQ(album->photos[0]->charIdx, 0);
    // The picture was saved with charIdx 0, so choosing tab 1 hides its entry.
    album->OnTableClick(1);
    EXPECT_FALSE(album->photos[0]->gameObject()->activeSelf());
}

TEST_F(ModelPhotoPanelsTest, TheSinglePictureSavesToTheGalleryAndSharesAPictureOfItsOwn) {
    auto data = std::make_shared<ModelPhotoPanelData>();
    data->texture = picture;
    UIMgr::OpenPanel<ModelPhotoPanel>(UILevel::Level2, data);
    world.StepFrames(2);
    ModelPhotoPanel* panel = UIMgr::GetPanel<ModelPhotoPanel>();
    ASSERT_NE(panel, nullptr);
    panel->OnsaveClick();
    // A posted "false" shows the failure toast and leaves the panel open, which is why the same
    // panel pointer can still be used for the share below.
    host->Post("OnPhotoSavedInAndroid", "false");
    world.StepFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"保存失败"});
    EXPECT_NE(UIMgr::GetPanel<ModelPhotoPanel>(), nullptr);
    panel->OnshareClick();
    world.StepFrames(2);
    SharePanel* chooser = UIMgr::GetPanel<SharePanel>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->openData().shareId, 0);
    EXPECT_FALSE(chooser->openData().texture);
}

}  // namespace
}  // namespace Norvane
