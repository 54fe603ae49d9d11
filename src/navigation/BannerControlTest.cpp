// The banner strip: which pictures it takes (the five events of highest priority, the shop's in
// the order asked), the automatic advance and the endless wrap with its dots, taps and swipes
// by the distance of a release, an empty and a single-picture strip.
#include "navigation/BannerControl.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "navigation/BannerPartView.h"
#include "navigation/CommonJumpPanel.h"
#include "navigation/NavigationFeature.h"
#include "navigation/EventRowsStand.h"
#include "navigation/SkipModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

// Runs each test on a fresh strip in a content folder of its own. The strip's template is copied
// from the project's content, while the pictures and tables are small ones written here, so ids,
// widths and jumps are known numbers.
class BannerControlTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        NavigationFeature::Install();
        // The tests' timings and distances (5 s between moves, 0.5 s per move, 200 units for a
        // swipe) hold only while this template keeps those settings.
        const auto from = std::filesystem::path(NORVANE_CONTENT_DIR) / "Prefabs/UI/Common/BannerStrip.json";
        const auto to = std::filesystem::path(world.contentPath()) / "Prefabs/UI/Common/BannerStrip.json";
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to);
        // Event strips and shop strips look in different folders, so every name has to exist in
        // both.
        for (const char* folder : {"Prefabs/UI/Main/Banner/", "Prefabs/UI/Store/Banner/"})
            for (const char* res : {"a", "b", "c", "d", "e", "f", "g"}) Picture(std::string(folder) + res);
        // Id 9 is left out on purpose: the tests use it as a shop banner that has no row. Of the
        // two jumps only 31 has a SkipTable row, so the tap test taps picture 1.
        WriteTable("BannerTable", R"({"id":1,"res":"a","effect":31},{"id":2,"res":"b","effect":32})");
        WriteTable("SkipTable", R"({"id":31,"targetSection":8,"targetID":5})");
        Engine::GameObject* go = Engine::Instantiate("Prefabs/UI/Common/BannerStrip");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use strip
        // without checking it.
        ASSERT_NE(go, nullptr);
        strip = go->GetComponent<BannerControl>();
        ASSERT_NE(strip, nullptr);
    }
    // Every picture is 700 wide, which fixes the expected widths: five in a row make 3500.
    void Picture(const std::string& path) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / (path + ".json"),
                           R"({"name":"picture","components":[{"type":"RectTransform","sizeDelta":[700,300]},)"
                           R"({"type":"LayoutElement","preferredWidth":700,"preferredHeight":300}]})");
    }
    // Takes the rows as comma-separated JSON objects without the surrounding brackets, which are
    // added here.
    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
    // Events 1..n with the given priorities and banners.
    void Events(std::vector<std::pair<int, std::string>> rows) {
        // The rows are captured by value because the lambda lives on after this call. Ids count
        // from 1, so id 3 reads rows[2], and an id outside the list gives no row.
        EventRowsStand::Put()->row = [rows](int id) -> std::optional<EventRows::Row> {
            if (id < 1 || id > static_cast<int>(rows.size())) return std::nullopt;
            const auto& [priority, res] = rows[static_cast<std::size_t>(id - 1)];
            return EventRows::Row{id, priority, res};
        };
    }
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const BannerInfo& b : strip->bannerInfos()) ids.push_back(b.id);
        return ids;
    }
    // A dot whose image is gone counts as unlit, so a missing part shows up as a wrong pattern and
    // not as a crash.
    std::vector<bool> Dots() const {
        std::vector<bool> lit;
        for (const auto& p : strip->points()) lit.push_back(p.Get() && p->enabled());
        return lit;
    }
    // The frame's centre lies in the middle copy, in the picture of curIndex.
    void ExpectFramed() const {
        BannerPartView* middle = strip->middle();
        ASSERT_NE(middle, nullptr);
        const auto* reference = Engine::FindChild(strip->gameObject(), "reference");
        // Taking the centre into the middle copy's own space makes the check independent of how
        // far the content has moved.
        const float x = middle->rectTransform()->InverseTransformPoint(reference->transform()->position()).x;
        // Both bounds are needed besides the index: the cast below truncates towards zero, so a
        // centre half a picture left of the row (-0.5) would pass as picture 0.
        EXPECT_GT(x, middle->left()->localPosition().x);
        EXPECT_LT(x, middle->right()->localPosition().x);
        // With two pictures the row is 1400 wide and a picture 700; a centre 1050 right of the
        // left marker gives 1.5, which truncates to index 1.
        const float picture = middle->rectTransform()->rect().width / static_cast<float>(strip->bannerInfos().size());
        EXPECT_EQ(static_cast<int>((x - middle->left()->localPosition().x) / picture), strip->curIndex());
    }
    // With y fixed at 0 the distance between two such points is just the difference of their x.
    Engine::PointerEventData At(float x) {
        Engine::PointerEventData d;
        d.position = {x, 0};
        return d;
    }

    BannerControl* strip = nullptr;
};

TEST_F(BannerControlTest, EventStripsShowTheFiveOfHighestPriorityWithABanner) {
    // Event 3 has the top priority but no banner and drops out. The rest sort to 8, 7, 6, 5, 3,
    // which are the ids 6, 2, 7, 4, 5; event 1 with priority 1 is sixth and falls off the end. Id
    // 99 has no row.
    Events({{1, "a"}, {7, "b"}, {9, "-1"}, {5, "c"}, {3, "d"}, {8, "e"}, {6, "f"}});
    strip->Init(BannerControl::Type::ACTIVITY, {1, 2, 3, 4, 5, 6, 7, 99}, false);
    EXPECT_EQ(Shown(), (std::vector<int>{6, 2, 7, 4, 5})) << "by priority, without the event that has no banner";
    EXPECT_EQ(strip->bannerInfos()[0].res, "Prefabs/UI/Main/Banner/e");
    EXPECT_EQ(strip->bannerInfos()[0].jumpId, -1);
    ASSERT_NE(strip->middle(), nullptr);
    EXPECT_FLOAT_EQ(strip->middle()->rectTransform()->sizeDelta().x, 5 * 700.0f);
    EXPECT_NE(Engine::FindChild(strip->middle()->gameObject(), "6"), nullptr) << "a picture is named by its id";
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false, false, false}));
    // The side copies lie one whole row away from the middle one, 5 * 700 units.
    EXPECT_FLOAT_EQ(strip->left()->rectTransform()->anchoredPosition().x, -3500);
    EXPECT_FLOAT_EQ(strip->right()->rectTransform()->anchoredPosition().x, 3500);
    ExpectFramed();

    // A second Init on the same strip must replace the event pictures, and the unknown id 9 is
    // passed over without leaving a gap.
    strip->Init(BannerControl::Type::STORE, {2, 9, 1}, true);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 1})) << "shop banners in the order asked";
    EXPECT_EQ(strip->bannerInfos()[0].jumpId, 32);
    world.StepFrames(1);  // the copies of the earlier build go at the end of the frame
    EXPECT_EQ(strip->gameObject()->transform()->Find("banner_content")->childCount(), 4u)
        << "the template and three fresh copies";

    strip->Init(BannerControl::Type::STORE, {9}, true);
    EXPECT_FALSE(strip->gameObject()->activeSelf()) << "no picture hides the strip";
}

TEST_F(BannerControlTest, TheStripAdvancesOnTheFirstFrameAfterItsIntervalAndWraps) {
    strip->Init(BannerControl::Type::STORE, {1, 2}, false);
    // Twenty frames of 0.25 s. That step is exact in binary, so the sum is exactly 5 and tests the
    // strict comparison without rounding noise.
    world.Step(5.0, 0.25);
    EXPECT_TRUE(strip->banner_touch()->activeSelf()) << "exactly 5 s is not yet past the interval";
    world.StepFrames(1, 0.25);
    EXPECT_FALSE(strip->banner_touch()->activeSelf()) << "a move hides the touch area";
    world.Step(0.5, 0.25);
    EXPECT_TRUE(strip->banner_touch()->activeSelf());
    EXPECT_EQ(strip->curIndex(), 1);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true}));
    ExpectFramed();

    // Twenty-one frames carry the strip past its interval again. This move leaves the last
    // picture, so it covers the wrap to the first one.
    world.Step(5.25, 0.25);
    world.Step(0.5, 0.25);
    EXPECT_EQ(strip->curIndex(), 0);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false}));
    ExpectFramed();
    for (int i = 0; i < 5; ++i) {  // round and round, in both directions
        strip->SwipeLeft();
        // Lets each move finish before the next one starts. The five moves take 2.5 s together,
        // too short for an automatic advance to mix in.
        world.Step(0.5, 0.25);
        ExpectFramed();
    }
    // Five moves from index 0 on a ring of two give 1, 0, 1, 0, 1.
    EXPECT_EQ(strip->curIndex(), 1);
}

TEST_F(BannerControlTest, AReleaseNearThePressIsATapAndAFarOneASwipe) {
    strip->Init(BannerControl::Type::STORE, {1, 2}, false);
    // From a press at 100 these lie 9 and 10 units away, just inside and just outside TapDistance.
    auto down = At(100), near = At(109), far = At(110);
    strip->OnPointerDown(down);
    // The far release has to come first: once a tap has opened the jump panel, the check for its
    // absence could no longer pass.
    strip->OnPointerUp(far);
    EXPECT_EQ(UIMgr::GetPanel<CommonJumpPanel>(), nullptr) << "10 units away is no tap";
    EXPECT_TRUE(strip->banner_touch()->activeSelf()) << "nor a swipe on a strip without swipes";
    strip->OnPointerDown(down);
    strip->OnPointerUp(near);
    ASSERT_NE(UIMgr::GetPanel<CommonJumpPanel>(), nullptr) << "9 units away is a tap";
    EXPECT_EQ(UIMgr::GetPanel<CommonJumpPanel>()->data()->id, 31) << "the jump of the picture in the frame";

    strip->Init(BannerControl::Type::STORE, {1, 2}, true);
    // 201 units from the press, the first whole number beyond the swipe distance of 200.
    auto swipe = At(301);
    strip->OnPointerDown(down);
    strip->OnPointerUp(swipe);
    EXPECT_FALSE(strip->banner_touch()->activeSelf()) << "more than swipe_distance moves one picture";
    world.Step(0.5, 0.25);
    EXPECT_EQ(strip->curIndex(), 1);
}

TEST_F(BannerControlTest, ASinglePictureNeverMoves) {
    strip->Init(BannerControl::Type::STORE, {1}, true);
    // Six seconds would be enough for an automatic advance, and the call after it tries a move by
    // hand; neither may start one.
    world.Step(6, 0.25);
    strip->SwipeRight();
    EXPECT_TRUE(strip->banner_touch()->activeSelf());
    EXPECT_EQ(strip->curIndex(), 0);
    EXPECT_FLOAT_EQ(strip->banner_content()->anchoredPosition().x, 0);
}

}  // namespace
}  // namespace Norvane
