// The collection screens and the two card pop-ups: the character choice, the collection's first
// tab, its lists, filter and family-tree lock, the preview with its exchange line and go-to
// button, and the new-card pop-up for a new card and for a duplicate.
#include "cards/collection/CardGroupView.h"
#include "cards/collection/CardView.h"
#include "items/rewards/RewardItemView.h"
#include "cards/collection/CardsDetailPanel.h"
#include "cards/collection/CardsDetailTopicView.h"
#include "cards/collection/CardsPanel.h"
#include "cards/collection/CardsSelectionPanel.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "cards/collection/NewCardUnlockPanel.h"

#include "cards/CardsTestSupport.h"
#include "chat/ChatFeature.h"
#include "chat/history/MessageRecordChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DialogData.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using cardstest::CardState;

// Gives the collection tests their shared helpers: opening the panel with chosen tab badges,
// listing row names and testing visibility. Cards, player level and the stepped world come from
// the base fixture, so a test sets up its cards before it opens a screen.
class CardsScreensTest : public cardstest::CardsTest {
protected:
    // Opens the collection of character 1. With both badges off, the default, the panel settles on
    // the people tab, articleType 3.
    CardsPanel* OpenCollection(bool modernBadge = false, bool ancientBadge = false) {
        auto open = std::make_shared<CardsPanelData>();
        open->characterId = 1;
        auto* panel = UIMgr::OpenPanel<CardsPanel>(UILevel::Level1, open, false);
        // Callers assert on the null return before they read any field of the panel.
        if (!panel) return nullptr;
        Engine::FindChild(panel->tag_group->gameObject(), "now/RedPoint")->SetActive(modernBadge);
        Engine::FindChild(panel->tag_group->gameObject(), "ancient/RedPoint")->SetActive(ancientBadge);
        // The badges must be set before these frames run: the tab is picked from them after
        // OpenPanel has returned. Stepping first would settle the tab on whatever state the badges
        // opened with.
        world.StepFrames(2);
        return panel;
    }
    // The names of the rows under a template's parent, the template left out.
    static std::vector<std::string> Rows(Engine::Component* templ) {
        // Names come back in sibling order, so comparing with a vector checks the order of the
        // rows as well as which ones exist.
        std::vector<std::string> out;
        Engine::Transform* list = templ->transform()->parent();
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            Engine::GameObject* row = list->GetChild(i)->gameObject();
            // Inactive rows are left out, so a row that is merely hidden counts as gone.
            if (row != templ->gameObject() && row->activeSelf()) out.push_back(row->name());
        }
        return out;
    }
    // Visibility takes the parents into account: an active object under a hidden parent is not
    // shown. Null also counts as not shown, so a false result does not prove that the part exists.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

// Character 2 has a record with a negative state, which both shows its "disable" mark and makes
// its click handler raise the toast and return. A character with no record would get no handler at
// all and so no toast.
TEST_F(CardsScreensTest, CharacterChoiceOpensTheCollectionOfAnUnlockedCharacterOnly) {
    UIMgr::OpenPanel<CardsSelectionPanel>(UILevel::Level1, nullptr, true);
    world.StepFrames(2);
    auto* choice = UIMgr::GetPanel<CardsSelectionPanel>();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->buttons[1].locked->activeSelf());
    EXPECT_TRUE(choice->buttons[2].locked->activeSelf());
    // The queue is paused before the tap so that the toast can still be counted as waiting.
    PopWndManager::Instance()->PausePop(true);
    ASSERT_TRUE(Tap(choice->buttons[2].button));
    EXPECT_EQ(ToastsWaiting("尚未解锁"), 1);
    EXPECT_EQ(UIMgr::GetPanel<CardsPanel>(), nullptr);
    ASSERT_TRUE(Tap(choice->buttons[1].button));
    world.StepFrames(2);
    auto* collection = UIMgr::GetPanel<CardsPanel>();
    ASSERT_NE(collection, nullptr);
    // The id captured by the button's handler travels through CardsPanelData::characterId into the
    // panel.
    EXPECT_EQ(collection->charEnum, 1);
}

// The modern badge wins when both show (type 1), the ancient badge alone gives type 2, and no
// badge falls back to the people tab (type 3).
TEST_F(CardsScreensTest, CollectionOpensOnTheTabWhoseBadgeShows) {
    struct Case { bool modern, ancient; int type; };
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 2}, Case{false, false, 3}}) {
        // All cases share the same assertions, so the trace names the expected type in a failure
        // message.
        SCOPED_TRACE(c.type);
        CardsPanel* panel = OpenCollection(c.modern, c.ancient);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->articleType, c.type);
        // The panel is closed and a frame stepped so that the next case chooses its tab afresh.
        UIMgr::ClosePanel<CardsPanel>(false);
        world.StepFrames(1);
    }
}

TEST_F(CardsScreensTest, PeopleTabShowsMissingCardsLockedOnlyWithFilterZero) {
    // Only 3103 is held, so group 1 mixes a held and a missing card while group 2 has missing
    // cards alone.
    SetCards({CardState{3103}});
    CardsPanel* panel = OpenCollection();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->articleType, 3);
    // groups by ascending time id: group 1 (3103 held, 3104 locked), group 2 (both locked)
    EXPECT_EQ(Rows(panel->card_group_temple), (std::vector<std::string>{"1", "2"}));
    Engine::GameObject* group1 = Engine::FindChild(panel->card_group_temple->transform()->parent()->gameObject(), "1");
    auto* view = group1->GetComponent<CardGroupView>();
    // The held card is found through the group's own lookup, the missing one by its object name
    // under the content.
    EXPECT_NE(view->GetCardById(3103), nullptr);
    EXPECT_NE(Engine::FindChild(view->card_content, "3104"), nullptr);

    // Filter 1 keeps held cards only: 3104 leaves group 1, and group 2, left with no card, loses
    // its whole row.
    panel->OnFilterChange(1);
    EXPECT_EQ(Rows(panel->card_group_temple), (std::vector<std::string>{"1"}));
    // The row is looked up again because the filter change may have replaced the object found
    // earlier.
    group1 = Engine::FindChild(panel->card_group_temple->transform()->parent()->gameObject(), "1");
    EXPECT_EQ(Engine::FindChild(group1->GetComponent<CardGroupView>()->card_content, "3104"), nullptr);
    // the list is not empty while the character has groups: no empty-state text
    EXPECT_FALSE(Shown(panel->nothing));
}

TEST_F(CardsScreensTest, ModernTabLeavesOutCardsAboveThePlayersLevelAndOrdersByChapter) {
    CopyContent("Blueprints/UI/CardsPanel.json");  // the shipped rows, list and tabs
    // Both cards are held from the start, so 1102 can be absent from the first list only because
    // of the player's level.
    SetCards({CardState{1101}, CardState{1102}});
    CardsPanel* panel = OpenCollection(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Rows(panel->main_card_temple), (std::vector<std::string>{"1101"}));
    EXPECT_EQ(panel->ad->text(), "现代篇");
    // Raising the level to 99 lets 1102 in; the explicit refresh then rebuilds the list.
    SetPlayer(99, 0);
    panel->RefreshView();
    // 1102 stands above 1101, the reverse of both the id order and the order in which the cards
    // were given.
    EXPECT_EQ(Rows(panel->main_card_temple), (std::vector<std::string>{"1102", "1101"}));
    // Two rows, one below the other: a finger reaches every control of the tab, each row's own
    // button among them, and a tap on the lower row opens that row's card.
    Engine::GameObject* list = panel->main_card_temple->transform()->parent()->gameObject();
    int checked = 0;
    EXPECT_EQ(world.MissedControls(list, &checked), std::vector<std::string>{});
    // The count keeps the check above from passing on a list in which no control was found.
    EXPECT_EQ(checked, 2);
    for (const char* row : {"1102/button", "1101/button"})
        EXPECT_EQ(world.HitAt(Engine::FindChild(list, row)), Engine::FindChild(list, row)) << row;
    // The lower row is the one clicked: if the upper row covered it, the click would open 1102
    // instead.
    ASSERT_TRUE(world.Click(Engine::FindChild(list, "1101/button")));
    world.StepFrames(2);
    auto* detail = UIMgr::GetPanel<CardsDetailPanel>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->data, nullptr);
    EXPECT_EQ(detail->data->id, 1101);
    UIMgr::ClosePanel<CardsDetailPanel>(false);
    world.StepFrames(1);
    // no ancient card held: the empty state
    panel->tag_group->OnTableClick(1);
    // The tab index counts from 0, so index 1 is the ancient tab whose articleType is 2.
    EXPECT_TRUE(Shown(panel->nothing));
    EXPECT_EQ(panel->nothing_unlock->text(), "暂无内容");
}

// Cards and level change behind the open panel without a refresh, so the row count tells whether
// an event caused a rebuild.
TEST_F(CardsScreensTest, PanelUpdatesNamingAScreenRebuildAndTheFamilyTreeButtonLocksForASecond) {
    SetCards({CardState{1101}});
    CardsPanel* panel = OpenCollection(true);
    ASSERT_NE(panel, nullptr);
    SetCards({CardState{1101}, CardState{1102}});
    SetPlayer(99, 0);
    // An empty name stands for no screen and is ignored: the list keeps its single row although
    // two cards now qualify.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("")});
    EXPECT_EQ(Rows(panel->main_card_temple).size(), 1u);
    // A name other than the collection's own is enough to rebuild, and the second row appears.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("MailPanel")});
    EXPECT_EQ(Rows(panel->main_card_temple).size(), 2u);

    panel->WaitForGenealogy();
    EXPECT_FALSE(panel->genealogy->interactable());
    // The lock is tested on both sides of one second: 0.9 s is still locked, 0.9 + 0.2 = 1.1 s is
    // open again.
    world.Step(0.9);
    EXPECT_FALSE(panel->genealogy->interactable());
    world.Step(0.2);
    EXPECT_TRUE(panel->genealogy->interactable());
}

TEST_F(CardsScreensTest, ATileClickClearsTheBadgeAndOpensTheDetailScreen) {
    SetCards({CardState{3103}});
    // The red-point list under key 1 holds card ids. It is filled before the panel opens so that
    // the tile is built with its badge.
    common->redPoints.modules[1] = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{3103});
    CardsPanel* panel = OpenCollection();
    ASSERT_NE(panel, nullptr);
    Engine::GameObject* group1 = Engine::FindChild(panel->card_group_temple->transform()->parent()->gameObject(), "1");
    Engine::Transform* tile = group1->GetComponent<CardGroupView>()->GetCardById(3103);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(Engine::FindChild(tile->gameObject(), "redPoint")->activeSelf());
    ASSERT_TRUE(Tap(Engine::FindChild(tile->gameObject(), "button")));
    world.StepFrames(2);
    auto* detail = UIMgr::GetPanel<CardsDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->data->id, 3103);
    // The tap must take the id out of the shared list and not just hide the mark, or the badge
    // would return at the next rebuild.
    EXPECT_TRUE(common->redPoints.modules[1]->empty());
}

// Both openings use the same card 3101; the presence of decomposeItems alone turns the second into
// the duplicate form.
TEST_F(CardsScreensTest, NewCardPopUpForANewCardAndForADuplicate) {
    auto fresh = std::make_shared<NewCardUnlockPanelData>();
    fresh->id = 3101;
    auto* panel = UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::AlwayTop, fresh, false);
    ASSERT_NE(panel, nullptr);
    // Animator state 0 goes with the new-card form and state 1 with the duplicate form, and each
    // form hides the other's block.
    EXPECT_EQ(panel->animator->GetInteger("state"), 0);
    EXPECT_TRUE(Shown(panel->new_reach));
    EXPECT_FALSE(Shown(panel->decompose));
    EXPECT_EQ(panel->name->text(), "初遇");
    EXPECT_EQ(panel->roleName->text(), "沈川");
    EXPECT_EQ(panel->card_lanel->text(), "雨夜");
    // The first pop-up is closed and a frame stepped so that the second opening starts from its
    // own data.
    UIMgr::ClosePanel<NewCardUnlockPanel>(false);
    world.StepFrames(1);

    auto dup = std::make_shared<NewCardUnlockPanelData>();
    dup->id = 3101;
    auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (int id : {501, 502}) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(id);
        item->set_count(3);
        items->push_back(item);
    }
    dup->decomposeItems = items;
    panel = UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::AlwayTop, dup, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->animator->GetInteger("state"), 1);
    EXPECT_TRUE(Shown(panel->decompose));
    EXPECT_FALSE(Shown(panel->new_reach));
    auto* card = dynamic_cast<Engine::RectTransform*>(panel->card->transform());
    // In the duplicate form the card sits at a shifted x; the tolerance allows for float rounding.
    EXPECT_NEAR(card->anchoredPosition().x, 214.67f, 1e-3);
    // Award rows are named by their index, not by the item ids 501 and 502.
    EXPECT_EQ(Rows(panel->award_temple), (std::vector<std::string>{"0", "1"}));

    // the reward toasts ask for it through their entry
    UIMgr::ClosePanel<NewCardUnlockPanel>(false);
    world.StepFrames(1);
    // This opening goes through the port, so it also proves that a handler is installed and passes
    // the card id on.
    EXPECT_TRUE(Ports::Call(OpenNewCardUnlock{3102}));
    world.StepFrames(1);
    ASSERT_NE(UIMgr::GetPanel<NewCardUnlockPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<NewCardUnlockPanel>()->data->id, 3102);
}

TEST_F(CardsScreensTest, PreviewListsTheExchangeAndOnlyTheFiguresOpeningHasTheGoToButton) {
    auto open = std::make_shared<CardsSimpleDetailPanelData>();
    open->data = ArticleAttrModel::Instance().GetArticleAttrById(3101);
    // Reward 904 converts to two items, which ExchangeList joins as "金币x90、经验书x1" before the
    // exchange text wraps them.
    open->exchangedRewardId = 904;
    auto* preview = UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level2, open, false);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->exchange_tips->text(), "已拥有，已兑换为金币x90、经验书x1");
    // showGoto was left at its default of false, so the button stays hidden.
    EXPECT_FALSE(Shown(preview->go_to));
    UIMgr::ClosePanel<CardsSimpleDetailPanel>(false);
    world.StepFrames(1);

    // The card is now held, and the second opening leaves exchangedRewardId at -1, which is why
    // the exchange line is expected to be empty.
    SetCards({CardState{3101}});
    auto figure = std::make_shared<CardsSimpleDetailPanelData>();
    figure->data = ArticleAttrModel::Instance().GetArticleAttrById(3101);
    figure->showGoto = true;
    preview = UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level2, figure, false);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->exchange_tips->text(), "");
    ASSERT_TRUE(Tap(preview->go_to));
    // The button opens the card's detail and then closes the preview; both results are checked
    // once half a second has passed.
    world.Step(0.5);
    EXPECT_NE(UIMgr::GetPanel<CardsDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<CardsSimpleDetailPanel>(), nullptr);
}

// A topic row of the detail screen: a finished chat replays in the chat feature's history screen
// on Level2; a topic not had or not finished opens nothing.
TEST_F(CardsScreensTest, OnlyAFinishedTopicReplaysItsChat) {
    // The chat feature is installed before the proxies are initialised, and the assertion below
    // stops the test early if its proxy is missing.
    ChatFeature::Install();
    ProxyManager::Instance()->Init();
    auto* chats = ProxyManager::GetProxy<DialogueProxy>();
    ASSERT_NE(chats, nullptr);
    // Dialogue 1005 is recorded as unfinished (state 0) and 1007 as finished (state 1); 1009 gets
    // no record and plays the topic not had.
    for (auto [id, state] : {std::pair{1005, 0}, std::pair{1007, 1}}) {
        auto record = std::make_shared<SprotoType::DialogData>();
        record->set_id(id);
        record->set_state(state);
        record->set_chr(1);
        // The uuid is derived from the id to keep the records distinct: 1005 gives 10051, 1007
        // gives 10071.
        record->set_uuid(id * 10 + 1);
        chats->UpdateDialogueData(record);
    }
    // The replaying case comes last because the loop closes nothing: a history screen left open
    // would make a later "opens nothing" case fail.
    struct Case {
        int dialogue;
        bool replays;
    } cases[] = {{1009, false}, {1005, false}, {1007, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogue);
        auto* row = Engine::GameObject::Create("topic")->AddComponent<CardsDetailTopicView>();
        row->Init(c.dialogue);
        ASSERT_TRUE(Tap(row->button->gameObject()));
        world.StepFrames(2);
        auto* replay = UIMgr::GetPanel<MessageRecordChatPanel>();
        ASSERT_EQ(replay != nullptr, c.replays);
        if (replay) {
            EXPECT_EQ(replay->uiLevel(), UILevel::Level2);
        }
    }
}

}  // namespace
}  // namespace Norvane
