/*
 * Runs the rise banner from the posted event to its end: the event puts an entry in the pop-up
 * queue, the queue opens the panel, and the tests step frames while they watch the panel and the
 * engine clock. The second test opens the panel directly instead, because queued tips carry no
 * callback and the time must run from the moment of opening. The polling helpers stop at a time
 * limit, so a banner that never comes or never leaves fails a check and does not hang the run. The
 * last test covers the level-up screen, with a stand in place of the item cells that notes which
 * items it is asked to show.
 */
#include "mail/PlayerPropTips.h"
#include "mail/PlayerPropTipsPanel.h"
#include "mail/UpLevelPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "mail/MailTestSupport.h"
#include "player/PlayerPropChangeData.h"
#include "ui/panels/UIMgr.h"

#include <cmath>

namespace Norvane {
namespace {

using namespace mailtest;

// The caller keeps a pointer to the same object that is posted, which lets a test alter it
// afterwards and see whether the tip notices.
std::shared_ptr<PlayerPropChangeData> Change(int chr, int origin, std::map<int, int> rises) {
    auto change = std::make_shared<PlayerPropChangeData>();
    change->chrId = chr;
    change->originalValue = origin;
    change->propChanged = std::move(rises);
    return change;
}

class PlayerPropTipsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        MailFeature::Install();
        ProxyManager::Instance()->Init();
        // The names the banner must show: character 2 is checked as 林夜 and character 3 as 顾言.
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table/CharacterTable.json",
                           R"({"TableData":[{"id":2,"name":"林夜"},{"id":3,"name":"顾言"}]})");
        queue = PopWndManager::Instance();
        queue->Init();
    }
    // The first test looks at the queue right after this call without stepping a frame, so the
    // entry has to be queued within SendEvent itself.
    static void Post(std::shared_ptr<PlayerPropChangeData> change) {
        QEventSystem::SendEvent(GameSystemEvents::OnPlayerPropUpdate, EventArgs{std::move(change)});
    }
    // The time from `start` until the banner has gone, in steps of one frame.
    double Lifetime(double limit = 4) {
        // The clock starts at this call and not when the banner opened, so a caller that has
        // already stepped time must add that part. At the limit the result is about 4 s, far from
        // the 1.5 or 2.0 s the tests expect.
        const double start = Engine::Time::time();
        while (UIMgr::GetPanel<PlayerPropTipsPanel>() && Engine::Time::time() - start < limit) world.StepFrames(1);
        return Engine::Time::time() - start;
    }
    // The queue opens its panel some frames after it is released, hence the wait. A panel that is
    // already open is returned without a step; null means none came within the given seconds, and
    // callers must check for it.
    PlayerPropTipsPanel* Shown(double within = 1) {
        const double start = Engine::Time::time();
        while (!UIMgr::GetPanel<PlayerPropTipsPanel>() && Engine::Time::time() - start < within) world.StepFrames(1);
        return UIMgr::GetPanel<PlayerPropTipsPanel>();
    }
    PopWndManager* queue = nullptr;
};

TEST_F(PlayerPropTipsTest, ARiseOfResonanceCountsUpAndTheBannerLeavesAfterAboutOneAndAHalfSeconds) {
    auto change = Change(2, 120, {{0, 30}});
    // While the queue is paused the entry stays in waiting(), where its layer, type and data can
    // be read before any panel exists.
    queue->PausePop(true);
    Post(change);
    ASSERT_EQ(queue->waiting().size(), 1u);
    const PopWndParam& entry = queue->waiting()[0];
    EXPECT_EQ(entry.wndName, "PlayerPropTipsPanel");
    EXPECT_EQ(entry.type, 1);
    EXPECT_EQ(entry.uiLevel, UILevel::AlwayTop);
    change->propChanged[5] = 9;  // the sender reuses its map
    auto data = std::dynamic_pointer_cast<PlayerPropTipsPanelData>(entry.uiPanelData);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->propChanged, (std::map<int, int>{{0, 30}})) << "the tip keeps its own copy";
    queue->PausePop(false);

    PlayerPropTipsPanel* panel = Shown();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LayerSortIndex(), PlayerPropTipsPanel::kSortIndex);
    EXPECT_EQ(panel->nameText()->text(), "林夜");
    EXPECT_EQ(panel->rpupadd()->text(), "30");
    EXPECT_TRUE(panel->rpup()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->lovevalueup()->activeSelf());
    EXPECT_FALSE(panel->subContent()->activeSelf());
    // At 0.25 s the fade of 0.5 s is half done, so the count must lie strictly between 120 and 120
    // + 30 = 150.
    world.Step(0.25);
    EXPECT_GT(panel->StartNum, 120);
    EXPECT_LT(panel->StartNum, 150);
    EXPECT_GT(panel->group()->alpha(), 0.01f);
    // 0.25 + 0.3 = 0.55 s is just past the fade-in, so the count must have reached 150 and the
    // banner must be opaque.
    world.Step(0.3);
    EXPECT_EQ(panel->rpup()->text(), "共鸣度: 150");
    EXPECT_FLOAT_EQ(panel->group()->alpha(), 1);
    // The 0.55 s stepped above are added back. Resonance alone gives 0.5 in + 0.5 hold + 0.5 out =
    // 1.5 s.
    EXPECT_NEAR(Lifetime() + 0.55, 1.5, 0.05);
}

TEST_F(PlayerPropTipsTest, WhatRoseDecidesTheRowsTheMarksAndTheHold) {
    // rows[i] belongs to property key i + 1: keys 1 and 3 light rows 0 and 2, key 6 lights row 5.
    // Keys 0 and 7 have no row and show through rp and love.
    struct Case {
        std::map<int, int> rises;
        std::vector<bool> rows;
        bool rp, love;
        double lifetime;
    };
    // The short hold (1.5 s in all) is expected when resonance rose and no attribute did, even
    // with love value beside it. Love value alone, or any attribute, takes the long hold: 0.5 + 1
    // + 0.5 = 2.0 s.
    const Case cases[] = {
        {{{1, 2}, {3, 1}}, {true, false, true, false, false, false}, false, false, 2.0},
        {{{0, 5}, {7, 3}}, {false, false, false, false, false, false}, true, true, 1.5},
        {{{7, 3}}, {false, false, false, false, false, false}, false, true, 2.0},
        {{{0, 1}, {6, 4}}, {false, false, false, false, false, true}, true, false, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime * 10 + static_cast<double>(c.rises.size()));
        bool faded = false;
        auto data = std::make_shared<PlayerPropTipsPanelData>();
        data->chrId = 3;
        data->propChanged = c.rises;
        data->callback = [&faded](bool done) { faded = done; };
        // The panel is there as soon as this call returns, so Lifetime below measures the whole
        // life and nothing needs to be added.
        UIMgr::OpenPanel(PlayerPropTipsPanel::NAME, UILevel::AlwayTop, data);
        PlayerPropTipsPanel* panel = UIMgr::GetPanel<PlayerPropTipsPanel>();
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < PlayerPropTipsPanel::kRows; ++i)
            EXPECT_EQ(panel->PropItem(i)->activeSelf(), c.rows[static_cast<std::size_t>(i)]) << i;
        // The container of the rows is shown only when at least one row is.
        EXPECT_EQ(panel->subContent()->activeSelf(), std::count(c.rows.begin(), c.rows.end(), true) > 0);
        EXPECT_EQ(panel->rpup()->gameObject()->activeSelf(), c.rp);
        EXPECT_EQ(panel->lovevalueup()->activeSelf(), c.love);
        EXPECT_NEAR(Lifetime(), c.lifetime, 0.05);
        EXPECT_TRUE(faded);
        world.StepFrames(1);
    }
}

TEST_F(PlayerPropTipsTest, TheSecondTipOfOnePushReplacesTheFirstAfterATenthOfASecond) {
    // Both tips are posted during the pause so that they wait together, as the rises of one push
    // would; the release then starts with character 2.
    queue->PausePop(true);
    Post(Change(2, 0, {{1, 1}}));
    Post(Change(3, 0, {{2, 1}}));
    queue->PausePop(false);
    PlayerPropTipsPanel* first = Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameText()->text(), "林夜");
    const double start = Engine::Time::time();
    while (Engine::Time::time() - start < 1) {
        world.StepFrames(1);
        // The panel is looked up afresh on each frame, since the first one goes away during the
        // swap and its pointer must not be used any more.
        auto* now = UIMgr::GetPanel<PlayerPropTipsPanel>();
        if (now && now->data()->chrId == 3) break;
    }
    // The window of 0.04 to 0.16 s is far below the 2.0 s an attribute banner lives, so the first
    // tip was replaced and did not simply run out.
    EXPECT_NEAR(Engine::Time::time() - start, 0.1, 0.06);
    ASSERT_NE(UIMgr::GetPanel<PlayerPropTipsPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<PlayerPropTipsPanel>()->nameText()->text(), "顾言");
}

TEST_F(PlayerPropTipsTest, TheLevelUpScreenShowsAtMostThreeItemsAndReportsItsClose) {
    // The three slots start inactive, so a slot found active later was switched on by the screen.
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Blueprints/UI/UpLevelPanel.json",
                       R"({"name":"UpLevelPanel","children":[{"name":"bagItem","active":false},
                           {"name":"bagItem1","active":false},{"name":"bagItem2","active":false},
                           {"name":"button","components":[{"type":"Button"}]}]})");
    std::vector<int> filled;
    auto cells = std::make_shared<MailCellsStand>();
    cells->show = [&](Engine::GameObject*, const SprotoType::ItemData& item, bool detail, bool bag) {
        EXPECT_FALSE(detail);
        EXPECT_FALSE(bag);
        filled.push_back(item.item_uid());
    };
    Ports::Stand<MailItemCells>(cells);
    auto data = std::make_shared<UpLevelPanelData>();
    // One item more than there are slots: uids 100 to 102 are shown and the fourth is dropped.
    data->infos = Items(4);
    UIMgr::OpenPanel<UpLevelPanel>(UILevel::Level2, data);
    UpLevelPanel* panel = UIMgr::GetPanel<UpLevelPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(filled, (std::vector<int>{100, 101, 102}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel->item(i)->activeSelf()) << i;
    int closed = 0;
    EventToken t = QEventSystem::Subscribe(GameSystemEvents::OnUpLevelUpdate, [&](int, const EventArgs&) { ++closed; });
    panel->button()->onClick.Invoke();
    world.StepFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UIMgr::GetPanel<UpLevelPanel>(), nullptr);

    // The list of uids is emptied so that only the second opening counts.
    filled.clear();
    data->infos = Items(1);
    UIMgr::OpenPanel<UpLevelPanel>(UILevel::Level2, data);
    panel = UIMgr::GetPanel<UpLevelPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(filled, (std::vector<int>{100}));
    EXPECT_TRUE(panel->item(0)->activeSelf());
    EXPECT_FALSE(panel->item(1)->activeSelf()) << "a slot without an item stays as the template has it";
    EXPECT_FALSE(panel->item(2)->activeSelf());
}

}  // namespace
}  // namespace Norvane
