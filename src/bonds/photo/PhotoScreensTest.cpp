/*
 * Drives the confirmation screen, the album and the photo viewer through a simulated world, with a
 * recording host in place of the phone's gallery. Tests put files in the album folder or save
 * through a screen, step frames so that panels and callbacks can run, then compare what is shown
 * with what lies on disk. The fixture plays the two outside parties: Answer presses a button of
 * the message box, and GalleryAnswers replies to the latest save request.
 */
#include "bonds/photo/AlbumPanel.h"
#include "bonds/photo/AlbumPhotoView.h"
#include "bonds/photo/PhotoConfirmPanel.h"
#include "bonds/photo/PhotoPanel.h"
#include "bonds/photo/PhotoTestSupport.h"
#include "bonds/share/SharePanel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;
using namespace phototest;

// Shared steps for opening screens and answering them. The opening helpers step two frames before
// looking the panel up, and return null if it did not open, which the tests check.
class PhotoScreensTest : public PhotoTest {
protected:
    // The player answers the confirmation box on screen.
    void Answer() {
        // Call this after the action that asks: the frames before give the box time to appear,
        // those after let its callback take effect.
        world.StepFrames(2);
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr);
        // The text is taken before the button is pressed, while the box is still the current one.
        asked.push_back(box->current().mContentTxt);
        if (answer == MsgBoxBtnType::OK)
            box->OnOK();
        else
            box->OnCancel();
        world.StepFrames(2);
    }
    PhotoConfirmPanel* OpenConfirm(int chr) {
        auto data = std::make_shared<PhotoConfirmPanelData>();
        // The 6 x 8 size is not square, and the width of 6 is what the first test reads back from
        // the saved file.
        data->texture = std::make_shared<Engine::Texture2D>(6, 8, Engine::TextureFormat::RGB24, false);
        data->charIdx = chr;
        UIMgr::OpenPanel<PhotoConfirmPanel>(UILevel::Level3, data);
        world.StepFrames(2);
        return UIMgr::GetPanel<PhotoConfirmPanel>();
    }
    AlbumPanel* OpenAlbum() {
        UIMgr::OpenPanel<AlbumPanel>(UILevel::Level2);
        world.StepFrames(2);
        return UIMgr::GetPanel<AlbumPanel>();
    }
    std::vector<int> ListedCharacters(const AlbumPanel& album) const {
        std::vector<int> out;
        // Takes the views in the album's own order, which the test of the square photo relies on.
        for (const auto& v : album.photos) out.push_back(v->charIdx);
        return out;
    }
    // The gallery answers the last save request by calling back the method it was given.
    void GalleryAnswers(const std::string& result) {
        const auto saves = host->CallsTo("SavePhoto");
        ASSERT_FALSE(saves.empty());
        // Argument 2 of the recorded call is the callback name, so the reply travels the route the
        // screen registered and not a direct method call.
        host->Post(saves.back().Text(2), result);
        world.StepFrames(2);
    }

    // What Answer will press. A test that wants a refusal sets it to Cancel beforehand.
    MsgBoxBtnType answer = MsgBoxBtnType::OK;
    std::vector<std::string> asked;
};

TEST_F(PhotoScreensTest, SaveKeepsThePhotoAndClosesAfterOneRealSecond) {
    PhotoConfirmPanel* confirm = OpenConfirm(2);
    ASSERT_NE(confirm, nullptr);
    confirm->Save();
    const std::string path = confirm->savedPath();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(PhotoFile::Folder()));
    // Loading the file into an empty texture shows that a readable picture was written, not merely
    // that a file exists.
    Engine::Texture2D back(0, 0);
    ASSERT_TRUE(back.LoadImageFile(path));
    EXPECT_EQ(back.width(), 6);
    // Half of the one second has passed, so the delayed close must not have happened yet.
    world.Step(0.5);
    EXPECT_NE(UIMgr::GetPanel<PhotoConfirmPanel>(), nullptr);
    // The order of the checks matters: the screen is expected open before Toasts is called and
    // gone after it.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"保存成功"});
    EXPECT_EQ(UIMgr::GetPanel<PhotoConfirmPanel>(), nullptr);
}

TEST_F(PhotoScreensTest, TheGallerysAnswerDecidesTheToastAndWhetherTheScreenStays) {
    PhotoConfirmPanel* confirm = OpenConfirm(1);
    ASSERT_NE(confirm, nullptr);
    confirm->SaveToPhone();
    ASSERT_EQ(host->CallCount("SavePhoto"), 1u);
    const auto call = host->CallsTo("SavePhoto").back();
    // The three arguments are the file, the name of the object that asked and the callback to
    // answer.
    EXPECT_EQ(call.Text(0), PhotoFile::TempPath());
    EXPECT_EQ(call.Text(1), confirm->gameObject()->name());
    EXPECT_EQ(call.Text(2), "OnPhotoSavedInAndroid");
    ASSERT_TRUE(fs::exists(PhotoFile::TempPath()));
    // Anything but "true" counts as a refusal. It also clears the pending flag, without which the
    // SaveBoth below would return at once.
    GalleryAnswers("false");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"保存失败"});
    EXPECT_NE(UIMgr::GetPanel<PhotoConfirmPanel>(), nullptr);
    // A refusal leaves the temporary file in place, which sets up the check below that a later
    // success removes it.
    EXPECT_TRUE(fs::exists(PhotoFile::TempPath()));

    // Album and gallery: the album file goes to the gallery; success also drops the temporary file.
    confirm->SaveBoth();
    EXPECT_EQ(host->CallsTo("SavePhoto").back().Text(0), confirm->savedPath());
    GalleryAnswers("true");
    EXPECT_FALSE(fs::exists(PhotoFile::TempPath()));
    EXPECT_TRUE(fs::exists(confirm->savedPath()));
    const auto toasts = Toasts();
    // Searches the list and does not compare it whole, so another toast beside this one would not
    // matter.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "保存成功"), toasts.end());
    EXPECT_EQ(UIMgr::GetPanel<PhotoConfirmPanel>(), nullptr);
}

TEST_F(PhotoScreensTest, RepeatedSaveTapsKeepOnePhotoPerConfirmation) {
    // Counts the files directly because PhotoFile::List would create the folder. With the
    // error_code, a missing folder gives an empty range and a count of zero.
    auto albumFiles = [] {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(PhotoFile::Folder(), ec)) n += e.is_regular_file() ? 1 : 0;
        return n;
    };
    // Two saves stop at savedPath_, and two boths stop at galleryAsked_ after one request. Save
    // then both asks for nothing, since the file was not kept for the gallery. A refusal between
    // two boths reopens the request, giving two for the same file.
    struct Case {
        const char* name;
        std::vector<std::string> taps;  // "save", "both", or "fail" (the gallery refuses the last save)
        std::size_t gallerySaves;
    } cases[] = {
        {"save twice", {"save", "save"}, 0},
        {"both twice", {"both", "both"}, 1},
        {"save then both", {"save", "both"}, 0},
        {"both, refused, both again", {"both", "fail", "both"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Emptied for every case, so that the expected count of one file holds for this
        // confirmation alone.
        fs::remove_all(PhotoFile::Folder(), ec);
        // The host's record runs on through all the cases, so the calls of this one are those from
        // index before onward.
        const std::size_t before = host->CallCount("SavePhoto");
        PhotoConfirmPanel* confirm = OpenConfirm(3);
        ASSERT_NE(confirm, nullptr);
        for (const std::string& tap : c.taps) {
            if (tap == "save") confirm->Save();
            else if (tap == "both") confirm->SaveBoth();
            else GalleryAnswers("false");
        }
        EXPECT_EQ(albumFiles(), 1u);
        EXPECT_EQ(host->CallCount("SavePhoto") - before, c.gallerySaves);
        const auto calls = host->CallsTo("SavePhoto");
        // Both requests of the refused case must name the one album file, which shows that the
        // retry wrote no second copy.
        for (std::size_t i = before; i < calls.size(); ++i) EXPECT_EQ(calls[i].Text(0), confirm->savedPath());
        // Long enough for the delayed close of the cases that used Save.
        world.Step(1.1);
        // The cases that end in SaveBoth still wait for an answer and stay open, so they are
        // closed by hand before the next one opens.
        if (PhotoConfirmPanel* open = UIMgr::GetPanel<PhotoConfirmPanel>()) open->CloseSelf(false);
        world.StepFrames(2);
    }
}

TEST_F(PhotoScreensTest, TheAlbumListsReadablePhotosOnlyCreatingAMissingFolder) {
    // Nothing has created the folder yet; opening the album has to do it.
    AlbumPanel* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(fs::is_directory(PhotoFile::Folder()));
    EXPECT_EQ(album->photoCount()->text(), "0/200");
    // Closed and reopened so that the files put below are read by a fresh opening.
    album->CloseSelf();
    world.StepFrames(2);

    // Six files go in and three should be listed: two photos of character 1 and the square one of
    // character 2. The others fail on the name or on the picture itself.
    PutPhoto(1, 4, 6);
    PutPhoto(2, 5, 5);  // square: listed after the others
    PutPhoto(1, 4, 6, {2024, 5, 1, 9, 0, 0, 1});
    PutPhoto(12, 4, 6);                                  // a two-digit character never decodes
    PutFile("obrin_photo_3_202403031405097.png", "no png");  // a photo name without a picture
    PutFile("notes.txt");
    album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->photoCount()->text(), "3/200");
    auto listed = ListedCharacters(*album);
    EXPECT_EQ(listed.back(), 2) << "the square photo comes last";
    // Sorted because the order among the photos that are not square is not part of what is tested.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{1, 1, 2}));
    for (const auto& v : album->photos) {
        const std::string date = v->date()->text();
        // The file name has no separators, so this also checks that the view formats the decoded
        // day with slashes.
        EXPECT_TRUE(date == "2024/03/03" || date == "2024/05/01") << date;
    }
}

TEST_F(PhotoScreensTest, TheTemplatesCharacterTabsFilterThePhotosByTheirCharacter) {
    PutPhoto(1, 4, 6);
    PutPhoto(2, 4, 6);
    PutPhoto(2, 6, 6);
    AlbumPanel* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    // Looks at active views only, so one that stays in the album's list but is hidden by a tab
    // does not count as shown.
    auto shown = [&] {
        std::vector<int> out;
        for (const auto& v : album->photos)
            if (v->gameObject()->activeInHierarchy()) out.push_back(v->charIdx);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 2}));
    Engine::GameObject* tabs = PanelParts::Find<Engine::GameObject>(album->gameObject(), "charactors");
    struct Case {
        const char* tab;
        std::vector<int> listed;
    };
    // Tab 3 has no photos, and tab 0 comes after it to show that the full list returns from an
    // empty one.
    for (const Case& c : {Case{"tab2", {2, 2}}, Case{"tab1", {1}}, Case{"tab3", {}}, Case{"tab0", {1, 2, 2}}}) {
        ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(tabs, c.tab))) << c.tab;
        // The fourth letter of the tab's name is its number: "tab2" gives 2.
        EXPECT_EQ(album->selectedCharactor, c.tab[3] - '0') << c.tab;
        EXPECT_EQ(shown(), c.listed) << c.tab;
        for (const char* part : {"charactors", "news"})
            EXPECT_EQ(world.MissedControls(PanelParts::Find<Engine::GameObject>(album->gameObject(), part)),
                      std::vector<std::string>{})
                << c.tab << ": the thumbnails lie clear of the tabs";
    }
}

// Character 1 has two photos and character 2 has one, so a select-all that ignored the filter
// would ask about three.
TEST_F(PhotoScreensTest, DeletingSelectedPhotosRemovesOnlyTheFilteredCharacters) {
    PutPhoto(1, 4, 6);
    PutPhoto(2, 4, 6);
    PutPhoto(1, 6, 6);
    AlbumPanel* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    album->OnTableClick(1);
    album->OnselectClick();
    // Nothing is selected on entering selection mode, so there is nothing to delete until
    // select-all is pressed.
    EXPECT_FALSE(album->deleteButton()->interactable());
    album->Onselect_allClick();
    EXPECT_TRUE(album->deleteButton()->interactable());
    album->OndeleteClick();
    Answer();
    // The number in the question is the first proof that select-all kept to the filter; the
    // remaining photo of character 2 is the second.
    ASSERT_EQ(asked, std::vector<std::string>{"删除2张？"});
    EXPECT_EQ(album->photoCount()->text(), "1/200");
    EXPECT_EQ(ListedCharacters(*album), std::vector<int>{2});
    // The list on screen and the folder are checked apart, since either could change without the
    // other.
    EXPECT_EQ(PhotoFile::List().size(), 1u);
    EXPECT_FALSE(album->deleteButton()->gameObject()->activeSelf()) << "selection mode left";

    // A cancelled delete keeps everything.
    answer = MsgBoxBtnType::Cancel;
    // Tab 0 lists the photo that is left, so select-all has something to take. On tab 1 the list
    // would be empty and cancelling would prove nothing.
    album->OnTableClick(0);
    album->OnselectClick();
    album->Onselect_allClick();
    album->OndeleteClick();
    Answer();
    EXPECT_EQ(PhotoFile::List().size(), 1u);
}

TEST_F(PhotoScreensTest, TheViewerShowsTheShapeInItsFrameAndADeleteReachesTheOpenAlbum) {
    PutPhoto(1, 100, 200);
    PutPhoto(2, 50, 50);
    AlbumPanel* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->photos.size(), 2u);
    // Index 0 is the 100 x 200 photo, because the album lists square ones last.
    album->photos[0]->button()->onClick.Invoke();
    world.StepFrames(2);
    PhotoPanel* viewer = UIMgr::GetPanel<PhotoPanel>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->uiLevel(), UILevel::Level2);
    EXPECT_EQ(viewer->newPhoto()->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(viewer->oldPhoto()->transform()->localScale(), Engine::Vector3::zero());
    auto* frame = dynamic_cast<Engine::RectTransform*>(viewer->newPhoto()->transform());
    // The size is 72 percent of the picture: 100 gives 72 and 200 gives 144.
    EXPECT_EQ(frame->sizeDelta(), (Engine::Vector2{72, 144}));
    viewer->Delete();
    Answer();
    EXPECT_EQ(asked, std::vector<std::string>{"确认删除图片吗？"});
    // The album was not reopened, so the new count comes from the reload that the viewer's Delete
    // asks for.
    EXPECT_EQ(album->photoCount()->text(), "1/200");
    // Gives the viewer time to finish closing before it must be gone.
    world.StepFrames(20);
    EXPECT_EQ(UIMgr::GetPanel<PhotoPanel>(), nullptr);

    // With the first photo deleted, the 50 x 50 one has moved up to index 0, and the two frames
    // must now swap roles.
    album->photos[0]->button()->onClick.Invoke();
    world.StepFrames(2);
    viewer = UIMgr::GetPanel<PhotoPanel>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->oldPhoto()->transform()->localScale(), Engine::Vector3::one()) << "a square photo";
    EXPECT_EQ(viewer->newPhoto()->transform()->localScale(), Engine::Vector3::zero());
}

}  // namespace
}  // namespace Norvane
