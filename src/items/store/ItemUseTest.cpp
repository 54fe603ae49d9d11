// Using an entry: the detail row's routing by kind (choose one, compose, picture, use, the
// energy item at full energy, the gift's relationship panel a second later), its looks (button,
// ways to obtain, row height), and the item detail pop-up with its expiry line and buttons.
#include "items/followups/ItemFollowUps.h"
#include "items/ItemsTestSupport.h"
#include "items/followups/DreamArticlePanelData.h"
#include "items/followups/RPItemPanelData.h"
#include "items/followups/ShowImagePanelData.h"
#include "items/rewards/ChooseRewardItem.h"
#include "items/rewards/RewardChoosePanel.h"
#include "items/store/BagItemDetailPanel.h"
#include "items/store/BagPanel.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemDetailItem.h"
#include "items/store/ItemExtension.h"

#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Finder.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PUseItem1InN.h"
#include "tables/ErrorCodeModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/SelectNumberView.h"

#include <gtest/gtest.h>

namespace Norvane {

// Stand-ins of later features' screens.
class RPItemPanel : public RecordingPanel<RPItemPanelData> {};
class ShowImagePanel : public RecordingPanel<ShowImagePanelData> {};
class DreamArticlePanel : public RecordingPanel<DreamArticlePanelData> {};

namespace {

using namespace itemstest;

// Fixture for the tests of using an entry: Choose() opens the bag on the given entries, picks one
// and returns its detail row, leaving the panel in `bag` for later checks. `bag` starts null and
// Detail() reads through it, so a test has to call Choose() first.
class ItemUseTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // The later features open their screens through the bag's entries.
        Ports::StandEntry<OpenGiftPoints>(
            [](const OpenGiftPoints& a) { UIMgr::OpenPanel<RPItemPanel>(UILevel::Level2, a.data, true); });
        Ports::StandEntry<OpenItemPicture>(
            [](const OpenItemPicture& a) { UIMgr::OpenPanel<ShowImagePanel>(UILevel::Level2, a.data, false); });
        Ports::StandEntry<OpenSecretArticle>(
            [](const OpenSecretArticle& a) { UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, a.data, false); });
        // Error texts are answered from the error table's cnDesc column, so a dialog raised by
        // error code can be compared with the table's own wording. An id without a row gives
        // nullopt.
        uitest::StandDialogTables::Stand().errors = [](int id) -> std::optional<std::string> {
            if (const ErrorCode* row = ErrorCodeModel::Instance().GetErrorCodeById(id)) return row->cnDesc;
            return std::nullopt;
        };
        // These counters are static and outlive a test, so without the reset an exact check such
        // as `opened` being 1 would also count earlier tests. `last` is not reset, so the tests
        // check `opened` before they read it.
        RPItemPanel::opened = ShowImagePanel::opened = DreamArticlePanel::opened = 0;
        // Energy starts at half, so a test that needs the full state has to set it itself.
        SetEnergy(50, 100);
    }
    // The bag with the entry chosen: its detail row.
    ItemDetailItem* Choose(std::vector<Entry> entries, int index) {
        // The store is filled before the panel opens, so the bag opens onto these entries; two
        // frames then pass before the click.
        store->items = MakeBag(std::move(entries));
        UIMgr::OpenPanel<BagPanel>(UILevel::Level1, std::make_shared<BagPanelData>(), {}, {}, false);
        world.StepFrames(2);
        bag = UIMgr::GetPanel<BagPanel>();
        if (!bag) return nullptr;
        // Picking entry 0 puts the detail row at InsertRow 1. The tests read -1 there as "no
        // detail row".
        bag->OnBagItemClick(index, {});
        return Detail();
    }
    // Searches just the rows the list shows at the moment and returns the first detail row, or
    // null. Fetch it again after the store changes or another entry is picked, rather than keep
    // the old pointer.
    ItemDetailItem* Detail() const {
        Engine::LoopListView* list = bag->bagView.Get();
        for (int i = 0; i < list->shownItemCount(); ++i)
            if (auto* d = list->GetShownItemAt(i)->GetComponent<ItemDetailItem>()) return d;
        return nullptr;
    }
    static float Height(const ItemDetailItem* d) {
        return dynamic_cast<Engine::RectTransform*>(d->transform())->rect().height;
    }
    // Server-zone now: 2030-01-01 00:00:00.
    void SetNow() {
        // The server's second is handed over together with the local clock reading it belongs to.
        TimeManager::SetServerTime(TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2030, 1, 1)),
                                   Engine::Time::realtimeSinceStartup());
    }
    BagPanel* bag = nullptr;
};

TEST_F(ItemUseTest, TheEnergyItemAtFullEnergyIsRefusedAndBelowFullUsesOne) {
    ItemDetailItem* detail = Choose({MakeEntry(1, kEnergy, 2)}, 0);
    ASSERT_NE(detail, nullptr);
    // The detail row was built at 50 of 100 and energy becomes full only now, so the refusal
    // proves that the check is made at the press and not when the row is filled.
    SetEnergy(100, 100);
    detail->itemUseBtn->Press();
    world.StepFrames(3);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "错误");
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "体力已满");
    EXPECT_EQ(bag->InsertRow, 1) << "the detail row stays";
    // The refusal is decided on the client: no use request reaches the server, and the row stays
    // where it was.
    EXPECT_EQ(server.CountOf(Protocol::PUseItem::Tag), 0u);

    // 99 of 100 is the boundary, as a single missing point is enough to allow the use. The
    // `detail` pointer is still good because the refusal did not close the row.
    SetEnergy(99, 100);
    detail->itemUseBtn->Press();
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 1));
    auto use = std::dynamic_pointer_cast<SprotoType::PUseItem::request>(Sent(Protocol::PUseItem::Tag).at(0).record);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->item_uid(), 1);
    // The entry holds 2, yet a press on the detail row's button uses one.
    EXPECT_EQ(use->count(), 1);
    EXPECT_EQ(bag->InsertRow, -1) << "a use closes the detail row at once";
}

TEST_F(ItemUseTest, AChooseOneBoxSendsTheConfirmedSlotAndLeavesTheDetailOpen) {
    ItemDetailItem* detail = Choose({MakeEntry(4, kChooseBox, 1)}, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->itemUseBtn->gameObject()->activeSelf());
    detail->itemUseBtn->Press();
    auto* choice = UIMgr::GetPanel<RewardChoosePanel>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->uiLevel(), UILevel::Level3);
    EXPECT_EQ(bag->InsertRow, 1);
    EXPECT_FALSE(choice->confirmBtn->IsInteractable()) << "nothing chosen yet";
    // The tap is on index 2, the third reward. The request counts slots from 1, so the slot
    // expected below is 3.
    ASSERT_TRUE(Tap(choice->rewardItems[2]->itembtn->gameObject()));
    EXPECT_EQ(choice->tips->text(), "已选择：信");  // the third reward of row 300
    choice->confirmBtn->Press();
    ASSERT_TRUE(ServerGot(Protocol::PUseItem1InN::Tag, 1));
    auto sent = std::dynamic_pointer_cast<SprotoType::PUseItem1InN::request>(Sent(Protocol::PUseItem1InN::Tag).at(0).record);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->item_uid(), 4);
    EXPECT_EQ(sent->slot(), 3);
    EXPECT_EQ(sent->count(), 1);
    EXPECT_EQ(bag->InsertRow, 1) << "the detail row stays open";
    // A choose-one box goes out as PUseItem1InN alone; a plain use request beside it would be a
    // second use of the same box.
    EXPECT_EQ(server.CountOf(Protocol::PUseItem::Tag), 0u);
}

TEST_F(ItemUseTest, APieceComposesOnlyFromItsCountAndTheComposeClosesTheDetail) {
    ItemDetailItem* detail = Choose({MakeEntry(3, kPiece, 3)}, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->itemBtnDesc->sprite(), "com_txt_hecheng");
    EXPECT_FALSE(detail->itemUseBtn->interactable()) << "3 of 5";
    // The op raises entry 3 from 3 pieces to the 5 that composing needs, while the bag is open.
    // The detail row has to follow without a new click, and it is fetched again because the
    // refresh may have rebuilt it.
    store->ItemOp(MakeOps({MakeOp(0, 3, kPiece, 5)}));
    detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->itemUseBtn->interactable());
    detail->itemUseBtn->Press();
    ASSERT_TRUE(ServerGot(Protocol::PComposeItem::Tag, 1));
    // Like a use, and unlike the choose-one box, composing closes the detail row.
    EXPECT_EQ(bag->InsertRow, -1);
}

TEST_F(ItemUseTest, AGiftOpensTheRelationshipPanelASecondLaterWithThePointsOfThen) {
    auto chr = std::make_shared<SprotoType::CharacterData>();
    chr->set_id(2);
    chr->set_rp(100);
    // The list holds the same record as `chr`, so the later set_rp changes what the player's data
    // reports.
    player->playerInfo->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
    ItemDetailItem* detail = Choose({MakeEntry(5, kRelationGift, 2)}, 0);
    ASSERT_NE(detail, nullptr);
    detail->itemUseBtn->Press();
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 1));
    // The two steps straddle the one-second delay: at 0.9 s nothing is open, at 1.1 s the panel
    // is.
    world.Step(0.9);
    EXPECT_EQ(RPItemPanel::opened, 0);
    // The points change while the delay runs. The panel must carry 130, not the 100 of the press,
    // so they have to be read when it opens.
    chr->set_rp(130);
    world.Step(0.2);
    ASSERT_EQ(RPItemPanel::opened, 1);
    ASSERT_TRUE(RPItemPanel::last);
    EXPECT_EQ(RPItemPanel::last->chr, 2);
    EXPECT_EQ(RPItemPanel::last->rare, 3);
    EXPECT_EQ(RPItemPanel::last->rp, 130);
}

TEST_F(ItemUseTest, PicturesAndSecretKeysOpenTheirScreens) {
    ItemDetailItem* detail = Choose({MakeEntry(6, kPicture, 1), MakeEntry(7, kSecretKey, 1)}, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->itemBtnDesc->sprite(), "com_txt_check");
    detail->itemUseBtn->Press();
    ASSERT_EQ(ShowImagePanel::opened, 1);
    EXPECT_EQ(ShowImagePanel::last->spritename, "photo_big");
    EXPECT_TRUE(ShowImagePanel::last->clickClose && ShowImagePanel::last->blackBG);
    EXPECT_FALSE(ShowImagePanel::last->autoClose);
    EXPECT_FLOAT_EQ(ShowImagePanel::last->entertime, 0.3f);
    // Looking at a picture closes the detail row as a use does, but nothing is sent to the server.
    EXPECT_EQ(bag->InsertRow, -1);
    EXPECT_EQ(server.CountOf(Protocol::PUseItem::Tag), 0u);

    // The picture closed the first detail row, so the second entry is picked afresh and its row
    // looked up again.
    bag->OnBagItemClick(1, {});
    detail = Detail();
    ASSERT_NE(detail, nullptr);
    // A secret key has its review button in place of the use button, so exactly one of the two is
    // active.
    EXPECT_FALSE(detail->itemUseBtn->gameObject()->activeSelf());
    ASSERT_TRUE(detail->itemSpecialReview->gameObject()->activeSelf());
    detail->itemSpecialReview->Press();
    ASSERT_EQ(DreamArticlePanel::opened, 1);
    EXPECT_EQ(DreamArticlePanel::last->ArticleAttrId, 9001);
    EXPECT_TRUE(DreamArticlePanel::last->secret_article);
}

TEST_F(ItemUseTest, TheRowHeightFollowsWhatTheRowShows) {
    struct Case {
        int item;
        float height;
        bool jumps;
    };
    // The expected heights are 190 for a row with neither button nor jumps, 280 for the usable
    // item, and 345 when there is a jump to an obtaining place. jumpWay and getWay appear
    // together, in the jump case alone.
    for (Case c : {Case{kFragment, 190, false}, Case{kJumpFragment, 345, true}, Case{kUsable, 280, false},
                   Case{kCollection, 190, false}}) {
        ItemDetailItem* detail = Choose({MakeEntry(1, c.item, 1)}, 0);
        ASSERT_NE(detail, nullptr) << c.item;
        EXPECT_FLOAT_EQ(Height(detail), c.height) << c.item;
        EXPECT_EQ(detail->jumpWay->activeSelf(), c.jumps) << c.item;
        EXPECT_EQ(detail->getWay->activeSelf(), c.jumps) << c.item;
        world.StepFrames(1);  // buttons of an earlier fill are gone at the end of the frame
        EXPECT_EQ(static_cast<int>(detail->jumpWay->childCount()), c.jumps ? 1 : 0) << c.item;
        // The bag is closed after each case, so the next Choose() opens a new one instead of
        // meeting the previous detail row.
        UIMgr::ClosePanel<BagPanel>();
        world.StepFrames(1);
    }
}

TEST_F(ItemUseTest, ExpiryLinesFollowTheServersTime) {
    SetNow();
    // Taken once, so that each case is measured against the same instant.
    const DateTime now = TimeManager::CurrentDateTime();
    struct Case {
        int item;
        std::optional<std::string> line;
    };
    // Counted from midnight, the 2h item runs out at 02:00 and its line names that minute. The 30s
    // item already reads as expired, as does the one a day past. The one 800 days past has no line
    // at all, like the usable item.
    const Case cases[] = {
        {kExpires2h, "该道具将在2030年01月01日02:00失效"},
        {kExpires30s, "该道具已经失效"},
        {kExpired1d, "该道具已经失效"},
        {kExpired800d, std::nullopt},
        {kUsable, std::nullopt},
    };
    for (const Case& c : cases) {
        const Item* row = ItemModel::Instance().GetItemByIdFast(c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ItemExtension::ExpiryLine(*row, now), c.line) << c.item;
    }

    // In the pop-up: the line and its list shown, or neither.
    for (const Case& c : cases) {
        auto data = std::make_shared<BagItemDetailPanelData>();
        data->bagItemInfo = MakeEntry(1, c.item, 1);
        UIMgr::OpenPanel<BagItemDetailPanel>(UILevel::Level2, data, {}, {}, false, false);
        auto* popup = UIMgr::GetPanel<BagItemDetailPanel>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->conditionList->activeSelf(), c.line.has_value()) << c.item;
        // Items without a line are checked by the hidden list alone, since no text is expected for
        // them.
        if (c.line) {
            EXPECT_TRUE(popup->conditionLines[0]->activeSelf());
            EXPECT_EQ(popup->conditionLines[0]->GetComponentInChildren<Engine::Text>(true)->text(), *c.line);
        }
        popup->OnCloseBtnClick();
        // Half a second passes after the close, before the next case opens the same panel.
        world.Step(0.5);
    }
}

TEST_F(ItemUseTest, ThePopUpShowsTheEntryLaidOutOffScreenForAFrameAndItsButtonsUseAndCompose) {
    auto data = std::make_shared<BagItemDetailPanelData>();
    data->bagItemInfo = MakeEntry(9, kPiece, 4);
    store->items = MakeBag({data->bagItemInfo});
    UIMgr::OpenPanel<BagItemDetailPanel>(UILevel::Level2, data, {}, {}, false, false);
    auto* popup = UIMgr::GetPanel<BagItemDetailPanel>();
    ASSERT_NE(popup, nullptr);
    // The pop-up starts at x 999, out of sight, and is back at 0 two frames later, so the player
    // does not see it before its layout has settled.
    EXPECT_FLOAT_EQ(popup->bg->transform()->position().x, 999);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(popup->bg->transform()->position().x, 0);
    EXPECT_FALSE(popup->bagItem->btn->gameObject()->activeSelf()) << "a detail cell has no button";
    EXPECT_EQ(popup->bagItem->itemNum->text(), "4");
    EXPECT_FALSE(popup->useNumber->activeSelf());

    // The entry has 4 pieces where 5 are needed, so the compose button is disabled and says that
    // material is lacking.
    popup->SetItemCombState();
    EXPECT_EQ(Engine::FindChild(popup->combBtn->gameObject(), "text")->GetComponent<Engine::Text>()->text(), "材料不足");
    EXPECT_FALSE(popup->combBtn->interactable());

    // The handlers are called directly, so what they send is checked whichever buttons a piece
    // would show.
    popup->OnCanUseClick();
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 1));
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<BagItemDetailPanel>(), nullptr) << "closed at once, without waiting for the reply";

    // The use closed the pop-up, so it is opened again with the same data and the old pointer is
    // replaced.
    UIMgr::OpenPanel<BagItemDetailPanel>(UILevel::Level2, data, {}, {}, false, false);
    popup = UIMgr::GetPanel<BagItemDetailPanel>();
    ASSERT_NE(popup, nullptr);
    // Three of the 4 held are selected, and the batch use must send that number instead of 1.
    popup->selectNumber->NumberValue = 3;
    popup->OnBatUseClick();
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 2));
    // The server's record keeps the earlier single use at index 0, so the batch request is at
    // index 1.
    auto use = std::dynamic_pointer_cast<SprotoType::PUseItem::request>(Sent(Protocol::PUseItem::Tag).at(1).record);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->count(), 3);
}

}  // namespace
}  // namespace Norvane
