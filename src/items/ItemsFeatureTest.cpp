// The items feature as the program installs it, and the sample content shipped for it.
#include "items/ItemsTestSupport.h"
#include "ui/dialogs/OpenRewardBox.h"

#include "account/BagOperations.h"
#include "items/store/BagPanelBagItem.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/Resources.h"
#include "mail/MailItemCells.h"
#include "player/ItemFacts.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/RewardDisplay.h"
#include "ui/widgets/UGUIHelper.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Norvane {
namespace {

using namespace itemstest;

// Adds nothing to the shared fixture; it gives the cases here a suite name of their own.
class ItemsFeatureTest : public ItemsTest {};

// One store serves the whole case, so later expectations build on the bag set up earlier.
TEST_F(ItemsFeatureTest, InstallPutsTheStoreInPlaceKeepsTheScreensAndAnswersTheLowerLayers) {
    ItemsFeature::Install();  // a second install changes nothing
    // The pointer was fetched in SetUp, so equality shows that the second Install did not replace
    // the running store.
    EXPECT_EQ(ProxyManager::GetProxy("ItemProxy"), store);
    EXPECT_EQ(store->ProxyName(), "ItemProxy");
    for (const char* panel : {"BagPanel", "BagItemDetailPanel", "ItemInfoPanel", "RewardPanel", "RewardChoosePanel",
                              "RewardDecomposePanel"})
        EXPECT_TRUE(PanelRegistry::Has(panel)) << panel;

    // Two entries of the same item make the two kinds of count differ: the sum is 2 + 3 = 5, the
    // first entry alone gives 2.
    store->items = MakeBag({MakeEntry(1, kPlain, 2), MakeEntry(2, kPlain, 3)});
    ASSERT_NE(Ports::Find<ItemFacts>(), nullptr);
    EXPECT_EQ(Ports::Find<ItemFacts>()->Count(kPlain), 5);
    auto* mail = Ports::Find<MailItemCells>();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->BagItemCount(kPlain), 2) << "the first entry's count";
    // An item that is not in the bag has no count at all, rather than a count of 0.
    EXPECT_FALSE(mail->BagItemCount(kUsable));
    auto* cell = Engine::GameObject::Create("mailCell");
    // This entry is not in the bag, so the 4 shown in the cell can only come from the item handed
    // over.
    mail->ShowItemCell(cell, *MakeEntry(0, kPiece, 4), true, false);
    auto* bagCell = cell->GetComponent<BagPanelBagItem>();
    ASSERT_NE(bagCell, nullptr);
    EXPECT_EQ(bagCell->itemNum->text(), "4");
    EXPECT_FALSE(bagCell->btn->gameObject()->activeSelf()) << "a detail cell";
    // A gift code's operations reach the bag.
    ASSERT_NE(Ports::Find<BagOperations>(), nullptr);
    // The first operation brings in a new entry, uid 3, with one kUsable. The second sets the
    // entry of uid 1 from 2 to 7, and with the untouched 3 of uid 2 the total becomes 10.
    Ports::Find<BagOperations>()->Apply(MakeOps({MakeOp(1, 3, kUsable, 1), MakeOp(0, 1, kPlain, 7)}));
    EXPECT_EQ(store->GetItemCount(kUsable), 1);
    EXPECT_EQ(store->GetItemCount(kPlain), 10);
    RewardDisplay* rewards = Ports::Find<RewardDisplay>();
    ASSERT_NE(rewards, nullptr);
    // The expected numbers are those of the row with id 50 in the fixture's ItemTable; 4242 has no
    // row there.
    auto card = rewards->Row(kCard);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->type, 1);
    EXPECT_EQ(card->subtype, 1);
    EXPECT_EQ(card->effect_1, 3101);
    EXPECT_FALSE(rewards->Row(4242));

    // The shared reward entries reach the pop-up queue: the box as a reward panel.
    uitest::StandDialogTables::Stand().items = [](int id) -> std::optional<DialogItemRow> {
        if (const Item* row = ItemModel::Instance().GetItemByIdFast(id)) return DialogItemRow{row->name, row->visible};
        return std::nullopt;
    };
    // While paused, the queue keeps what it is given, so the request can be inspected before a
    // panel opens.
    PopWndManager::Instance()->PausePop(true);
    UGUIHelper::ShowReward({RewardItem{0, kPlain, 2, 0, 0}});
    ASSERT_EQ(PopWndManager::Instance()->waiting().size(), 1u);
    // The queue knows the box by its port's name, not by the name of the panel class.
    EXPECT_EQ(PopWndManager::Instance()->waiting()[0].wndName, OpenRewardBox::port.name);
}

// The sample content: every item of the server's sample bag has a row, every picture an item
// row names is in an atlas, and the texts, errors and sounds the screens use are there.
class ItemsBundledContentTest : public testkit::WorldTest {
protected:
    // The content path points at the shipped directory, so the tables come from there and not from
    // rows written by a test.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(ItemsBundledContentTest, TheSampleBagAndItsPicturesTextsAndSoundsAreAllThere) {
    std::ifstream bagFile(std::string(NORVANE_CONTENT_DIR) + "/Server/items.json");
    // With exceptions turned off, text that does not parse gives a discarded value, which the
    // array check below then reports as a failure.
    const nlohmann::json bag = nlohmann::json::parse(bagFile, nullptr, false);
    ASSERT_TRUE(bag.is_array());
    std::set<int> kinds;  // type * 100 + subtype of the bag's items
    for (const auto& entry : bag) {
        const Item* row = ItemModel::Instance().GetItemByIdFast(entry.at("item_id").get<int>());
        // A fatal check, because the row is dereferenced right after it.
        ASSERT_NE(row, nullptr) << entry.dump();
        // Type 1 with subtype 11 becomes 111; the digits stay apart as long as subtypes are below
        // 100.
        kinds.insert(row->type * 100 + row->subtype);
        if (row->type == 2) {
            EXPECT_GT(row->numCompose, 0) << row->id;
        }
        if (row->type == 1 && row->subtype == 11) {
            EXPECT_EQ(RewardModel::Instance().ConvertToItem(row->effect_1).size(), 4u) << "choose-one box " << row->id;
        }
    }
    // In order: type 1 subtype 2, the choose-one box, type 2 without a subtype, and type 3 subtype
    // 1.
    for (int kind : {102, 111, 200, 301}) EXPECT_TRUE(kinds.count(kind)) << kind;
    ASSERT_NE(ItemModel::Instance().GetItemByIdFast(9917002), nullptr) << "the energy item";

    const std::string atlases = *Engine::Resources::LoadText("Data/AtlasConfig");
    for (const Item& row : ItemModel::Instance().Rows()) {
        if (!row.visible) continue;
        // An item draws up to three pictures: its icon, a frame for its rarity (rare 3 gives 13)
        // and a mark for its character (chr 2 gives 102). Without a character the icon is listed
        // again, which checks nothing new.
        for (int icon : {row.icon, row.rare + 10, row.chr ? row.chr + 100 : row.icon}) {
            const TexIcon* picture = TexIconModel::Instance().GetTexIconById(icon);
            ASSERT_NE(picture, nullptr) << "item " << row.id << " icon " << icon;
            // Searching with the quotes matches whole names only, so a name that merely begins
            // another one is not taken as found.
            EXPECT_NE(atlases.find("\"" + picture->picName + "\""), std::string::npos) << picture->picName;
        }
    }
    for (const char* sprite : {"com_txt_use", "com_txt_hecheng", "com_txt_check"})
        EXPECT_NE(atlases.find(sprite), std::string::npos) << sprite;
    EXPECT_TRUE(world.Logs().empty());
}

}  // namespace
}  // namespace Norvane
