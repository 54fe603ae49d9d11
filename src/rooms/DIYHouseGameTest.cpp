// The donut game of the DIY shop, on the shipped screen template: the choice sets by step and the
// previous pick, the input block of each step change, the restart, the plate's drag into the
// gift box, the score by whole ids with its reaction and dialogue, the tip and the resume.
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PDIYCheckPrompt.h"
#include "protocol/SprotoType/PDIYEndClick.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "rooms/DIYHouseFoodSlot.h"
#include "figures/CharacterSkeleton.h"
#include "rooms/DIYShopTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace diytest;

// Five step-1 doughs (only four fit), two jams per dough family, one topping per jam family.
constexpr const char* kMakings =
    R"({"id":101,"type":1,"subType":1,"name":"a","icon":"i101","resource":"r101"},)"
    R"({"id":102,"type":1,"subType":2,"name":"b","icon":"i102","resource":"r102"},)"
    R"({"id":103,"type":1,"subType":1,"name":"c","icon":"i103","resource":"r103"},)"
    R"({"id":104,"type":1,"subType":1,"name":"d","icon":"i104","resource":"r104"},)"
    R"({"id":105,"type":1,"subType":1,"name":"e","icon":"i105","resource":"r105"},)"
    R"({"id":201,"type":2,"subType":1,"name":"f","icon":"i201","resource":"r201"},)"
    R"({"id":202,"type":2,"subType":2,"name":"g","icon":"i202","resource":"r202"},)"
    R"({"id":203,"type":2,"subType":1,"name":"h","icon":"i203","resource":"r203"},)"
    R"({"id":301,"type":3,"subType":1,"name":"k","icon":"i301","resource":"r301"},)"
    R"({"id":302,"type":3,"subType":2,"name":"m","icon":"i302","resource":"r302"})";
// Order 1 accepts 101 or 102, then 201, then 301. Order 2 lists only longer ids that contain the
// picks' digits, and no dialogue for a miss.
constexpr const char* kQuests =
    R"({"id":1,"chr":1,"questDoc":"a strawberry one","remindDoc":"jam first","type1":"101;102","type2":"201",)"
    R"("type3":"301","SPDlgPerfect":70,"SPDlgGood":"71;72","SPDlgBad":"73","SPDlgWorst":"74"},)"
    R"({"id":2,"chr":2,"questDoc":"q2","remindDoc":"r2","type1":"1012","type2":"2010","type3":"3010",)"
    R"("SPDlgPerfect":80,"SPDlgGood":"","SPDlgBad":"","SPDlgWorst":""})";

// Plays the donut game on the real panel against a fake server that accepts starts and tips and
// answers a finish with finishResult. The helpers choose ingredients by id instead of by slot, so
// the tests do not depend on where a row is placed.
class DIYHouseGameTest : public DIYShopTest {
protected:
    void SetUp() override {
        DIYShopTest::SetUp();
        CopyContent("Blueprints/UI/DIYHousePanel.json");
        // The four reaction pictures and the sliding hand are loaded by the panel during the game,
        // so their templates must be there as well as the screen's own.
        for (const char* e : {"Effect_Emoji01", "Effect_Emoji02", "Effect_Emoji03", "Effect_Emoji04",
                              "Effect_Guide_Slide_03"})
            CopyContent(std::string("Blueprints/Effects/") + e + ".json");
        WriteTable("DonutMakingTable", kMakings);
        WriteTable("DonutQuestTable", kQuests);
        // Accepts without sending a push, so the order's state in the held record does not change
        // through the server during a test.
        server.SetHandler(PDIYStartClick::Tag, [](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<PDIYStartClick::response>();
            rsp->set_result(0);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
        server.SetHandler(PDIYCheckPrompt::Tag, [](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<PDIYCheckPrompt::response>();
            rsp->set_result(0);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
        // Reads finishResult when the request arrives, so a test can set it at any time before the
        // plate is dropped. The item list is sent with a refusal as well.
        server.SetHandler(PDIYEndClick::Tag, [this](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<PDIYEndClick::response>();
            rsp->set_result(finishResult);
            rsp->set_items(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, roomstest::Item(9, 501, 1)));
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }

    // Opens the shop with the orders and starts the first waiting one; the walk-in is over.
    DIYHousePanel* Start(std::vector<int> states = {0, 0}) {
        // The states belong to the orders in turn: with {0, 0} order 1 is served, and with {2, 0}
        // order 1 is passed over and order 2 is served.
        DIYHousePanel* shop = Open(Shop{0, std::move(states), -1, -1, -1, 2, {}});
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        Engine::Find<Engine::Button>(shop->gameObject(), "mainView/startBtn")->Press();
        EXPECT_TRUE(ServerGot(PDIYStartClick::Tag, 1));
        EXPECT_TRUE(Settled());
        // The walk-in blocks input through the mask. The wait runs just past its end, and the
        // check after it makes sure that later presses are not made during the block.
        world.Step(4.1);
        EXPECT_FALSE(shop->mask()->activeSelf());
        return shop;
    }
    // Hidden slots are left out because they still hold the ingredient of an earlier step.
    std::vector<int> SlotIds(DIYHousePanel* shop) {
        std::vector<int> ids;
        for (int i = 0; i < 4; ++i)
            if (DIYHouseFoodSlot* slot = shop->foodSlot(i); slot && slot->gameObject()->activeSelf())
                ids.push_back(slot->info().id);
        return ids;
    }
    // Gives the slot that offers the id now, or -1; a hidden slot with the same id from an earlier
    // step does not count.
    int IndexOf(DIYHousePanel* shop, int id) {
        for (int i = 0; i < 4; ++i)
            if (DIYHouseFoodSlot* slot = shop->foodSlot(i); slot && slot->gameObject()->activeSelf() && slot->info().id == id)
                return i;
        return -1;
    }
    // The frame after the press takes no time, so a caller's next wait measures the step change
    // from its very start. The assertion ends this helper only, not the test that called it.
    void Pick(DIYHousePanel* shop, int id) {
        const int index = IndexOf(shop, id);
        ASSERT_GE(index, 0) << "no slot offers " << id;
        shop->foodSlot(index)->slotBtn()->Press();
        world.StepFrames(1, 0.0);
    }
    // The three picks and the gift box's opening.
    void PickAll(DIYHousePanel* shop, int a, int b, int c) {
        Pick(shop, a);
        // A step change blocks input for about 5 s, so the next pick has to wait slightly longer.
        // The last wait is longer still because the gift box slides in as well.
        world.Step(5.05);
        Pick(shop, b);
        world.Step(5.05);
        Pick(shop, c);
        world.Step(5.85);
    }
    Engine::Vector2 Centre(DIYHousePanel* shop, const char* path) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(Engine::FindChild(shop->gameObject(), path)->transform());
        Engine::Canvas* canvas = Engine::Canvas::Of(rect->gameObject());
        // The canvas is fitted to the screen before measuring; otherwise the centre could be
        // worked out from an old layout and the drag would miss its target.
        if (canvas) canvas->rootCanvas()->FitToScreen();
        return Engine::RectTransformUtility::CenterOnScreen(*rect, canvas ? canvas->eventCamera() : nullptr);
    }
    // Queues the drag from the plate to the centre of the target, plays the queued input, then
    // runs a frame of no time so that the drop is handled before any animation moves on.
    void DragPlateTo(DIYHousePanel* shop, const char* path) {
        Engine::Input::Drag(Centre(shop, "makeView/foodroot"), Centre(shop, path), 10);
        world.RunInput();
        world.StepFrames(1, 0.0);
    }
    // Returns the latest finish request, since later matches overwrite earlier ones, or null if
    // none was sent. The score test needs the latest because its cases share one server.
    std::shared_ptr<PDIYEndClick::request> Finish() {
        std::shared_ptr<PDIYEndClick::request> sent;
        for (const auto& r : server.Received())
            if (r.tag == PDIYEndClick::Tag) sent = std::dynamic_pointer_cast<PDIYEndClick::request>(r.record);
        return sent;
    }
    Engine::GameObject* Emoji(DIYHousePanel* shop) {
        return Engine::FindChild(shop->gameObject(), DIYHousePanel::kEmojiName);
    }
    // Counts reward boxes still in the pop-up queue. The score test pauses the queue first, so
    // that a box stays there to be counted instead of opening.
    std::size_t RewardBoxesWaiting() {
        std::size_t n = 0;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting())
            if (std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) ++n;
        return n;
    }

    // The result code of the fake finish reply: 0 accepts, any other value is a refusal.
    int finishResult = 0;
};

// Follows one game through its three choice sets, then restarts and takes the other family, to
// show that each set depends on the pick just before it.
TEST_F(DIYHouseGameTest, EachStepOffersTheFirstFourRowsThatFollowThePreviousPick) {
    DIYHousePanel* shop = Start();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->question()->text(), "a strawberry one");
    EXPECT_EQ(shop->makeStep(), 1);
    // All five doughs have type 1, and the four slots take them in table order, so 105 is left
    // out.
    EXPECT_EQ(SlotIds(shop), (std::vector<int>{101, 102, 103, 104})) << "the fifth dough does not fit";

    Pick(shop, 101);
    EXPECT_EQ(shop->makeStep(), 2);
    EXPECT_TRUE(shop->mask()->activeSelf());
    world.Step(4.9);
    EXPECT_TRUE(shop->mask()->activeSelf()) << "input stays blocked for the whole step change";
    // The two waits add up to 5.05 s: still blocked at 4.9, open again just after 5.
    world.Step(0.15);
    EXPECT_FALSE(shop->mask()->activeSelf());
    // Dough 101 has subType 1, which leaves jams 201 and 203; jam 202 has subType 2 and is
    // dropped.
    EXPECT_EQ(SlotIds(shop), (std::vector<int>{201, 203})) << "the jams of the dough's family, unused slots hidden";
    EXPECT_TRUE(shop->foodlevel(0)->gameObject()->activeSelf());
    EXPECT_EQ(shop->foodlevel(0)->sprite(), "r101");

    // Jam 203 is not accepted by order 1, yet it can be picked: the slots follow the families, and
    // the order matters for the score alone.
    Pick(shop, 203);
    world.Step(5.05);
    EXPECT_EQ(shop->makeStep(), 3);
    EXPECT_EQ(SlotIds(shop), (std::vector<int>{301})) << "the toppings follow the jam, not the dough";
    EXPECT_EQ(shop->choose(), (std::vector<int>{101, 203}));

    // Another family from the start: a restart at step 3 goes back to the doughs.
    shop->OnremakeBtnClick();
    // A restart is much shorter than a step change: about 1 s until input is open again.
    world.Step(1.05);
    EXPECT_EQ(shop->makeStep(), 1);
    EXPECT_TRUE(shop->choose().empty());
    EXPECT_FALSE(shop->foodlevel(0)->gameObject()->activeSelf());
    EXPECT_FALSE(shop->mask()->activeSelf());
    // Dough 102 has subType 2, so jam 202 is now the one choice. A pick left over from before the
    // restart would have offered 201 and 203.
    Pick(shop, 102);
    world.Step(5.05);
    EXPECT_EQ(SlotIds(shop), (std::vector<int>{202}));
}

// Covers both ends of the restart: step 1, where there is nothing to undo, and step 4, where the
// box, the drag and the guide must all be taken back.
TEST_F(DIYHouseGameTest, RestartDoesNothingAtStepOneAndClosesTheGiftBoxFromTheLastStage) {
    DIYHousePanel* shop = Start();
    ASSERT_NE(shop, nullptr);
    shop->OnremakeBtnClick();
    world.StepFrames(1, 0.0);
    EXPECT_FALSE(shop->mask()->activeSelf()) << "nothing to restart at step 1";
    // No tween may be running on the panel either, so the ignored press has not started a restart
    // that would show later.
    EXPECT_EQ(Engine::Tweens::IsTweeningTarget(shop), false);

    PickAll(shop, 101, 201, 301);
    EXPECT_EQ(shop->makeStep(), 4);
    auto* giftbox = dynamic_cast<Engine::RectTransform*>(Engine::FindChild(shop->gameObject(), "makeView/giftbox")->transform());
    // The box stands at x -212 when it is in place and at -600 when it is put away; the restart
    // below must bring it back to -600.
    EXPECT_FLOAT_EQ(giftbox->anchoredPosition().x, -212);
    // The plate can be dragged at the last stage only, so this is checked here and again after the
    // restart, when it must be off.
    EXPECT_TRUE(shop->dragablePlate()->enabled());
    EXPECT_NE(Engine::FindChild(shop->gameObject(), "makeView/foodroot/Effect_Guide_Slide_03"), nullptr);

    Engine::Find<Engine::Button>(shop->gameObject(), "makeView/remakeBtn")->Press();
    world.Step(1.05);
    EXPECT_EQ(shop->makeStep(), 1);
    EXPECT_FLOAT_EQ(giftbox->anchoredPosition().x, -600);
    EXPECT_FALSE(shop->dragablePlate()->enabled());
    EXPECT_EQ(Engine::FindChild(shop->gameObject(), "makeView/foodroot/Effect_Guide_Slide_03"), nullptr);
    EXPECT_EQ(SlotIds(shop), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_FALSE(shop->mask()->activeSelf());
    // A restart is a local matter: the server has not been told of a finish.
    EXPECT_EQ(server.CountOf(PDIYEndClick::Tag), 0u);
}

TEST_F(DIYHouseGameTest, APlateReleasedOutsideTheBoxSendsNothingAndStaysDraggable) {
    DIYHousePanel* shop = Start();
    ASSERT_NE(shop, nullptr);
    PickAll(shop, 101, 201, 301);
    Engine::Transform* plate = Engine::FindChild(shop->gameObject(), "makeView/foodroot")->transform();
    // Taken after the box has opened and before the drag, as the place the plate must return to.
    const Engine::Vector3 home = plate->localPosition();
    DragPlateTo(shop, "makeView/remakeBtn");
    // Half a second gives the plate time to glide back before its position is compared.
    world.Step(0.5);
    EXPECT_EQ(server.CountOf(PDIYEndClick::Tag), 0u);
    EXPECT_TRUE(shop->dragablePlate()->enabled());
    EXPECT_NEAR(plate->localPosition().x, home.x, 1e-3);
    EXPECT_NEAR(plate->localPosition().y, home.y, 1e-3);

    // The second drag proves that the plate still works after the miss. All three picks are
    // accepted by order 1, so the score sent is 3, and the drag is then switched off so the order
    // cannot be finished twice.
    DragPlateTo(shop, "makeView/giftbox");
    ASSERT_TRUE(ServerGot(PDIYEndClick::Tag, 1));
    EXPECT_FALSE(shop->dragablePlate()->enabled());
    auto sent = Finish();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->result_value(), 3);
    EXPECT_EQ(sent->id(), 1);
}

// Each case plays a whole game, then checks the score sent, the reaction shown, and that the
// reward box is queued after the dialogue.
TEST_F(DIYHouseGameTest, TheScoreCountsWholeIdsAndPicksTheReactionAndTheDialogue) {
    struct Case {
        std::vector<int> states;  // the first waiting order is served
        int a, b, c;
        int score;
        const char* emoji;
        std::vector<int> dialogues;  // any of these; empty: none plays
    };
    // One point for each pick the order lists. Picks 101, 203, 301 give 2 because the jam must be
    // 201; 102, 202, 302 give 1 for the dough; 103, 203, 301 give 1 for the topping. The picks in
    // a case also have to follow the families, or no slot would offer them.
    const Case cases[] = {
        {{0, 0}, 101, 201, 301, 3, "Effect_Emoji03", {70}},
        {{0, 0}, 101, 203, 301, 2, "Effect_Emoji01", {71, 72}},
        {{0, 0}, 102, 202, 302, 1, "Effect_Emoji02", {73}},
        {{0, 0}, 103, 203, 301, 1, "Effect_Emoji02", {73}},
        // Order 2 lists 1012, 2010 and 3010: the picks' digits occur in them but the ids do not.
        {{2, 0}, 101, 201, 301, 0, "Effect_Emoji04", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emoji + std::to_string(c.score));
        shownDialogues.clear();
        DIYHousePanel* shop = Start(c.states);
        ASSERT_NE(shop, nullptr);
        PickAll(shop, c.a, c.b, c.c);
        // Paused before the drop, so the reward box stays in the queue where it can be counted.
        PopWndManager::Instance()->PausePop(true);
        const std::size_t boxes = RewardBoxesWaiting();
        // The server keeps the requests of the earlier cases, so the check is for one more than
        // before and not for a fixed number. The box count above is compared in the same way.
        const std::size_t before = server.CountOf(PDIYEndClick::Tag);
        DragPlateTo(shop, "makeView/giftbox");
        ASSERT_TRUE(ServerGot(PDIYEndClick::Tag, before + 1));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Finish()->result_value(), c.score);

        // The reaction is on screen about 3.35 s after the drop and gone 3.8 s later; input stays
        // blocked while it shows.
        world.Step(3.35);
        Engine::GameObject* emoji = Emoji(shop);
        ASSERT_NE(emoji, nullptr);
        EXPECT_EQ(emoji->GetComponent<Engine::Image>()->sprite(), c.emoji);
        // Follows the quest table: order 1 has chr 1 and order 2 has chr 2, and the picture's
        // place depends on that value.
        const int chr = c.states[0] == 0 ? 1 : 2;
        auto* rect = dynamic_cast<Engine::RectTransform*>(emoji->transform());
        EXPECT_EQ(rect->anchoredPosition().x, DIYHousePanel::roleEmojiPos.at(chr).x);
        EXPECT_EQ(rect->anchoredPosition().y, DIYHousePanel::roleEmojiPos.at(chr).y);
        EXPECT_TRUE(shop->mask()->activeSelf());
        world.Step(3.8);
        EXPECT_EQ(Emoji(shop), nullptr);

        if (c.dialogues.empty()) {
            EXPECT_TRUE(Played().empty());
        } else {
            ASSERT_EQ(Played().size(), 1u);
            // A score may list several dialogues, such as 71 and 72 for a score of 2, and either
            // one passes.
            EXPECT_NE(std::find(c.dialogues.begin(), c.dialogues.end(), Played()[0]), c.dialogues.end()) << Played()[0];
            EXPECT_EQ(RewardBoxesWaiting(), boxes) << "the box waits for the dialogue";
            EndDialogue();
        }
        // Holds for a score without a dialogue too: the box is then queued with nothing to wait
        // for.
        EXPECT_EQ(RewardBoxesWaiting(), boxes + 1) << "then the reward box";
        UIMgr::ClosePanel<DIYHousePanel>();
        world.StepFrames(1);
    }
}

// The picks are all right ones, so the refusal by the server is the one reason for the shop to
// close.
TEST_F(DIYHouseGameTest, AFailedFinishClosesTheShop) {
    finishResult = 1;
    DIYHousePanel* shop = Start();
    ASSERT_NE(shop, nullptr);
    PickAll(shop, 101, 201, 301);
    DragPlateTo(shop, "makeView/giftbox");
    ASSERT_TRUE(ServerGot(PDIYEndClick::Tag, 1));
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<DIYHousePanel>(), nullptr);
}

TEST_F(DIYHouseGameTest, TheTipNeedsATipLeftAndShowsTheOrdersHint) {
    // None left: the toast, nothing sent.
    DIYHousePanel* shop = Start();
    ASSERT_NE(shop, nullptr);
    // Written straight into the record the panel holds, so the panel sees 0 tips left without a
    // push.
    shop->diyData()->set_prompt(0);
    // With the queue paused, the toast stays where Toasts() can read it. It is released again
    // before the second half of the test.
    PopWndManager::Instance()->PausePop(true);
    Engine::Find<Engine::Button>(shop->gameObject(), "makeView/tips/showTipsBtn")->Press();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 7511"}));
    EXPECT_EQ(server.CountOf(PDIYCheckPrompt::Tag), 0u);
    PopWndManager::Instance()->PausePop(false);

    // With tips left the same button sends the request, and the hint appears after the reply has
    // been accepted.
    shop->diyData()->set_prompt(2);
    Engine::Find<Engine::Button>(shop->gameObject(), "makeView/tips/showTipsBtn")->Press();
    ASSERT_TRUE(ServerGot(PDIYCheckPrompt::Tag, 1));
    ASSERT_TRUE(Settled());
    world.Step(1.1);
    EXPECT_FALSE(shop->tipsstate1()->activeSelf());
    EXPECT_TRUE(shop->tipsstate2()->activeSelf());
    // The text is order 1's remindDoc from the quest table.
    EXPECT_EQ(shop->tipsdesc()->text(), "jam first");
    EXPECT_FALSE(shop->mask()->activeSelf());
}

// An order in progress must open the make view at once, with no start press, and with its hint
// showing if the record says that a tip was used.
TEST_F(DIYHouseGameTest, ReenteringWithAnOrderInProgressResumesAtStepOneWithoutTheWalkIn) {
    struct Case {
        int showPrompt;
        bool tipShown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        // Order 1 has state 2 and order 2 has state 1, the one in progress, so order 2 is resumed.
        // The last list gives the tip flag per order, and its second entry belongs to order 2.
        DIYHousePanel* shop = Open(Shop{0, {2, 1}, -1, -1, -1, 2, {0, c.showPrompt}});
        ASSERT_NE(shop, nullptr);
        EXPECT_FALSE(shop->mask()->activeSelf()) << "no walk-in";
        EXPECT_EQ(shop->currentQuestData()->donut_quest_id(), 2);
        EXPECT_EQ(shop->makeStep(), 1);
        // The picks are not part of what is restored: the game begins again at the doughs.
        EXPECT_TRUE(shop->choose().empty());
        EXPECT_FLOAT_EQ(shop->makeView()->alpha(), 1);
        EXPECT_FLOAT_EQ(shop->mainView()->alpha(), 0);
        EXPECT_EQ(shop->question()->text(), "q2");
        EXPECT_EQ(shop->tipsstate2()->activeSelf(), c.tipShown);
        EXPECT_EQ(shop->tipsstate1()->activeSelf(), !c.tipShown);
        if (c.tipShown) {
            EXPECT_EQ(shop->tipsdesc()->text(), "r2");
        }
        // The wait would reveal a late fade that brings the main view back over the game.
        world.Step(1.5);
        EXPECT_FLOAT_EQ(shop->mainView()->alpha(), 0) << "the main view stays hidden";
        EXPECT_EQ(SlotIds(shop), (std::vector<int>{101, 102, 103, 104}));
        UIMgr::ClosePanel<DIYHousePanel>();
        world.StepFrames(1);
    }
}

// Needs a character table and a skeleton of its own, because the figure is built from them and the
// other tests here do not look at it.
TEST_F(DIYHouseGameTest, TheOwnersFigureIsMadeOnceUnderItsHolderAndLeavesForTheCustomer) {
    WriteTable("CharacterTable", R"({"id":1,"type":1,"skeleton":"01T"},{"id":9,"type":2,"skeleton":"01T"})");
    CopyContent("Prefabs/Skeleton/01T.prefab.json");
    CharacterSkeleton::RegisterType();  // the figures feature's, which the program installs
    // The 40 is an ending dialogue still to be played; the owner's figure must not exist until it
    // has ended.
    DIYHousePanel* shop = Open(Shop{0, {0, 0}, -1, 40, -1, 2, {}});
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->npcGo(), nullptr) << "the ending dialogue plays first";
    EndDialogue();
    Engine::GameObject* owner = shop->npcGo();
    ASSERT_NE(owner, nullptr);
    Engine::GameObject* holder = Engine::FindChild(shop->gameObject(), "mainView/npcAvatar");
    EXPECT_EQ(owner->transform()->parent(), holder->transform());
    // Showing the main view a second time must find the existing figure. The same pointer and a
    // child count of 1 rule out both a replacement and a second copy.
    shop->EndingCheck();  // shows the main view again
    world.StepFrames(1);
    EXPECT_EQ(shop->npcGo(), owner);
    EXPECT_EQ(holder->transform()->childCount(), 1u) << "one figure per screen object";

    // Start: the owner walks off to the left while the customer comes in.
    Engine::Find<Engine::Button>(shop->gameObject(), "mainView/startBtn")->Press();
    ASSERT_TRUE(ServerGot(PDIYStartClick::Tag, 1));
    ASSERT_TRUE(Settled());
    world.Step(4.1);
    // The holder is what moves, not the figure inside it, so its local position is checked once
    // the walk-in time has passed.
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().x, DIYHousePanel::kNpcStartX);
}

}  // namespace
}  // namespace Norvane
