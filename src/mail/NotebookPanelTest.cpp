/*
 * Drives the notebook screen with small tables and a scripted server. Each test opens the panel
 * through one helper with its own list of notes, steps the world's clock to a chosen point of the
 * animations and then reads the tabs, cards and titles. The step lengths matter: the enter slide
 * takes 0.3 s, a pressed tab changes the page 0.2 s later and the fogs follow 0.1 s after that.
 * Note states run 0 locked, 1 unread, 2 read. A claim's reply handler is set before the card is
 * clicked, and effects of the reply are checked only once the traffic has settled.
 */
#include "mail/NotebookPanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mail/MailTestSupport.h"
#include "mail/NoteDocumentModel.h"
#include "mail/NoteTipModel.h"
#include "mail/NotebookItemView.h"
#include "mail/NotebookTabView.h"
#include "protocol/SprotoType/PGetNoteReward.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using namespace mailtest;

class NotebookPanelTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // Document 10: an unread key tip and a read one; document 20: unread ordinary tips only;
        // document 30: locked tips only.
        WriteTable("NoteDocumentTable", R"({"id":10,"name":"雨夜"},{"id":20,"name":"相册"},{"id":30,"name":"锁"})");
        // Tip 999 names document 77, which the document table lacks, so a note for it must be
        // dropped. Note 555, used below, fails one step earlier because it has no row here at all.
        WriteTable("NoteTipTable", R"({"id":101,"name":"key","documentID":10,"characterID":1,"keyTip":true,"content":"k"},
            {"id":102,"name":"plain","documentID":10,"characterID":2,"keyTip":false,"content":"p"},
            {"id":103,"name":"new","documentID":10,"characterID":2,"keyTip":false,"content":"n"},
            {"id":201,"name":"a","documentID":20,"characterID":3,"keyTip":false,"content":"a"},
            {"id":202,"name":"b","documentID":20,"characterID":4,"keyTip":true,"content":"b"},
            {"id":301,"name":"c","documentID":30,"characterID":1,"keyTip":true,"content":"c"},
            {"id":999,"name":"lost","documentID":77,"characterID":1,"keyTip":false,"content":"x"})");
        CopyContent("Blueprints/Effects/Effect_Menu_Note.json");
        CopyContent("Blueprints/Effects/Effect_Note_Chip.json");
        PauseQueue();
    }
    // Returns the panel straight after opening, with no time stepped yet, so a caller still sees
    // the start of the enter animation and no selected tab.
    NotebookPanel* Open(sproto::RecordList<SprotoType::NoteData> list) {
        auto data = std::make_shared<NotebookPanelData>();
        data->notes = std::move(list);
        UIMgr::OpenPanel<NotebookPanel>(UILevel::Level1, data, {}, {}, false, true);
        return UIMgr::GetPanel<NotebookPanel>();
    }
    // Reads the titles in screen order: the panel's data is sorted by ascending weight, so the
    // sibling index is what tells how the tabs really stand. Documents without a live tab are
    // skipped.
    static std::vector<std::string> TabTitles(const NotebookPanel& panel) {
        std::vector<std::pair<std::size_t, std::string>> tabs;
        for (const NotesInfo& doc : panel.data)
            if (auto* tab = doc.view.Get()) tabs.emplace_back(tab->transform()->GetSiblingIndex(), tab->title()->text());
        std::sort(tabs.begin(), tabs.end());
        std::vector<std::string> out;
        for (auto& t : tabs) out.push_back(t.second);
        return out;
    }
    // Finds a card by its tip and not by position, since the order on screen depends on the tip
    // states. Null when the page on show has no card for that tip.
    static NotebookItemView* CardOf(const NotebookPanel& panel, int tipId) {
        for (NotebookItemView* card : panel.Cards())
            if (card->data && card->data->id == tipId) return card;
        return nullptr;
    }
};

TEST_F(NotebookPanelTest, AnEmptyNotebookShowsItsPictureAndPressesNothing) {
    NotebookPanel* panel = Open(Notes({}));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->note_empty()->activeSelf());
    EXPECT_TRUE(panel->data.empty());
    // Twice the 0.3 s enter time, so a selection made at the end of the slide would have happened
    // by now.
    world.Step(0.6);
    EXPECT_EQ(panel->currentTag(), nullptr);
    EXPECT_EQ(panel->curDocid, 0);
}

TEST_F(NotebookPanelTest, TabsOrderByUnreadTipsAndTheFirstIsSelectedAfterTheEnterAnimation) {
    // The notes come in mixed order, so the sorting checked below can't be an accident of the
    // input. Seven go in, two are dropped, and the five left fall into three documents.
    NotebookPanel* panel = Open(Notes({Note(201, 1), Note(301, 0), Note(102, 2), Note(101, 1), Note(103, 1),
                                       Note(999, 1), Note(555, 1)}));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(world.LogContains("note 555 has no tip row")) << "a note without its tip is left out";
    EXPECT_TRUE(world.LogContains("names document 77")) << "so is a tip without its document";
    ASSERT_EQ(panel->data.size(), 3u);
    // Weights ascending: the locked document (0), document 20 (10), document 10 (110).
    EXPECT_EQ(panel->data[0].document->id, 30);
    EXPECT_EQ(panel->data[1].document->id, 20);
    EXPECT_EQ(panel->data[2].document->id, 10);
    // Tip 101 is an unread key tip (100) and tip 103 an unread ordinary one (10). Tip 102 is
    // already read and adds nothing.
    EXPECT_EQ(panel->data[2].Weight(), 110);
    EXPECT_EQ(panel->data[1].Weight(), 10);
    EXPECT_EQ(panel->data[2].infos.front().data->id, 102) << "greater state first";
    EXPECT_FALSE(panel->note_empty()->activeSelf());
    // Shown in reverse: the heaviest first; no read key tip anywhere, so every title is "???".
    EXPECT_EQ(TabTitles(*panel), (std::vector<std::string>{"???", "???", "???"}));
    NotebookTabView* locked = panel->data[0].view.Get();
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->hint()->activeSelf()) << "an all-locked document has no hint";
    EXPECT_TRUE(panel->data[1].view->hint()->activeSelf());
    EXPECT_TRUE(panel->data[2].view->hint()->activeSelf());
    // The offsets from which the page and the tab strip slide in; the page must reach 0 once the
    // 0.3 s have passed.
    EXPECT_EQ(panel->notes()->anchoredPosition().x, 550);
    EXPECT_EQ(panel->tabs_mask()->anchoredPosition().x, -190);

    world.Step(0.35);
    EXPECT_EQ(panel->notes()->anchoredPosition().x, 0);
    EXPECT_EQ(panel->currentTag(), panel->data[2].view.Get()) << "the first tab on screen is pressed";
    EXPECT_TRUE(panel->currentTag()->place_holder()->activeSelf());
    EXPECT_EQ(panel->curDocid, 0) << "the page changes when the tab's picture arrives";
    // The clock now stands at 0.6 s. The tab was pressed at about 0.3 s and its picture needs 0.2
    // s, so the page changes at about 0.5 s.
    world.Step(0.25);
    EXPECT_EQ(panel->curDocid, 10);
    EXPECT_TRUE(panel->title()->gameObject()->activeSelf());
    EXPECT_EQ(panel->title()->text(), "???");
    const std::vector<NotebookItemView*> cards = panel->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The model keeps the greater state first and the page shows it reversed, so the read tip,
    // first in the model, is the last card.
    EXPECT_EQ(cards[2]->data->id, 102) << "the unread tips above the read one";
    NotebookItemView* key = CardOf(*panel, 101);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->detail()->text(), "<line-indent=52>k");
    EXPECT_FALSE(key->name()->gameObject()->activeSelf()) << "an unread tip hides its character";
    EXPECT_TRUE(cards[2]->name()->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->fog()->gameObject()->activeSelf());
    // One fog for each unread tip, 101 and 103; the read tip 102 gets none.
    EXPECT_EQ(panel->fogEffects().size(), 2u);
    world.Step(0.4);
    EXPECT_TRUE(panel->currentTag()->light()->activeSelf());

    // The locked document's page is empty.
    panel->OnTabClick(locked);
    world.Step(0.6);
    EXPECT_EQ(panel->curDocid, 30);
    EXPECT_EQ(panel->title()->text(), "???");
    // Cards may exist for locked tips but must stay hidden; the loop also accepts a page with no
    // cards.
    for (NotebookItemView* card : panel->Cards()) EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(NotebookPanelTest, PressingTheSelectedTabDoesNothingAndAnotherTabStopsARunningSwitch) {
    NotebookPanel* panel = Open(Notes({Note(201, 1), Note(101, 1)}));
    ASSERT_NE(panel, nullptr);
    world.Step(0.35);
    NotebookTabView* first = panel->currentTag();
    ASSERT_NE(first, nullptr);
    // Pressed at 0.35 s, while the switch begun at about 0.3 s is still running. The press must
    // neither stop nor restart it.
    panel->OnTabClick(first);
    EXPECT_TRUE(Engine::Tweens::IsTweening(NotebookPanel::kTweenId)) << "the running switch goes on";
    world.Step(0.1);
    // Document 20 weighs 10 and document 10 weighs 100, so index 0 is the tab that was not
    // selected first.
    NotebookTabView* second = panel->data[0].view.Get();
    panel->OnTabClick(second);  // before the first switch changed the page
    // The second press came at 0.45 s, before the first switch was due at 0.5 s. Its own page
    // change falls at about 0.65 s, and this step ends at 0.7 s.
    world.Step(0.25);
    EXPECT_EQ(panel->curDocid, 20) << "the stopped switch never changed the page";
    EXPECT_EQ(panel->currentTag(), second);
    EXPECT_FALSE(first->light()->activeSelf());
}

TEST_F(NotebookPanelTest, RevealingClaimsTheTipAndUpdatesTheTitlesAndTheHint) {
    server.SetHandler(Protocol::PGetNoteReward::Tag,
                      Answer<SprotoType::PGetNoteReward>(0, [](auto& rsp) { rsp.set_data(Items(3)); }));
    NotebookPanel* panel = Open(Notes({Note(101, 1), Note(102, 1)}));
    ASSERT_NE(panel, nullptr);
    // Covers the slide (0.3 s), the page change (0.2 s) and the fog delay (0.1 s) with 0.1 s to
    // spare, so the fogs are already visible.
    world.Step(0.7);
    ASSERT_EQ(panel->curDocid, 10);
    NotebookTabView* tab = panel->currentTag();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(panel->fogEffects().size(), 2u);
    for (const auto& effect : panel->fogEffects()) {
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->activeSelf()) << "shown 0.1 s after the page was built";
        Engine::GameObject* finger = Engine::FindChild(effect.Get(), "Effect_ECT/Note_img_Click_eff");
        EXPECT_NE(finger, nullptr) << "the finger is back under the fog";
    }

    // The ordinary tip goes first: while key tip 101 stays unread, the hint must remain and the
    // title must stay hidden.
    NotebookItemView* plain = CardOf(*panel, 102);
    ASSERT_NE(plain, nullptr);
    plain->button()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<SprotoType::PGetNoteReward>()->id(), 102);
    EXPECT_EQ(Toasts().size(), 3u) << "one toast per item handed out";
    EXPECT_TRUE(tab->hint()->activeSelf()) << "the key tip is still unread";
    EXPECT_EQ(tab->title()->text(), "???");
    EXPECT_TRUE(plain->name()->gameObject()->activeSelf());
    EXPECT_FALSE(plain->button()->gameObject()->activeSelf());

    NotebookItemView* key = CardOf(*panel, 101);
    ASSERT_NE(key, nullptr);
    key->button()->onClick.Invoke();
    // Checked before the reply has settled: the hint and the titles follow the click itself and
    // don't wait for the server.
    EXPECT_FALSE(tab->hint()->activeSelf()) << "the last unread tip hides the hint";
    EXPECT_EQ(tab->title()->text(), "雨夜");
    EXPECT_EQ(tab->place_holder_title()->text(), "雨夜");
    EXPECT_EQ(panel->title()->text(), "雨夜");
    ASSERT_TRUE(Settled());
    // The notes were handed to the panel directly and never pushed to the service, so its list is
    // still empty; a claim must not write to it.
    EXPECT_EQ(notes->GetNotes()->size(), 0u) << "the service changes only by the server's push";
}

TEST_F(NotebookPanelTest, ARefusedClaimClosesTheNotebook) {
    // Answers the claim with code 6 where the test above uses 0, so the panel takes its failure
    // path: it closes and hands out no toasts.
    server.SetHandler(Protocol::PGetNoteReward::Tag, Answer<SprotoType::PGetNoteReward>(6));
    NotebookPanel* panel = Open(Notes({Note(201, 1)}));
    ASSERT_NE(panel, nullptr);
    world.Step(0.7);
    NotebookItemView* card = CardOf(*panel, 201);
    ASSERT_NE(card, nullptr);
    card->button()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    // Gives the close a few frames to finish before the panel is looked up again.
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<NotebookPanel>(), nullptr);
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
}  // namespace Norvane
