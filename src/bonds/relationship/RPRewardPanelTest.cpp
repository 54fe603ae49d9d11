/*
 * Drives the relationship page through its real entry: tables and player data are written, the
 * page is opened through the port, buttons are pressed, and texts, sprites, scroll positions and
 * sent requests are read back. Data is put in place before the page opens; a later change reaches
 * it through an event or a reopening. Opening, closing and the road map's switch take simulated
 * time, so the world is stepped before their results are read. The fake server answers requests
 * and counts them, which lets a test prove that nothing was sent.
 */
#include "bonds/BondsTestSupport.h"
#include "bonds/relationship/RPRewardPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "bonds/relationship/RPRewardItem.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/CommonJumpPanel.h"
#include "navigation/OpenFund.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PSetMainCharacter.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "mainscreen/EventRecordsStand.h"
#include "protocol/SprotoType/ActivityData.h"
#include "ui/resources/TableRegistry.h"
#include "ui/widgets/RewardItem.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {
namespace {

using namespace bondstest;

class RPRewardPanelTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/RPRewardPanel.json");
        WriteTable("DandelionTable", R"({"id":1,"loveState":-1,"maxDays":3,"icon":11},)"
                                     R"({"id":2,"loveState":-1,"maxDays":7,"icon":12},)"
                                     R"({"id":3,"loveState":1,"maxDays":7,"icon":13})");
    }
    // The page of a character, opened as the main screen's name plate opens it.
    RPRewardPanel* Open(int chrId) {
        // A refused call is recorded as a failure here but does not stop the helper, so the lookup
        // below still runs and can return null.
        EXPECT_TRUE(Ports::Call(OpenRelationshipPage{chrId}));
        world.StepFrames(2);
        // The cast gives null both when no such panel is open and when the panel has another type,
        // so check the result before use.
        return dynamic_cast<RPRewardPanel*>(UIMgr::GetPanel("RPRewardPanel"));
    }
    // Looks at the whole parent chain, so a part under a hidden parent counts as not shown. A null
    // part counts as not shown too; a false result alone does not prove that the part exists.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Steps 0, 100, ... of character 1, with the player levels some of them need, and the look-ahead.
    void WriteSteps(int count, int lookAhead, std::map<int, int> targets = {}) {
        // The row id must stay equal to kConstLookAhead, the constant the page's look-ahead is
        // kept under.
        WriteTable("ConstDataTable", R"({"id":11010,"type":1,"valueInt":)" + std::to_string(lookAhead) + "}");
        std::string rows;
        // The map is taken by value because targets[i] inserts 0 for an index it lacks, which
        // means no level is needed. With {{3, 20}}, step 3 gets id 4, RP 300 and Target 20, and
        // the other steps get Target 0.
        for (int i = 0; i < count; ++i)
            rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"Type":1,"Chr":1,"RP":)" +
                    std::to_string(i * 100) + R"(,"Target":)" + std::to_string(targets[i]) + R"(,"show":1})";
        WriteTable("RPdiagramTable", rows);
        TableRegistry::ResetAll();  // the tables load again from the files just written
    }
    template <typename T>
    static T* Part(RPRewardPanel* page, const char* path) {
        return Engine::Find<T>(page->gameObject(), path);
    }
    // The row at the top of the road map's view.
    static float ScrollTarget(Engine::LoopListView* list, int row) {
        // Two caps apply. A row past the end becomes the last one, so 99 in a list of 12 rows
        // means row 11, and the offset then stops at content length less viewport length, the
        // furthest the list can scroll. An empty list falls back to row 0.
        const int last = std::max(list->itemCount() - 1, 0);
        return std::min(list->ItemStart(std::min(row, last)), list->contentLength() - list->viewportLength());
    }
    void AnswerResign(int result) {
        // The result is captured by value because the handler runs after this helper has returned.
        // Calling the helper again for the same tag is how a test changes the answer between
        // rounds.
        server.SetHandler(Protocol::PDandelionReSign::Tag, [result](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PDandelionReSign::response>();
            rsp->set_result(result);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
};

TEST_F(RPRewardPanelTest, TheCheckInBlockShowsTheDaysAndOffersAReSignOnlyForOne) {
    struct Case {
        int resign;
        bool offered;
    };
    // The 2 is there to show that the offer depends on the value being exactly 1; a test for
    // non-zero would pass the first two cases and fail the third.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.resign);
        common->_DandelionData = {Dandelion(1, 5, c.resign, 2)};
        RPRewardPanel* page = Open(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->dandelionDays()->text(), "5天");
        EXPECT_EQ(page->dandelionBigIcon()->sprite(), "RP_img_dandelion");
        EXPECT_EQ(Shown(page->resignBtn()), c.offered);
        UIMgr::ClosePanel("RPRewardPanel");
        // The closed page needs these frames to go away, so that the next round opens a new one
        // from the new record.
        world.StepFrames(2);
    }
    // No record: no day count and no re-sign.
    common->_DandelionData.clear();
    RPRewardPanel* page = Open(1);
    EXPECT_EQ(page->dandelionDays()->text(), "");
    EXPECT_FALSE(Shown(page->resignBtn()));
}

TEST_F(RPRewardPanelTest, APushRedrawsTheOpenPageAndACoupleSeesTheLoversIcon) {
    // The couple state is set before opening, because the icon is chosen when the check-in block
    // is drawn.
    player->GetCharacterInfoById(1)->set_cp_state(1);
    common->_DandelionData = {Dandelion(1, 2, 1)};
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dandelionBigIcon()->sprite(), "RP_img_dandelion_Lovers");
    common->_DandelionData = {Dandelion(1, 3, 0)};
    // The event carries no record, so the page has to read the replaced data itself. No frame is
    // stepped before the checks, which means the redraw must happen inside the event call.
    QEventSystem::SendEvent(GameSystemEvents::OnDandelionDataUpdate);
    EXPECT_EQ(page->dandelionDays()->text(), "3天");
    EXPECT_FALSE(Shown(page->resignBtn()));
}

TEST_F(RPRewardPanelTest, WithoutTheItemTheReSignPromptLeadsToTheJumpAndSendsNothing) {
    // No item is given in this test, which is what selects the prompt with the missing-item text.
    // The last argument, 4, is the number that turns up in that text.
    common->_DandelionData = {Dandelion(1, 2, 1, 4)};
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    page->resignBtn()->onClick.Invoke();
    world.StepFrames(2);
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "补签");
    EXPECT_EQ(box->current().mContentTxt, "缺少道具4");
    EXPECT_EQ(box->current().mOKTxt, "获取");
    box->OnOK();
    world.StepFrames(3);
    EXPECT_NE(UIMgr::GetPanel("CommonJumpPanel"), nullptr);
    // The jump does not resolve here, so the logged miss is the evidence of which id the prompt
    // passed on.
    EXPECT_EQ(LogCount("no jump 31001"), 1) << "the jump hub was asked for the re-sign item's jump";
    // Settling comes before the count, so that a request still on its way would be seen and fail
    // the check.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PDandelionReSign::Tag), 0u);
}

TEST_F(RPRewardPanelTest, WithTheItemTheReSignIsSentAndToastedOnSuccessOnly) {
    GiveItem(CommonDandelion::kResignItem, 1);
    common->_DandelionData = {Dandelion(1, 2, 1, 4)};
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    // The failing result runs first, so a success toast from the other round cannot be counted
    // against it. The reply carries just a result code, so the item and the offer are still there
    // for the second click.
    for (const int result : {3, 0}) {
        SCOPED_TRACE(result);
        AnswerResign(result);
        page->resignBtn()->onClick.Invoke();
        world.StepFrames(2);
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->current().mContentTxt, "补签4天");
        box->OnOK();
        ASSERT_TRUE(Settled());
        const auto toasts = Toasts();
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "补签成功"), result == 0 ? 1 : 0);
    }
    // The count runs over both rounds: one request for each confirmed prompt, whatever the server
    // answered.
    EXPECT_EQ(server.CountOf(Protocol::PDandelionReSign::Tag), 2u);
}

TEST_F(RPRewardPanelTest, TheMainCharacterButtonWorksOnlyForAnotherCharacter) {
    server.SetHandler(Protocol::PSetMainCharacter::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PSetMainCharacter::response>();
        rsp->set_result(0);
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    RPRewardPanel* page = Open(2);  // the main character
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->mainChrBtn()->interactable());
    // Calling the handler directly goes round the disabled button, so this checks that the method
    // itself refuses the character who is already the main one.
    page->OnMainChrBtnClick();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PSetMainCharacter::Tag), 0u);
    UIMgr::ClosePanel("RPRewardPanel");
    world.StepFrames(2);

    page = Open(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->mainChrBtn()->interactable());
    page->mainChrBtn()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    // This has to be a fatal check, because the next line takes the last received request and
    // dereferences its cast, which would be null for another request type.
    ASSERT_EQ(server.CountOf(Protocol::PSetMainCharacter::Tag), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<SprotoType::PSetMainCharacter::request>(server.Received().back().record)->chr(), 1);
    const auto toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "已设为主角"), 1);
    // The server's player update makes the page's character the main one.
    player->playerInfo->set_main_chr(1);
    // The field is changed before the event goes out, because the page reads the main character
    // while handling it.
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    EXPECT_FALSE(page->mainChrBtn()->interactable());
}

TEST_F(RPRewardPanelTest, TheStatusLineAddsTheAttributeAboveLevel46AndTheOpinionFollowsRP) {
    WriteTable("CharacterDocTable",
               R"({"id":1,"charId":1,"type":1,"valueBasis":46,"docId":901},)"
               R"({"id":2,"charId":1,"type":1,"valueBasis":47,"docId":901},)"
               R"({"id":3,"charId":1,"type":2,"valueBasis":2,"docId":902},)"
               R"({"id":4,"charId":1,"type":3,"valueBasis":0,"docId":903,"loveDocId":904},)"
               R"({"id":5,"charId":1,"type":3,"valueBasis":100,"docId":905,"loveDocId":906})");
    // Levels 46 and 47 share document 901, so between those levels the status line can differ only
    // by the attribute's words.
    WriteTable("DocTable", R"({"id":901,"content":"熟人"},{"id":902,"content":"很聪明"},{"id":903,"content":"初见"},)"
                           R"({"id":904,"content":"恋人初见"},{"id":905,"content":"信任"},{"id":906,"content":"恋人信任"})");
    auto mine = player->GetCharacterInfoById(1);
    mine->set_wisdom(9);  // the strongest attribute: wisdom (2)
    struct Case {
        int level;
        int rp;
        int cp;
        std::string status;
        std::string opinion;
    };
    // Level 46 is not above kAttrStatusLevel, so the attribute text starts at 47. RP 100 still
    // gives the opinion with basis 0 and RP 101 the one with basis 100, so a basis must be
    // exceeded, not just met. The third case keeps level and RP and changes only the couple state,
    // which swaps document 905 for 906.
    for (const Case& c : {Case{46, 100, 0, "熟人", "初见"}, Case{47, 101, 0, "熟人很聪明", "信任"},
                          Case{47, 101, 1, "熟人很聪明", "恋人信任"}}) {
        SCOPED_TRACE(c.level);
        player->playerInfo->set_level(c.level);
        mine->set_rp(c.rp);
        mine->set_cp_state(c.cp);
        RPRewardPanel* page = Open(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->chrStatus()->text(), c.status);
        EXPECT_EQ(page->opinion()->text(), c.opinion);
        UIMgr::ClosePanel("RPRewardPanel");
        world.StepFrames(2);
    }
}

TEST_F(RPRewardPanelTest, TheRoadMapRowsTheBarAndTheRequirementToasts) {
    WriteTable("ConstDataTable", R"({"id":11010,"type":1,"valueInt":2})");
    WriteTable("CharacterTable", R"({"id":1,"name":"沈川","descName":"沈川"})");
    // Steps 0 .. 500 of character 1; step 200 also needs level 20.
    std::string rows;
    for (int i = 0; i <= 5; ++i)
        rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"Type":1,"Chr":1,"RP":)" +
                std::to_string(i * 100) + R"(,"Target":)" + (i == 2 ? "20" : "0") + R"(,"show":1,"Content1":"s)" +
                std::to_string(i) + R"("})";
    WriteTable("RPdiagramTable", rows);
    player->GetCharacterInfoById(1)->set_rp(150);
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    // RP 150 makes step 200, at index 2, the first locked one. Two more follow it, so 5 of the 6
    // steps are kept and the spring-back row stays.
    EXPECT_EQ(page->roadMap().count(), 5);
    EXPECT_EQ(page->profileText(0)->text(), "沈川");
    // Step 0 is only the bar's origin and has no row, so 5 steps give 4 rows.
    EXPECT_EQ(page->rpRewardListView()->itemCount(), 4);
    // Over 4 rows, step 1 sits at 0.5 / 4 = 0.125. RP 150 is halfway to step 2, which adds 0.5 /
    // 4, and the sum of 0.25 shows as 25 on a bar that ends at 100.
    EXPECT_FLOAT_EQ(page->slider()->value(), 25.f);
    EXPECT_FLOAT_EQ(page->slider()->maxValue(), 100.f);
    std::vector<float> heights;
    // A row that is not laid out gives null and is skipped, so the comparison below also fails
    // when one of the four is absent.
    for (int i = 0; i < 4; ++i)
        if (Engine::LoopListViewItem* item = page->rpRewardListView()->GetShownItemByItemIndex(i))
            heights.push_back(item->GetComponent<Engine::RectTransform>()->sizeDelta().y);
    EXPECT_EQ(heights, (std::vector<float>{220.f, 220.f, 220.f, 0.f})) << "the last row is the spring-back row";
    // Row i shows step i + 1, so the first row carries the text s1 and not s0.
    auto* reached = page->rpRewardListView()->GetShownItemByItemIndex(0)->GetComponent<RPRewardItem>();
    EXPECT_FALSE(reached->locked);
    EXPECT_EQ(reached->rPArrive->text(), "s1");

    page->OnItemClick(0);
    EXPECT_TRUE(Toasts().empty()) << "a reached step says nothing";
    // Step 200 lacks both the RP and the level: both toasts.
    page->OnItemClick(1);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "共鸣度需达到200"), toasts.end());
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "目标卡需达到20"), toasts.end());
}

TEST_F(RPRewardPanelTest, TheSwitchExpandsAndFoldsTheRoadMapAndTakesNoInputOnTheWay) {
    WriteSteps(6, 2);
    player->GetCharacterInfoById(1)->set_rp(150);
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    auto* listRect = Part<Engine::RectTransform>(page, "rpRewardListView");
    auto* listGroup = Part<Engine::CanvasGroup>(page, "rpRewardListView");
    auto* scroll = Part<Engine::ScrollRect>(page, "rpRewardListView");
    auto* chrInfo = Part<Engine::CanvasGroup>(page, "chrInfo");
    auto* icon = Part<Engine::Image>(page, "switchBtn/img");
    auto* empty = Part<Engine::Button>(page, "switchEmptyBtn");
    ASSERT_TRUE(listRect && listGroup && scroll && chrInfo && icon && empty);
    struct State {
        bool expanded;
        float y;
        float infoAlpha;
        const char* icon;
    };
    // Describes the page at rest in either position. Raycasts must be back on in both, because the
    // switch turns them off while the list moves.
    auto expect = [&](const State& s) {
        EXPECT_EQ(page->isExpand(), s.expanded);
        EXPECT_FLOAT_EQ(listRect->anchoredPosition().y, s.y);
        EXPECT_FLOAT_EQ(chrInfo->alpha(), s.infoAlpha);
        EXPECT_EQ(icon->sprite(), s.icon);
        EXPECT_EQ(scroll->vertical(), s.expanded) << "only the expanded road map scrolls by hand";
        EXPECT_EQ(Shown(empty), !s.expanded);
        EXPECT_EQ(Shown(page->dandelionBigIcon()), !s.expanded);
        EXPECT_TRUE(listGroup->blocksRaycasts());
    };
    const State folded{false, -607.f, 1.f, "RP_btn_expansion"};
    const State expanded{true, -28.54998f, 0.f, "RP_btn_closeup"};
    {
        SCOPED_TRACE("first showing");
        expect(folded);
    }
    page->switchBtn()->onClick.Invoke();
    // Half of the 0.3 s switch. The position is checked only to lie between the two ends, so the
    // test does not depend on the easing curve.
    world.Step(0.15);
    EXPECT_FALSE(listGroup->blocksRaycasts()) << "the moving list takes no taps";
    EXPECT_FALSE(Shown(empty));
    EXPECT_GT(listRect->anchoredPosition().y, -607.f);
    EXPECT_LT(listRect->anchoredPosition().y, -28.54998f);
    // Brings the total to 0.35 s, just past the end of the switch.
    world.Step(0.2);
    {
        SCOPED_TRACE("expanded");
        expect(expanded);
    }
    // The empty area switches too, and folding lands where it started.
    empty->gameObject()->SetActive(true);
    // The expanded page hides this button, so the test has to show it by hand before its click can
    // be tried.
    empty->onClick.Invoke();
    world.Step(0.15);
    EXPECT_FALSE(listGroup->blocksRaycasts());
    EXPECT_FALSE(scroll->vertical());
    world.Step(0.2);
    {
        SCOPED_TRACE("folded again");
        expect(folded);
    }

    // Closing half way through a switch leaves nothing running on the page gone.
    page->switchBtn()->onClick.Invoke();
    // The switch is still running at 0.1 s. The 0.5 s after closing is longer than what remains of
    // it, so a tween left behind would get the chance to act on the destroyed page.
    world.Step(0.1);
    UIMgr::ClosePanel("RPRewardPanel");
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel("RPRewardPanel"), nullptr);
    EXPECT_FALSE(Engine::Tweens::IsTweening("rpRewardListView"));
    EXPECT_FALSE(Engine::Tweens::IsTweening("chrInfo"));
}

TEST_F(RPRewardPanelTest, ThePagesButtonsTakeTheirTapsWithTheRoadMapFoldedOrExpanded) {
    WriteSteps(6, 2);
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    auto reached = [&](const char* path) {
        Engine::GameObject* button = Part<Engine::Button>(page, path)->gameObject();
        // Climbs from the object that was hit, so a hit on the button's own label or picture
        // counts, while an unrelated object lying over the button does not lead back to it.
        for (Engine::GameObject* at = world.HitAt(button); at; at = at->parent())
            if (at == button) return true;
        return false;
    };
    // Folded has to come first, since the same page is expanded on the second pass and not folded
    // again.
    for (bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "folded");
        if (expanded) {
            ASSERT_TRUE(world.Click(page->switchBtn()->gameObject()));
            world.Step(0.5);
            ASSERT_TRUE(page->isExpand());
        }
        for (const char* button : {"opinionHistoryBtn", "mainChrHelpBtn", "mainChrBtn", "switchBtn"})
            EXPECT_TRUE(reached(button)) << button;
    }
}

TEST_F(RPRewardPanelTest, EachShownRowOfTheExpandedRoadMapTakesTheTapOnItsMiddle) {
    WriteSteps(6, 2);
    RPRewardPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(world.Click(page->switchBtn()->gameObject()));
    world.Step(0.5);
    ASSERT_TRUE(page->isExpand());
    int rows = 0, collapsed = 0;
    Engine::Transform* content = page->rpRewardListView()->GetComponent<Engine::ScrollRect>()->content();
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::GameObject* row = content->GetChild(i)->gameObject();
        // Inactive children are not rows on show, so they are left out of both counts.
        if (!row->activeInHierarchy()) continue;
        Engine::GameObject* button = Engine::FindChild(row, "itemBtn");
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(i);
        if (row->GetComponent<Engine::RectTransform>()->rect().height <= 0) {
            // The spring-back row is folded away: its button takes no tap, and none of a
            // neighbour's.
            ++collapsed;
            EXPECT_EQ(button->GetComponent<Engine::RectTransform>()->rect().height, 0.f);
            continue;
        }
        ++rows;
        // Its pictures and texts let the tap through to the row's button.
        EXPECT_EQ(world.HitAt(button), button);
    }
    // These counts hold for an RP below 100: step 1 is locked, 1 + 2 + 1 = 4 steps are kept, and
    // of their 3 rows the last is collapsed.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(collapsed, 1);
}

TEST_F(RPRewardPanelTest, FoldingScrollsTheRowBeforeTheFirstStepOutOfReachToTheTop) {
    struct Case {
        const char* name;
        int rp;
        std::map<int, int> targets;
        int row;  // at the top of the view
    };
    // Fourteen steps and a look-ahead of 6; the player is level 10.
    for (const Case& c : {Case{"the last reached step opens the view", 550, {}, 4},
                          Case{"a step short of level counts as out of reach", 550, {{3, 20}}, 1},
                          Case{"a level the player has does not", 550, {{3, 10}}, 4},
                          Case{"below step 1: the end", 50, {}, 99},
                          Case{"every step reached: the end", 1300, {}, 99}}) {
        SCOPED_TRACE(c.name);
        WriteSteps(14, 6, c.targets);
        player->GetCharacterInfoById(1)->set_rp(c.rp);
        RPRewardPanel* page = Open(1);
        ASSERT_NE(page, nullptr);
        Engine::LoopListView* list = page->rpRewardListView();
        // In a map that fits its view the cap in ScrollTarget would decide every case, and
        // different rows could not be told apart.
        ASSERT_GT(list->contentLength(), list->viewportLength()) << "the map is longer than its view";
        EXPECT_FLOAT_EQ(list->scrollPosition(), ScrollTarget(list, c.row));
        // Scrolled away and folded back: the same place.
        page->OnRoadMapExpand();
        // Row 0 is the target of none of the cases, so the fold must really scroll to pass the
        // next check.
        list->MovePanelToItemIndex(0);
        page->OnRoadMapFold();
        // No time is stepped after the fold, so the scroll position has to be right at once and
        // not only when the 0.3 s movement ends.
        EXPECT_FLOAT_EQ(list->scrollPosition(), ScrollTarget(list, c.row));
        UIMgr::ClosePanel("RPRewardPanel");
        world.StepFrames(2);
    }
}

TEST_F(RPRewardPanelTest, TheUnlockHintShowsAtTheEndOfARoadMapThatGoesOn) {
    struct Case {
        int rp;
        bool goesOn;  // a spring-back row closes the map
    };
    // Of 14 steps, RP 550 keeps 6 + 6 + 1 = 13, so the map goes on. At RP 1300 nothing is locked,
    // all 14 are shown and no spring-back row is left.
    for (const Case c : {Case{550, true}, Case{1300, false}}) {
        SCOPED_TRACE(c.rp);
        WriteSteps(14, 6);
        player->GetCharacterInfoById(1)->set_rp(c.rp);
        RPRewardPanel* page = Open(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->roadMap().springBack, c.goesOn ? 1 : 0);
        auto* scroll = Part<Engine::ScrollRect>(page, "rpRewardListView");
        Engine::LoopListView* list = page->rpRewardListView();
        // Folded, a moving list at its end shows nothing.
        list->MovePanelToItemIndex(list->itemCount());
        // The hint needs a moving list, so a velocity is set and one frame is run for the page to
        // notice it.
        scroll->SetVelocity({0.f, 500.f});
        world.StepFrames(1);
        EXPECT_FALSE(Shown(page->unlockImgTips()));

        page->switchBtn()->onClick.Invoke();
        world.Step(0.4);
        ASSERT_TRUE(page->isExpand());
        // At the start while moving: no hint.
        list->MovePanelToItemIndex(0);
        scroll->SetVelocity({0.f, 500.f});
        world.StepFrames(1);
        EXPECT_FALSE(Shown(page->unlockImgTips()));
        // At the end, still: the hint waits for the list to move.
        list->MovePanelToItemIndex(list->itemCount());
        scroll->StopMovement();
        world.StepFrames(1);
        EXPECT_FALSE(Shown(page->unlockImgTips()));
        // The position is unchanged since the last check; movement is the only new condition.
        scroll->SetVelocity({0.f, 500.f});
        world.StepFrames(1);
        EXPECT_EQ(Shown(page->unlockImgTips()), c.goesOn);
        // Folding takes it away.
        page->switchBtn()->onClick.Invoke();
        // The fold starts while the hint may still be up, and 0.4 s outlasts the switch.
        world.Step(0.4);
        EXPECT_FALSE(page->isExpand());
        EXPECT_FALSE(Shown(page->unlockImgTips()));
        UIMgr::ClosePanel("RPRewardPanel");
        world.StepFrames(2);
    }
}

TEST_F(RPRewardPanelTest, TheFundButtonShowsWhileTheFundEventRunsAndOpensTheCharactersFund) {
    std::vector<OpenFund> opened;
    // Stands in for the fund's entry and records the calls. The vector is captured by reference,
    // so it must outlive the entry's use.
    Ports::StandEntry<OpenFund>([&](const OpenFund& a) { opened.push_back(a); });
    RPRewardPanel* page = Open(3);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->fundBtn())) << "no fund event held";
    UIMgr::ClosePanel("RPRewardPanel");
    world.StepFrames(2);

    EventRecordsStand::Put()->record = [](int id) -> std::shared_ptr<const SprotoType::ActivityData> {
        // Every other id gets no record, so only the fund event can bring the button up.
        if (id != RPRewardPanel::kFundEvent) return nullptr;
        auto record = std::make_shared<SprotoType::ActivityData>();
        record->set_id(id);
        return record;
    };
    page = Open(3);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->fundBtn()));
    page->fundBtn()->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    // Character 3 differs from the page data's default of 1, so a lost id would show here.
    EXPECT_EQ(opened[0].chrId, 3);
}

}  // namespace
}  // namespace Norvane
