// Choices: which links get buttons, what a choice records, timed replacements of a button, the
// mask of the first second, choices that go straight on, the simulated click, replays, a node
// that offers more choices than the screen has buttons; the ending's reward list.
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/media/Animator.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "items/ItemsFeature.h"
#include "items/store/BagPanelBagItem.h"
#include "story/spd/SDDSelectionItem.h"
#include "story/spd/StandingPicDialogEndingRewardView.h"
#include "story/spd/SPDialogSelectionItem.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Drives a whole player through small documents. The answers have distinct texts (答1, 答2, 答3), so
// the line on screen tells which link was followed.
class StandingPicDialogChoicesTest : public SPDialogPlayerTest {
protected:
    // Block 0 asks with `links`; blocks 1, 2 and 3 are the answers (asides that end).
    void WriteChoice(int id, std::vector<Link> links, bool selectNotReview = false) {
        Doc doc;
        Node ask = Node(0).Player(std::move(links));
        ask.selectNotReview = selectNotReview;
        doc.Block(ask);
        for (int answer : {1, 2, 3}) doc.Block(Node(answer).Aside(ToEnding(1, "答" + std::to_string(answer))));
        doc.Ending(1, 1);
        WriteDoc(id, doc);
    }
    // The index counts buttons, not links. With links 0 and 2 visible, button 1 shows link 2.
    SPDialogSelectionItem* Button(std::size_t i) const { return Panel()->m_PlayerSelecteItems.at(i).Get(); }
    std::string ButtonText(std::size_t i) const { return Button(i)->m_Text->text(); }
    bool Shown(std::size_t i) const { return Button(i)->gameObject()->activeSelf(); }
};

// Buttons are filled without gaps, but the recorded number is the link's place among all links of
// the node, hidden ones included.
TEST_F(StandingPicDialogChoicesTest, VisibleLinksFillTheFirstButtonsAndAChoiceRecordsTheLinksPlace) {
    Link hidden = ToBlock(2, "藏起来的");
    hidden.visible = false;
    WriteChoice(1, {ToBlock(1, "第一"), hidden, ToBlock(3, "第三")});
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    ASSERT_EQ(Panel()->m_PlayerSelecteItems.size(), 3u);
    EXPECT_TRUE(Panel()->playerSeleteView()->activeSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(ButtonText(0), "第一");
    EXPECT_EQ(ButtonText(1), "第三");
    // Button 1 carries link 2, so the string becomes "2" and not "1". A replay relies on this
    // numbering to find the same link again.
    Button(1)->OnClick();
    EXPECT_FALSE(Panel()->playerSeleteView()->activeSelf());
    EXPECT_EQ(Spd()->selections, "2");
    world.Step(0.5);
    EXPECT_EQ(Line(), "第三");  // the chosen text is the player's line
    EXPECT_EQ(Panel()->playerNameText()->text(), "我");
    // The pick only shows the chosen text; a further tap is needed to reach the answer in block 3.
    Tap();
    world.Step(0.5);
    EXPECT_EQ(Line(), "答3");
}

// While a choice is up, the usual ways of moving on must do nothing: no new line, no recorded
// selection and no jump to the ending.
TEST_F(StandingPicDialogChoicesTest, PressesOnTheTextBoxOrTheNextArrowWaitForTheChoice) {
    WriteChoice(1, {ToBlock(1, "第一"), ToBlock(2, "第二")});
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    ASSERT_TRUE(Panel()->playerSeleteView()->activeSelf());
    const std::string asked = Line();
    for (int i = 0; i < 2; ++i) {
        Tap();
        // The panel is fetched again after the tap, because a tap that wrongly ran the dialogue to
        // its end would have closed it.
        if (StandingPicDialogPanel* p = Panel()) p->OnNextTipsClick();
        world.Step(0.5);
        // Stops the test here if the panel is gone, before the lines below use it.
        ASSERT_NE(Panel(), nullptr) << "the dialogue ran on to its end";
    }
    EXPECT_TRUE(Panel()->playerSeleteView()->activeSelf()) << "the choice is still up";
    EXPECT_EQ(Line(), asked);
    EXPECT_EQ(Spd()->selections, "");
    Button(1)->OnClick();
    world.Step(0.5);
    EXPECT_EQ(Line(), "第二");
    Tap();
    world.Step(0.5);
    EXPECT_EQ(Line(), "答2");
}

// With a single visible link there is nothing to choose, so the text is typed at once and the
// selection string stays empty. A record therefore holds entries only for real choices.
TEST_F(StandingPicDialogChoicesTest, OneVisibleLinkIsThePlayersLineAndRecordsNothing) {
    Link a = ToBlock(1, "只有这句");
    Link b = ToBlock(2, "看不见");
    b.visible = false;
    Link c = ToBlock(3, "也看不见");
    c.visible = false;
    WriteChoice(1, {a, b, c});
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    EXPECT_FALSE(Panel()->playerSeleteView()->activeSelf());
    EXPECT_EQ(Line(), "只有这句");
    Tap();
    world.Step(0.5);
    EXPECT_EQ(Line(), "答1");
    EXPECT_EQ(Spd()->selections, "");
}

// Follows two count-downs side by side: link 1 turns into link 0 after 3 seconds, while link 2
// runs out after 1 second without a replacement.
TEST_F(StandingPicDialogChoicesTest, ATimedButtonTurnsIntoItsReplacementAndTheEffectHidesAfterwards) {
    Link timed = ToBlock(2, "犹豫");
    timed.replaceTime = 3;
    timed.replaceId = 0;
    Link stays = ToBlock(3, "不变");
    stays.replaceTime = 1;
    stays.replaceId = -1;
    WriteChoice(1, {ToBlock(1, "答应"), timed, stays});
    ASSERT_NE(Play(1), nullptr);
    // The clock for the steps below starts here. They add up to about 1.2, 2.9, 3.2, 3.6 and 4.1
    // seconds.
    world.StepFrames(2);  // the choice is up at once (no background): the count-downs start
    Engine::Animator* efx = Panel()->select_efx_animator.Get();
    ASSERT_NE(efx, nullptr);
    EXPECT_TRUE(Panel()->seletct_efx_reference()->gameObject()->activeSelf());
    world.Step(1.2);
    EXPECT_EQ(ButtonText(2), "不变");  // replaceId -1: the count-down ends, nothing changes
    EXPECT_FALSE(Button(2)->IsCountDowning());
    EXPECT_TRUE(efx->GetCurrentAnimatorStateInfo(0).IsName("CountDown"));  // the other still counts
    // At about 2.9 seconds the 3-second count-down is still running, so the old text must be there
    // at full length.
    world.Step(1.7);
    EXPECT_EQ(ButtonText(1), "犹豫");
    world.Step(0.3);
    EXPECT_EQ(ButtonText(1), "犹豫");  // fading out
    EXPECT_LT(Button(1)->canvasGroup->alpha(), 1.0f);
    // The effect goes as soon as no button is counting any more, even though the button itself is
    // still fading.
    EXPECT_TRUE(efx->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    // The text is exchanged while the button is faded out: still the old one at about 3.2 seconds,
    // the new one at 3.6, and full alpha again by 4.1.
    world.Step(0.4);
    EXPECT_EQ(ButtonText(1), "答应");
    world.Step(0.5);
    EXPECT_FLOAT_EQ(Button(1)->canvasGroup->alpha(), 1.0f);
    // A button that was replaced records the link it now shows. Button 1 started as link 1 but
    // reports 0.
    Button(1)->OnClick();
    EXPECT_EQ(Spd()->selections, "0");
}

// The mask is timed from the moment the buttons open, so the test first steps to exactly that
// point. It must still be up after 0.9 seconds and gone after 1.05.
TEST_F(StandingPicDialogChoicesTest, TheMaskCoversTheButtonsForTheFirstSecond) {
    WriteChoice(1, {ToBlock(1, "一"), ToBlock(2, "二")});
    ASSERT_NE(Play(1), nullptr);
    world.StepUntil([&] { return Panel()->playerSeleteView()->activeSelf(); }, 3);
    EXPECT_TRUE(Panel()->player_select_mask()->activeSelf());
    world.Step(0.9);
    EXPECT_TRUE(Panel()->player_select_mask()->activeSelf());
    world.Step(0.15);
    EXPECT_FALSE(Panel()->player_select_mask()->activeSelf());
}

// With selectNotReview the chosen text is not shown as the player's line, so 答2 appears without a
// tap. The choice is recorded all the same.
TEST_F(StandingPicDialogChoicesTest, AChoiceThatIsNotReviewedGoesStraightOn) {
    WriteChoice(1, {ToBlock(1, "一"), ToBlock(2, "二")}, true);
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    Button(1)->OnClick();
    world.Step(0.5);
    EXPECT_EQ(Line(), "答2");
    EXPECT_EQ(Spd()->selections, "1");
}

// The simulated click takes the same path as a press on a button: it records index 0 and then
// shows the chosen text as the player's line.
TEST_F(StandingPicDialogChoicesTest, TheSimulatedClickPicksTheFirstLink) {
    WriteChoice(1, {ToBlock(1, "一"), ToBlock(2, "二")});
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    QEventSystem::SendEvent(GameSystemEvents::SimulationClick);
    EXPECT_EQ(Spd()->selections, "0");
    world.Step(0.5);
    EXPECT_EQ(Line(), "一");
}

// The first recorded pick is a hidden link. If the replay went by visible links instead, it would
// land in block 1 and offer 走 and 留, not reach block 2.
TEST_F(StandingPicDialogChoicesTest, AReplayChoosesTheRecordedLinksAtOnceVisibleOrNot) {
    Doc doc;
    Link hidden = ToBlock(2, "看不见的");
    hidden.visible = false;
    doc.Block(Node(0).Player({ToBlock(1, "一"), hidden, ToBlock(1, "三")}));
    doc.Block(Node(1).Player({ToEnding(1, "走"), ToEnding(1, "留")}));
    doc.Block(Node(2).Player({ToBlock(1, "x"), ToBlock(1, "y")}));
    doc.Ending(1, 2);
    WriteDoc(1, doc);
    auto record = std::make_shared<SprotoType::SPDialogData>();
    // The two digits become the picks, 1 at the first choice and 0 at the second; the x between
    // them yields no pick of its own.
    record->set_data("1x0");
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = 1;
    data->isRecord = true;
    data->record = record;
    data->EndingCallback = [&](int e) { endings.push_back(e); };
    ASSERT_NE(Open(data), nullptr);
    EXPECT_TRUE(Panel()->review_efx()->activeSelf());
    world.Step(1.5);
    // Link 1 (hidden) at the first choice: its text is the player's line, then block 2, whose
    // choice takes link 0.
    EXPECT_EQ(Spd()->selections, "1");
    EXPECT_EQ(Line(), "看不见的");
    Tap();
    world.Step(0.5);
    // Picks are appended without a separator, so 1 followed by 0 reads "10".
    EXPECT_EQ(Spd()->selections, "10");
    EXPECT_EQ(Line(), "x");
    // Each pick is taken off the front when it is used, so two choices leave nothing behind.
    EXPECT_TRUE(Panel()->record.empty());
}

// Four visible links meet three buttons. The first three are shown in order, the fourth gets no
// button, and the mismatch is logged once.
TEST_F(StandingPicDialogChoicesTest, MoreChoicesThanButtonsShowAsManyAsFit) {
    WriteChoice(1, {ToBlock(1, "一"), ToBlock(2, "二"), ToBlock(3, "三"), ToBlock(1, "四")});
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i)) << i;
    EXPECT_EQ(ButtonText(2), "三");
    EXPECT_EQ(LogCount("node 0 offers 4 choices; the screen has 3 buttons"), 1);
}

// The two texts sit on either side of the limit, with 16 and 17 characters. Each character takes
// three bytes in UTF-8, so counting bytes (48 and 51) would give both the long decoration.
TEST_F(StandingPicDialogChoicesTest, KeyOptionsShowTheShortOrLongDecorationByTheTextsLength) {
    Doc doc;
    Node ask = Node(0).Player({ToBlock(1, "一二三四五六七八九十一二三四五六"), ToBlock(1, "一二三四五六七八九十一二三四五六七")});
    ask.keyOption = true;
    doc.Block(ask);
    doc.Block(Node(1).Aside(ToEnding(1, "完")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::GameObject* efx = Button(i)->keyEfx.Get();
        ASSERT_NE(efx, nullptr) << i;
        EXPECT_EQ(Engine::FindChild(efx, "1")->activeSelf(), i == 0) << i;  // 16 characters
        EXPECT_EQ(Engine::FindChild(efx, "2")->activeSelf(), i == 1) << i;  // 17 characters
    }
    // The shared key effect stays off while the buttons are up and is switched on by the pick.
    EXPECT_FALSE(Panel()->key_efx_content()->activeSelf());
    Button(0)->OnClick();
    EXPECT_TRUE(Panel()->key_efx_content()->activeSelf());
}

// The choice button alone, outside a player: chained replacements, a fade stopped by disabling.
class SPDialogSelectionItemTest : public testkit::WorldTest {
protected:
    // A template, so that the same test can run on the base item and on an item derived from it.
    template <class Item>
    Item* Make() {
        Engine::GameObject* go = Engine::GameObject::Create("choice");
        return go->AddComponent<Item>();
    }
    // Each pair is (replaceTime, replaceId) for the link at that position, and the texts l0, l1
    // and so on identify the links in the click reports.
    static std::vector<ArticleDialog::LinkPort> Links(std::vector<std::pair<float, int>> timed) {
        std::vector<ArticleDialog::LinkPort> out;
        for (std::size_t i = 0; i < timed.size(); ++i) {
            ArticleDialog::LinkPort l;
            l.text = "l" + std::to_string(i);
            l.replaceTime = timed[i].first;
            l.replaceId = timed[i].second;
            out.push_back(l);
        }
        return out;
    }
};

// Replacements chain: the link that takes over starts its own count-down, so links 0 and 1 keep
// swapping. The test runs for both item types.
TEST_F(SPDialogSelectionItemTest, TwoLinksThatReplaceEachOtherAlternateAndAClickReportsTheOneShown) {
    for (bool dateName : {false, true}) {
        SPDialogSelectionItem* item = dateName ? Make<SDDSelectionItem>() : Make<SPDialogSelectionItem>();
        std::vector<std::pair<std::string, int>> clicks;
        item->OnClickItem = [&](const ArticleDialog::LinkPort& l, int i) { clicks.emplace_back(l.text, i); };
        item->Init(Links({{1, 1}, {1, 0}}), 0);
        EXPECT_TRUE(item->IsCountDowning());
        // One second of counting plus room for the half-second fade-out: at 1.6 seconds link 1 is
        // showing. The next step adds room for the fade-in, a second count and another fade-out.
        world.Step(1.0 + 0.6);
        EXPECT_EQ(item->index, 1);
        world.Step(0.5 + 1.0 + 0.6);
        EXPECT_EQ(item->index, 0);
        item->OnClick();
        EXPECT_EQ(clicks, (std::vector<std::pair<std::string, int>>{{"l0", 0}}));
    }
}

// The button is switched off in the middle of its fade-out. Neither the alpha nor the index may
// change afterwards, so the replacement never takes place.
TEST_F(SPDialogSelectionItemTest, DisablingTheItemStopsItsFadeWhereItIs) {
    SPDialogSelectionItem* item = Make<SPDialogSelectionItem>();
    item->Init(Links({{0.5f, 1}, {-1, -1}}), 0);
    // Half a second of counting and a quarter second of fading, which leaves the alpha strictly
    // between 0 and 1.
    world.Step(0.5 + 0.25);
    const float alpha = item->canvasGroup->alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    item->gameObject()->SetActive(false);
    world.Step(1.0);
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha(), alpha);
    EXPECT_EQ(item->index, 0);
}

}  // namespace
}  // namespace Norvane

namespace Norvane {
namespace {

// The reward list needs no dialogue player, so it is tested in a bare world.
class StandingPicDialogEndingRewardViewTest : public testkit::WorldTest {};

TEST_F(StandingPicDialogEndingRewardViewTest, ARowPerItemFilledAsABagCellAndTheMaskHidesTheView) {
    ItemsFeature::Install();
    StoryFeature::Install();
    // The container starts with a child "old", to show that filling clears it, and the row
    // template is inactive and lies outside the container, where clearing cannot reach it.
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Blueprints/UI/RewardTrial.json",
                       R"({"name": "rewards", "components": [{"type": "StandingPicDialogEndingRewardView"}],
                           "children": [{"name": "mask", "components": [{"type": "Button"}]},
                                        {"name": "rewardContent", "children": [{"name": "old"}]},
                                        {"name": "bagItem", "active": false, "components": [{"type": "BagPanelBagItem"}]}]})");
    Engine::GameObject* go = Engine::Instantiate("Blueprints/UI/RewardTrial");
    ASSERT_NE(go, nullptr);
    auto* view = go->GetComponent<StandingPicDialogEndingRewardView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::shared_ptr<SprotoType::ItemData>> items;
    for (int id : {7, 9}) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(id);
        items.push_back(item);
    }
    view->InitUI(items);
    world.StepFrames(1);
    // One row for each of the items 7 and 9; a count of 3 would mean that "old" survived.
    ASSERT_EQ(view->rewardContent->childCount(), 2u);  // the old row is gone
    std::vector<int> filled;
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::GameObject* row = view->rewardContent->GetChild(i)->gameObject();
        // The template is inactive, so its copies have to be switched on one by one.
        EXPECT_TRUE(row->activeSelf());
        auto* cell = row->GetComponent<BagPanelBagItem>();
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->itemInfo(), nullptr);
        filled.push_back(cell->itemInfo()->item_id());
        EXPECT_FALSE(cell->fromBag());
    }
    EXPECT_EQ(filled, (std::vector<int>{7, 9}));
    // Filling again with no items must remove the earlier rows and add none.
    view->InitUI({});
    world.StepFrames(1);
    EXPECT_EQ(view->rewardContent->childCount(), 0u);
    ASSERT_TRUE(world.Press(view->mask->gameObject()));
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Norvane
