/*
 * Opens the announcement box through UIMgr, as a caller would, and follows it from shown text to
 * closing.
 */
#include "account/AnnouncementPanel.h"

#include "account/AccountFeature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class AnnouncementPanelTest : public testkit::WorldTest {};

TEST_F(AnnouncementPanelTest, ShowsItsTextAndOnlyConfirmClosesIt) {
    AccountFeature::Install();
    auto data = std::make_shared<AnnouncementPanelData>();
    data->content = "服务器将于今晚维护";
    UIMgr::OpenPanel<AnnouncementPanel>(UILevel::Level2, data);
    world.StepFrames(1);
    auto* box = UIMgr::GetPanel<AnnouncementPanel>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content()->text(), "服务器将于今晚维护");
    // Calls the handler directly; the pointer comparison below proves the same box is still open,
    // not a new one.
    box->OncoverClick();
    world.StepFrames(2);
    ASSERT_EQ(UIMgr::GetPanel<AnnouncementPanel>(), box);
    // Goes through the button's event, so the listener's registration is tested too.
    box->confirm()->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<AnnouncementPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
