/*
 * Steps the test world's clock and reads the group's alpha and whether UIMgr still holds the
 * panel. The tests open the pop-up through Open with their own data, then let time pass, press the
 * button or call FadeClose. Times are checked from just before and just after the moment of
 * closing.
 */
#include "rooms/ShowImagePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "rooms/RoomsTestSupport.h"

namespace Norvane {
namespace {

using namespace roomstest;

class ShowImagePanelTest : public RoomsTest {
protected:
    ShowImagePanel* Open(std::shared_ptr<ShowImagePanelData> data) {
        return UIMgr::OpenPanel<ShowImagePanel>(UILevel::Level2, std::move(data), false);
    }
};

TEST_F(ShowImagePanelTest, ASelfClosingPictureIsOnScreenForItsThreeTimes) {
    auto data = std::make_shared<ShowImagePanelData>();
    data->autoClose = true;
    data->entertime = 0.5f;
    data->staytime = 1;
    data->leavetime = 0.5f;
    ShowImagePanel* pop = Open(data);
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->group()->alpha(), 0);
    // 1.0 s lies in the hold, which runs from 0.5 to 1.5 s.
    world.Step(1.0);
    EXPECT_FLOAT_EQ(pop->group()->alpha(), 1);
    world.Step(0.9);
    ASSERT_NE(UIMgr::GetPanel<ShowImagePanel>(), nullptr) << "closed before 2.0 s";
    // 1.9 s in all was still short of the 2.0 s total; this step makes it 2.1 s.
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
}

TEST_F(ShowImagePanelTest, DefaultDataStaysThroughTapsAndFadeCloseOfZeroClosesAtOnce) {
    // Null data stands for the defaults: no backdrop, white tint, no clickClose, zero times.
    ShowImagePanel* pop = Open(nullptr);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->backdrop()->gameObject()->activeSelf());
    EXPECT_EQ(pop->image()->color(), (Engine::Color{1, 1, 1, 1}));
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(pop->group()->alpha(), 1) << "an immediate fade-in";
    pop->button()->Press();
    world.Step(3);
    ASSERT_EQ(UIMgr::GetPanel<ShowImagePanel>(), pop) << "a tap without clickClose does nothing";
    // The default leavetime is 0, so no step is needed before the panel is gone.
    pop->FadeClose();
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
}

TEST_F(ShowImagePanelTest, ATapClosesAClickClosePictureAndFadeCloseTakesItsLeaveTime) {
    auto data = std::make_shared<ShowImagePanelData>();
    data->clickClose = true;
    data->blackBG = true;
    data->leavetime = 1;
    ShowImagePanel* pop = Open(data);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->backdrop()->gameObject()->activeSelf());
    pop->button()->Press();
    // The tap closes without the 1 s fade, which belongs to FadeClose.
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);

    pop = Open(data);
    pop->FadeClose();
    world.Step(0.8);
    EXPECT_NE(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
    // 0.8 s was inside the 1 s fade; 1.1 s is past it.
    world.Step(0.3);
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
