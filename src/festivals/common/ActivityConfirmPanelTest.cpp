// The event confirmation frame: opened by name with any open record, every part bound, the
// buttons routed to the handlers a derived confirmation overrides, and the frame's own handlers
// leaving it open.
#include "festivals/common/ActivityConfirmPanel.h"

#include "account/AccountTestSupport.h"
#include "events/EventsTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Writes down each tap in the order it arrives, so a test can check both which handler ran and how
// often.
class CountingConfirmPanel : public ActivityConfirmPanel {
public:
    void OncoverClick() override { trail.push_back("cover"); }
    void OnCancelClick() override { trail.push_back("cancel"); }
    void OnOKClick() override { trail.push_back("ok"); }
    std::vector<std::string> trail;
};

class ActivityConfirmPanelTest : public eventstest::EventsTest {};

TEST_F(ActivityConfirmPanelTest, OpensByNameWithAForeignRecordAndItsButtonsLeaveItOpen) {
    // Opens by the name string and not by type, with a plain base record that the panel cannot
    // cast to its own.
    UIMgr::OpenPanel(PanelName<ActivityConfirmPanel>(), UILevel::Level2, std::make_shared<UIPanelData>());
    world.StepFrames(1);
    auto* box = UIMgr::GetPanel<ActivityConfirmPanel>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->data(), nullptr) << "a record of another type is replaced by an empty one";
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             box->cover(), box->title(), box->content(), box->cost_label(), box->cost_num(), box->cost_icon(),
             box->cancel(), box->oK()})
        ASSERT_NE(part, nullptr);
    // The frame writes no text of its own, so the title is still empty after opening.
    EXPECT_EQ(box->title()->text(), "");
    for (Engine::Button* button : {box->cover(), box->cancel(), box->oK()}) {
        accounttest::Tap(button->gameObject());
        // A second passes after each tap, which gives a close time to show. Comparing with box
        // also tells the same panel from a newly opened one.
        world.Step(1.0);
        ASSERT_EQ(UIMgr::GetPanel<ActivityConfirmPanel>(), box);
    }
}

TEST_F(ActivityConfirmPanelTest, ADerivedConfirmationGetsTheTapsOfItsThreeButtons) {
    UIMgr::OpenPanel<CountingConfirmPanel>(UILevel::Level2);
    world.StepFrames(1);
    auto* box = UIMgr::GetPanel<CountingConfirmPanel>();
    ASSERT_NE(box, nullptr);
    // The order differs from the one in which the panel registers its buttons, so handlers swapped
    // by mistake would change the trail.
    for (Engine::Button* button : {box->oK(), box->cover(), box->cancel()}) accounttest::Tap(button->gameObject());
    // Comparing the whole list also fails on a tap that is lost or delivered twice.
    EXPECT_EQ(box->trail, (std::vector<std::string>{"ok", "cover", "cancel"}));
}

}  // namespace
}  // namespace Norvane
