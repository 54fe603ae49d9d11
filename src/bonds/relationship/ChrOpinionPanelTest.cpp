/*
 * Opens the opinion history in the bonds test world and reads back its bubbles and current text.
 * Most cases pass a history straight through Open; the last one goes through the relationship
 * page, so that table, model, page and panel are checked together. Opening and closing are each
 * followed by two stepped frames before the result is examined.
 */
#include "bonds/BondsTestSupport.h"
#include "bonds/relationship/ChrOpinionItem.h"
#include "bonds/relationship/ChrOpinionPanel.h"
#include "bonds/relationship/RPRewardPanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenPorts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace bondstest;

class ChrOpinionPanelTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        // This blueprint is for the relationship page, which the last test opens on the way to the
        // history.
        CopyContent("Blueprints/UI/RPRewardPanel.json");
        CopyContent("Blueprints/UI/ChrOpinionPanel.json");
    }
    // Uses the same level and flags as the page's own opening, and returns what UIMgr holds after
    // two frames, so callers check it for null.
    ChrOpinionPanel* Open(std::vector<std::string> history) {
        auto data = std::make_shared<ChrOpinionPanelData>();
        data->chrId = 1;
        data->history = std::move(history);
        UIMgr::OpenPanel<ChrOpinionPanel>(UILevel::Level2, data, {}, {}, false, true);
        world.StepFrames(2);
        return UIMgr::GetPanel<ChrOpinionPanel>();
    }
    // Null when the list shows no row at that index.
    static ChrOpinionItem* Bubble(ChrOpinionPanel* panel, int index) {
        Engine::LoopListViewItem* item = panel->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<ChrOpinionItem>() : nullptr;
    }
};

TEST_F(ChrOpinionPanelTest, EveryOpinionButTheCurrentIsABubbleAlternatingFromTheRight) {
    // Three entries make two bubbles: index 0 on the right, index 1 on the left, and the third
    // entry as the current text.
    ChrOpinionPanel* panel = Open({"一", "二", "三"});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nowTips()->text(), "三");
    EXPECT_EQ(panel->loopListView()->shownItemCount(), 2);
    ChrOpinionItem* first = Bubble(panel, 0);
    ChrOpinionItem* second = Bubble(panel, 1);
    // Stops here if a row is missing, as the lines below dereference both.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->rightbg->activeSelf());
    EXPECT_FALSE(first->leftbg->activeSelf());
    EXPECT_EQ(first->rightdesc->text(), "一");
    EXPECT_EQ(first->leftdesc->text(), "");
    EXPECT_FLOAT_EQ(first->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta().y, 216.f);
    EXPECT_TRUE(second->leftbg->activeSelf());
    EXPECT_FALSE(second->rightbg->activeSelf());
    EXPECT_EQ(second->leftdesc->text(), "二");
    EXPECT_FLOAT_EQ(second->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta().y, 87.8f);
    // The mask closes the history.
    Engine::Find<Engine::Button>(panel->gameObject(), "mask")->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<ChrOpinionPanel>(), nullptr);
}

TEST_F(ChrOpinionPanelTest, OneOrNoEntryShowsNoBubbles) {
    struct Case {
        std::vector<std::string> history;
        std::string now;
    };
    // One entry gives 1 - 1 = 0 bubbles. The empty history is a case of its own, because the same
    // subtraction would give -1.
    for (const Case& c : {Case{{"唯一"}, "唯一"}, Case{{}, ""}}) {
        SCOPED_TRACE(c.history.size());
        ChrOpinionPanel* panel = Open(c.history);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->nowTips()->text(), c.now);
        EXPECT_EQ(panel->loopListView()->shownItemCount(), 0);
        // Closes the panel so that the next case opens it anew with its own data.
        UIMgr::ClosePanel("ChrOpinionPanel");
        world.StepFrames(2);
    }
}

TEST_F(ChrOpinionPanelTest, ThePageOpensTheHistoryOfTheVoicedOpinions) {
    WriteTable("CharacterDocTable", R"({"id":1,"charId":1,"type":3,"valueBasis":0,"docId":903,"loveDocId":904},)"
                                    R"({"id":2,"charId":1,"type":3,"valueBasis":100,"docId":905,"loveDocId":906},)"
                                    R"({"id":3,"charId":1,"type":3,"valueBasis":200,"docId":907,"loveDocId":908})");
    // Only the plain wordings 903, 905 and 907 have a text here, so the expected strings hold for
    // a character who isn't a lover.
    WriteTable("DocTable", R"({"id":903,"content":"初见"},{"id":905,"content":"信任"},{"id":907,"content":"在意"})");
    // Exactly on a threshold, where the page and the history differ.
    player->GetCharacterInfoById(1)->set_rp(100);
    ASSERT_TRUE(Ports::Call(OpenRelationshipPage{1}));
    world.StepFrames(2);
    RPRewardPanel* page = UIMgr::GetPanel<RPRewardPanel>();
    ASSERT_NE(page, nullptr);
    // 0 < 100 <= 100 is the first bracket, so the page still shows the row of threshold 0.
    EXPECT_EQ(page->opinion()->text(), "初见");
    page->OnOpinionHistoryBtnClick();
    world.StepFrames(2);
    ChrOpinionPanel* panel = UIMgr::GetPanel<ChrOpinionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiLevel(), UILevel::Level2);
    EXPECT_EQ(panel->nowTips()->text(), "信任") << "RP 100 has voiced the opinion of 100";
    // The history skips threshold 0 and takes in 100 but not 200. That leaves a single entry,
    // which is the current text, so no bubble remains.
    EXPECT_EQ(panel->loopListView()->shownItemCount(), 0);
}

}  // namespace
}  // namespace Norvane
