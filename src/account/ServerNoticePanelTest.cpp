/*
 * Plays the marquee with events sent straight to it, with no server involved, and checks
 * positions, times and the bar's alpha. The first test samples every frame to find when each text
 * starts; the second looks at chosen moments before, during and after a single scroll.
 */
#include "account/ServerNoticePanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class ServerNoticePanelTest : public testkit::WorldTest {};

TEST_F(ServerNoticePanelTest, TwoNoticesScrollOneAfterTheOtherFromTheRightEdgeAndTheBarFadesAfterTheLast) {
    UIMgr::OpenPanel<ServerNoticePanel>(UILevel::AlwayTop);
    auto* panel = UIMgr::GetPanel<ServerNoticePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LayerSortIndex(), ServerNoticePanel::kSortIndex);
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateServerNoticeData, EventArgs{std::string("维护通知")});
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateServerNoticeData, EventArgs{std::string("活动开始")});
    // No frame has been stepped since the events, so both texts are still queued.
    ASSERT_EQ(panel->noticeList.size(), 2u);

    auto* group = panel->bg()->GetComponent<Engine::CanvasGroup>();
    auto* rect = panel->notice()->gameObject()->GetComponent<Engine::RectTransform>();
    struct Start {
        std::string text;
        double at;
        float x;
    };
    std::vector<Start> starts;
    std::string last;
    double clearedAt = -1;
    // At 60 frames a second this is 20 s, enough for two scrolls of about 8 s and the fades.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.StepFrames(1);
        const std::string& text = panel->notice()->text();
        // A start is a change to a non-empty text; the blank between two notices only updates
        // last.
        if (text != last && !text.empty()) starts.push_back({text, Engine::Time::time(), rect->anchoredPosition().x});
        // Waiting for two starts skips the blank before the first notice and the one between them.
        if (text.empty() && starts.size() == 2 && clearedAt < 0) clearedAt = Engine::Time::time();
        last = text;
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].text, "维护通知");
    EXPECT_EQ(starts[1].text, "活动开始");
    // The sample is taken after a step, so the text may have moved a little already: about 1.7
    // units a frame at 60 frames a second.
    for (const Start& s : starts) EXPECT_NEAR(s.x, ServerNoticePanel::kStartX, 2.0f) << s.text;
    // A text of four wide glyphs (56 wide at the default size) crosses 750 + 56 units at 100 a second.
    const float width = panel->notice()->fontSize() * 4.0f;
    EXPECT_NEAR(starts[1].at - starts[0].at, (width + 750) / 100.0, 0.05);
    EXPECT_TRUE(panel->noticeList.empty());
    ASSERT_GT(clearedAt, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "faded out after the last";
}

TEST_F(ServerNoticePanelTest, TheBarIsOpaqueWhileANoticeScrollsAndFadesOutWithinAFadeOfItsEnd) {
    UIMgr::OpenPanel<ServerNoticePanel>(UILevel::AlwayTop);
    auto* panel = UIMgr::GetPanel<ServerNoticePanel>();
    ASSERT_NE(panel, nullptr);
    auto* group = panel->bg()->GetComponent<Engine::CanvasGroup>();
    world.Step(1.0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "nothing to show";
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateServerNoticeData, EventArgs{std::string("ab")});
    // One second covers what is left of an idle fade and the 0.3 s fade-in, so the text is
    // scrolling by now.
    world.Step(1.0);
    EXPECT_EQ(panel->notice()->text(), "ab");
    EXPECT_TRUE(panel->isShowing);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // "ab" is 14 wide: (14 + 750) / 100 = 7.64 s of scrolling.
    for (int frame = 0; frame < 60 * 10 && panel->isShowing; ++frame) world.StepFrames(1);
    ASSERT_FALSE(panel->isShowing);
    EXPECT_EQ(panel->notice()->text(), "");
    // The text is cleared before the fade-out starts, so the bar is still opaque at this moment.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    world.Step(0.2);
    EXPECT_GT(group->alpha(), 0.0f);
    // After 0.2 s the 0.3 s fade is still under way; 0.35 s in all is past its end, with room for
    // the frame before it starts.
    world.Step(0.15);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace Norvane
