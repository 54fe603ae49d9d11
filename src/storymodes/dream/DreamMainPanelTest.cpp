// The dream page: the selected card's chapters and cover, the waiting dialogue and the chapter
// taps, the costs checked before asking, the favourite order, the unlock flow with its pause,
// refused replies, surprises and the moving picture.
#include "storymodes/dream/DreamTestSupport.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardChapterView.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamCardReceivedPanel.h"
#include "storymodes/dream/DreamSurpriseView.h"
#include "ui/panels/PanelParts.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace dreamtest;

// Drives one real page against the test server. Tables, card records and the fragment stock go in
// before OpenPage, because the page draws from them as it opens. An Answer must be in place before
// the press that sends its request.
class DreamMainPanelTest : public DreamTest {
protected:
    // Gives null both when the node is missing and when it carries no Button, so a test can check
    // one result for either case.
    Engine::Button* ButtonOf(DreamMainPanel* page, const char* name) {
        Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(page, name);
        return go ? go->GetComponent<Engine::Button>() : nullptr;
    }
    // The assertion leaves only this helper, not the calling test: a missing button is recorded as
    // a failure, and the test runs on without the click. The event is fired directly, with no
    // pointer involved.
    void Press(DreamMainPanel* page, const char* name) {
        ASSERT_NE(ButtonOf(page, name), nullptr) << name;
        ButtonOf(page, name)->onClick.Invoke();
    }
    // Looks the card up by id because its place in cards() depends on priority. The pointer leads
    // into the page's own vector, so it is good only while that vector stays as it is; an id
    // without a card gives null.
    const DreamMainPanel::Card* CardOf(DreamMainPanel* page, int id) {
        for (const auto& c : page->cards())
            if (c.data->id == id) return &c;
        return nullptr;
    }
    // Packs each favourite request into one number so that order, card and status are compared
    // together: clearing 101 gives 101 * 10 + 0 = 1010, marking 103 gives 103 * 10 + 1 = 1031.
    std::vector<int> SentFavourites() {
        std::vector<int> out;  // id * 10 + status, in sending order
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PFavoriteCardData::Tag) {
                // The tag was matched first, so the record is expected to be this request type and
                // the cast result is used without a null check.
                auto req = std::dynamic_pointer_cast<SprotoType::PFavoriteCardData::request>(r.record);
                out.push_back(req->id() * 10 + req->status());
            }
        return out;
    }
};

// Stage 1 with schedule 2 means chapters 1 and 2 are unlocked, chapter 3 is the next one and
// chapters 4 and 5 are locked. The chapter marks, the cover, the cost and the hint are all checked
// against that one state.
TEST_F(DreamMainPanelTest, AStartedCardShowsItsUnlockedNextAndLockedChaptersAndItsCover) {
    SetCards({Card(101, 1, 2)});
    SetFragments(25);
    DreamMainPanel* page = OpenPage(1);
    ASSERT_NE(page, nullptr) << LogText();
    page->SwitchToCard(101);
    ASSERT_EQ(page->chapterViews().size(), 5u);
    // One row for each chapter, in order. A locked chapter keeps its normal look switched on
    // beneath the lock, while the next chapter swaps the normal look for the unlocking one.
    const struct {
        bool normal, unlocking, locked;
    } looks[] = {{true, false, false}, {true, false, false}, {false, true, false}, {true, false, true}, {true, false, true}};
    for (std::size_t i = 0; i < 5; ++i) {
        DreamCardChapterView* v = page->chapterViews()[i].Get();
        EXPECT_EQ(v->chapter->activeSelf(), looks[i].normal) << "chapter " << i + 1;
        EXPECT_EQ(v->unlocking->activeSelf(), looks[i].unlocking) << "chapter " << i + 1;
        EXPECT_EQ(v->locked->activeSelf(), looks[i].locked) << "chapter " << i + 1;
        ASSERT_NE(v->efxStay.Get(), nullptr);
        // The idle effect runs on the unlocked chapters and on the next one. The unlock effect
        // stays off for all five, since nothing has been unlocked while the page was open.
        EXPECT_EQ(v->efxStay->activeSelf(), !looks[i].locked) << "idle effect of chapter " << i + 1;
        EXPECT_FALSE(v->efxUnlock->activeSelf());
        EXPECT_EQ(v->message->activeSelf(), i == 0) << "the chat mark of an unlocked chapter with a topic";
    }
    const DreamMainPanel::Card* card = CardOf(page, 101);
    ASSERT_TRUE(card && card->view);
    // The cover hides the share still locked: with 2 of 5 chapters unlocked, 5 - 2 = 3 remain,
    // which makes 3/5 of the full height.
    EXPECT_FLOAT_EQ(card->view->cover->sizeDelta().y, page->fullCoverHeight() * 3 / 5);
    EXPECT_TRUE(card->view->tag->activeSelf());
    EXPECT_TRUE(card->view->hint->activeSelf()) << "25 fragments reach chapter 3";
    // With no dialogue waiting, the button that unlocks the next chapter is shown and the dialogue
    // button is not; the two stand in for each other.
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock_part")->activeSelf());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock_dlalog")->activeSelf());
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "unlock_part/unlock_part_fragment_num")->text(), "10");

    // The one unlocked surprise: its marker at the chapter's position, the text on a tap.
    auto surprises = page->surpriseViews();
    // The count comes first because the lines below index the list.
    ASSERT_EQ(surprises.size(), 1u);
    EXPECT_FLOAT_EQ(surprises[0]->icon->anchoredPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(surprises[0]->icon->anchoredPosition().y, -40.0f);
    EXPECT_FALSE(surprises[0]->dialog->gameObject()->activeSelf());
    surprises[0]->button->onClick.Invoke();
    EXPECT_TRUE(surprises[0]->dialog->gameObject()->activeSelf());
    EXPECT_EQ(surprises[0]->dialog->text(), "egg1");
    // A tap on the card picture is what puts an opened surprise text away again.
    Press(page, "card_cover/card_image");
    EXPECT_FALSE(surprises[0]->dialog->gameObject()->activeSelf());
}

// Three ways for a cover to vanish: zero height when all chapters are unlocked, switched off when
// the card is complete, and switched off when there is no chapter to divide by.
TEST_F(DreamMainPanelTest, CoversFollowTheStageAndACardWithoutChaptersHasNone) {
    // The table is rewritten before the page opens. It gives 101 five chapters, 103 one and 104
    // none, which are the divisors of the cover's share.
    WriteTable("DreamCardTable", CardRow(101, 1, 5, 1, "19101&10") + "," + CardRow(103, 1, 1, 1, "19101&10") + "," +
                                     CardRow(104, 1, 0, 1, "19101&10"));
    SetCards({Card(101, 1, 5), Card(103, 2, 1), Card(104, 1, 0)});
    DreamMainPanel* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    const DreamMainPanel::Card* full = CardOf(page, 101);
    // Card 101 has all five chapters but is still at stage 1, so its cover object stays on and
    // only its height, 0/5 of the full one, makes it disappear.
    EXPECT_TRUE(full->view->cover->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(full->view->cover->sizeDelta().y, 0) << "every chapter unlocked";
    EXPECT_FALSE(CardOf(page, 103)->view->cover->gameObject()->activeSelf()) << "complete";
    EXPECT_FALSE(CardOf(page, 104)->view->cover->gameObject()->activeSelf()) << "no chapters: no cover, no division";
    // Priority order: stage first, then schedule, then the id.
    EXPECT_EQ(page->cards()[0].data->id, 103);
    EXPECT_EQ(page->cards()[1].data->id, 101);
    EXPECT_EQ(page->cards()[2].data->id, 104);
}

// The last argument of the record is the waiting dialogue, and -1 means that none waits. Chapter 2
// is the last unlocked one, so only its tap counts as the first viewing; chapter 1 merely replays.
TEST_F(DreamMainPanelTest, AWaitingDialoguePlaysFromTheLastUnlockedChapterWhileEarlierOnesReplay) {
    SetCards({Card(101, 1, 2, 0, 7)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(101);
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock_dlalog")->activeSelf());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock_part")->activeSelf());

    // Both taps come before any valid one, so a panel opened by either could not be mistaken for a
    // later dialogue.
    page->chapterViews()[2]->button->onClick.Invoke();  // the next chapter
    page->chapterViews()[4]->button->onClick.Invoke();  // a locked one
    world.StepFrames(2);
    EXPECT_EQ(Panel(), nullptr) << "taps on the next and locked chapters are ignored";

    page->chapterViews()[0]->button->onClick.Invoke();
    EXPECT_EQ(PlayOut(), "line8101");
    ASSERT_TRUE(Settled());
    // A replay must leave the server and the kept record alone: no report goes out and the waiting
    // value is still 7.
    EXPECT_TRUE(Reports().empty()) << "a replay reports nothing";
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101)->SPDialogue(), 7);

    page->chapterViews()[1]->button->onClick.Invoke();
    EXPECT_EQ(PlayOut(), "line8102");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reports().size(), 1u) << "a first viewing is reported";
    // The viewing clears the waiting value in the shared record, and the page's buttons follow it:
    // the dialogue button goes and the unlock button returns without the card being selected
    // again.
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101)->SPDialogue(), -1);
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock_dlalog")->activeSelf()) << "nothing waits any more";
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock_part")->activeSelf())
        << "the next chapter can be unlocked";
}

// The stock is checked on the page before anything is sent. Nine fragments are one short of the 10
// that chapter 3 costs, and they do not pay for card 103 either.
TEST_F(DreamMainPanelTest, FragmentsShortOfTheCostShowTheToastAndSendNothing) {
    SetCards({Card(101, 1, 2)});
    SetFragments(9);
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(103);
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock")->activeSelf());
    // The obtain button and the chapter button use two slightly different reds, kShortRed here and
    // kShortRed255 for the chapter cost, so the constants cannot be swapped.
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "unlock/unlock_fragment_num")->color(), DreamMainPanel::kShortRed);
    Press(page, "unlock");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"碎片不足"});
    page->SwitchToCard(101);
    Press(page, "unlock_part");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"碎片不足"});
    // Both request tags are added together, so a single request of either kind fails the check.
    EXPECT_EQ(CountOf(Protocol::PActivationCard::Tag) + CountOf(Protocol::PActivationChapter::Tag), 0u);
    // A button is disabled only while a reply is awaited. Nothing was sent here, so no reply could
    // ever enable it again if the press had disabled it.
    EXPECT_TRUE(ButtonOf(page, "unlock_part")->interactable());
}

// Card 102 cannot be bought with fragments. The 25 in stock make sure that the missing button and
// hint come from the way it is obtained and not from an empty bag.
TEST_F(DreamMainPanelTest, ACardObtainedElsewhereShowsHowAndNoObtainButton) {
    SetFragments(25);
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(102);
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock")->activeSelf());
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock_other")->activeSelf());
    // The label has two lines: that the dream is not opened yet, and where it is obtained, here an
    // event.
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "unlock_other/unlock_other_label")->text(),
              "未开启梦境\n此梦境获取途径：活动");
    EXPECT_FALSE(CardOf(page, 102)->view->hint->activeSelf());
}

// Follows one accepted unlock in order: the button is locked, the reply arrives, the effect shows,
// kUnlockPause passes, the dialogue plays and the page is redrawn.
TEST_F(DreamMainPanelTest, UnlockingAChapterShowsItsEffectThenPlaysItsDialogueAfterAPause) {
    SetCards({Card(101, 1, 2)});
    SetFragments(25);
    // The answer's first argument is the result code, 0 for success. The returned record moves the
    // schedule from 2 to 3 and names 8103 as the waiting dialogue.
    Answer<SprotoType::PActivationChapter, Protocol::PActivationChapter>(0, {Card(101, 1, 3, 0, 8103)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(101);
    Press(page, "unlock_part");
    EXPECT_FALSE(ButtonOf(page, "unlock_part")->interactable()) << "until the reply";
    ASSERT_TRUE(Settled());
    auto sent = Last<SprotoType::PActivationChapter::request>(Protocol::PActivationChapter::Tag);
    ASSERT_TRUE(sent);
    // The request carries the chapter's own id and not the card's: 10103 is the third chapter of
    // card 101.
    EXPECT_EQ(sent->id(), 10103);
    EXPECT_TRUE(page->chapterViews()[2]->efxUnlock->activeSelf());
    // The pause is 1.0 seconds. At 0.5 nothing may have opened yet; another 0.6 brings the total
    // to 1.1, just past it.
    world.Step(0.5);
    EXPECT_EQ(Panel(), nullptr) << "the dialogue waits for the effect";
    world.Step(0.6);
    EXPECT_EQ(PlayOut(), "line8103");
    EXPECT_TRUE(ButtonOf(page, "unlock_part")->interactable());
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101)->SPDialogue(), -1);
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock_dlalog")->activeSelf())
        << "the played dialogue leaves no button behind";
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "unlock_part")->activeSelf());
    EXPECT_TRUE(page->chapterViews()[2]->chapter->activeSelf()) << "redrawn unlocked";
    // Schedule 3 makes the fourth chapter, index 3, the next to unlock.
    EXPECT_TRUE(page->chapterViews()[3]->unlocking->activeSelf());
}

// Result 1 stands for a refusal, with no records attached. The button has to be released on this
// path too, or the player could not try again without reopening the page.
TEST_F(DreamMainPanelTest, ARefusedReplyMakesThePressedButtonUsableAgainAndRedrawsNothing) {
    SetCards({Card(101, 1, 2), Card(103, 2, 1)});
    SetFragments(25);
    Answer<SprotoType::PActivationChapter, Protocol::PActivationChapter>(1, {});
    Answer<SprotoType::PFavoriteCardData, Protocol::PFavoriteCardData>(1, {});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(101);
    Press(page, "unlock_part");
    ASSERT_TRUE(Settled());
    // Waits longer than the one-second pause, so an effect or a dialogue started by mistake would
    // have had time to appear.
    world.Step(1.5);
    EXPECT_TRUE(ButtonOf(page, "unlock_part")->interactable());
    EXPECT_FALSE(page->chapterViews()[2]->efxUnlock->activeSelf());
    EXPECT_EQ(Panel(), nullptr);
    // The favourite is tried on 103 because that card is complete, at stage 2.
    page->SwitchToCard(103);
    Press(page, "card_favorite");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(ButtonOf(page, "card_favorite")->interactable());
    // The mark is drawn from the server's answer and not from the press, so a refusal leaves it
    // off.
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "card_favorite/card_favorite_icon")->activeSelf());
}

// A character has one favourite at a time. Marking 103 while 101 holds the mark takes two
// requests, the clearing one first.
TEST_F(DreamMainPanelTest, MarkingAFavouriteClearsTheOldOneFirstAndToastsAfterTheMarkingReply) {
    WriteTable("DreamCardTable", CardRow(101, 1, 5, 1, "19101&10") + "," + CardRow(103, 1, 1, 1, "19101&10"));
    // The fourth argument is the favourite status: 101 starts with 1, and 103 has none.
    SetCards({Card(101, 2, 5, 1), Card(103, 2, 1)});
    Answer<SprotoType::PFavoriteCardData, Protocol::PFavoriteCardData>(0, {Card(101, 2, 5), Card(103, 2, 1, 1)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(103);
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "card_favorite/card_favorite_icon")->activeSelf());
    Press(page, "card_favorite");
    ASSERT_TRUE(Settled());
    // 1010 clears 101 and 1031 marks 103, in sending order; the reverse order would leave both
    // marked for a moment.
    EXPECT_EQ(SentFavourites(), (std::vector<int>{1010, 1031}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"已设为最爱"}) << "one toast, for the marking reply";
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "card_favorite/card_favorite_icon")->activeSelf());
    EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(1)->id(), 103);

    world.Step(4);  // the first toast has gone
    // A new answer is needed before the second press, since the records in the first one would
    // mark 103 again.
    Answer<SprotoType::PFavoriteCardData, Protocol::PFavoriteCardData>(0, {Card(101, 2, 5), Card(103, 2, 1)});
    Press(page, "card_favorite");
    ASSERT_TRUE(Settled());
    // The list holds everything sent so far, so the second press adds only 1030. No other card is
    // marked, so there is nothing else to clear.
    EXPECT_EQ(SentFavourites(), (std::vector<int>{1010, 1031, 1030})) << "clearing sends only the card's own";
    EXPECT_EQ(Toasts(), std::vector<std::string>{"已取消最爱"});
}

// The reply brings 103 at stage 1 with no chapters unlocked and dialogue 8107 waiting. Here the
// dialogue is held back by the pop-up and not by a timed pause.
TEST_F(DreamMainPanelTest, ObtainingACardOpensTheReceivedPopUpWhoseCloseRunsTheWaitingDialogue) {
    SetFragments(25);
    Answer<SprotoType::PActivationCard, Protocol::PActivationCard>(0, {Card(103, 1, 0, 0, 8107)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(103);
    Press(page, "unlock");
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    auto* received = UIMgr::GetPanel<DreamCardReceivedPanel>();
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(ButtonOf(page, "unlock")->interactable());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "unlock")->activeSelf()) << "redrawn as obtained";
    // The pop-up is open and the dialogue must not have started behind it; pressing the pop-up's
    // cover is what lets it run.
    EXPECT_EQ(Panel(), nullptr);
    Engine::Find<Engine::Button>(received->gameObject(), "cover")->onClick.Invoke();
    EXPECT_EQ(PlayOut(), "line8107");
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(103)->SPDialogue(), -1);
}

// The unlock reply updates the card, while the stock changes only with the bag's own push. Between
// the two the page shows the new chapter beside the old count.
TEST_F(DreamMainPanelTest, TheBagsPushAfterAPurchaseRedrawsTheFragmentsAndWhatTheyPayFor) {
    SetCards({Card(101, 1, 2)});
    SetFragments(25);
    // This record has no waiting dialogue, so no dialogue panel comes up to disturb the checks of
    // the stock.
    Answer<SprotoType::PActivationChapter, Protocol::PActivationChapter>(0, {Card(101, 1, 3)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(101);
    // The label is found once and read after every redraw, so redraws have to reuse the object
    // instead of making a new one.
    Engine::Text* stock = Engine::Find<Engine::Text>(page->gameObject(), "fragment_num");
    Press(page, "unlock_part");
    ASSERT_TRUE(Settled());
    world.Step(1.1);
    ASSERT_EQ(stock->text(), "25") << "the reply comes before the bag's push";

    // The push takes the 10 fragments from the bag: chapter 4 (cost 10) is now short of them.
    auto push = std::make_shared<SprotoType::PUpdateItemData::request>();
    auto op = std::make_shared<SprotoType::ItemDataOp>();
    op->set_op(0);
    // The pushed entry carries the count 5 and the label ends at 5: the page shows what the bag
    // holds and does not subtract the cost itself.
    op->set_data(nettest::Item(1, kFragment, 5));
    push->set_data(nettest::ListOf(std::vector<std::shared_ptr<SprotoType::ItemDataOp>>{op}));
    server.Push(Protocol::PUpdateItemData::Tag, push);
    // The push arrives some frames later, so the test steps until the text changes and gives up
    // after the limit.
    ASSERT_TRUE(world.StepUntil([&] { return stock->text() != "25"; }, 2));
    EXPECT_EQ(stock->text(), "5");
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "unlock_part/unlock_part_fragment_num")->color(),
              DreamMainPanel::kShortRed255);
    EXPECT_FALSE(CardOf(page, 101)->view->hint->activeSelf()) << "5 fragments reach no chapter";
}

// Looking for 999 finds no card. The old preview has lost its selection frame by then, but the
// index and the drawn details stay with 101.
TEST_F(DreamMainPanelTest, SwitchingToAnUnknownCardKeepsTheDrawnCardWithoutAFrame) {
    SetCards({Card(101, 1, 2)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(101);
    const int drawn = page->curIndex();
    page->SwitchToCard(999);
    EXPECT_EQ(page->curIndex(), drawn);
    for (const auto& c : page->cards()) EXPECT_FALSE(c.view->selected->activeSelf()) << c.data->id;
    EXPECT_EQ(Engine::Find<Engine::Text>(page->gameObject(), "card_name")->text(), "card101");
}

// Each press must build a new object and destroy the previous one, otherwise pictures would pile
// up behind the button.
TEST_F(DreamMainPanelTest, TheMovingPictureIsRebuiltAtEveryPress) {
    // The prefab has to exist on disk before the press that loads it; a bare RectTransform is
    // enough.
    Write("Prefabs/DreamCards/dyn103.json", R"({"name":"dyn103","components":[{"type":"RectTransform"}]})");
    SetCards({Card(103, 2, 1)});
    DreamMainPanel* page = OpenPage(1);
    page->SwitchToCard(103);
    Press(page, "card_display");
    // The Ref turns empty once its object is destroyed, which a plain pointer could not show.
    Engine::Ref<Engine::GameObject> first(page->dynamicCard());
    ASSERT_TRUE(first);
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(page, "card_dynamic")->activeSelf());
    Press(page, "card_display");
    // The old object is checked after one more frame, to give the destruction time to take effect.
    world.StepFrames(1);
    EXPECT_FALSE(first) << "the first one is destroyed";
    ASSERT_NE(page->dynamicCard(), nullptr);
    EXPECT_EQ(page->dynamicCard()->transform()->GetSiblingIndex(), 0u);
    Press(page, "card_dynamic/card_dynamic_cover");
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(page, "card_dynamic")->activeSelf());
}

// The text must match as a whole. For "1,2,3" the result is (0, 0) and not (1, 2), and "a,1" does
// not keep its valid half.
TEST(DreamParsePositionTest, TwoDecimalNumbersOrTheOrigin) {
    const struct {
        const char* text;
        float x, y;
    } cases[] = {{"12.5,-40", 12.5f, -40}, {"5", 0, 0}, {"1,2,3", 0, 0}, {"", 0, 0}, {"a,1", 0, 0}, {"-3,0.25", -3, 0.25f}};
    for (const auto& c : cases) {
        const Engine::Vector2 p = DreamMainPanel::ParsePosition(c.text);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    }
    // The character number is shifted by 4, so character 1 gives 1 + 4 = 5 and the name ends in
    // 05.
    EXPECT_EQ(DreamMainPanel::GetFragmentIcon(1), "icon_dream_dreamfragment05");
}

}  // namespace
}  // namespace Norvane
