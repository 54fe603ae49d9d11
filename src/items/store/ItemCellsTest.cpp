// Item pictures and cells: the sprites of a row, the bag cell in its two modes, the reward-list
// view with its silhouettes, the information view and the row behaviour that opens it.
#include "items/ItemsTestSupport.h"
#include "items/store/BagItemDetailPanel.h"
#include "items/store/BagItemView.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/IItemIdInterface.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemInfoDetail.h"
#include "items/store/ItemInfoPanel.h"
#include "items/store/ShowItemInfo.h"

#include "core/boot/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/ServerRedPoints.h"
#include "tables/ItemModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace itemstest;

// A row that stands for an item.
class ItemRow : public Engine::Component, public IItemIdInterface {
public:
    // The last test expects the name 四 for this id, the same name the panel shows for
    // kOfCharacter1 + 3.
    int ItemId() const override { return 64; }
};

// Exact float comparison is enough here, as the expected channels are plain 0 or 1 values and not
// results of arithmetic.
bool SameColor(Engine::Color a, Engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Builds cells and views on bare objects, without opening the screens that normally hold them, and
// reads back the parts they filled.
class ItemCellsTest : public ItemsTest {
protected:
    Engine::GameObject* Holder(const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        // Added before the component under test, so that the component finds a RectTransform on
        // its object from the start.
        go->AddComponent<Engine::RectTransform>();
        return go;
    }
    // A bag cell; with the optional new mark when asked.
    BagPanelBagItem* Cell(bool withNewMark) {
        Engine::GameObject* go = Holder("cell");
        // The child must exist before the component is added: the cell looks its parts up once, so
        // a mark created later would not be found.
        if (withNewMark) Engine::GameObject::Create("itemNew", go);
        return go->AddComponent<BagPanelBagItem>();
    }
    // A missing sprite becomes a readable name, so a failed lookup shows up as a text mismatch and
    // not as a null dereference.
    static std::string Sprite(const std::shared_ptr<const Engine::Sprite>& s) { return s ? s->name : "<none>"; }
    // Dereferences the lookup directly, so the id must have a row in the test tables.
    static const Item& Row(int id) { return *ItemModel::Instance().GetItemByIdFast(id); }
};

// Checks the lookups on table rows alone, with no cell involved: the frame follows the rarity, the
// badge follows the character.
TEST_F(ItemCellsTest, RowsPickTheirFrameByRarityAndTheirBadgeByCharacter) {
    EXPECT_EQ(Sprite(ItemExtension::GetItemBg(Row(kChooseBox))), "bg_rare_3");
    EXPECT_EQ(Sprite(ItemExtension::GetItemCharacterIcon(Row(kRelationGift))), "chr_mark_2");
    EXPECT_EQ(Sprite(ItemExtension::GetItemIcon(Row(kUsable))), "icon_item");
    EXPECT_TRUE(ItemExtension::IsCardItem(Row(kCard)));
    EXPECT_FALSE(ItemExtension::IsCardItem(Row(kChooseBox)));
}

// Runs the cell through both modes. Each case gives the entry, the mode, and the mark and count
// colour expected from it.
TEST_F(ItemCellsTest, BagCellsShowEveryCountTheNewMarkOfNonPiecesAndInDetailTheComposeColour) {
    // These are entry uids: the cases with uid 1 or 2 carry a server mark, the one with uid 3 does
    // not.
    Mark({1, 2});
    struct Case {
        const char* name;
        Entry entry;
        bool detail;
        bool newMark;
        // Empty for the list-mode cases, where InitUI does not set a colour and there is nothing
        // to compare.
        std::optional<Engine::Color> count;  // the count's colour in detail view
    };
    const Case cases[] = {
        {"marked usable", MakeEntry(1, kUsable, 1), false, true, std::nullopt},
        {"marked piece", MakeEntry(2, kPiece, 1), false, false, std::nullopt},
        {"unmarked", MakeEntry(3, kUsable, 0), false, false, std::nullopt},
        {"piece short of its count", MakeEntry(2, kPiece, 4), true, false, Engine::Color(1, 0, 0, 1)},
        {"piece at its count", MakeEntry(2, kPiece, 5), true, false, Engine::Color(0, 1, 0, 1)},
        {"other in detail", MakeEntry(1, kUsable, 1), true, false, Engine::Color(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        // A new cell for each case, so no state left by the previous one can make a check pass.
        BagPanelBagItem* cell = Cell(true);
        // The third argument only steers what a press does, so pairing it with the mode does not
        // affect the drawing checked below.
        cell->InitUI(c.entry, c.detail, !c.detail);
        EXPECT_TRUE(cell->itemNum->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(cell->itemNum->text(), std::to_string(c.entry->count())) << c.name;
        EXPECT_EQ(cell->itemNew->activeSelf(), c.newMark) << c.name;
        EXPECT_EQ(cell->btn->gameObject()->activeSelf(), !c.detail) << c.name;
        if (c.count) {
            EXPECT_TRUE(SameColor(cell->itemNum->color(), *c.count)) << c.name;
        }
        // The frame comes from the item's row, so both piece modes expect the same one.
        EXPECT_EQ(cell->itemrare->sprite(), c.entry->item_id() == kPiece ? "bg_rare_2" : "bg_rare_1") << c.name;
    }
    // A cell of a character shows the character's name.
    BagPanelBagItem* cell = Cell(false);
    cell->InitUI(MakeEntry(4, kRelationGift, 1), false, true);
    EXPECT_TRUE(cell->namebg->activeSelf());
    EXPECT_EQ(cell->itemRoleName->text(), "林夜");
    // The same cell is refilled with an item of no character, which proves that the name plate is
    // switched off again on reuse.
    cell->InitUI(MakeEntry(4, kUsable, 1), false, true);
    EXPECT_FALSE(cell->namebg->activeSelf());
}

// The two halves differ in the fromBag argument, which decides whether a press goes on to open the
// pop-up.
TEST_F(ItemCellsTest, APressClearsTheMarkAndOutsideTheBagOpensTheDetailPopUp) {
    Mark({1, 2});
    BagPanelBagItem* inBag = Cell(false);
    inBag->InitUI(MakeEntry(1, kUsable, 1), false, true);
    inBag->OnBagItemClick();
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, 1));
    EXPECT_EQ(UIMgr::GetPanel<BagItemDetailPanel>(), nullptr);

    BagPanelBagItem* inMail = Cell(false);
    // A marked piece shows no new mark in its cell, yet the press must still clear the mark on its
    // uid.
    inMail->InitUI(MakeEntry(2, kPiece, 1), false, false);
    inMail->OnBagItemClick();
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, 2));
    auto* popup = UIMgr::GetPanel<BagItemDetailPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->uiLevel(), UILevel::Level2);
    ASSERT_TRUE(popup->shownEntry());
    // Confirms that the pop-up received the pressed entry and not merely some entry.
    EXPECT_EQ(popup->shownEntry()->item_uid(), 2);
}

// One view is refilled throughout, so each step also checks that the state of the step before is
// undone.
TEST_F(ItemCellsTest, RewardViewsHideSingleCountsAndSilhouetteOtherCharactersItems) {
    Engine::GameObject* go = Holder("view");
    auto* view = go->AddComponent<BagItemView>();
    view->SetItemInfo(MakeEntry(1, kUsable, 1));
    EXPECT_FALSE(view->ItemNum->gameObject()->activeSelf());
    // The text is emptied as well as hidden for a count of 1.
    EXPECT_EQ(view->ItemNum->text(), "");
    EXPECT_EQ(view->ItemName->text(), "信");
    view->SetItemInfo(MakeEntry(1, kUsable, 2));
    EXPECT_TRUE(view->ItemNum->gameObject()->activeSelf());
    EXPECT_EQ(view->ItemNum->text(), "2");
    // Without a name text the holder carries the character's badge.
    view->SetItemInfo(MakeEntry(1, kRelationGift, 1));
    EXPECT_TRUE(view->roleBg->gameObject()->activeSelf());
    EXPECT_EQ(view->roleBg->sprite(), "chr_mark_2");

    GlobalData::curCharacter() = CurrentCharacter{1, "沈川"};
    // The count is 5, which would normally be shown, so a hidden number here can only come from
    // the silhouette.
    view->SetItemData(MakeEntry(3, kOfCharacter1 + 2, 5), 0, -1);
    EXPECT_TRUE(SameColor(view->ItemIcon->color(), Engine::Color(0, 0, 0, 1)));
    EXPECT_TRUE(SameColor(view->ItemIconBg->color(), Engine::Color(0, 0, 0, 1)));
    EXPECT_FALSE(view->ItemNum->gameObject()->activeSelf()) << "a silhouette shows no number";
    GlobalData::curCharacter() = CurrentCharacter{3, "顾言"};
    // Same view and same entry; only the current character has changed, and the black tint must
    // give way to white.
    view->SetItemData(MakeEntry(3, kOfCharacter1 + 2, 5), 0, -1);
    EXPECT_TRUE(SameColor(view->ItemIcon->color(), Engine::Color(1, 1, 1, 1)));
    EXPECT_EQ(view->ItemNum->text(), "5");
    // The current character is global state, so it is reset to keep it out of later tests.
    GlobalData::curCharacter().reset();
}

// Covers two ways in: opening the panel with an item id in its data, and tapping a row whose
// ShowItemInfo asks the object for its id.
TEST_F(ItemCellsTest, TheInformationPanelShowsTheItemOfEveryOpeningAndRowsOpenItThroughTheirItemId) {
    auto data = std::make_shared<ItemInfoPanelData>();
    data->itemId = kOfCharacter1 + 3;
    UIMgr::OpenPanel<ItemInfoPanel>(UILevel::Level3, data, {}, {}, false, false);
    auto* panel = UIMgr::GetPanel<ItemInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bagItem->itemName->text(), "四");
    EXPECT_TRUE(panel->bagItem->beyondIcon->gameObject()->activeSelf());
    EXPECT_EQ(panel->bagItem->beyondIcon->sprite(), "chr_mark_4");
    auto other = std::make_shared<ItemInfoPanelData>();
    other->itemId = kUsable;
    UIMgr::OpenPanel<ItemInfoPanel>(UILevel::Level3, other, {}, {}, false, false);
    // The panel pointer is not fetched again, so this passes only if the second opening refilled
    // the instance already open.
    EXPECT_EQ(panel->bagItem->itemName->text(), "信");
    EXPECT_FALSE(panel->bagItem->beyondIcon->gameObject()->activeSelf());
    panel->OnOKClick();
    // Closing is not checked in the same frame; the panel is expected gone after two.
    world.StepFrames(2);
    ASSERT_EQ(UIMgr::GetPanel<ItemInfoPanel>(), nullptr);

    Engine::GameObject* plain = Holder("plain");
    auto* noId = plain->AddComponent<ShowItemInfo>();
    // No component here reports an item id, so the press logs a message and opens nothing.
    noId->OnItemClick();
    EXPECT_EQ(LogCount("找不到 IItemIdInterface 的子类"), 1);
    EXPECT_EQ(UIMgr::GetPanel<ItemInfoPanel>(), nullptr);

    Engine::GameObject* row = Holder("row");
    // ShowItemInfo reads the id from a component on its own object, so both components go on the
    // same row.
    row->AddComponent<ItemRow>();
    row->AddComponent<ShowItemInfo>();
    ASSERT_TRUE(Tap(row));
    panel = UIMgr::GetPanel<ItemInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiLevel(), UILevel::Level3);
    EXPECT_EQ(panel->bagItem->itemName->text(), "四");
}

}  // namespace
}  // namespace Norvane
