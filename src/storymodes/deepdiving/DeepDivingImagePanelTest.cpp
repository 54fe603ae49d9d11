// The picture viewer: shows its picture and closes on a tap, also when opened without data.
#include "storymodes/deepdiving/DeepDivingImagePanel.h"
#include "storymodes/detective/DetectiveTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

class DeepDivingImagePanelTest : public DetectiveTest {};

// Runs the same open, tap and close twice; the second round passes a null data pointer and expects
// an empty sprite name.
TEST_F(DeepDivingImagePanelTest, ShowsThePictureAndATapClosesItWithOrWithoutData) {
    for (bool withData : {true, false}) {
        std::shared_ptr<DeepDivingImagePanelData> data;
        if (withData) {
            data = std::make_shared<DeepDivingImagePanelData>();
            data->source = "Textures/Image/clue_photo";
        }
        UIMgr::OpenPanel<DeepDivingImagePanel>(UILevel::Level3, data, {}, {}, false, true);
        world.StepFrames(1);
        auto* viewer = UIMgr::GetPanel<DeepDivingImagePanel>();
        // Fatal on purpose: the lines below dereference viewer, so the test must stop here on
        // null.
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->image()->sprite(), withData ? "Textures/Image/clue_photo" : "");
        viewer->cover()->onClick.Invoke();
        world.StepFrames(2);
        // The viewer has to be gone before the next round, which would otherwise find the old one.
        // The streamed flag tells which round failed.
        EXPECT_EQ(UIMgr::GetPanel<DeepDivingImagePanel>(), nullptr) << withData;
    }
}

}  // namespace
}  // namespace Norvane
