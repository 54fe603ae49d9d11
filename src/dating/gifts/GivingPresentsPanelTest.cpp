// The gift screen over a test server: the grid of the bag's gifts, the gift meant for another
// character, the cooldown, and a gift the server accepts (the wrapping, the granted items, the
// room's callback).
#include "dating/DatingTestSupport.h"
#include "dating/gifts/GivingGiftItem.h"
#include "dating/gifts/GivingPresentsPanel.h"
#include "dating/gifts/GivingPresentsPanelData.h"

#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PSendGift.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelParts.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace datetest;

// One bag or reward entry. The granted items use uid 0, while SetBag numbers its entries from 1.
std::shared_ptr<SprotoType::ItemData> Entry(int uid, int itemId, int count = 1) {
    auto e = std::make_shared<SprotoType::ItemData>();
    e->set_item_uid(uid);
    e->set_item_id(itemId);
    e->set_count(count);
    return e;
}

// The fixture plays the room and the server around the panel. The tests set giftResult to steer
// the reply and read closedCalls to see how often the room's callback ran. Helpers that go through
// Panel() need an open panel.
class GivingPresentsPanelTest : public DatingTest {
protected:
    // The item feature goes in ahead of the base's features. SetBag later takes ItemProxy from
    // ProxyManager without a null check.
    void InstallFeatures() override {
        ItemsFeature::Install();
        DatingTest::InstallFeatures();
    }
    void SetUp() override {
        DatingTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        CopyShipped("Blueprints/UI/GivingPresentsPanel.json");
        // Rows 901 to 904 name no character, so anyone may receive them, while 905 belongs to
        // character 2. Row 906 differs in subtype and must stay out of the grid. Rows 1 and 2 are
        // what the server grants in return.
        WriteTable("ItemTable",
                   R"({"id":901,"name":"花","desc":"一束花","type":3,"subtype":2,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":902,"name":"书","type":3,"subtype":2,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":903,"name":"茶","type":3,"subtype":2,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":904,"name":"糖","type":3,"subtype":2,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":905,"name":"他的表","chr":2,"type":3,"subtype":2,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":906,"name":"钥匙","type":3,"subtype":3,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":1,"name":"金币","type":4,"icon":900,"rare":1,"visible":true},)"
                   R"({"id":2,"name":"钻石","type":4,"icon":900,"rare":1,"visible":true})");
        // Text 240 is the panel's kCooldownDoc. Text 104 takes the granted item, which gives a
        // toast such as 获得金币(X100).
        WriteTable("DocTable", R"({"id":104,"content":"获得{0}"},{"id":240,"content":"礼物冷却中"})");
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        // The dialogs' item lookup reads the table written above, so toast names come from those
        // rows. An unknown id gives no row instead of a null dereference.
        uitest::StandDialogTables::Stand().items = [](int id) -> std::optional<DialogItemRow> {
            const Item* row = ItemModel::Instance().GetItemByIdFast(id);
            if (!row) return std::nullopt;
            return DialogItemRow{row->name, row->visible};
        };
        // Pins the server clock to a fixed start, so a cooldown can be set relative to
        // CurrentTime().
        TimeManager::SetServerTime(1'800'000'000, Engine::Time::realtimeSinceStartup());
        // The handler captures the fixture and reads giftResult when a request arrives, so a test
        // can still change the result after SetUp. The code goes both into the record and into the
        // reply around it.
        server.SetHandler(Protocol::PSendGift::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PSendGift::response>();
            rsp->set_result(giftResult);
            auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            items->push_back(Entry(0, 1, 100));
            items->push_back(Entry(0, 2, 5));
            rsp->set_items(items);
            // With -1 no answer of the character plays, so an accepted gift goes from the toasts
            // straight to closing.
            rsp->set_sp_id(-1);
            return testkit::FakeGameServer::Reply{rsp, giftResult, {}};
        });
    }

    // Replaces the whole bag, one entry of count 1 per id, in the given order. Call it before the
    // gift panel is shown; the tests rely on gift index k following this order once non-gifts are
    // dropped.
    void SetBag(std::vector<int> itemIds) {
        auto* items = ProxyManager::GetProxy<ItemProxy>();
        items->items->clear();
        int uid = 1;
        for (int id : itemIds) items->items->push_back(Entry(uid++, id));
    }
    // Opens the screen for kChr by day and runs one frame before handing it out. The callback only
    // counts, so a test can tell one run from none or two.
    GivingPresentsPanel* Open() {
        auto data = std::make_shared<GivingPresentsPanelData>();
        data->chrId = kChr;
        data->TimeId = 1;
        data->callback = [this] { ++closedCalls; };
        auto* panel = UIMgr::OpenPanel<GivingPresentsPanel>(UILevel::Level1, data, false);
        world.StepFrames(1);
        return panel;
    }
    GivingPresentsPanel* Panel() const { return UIMgr::GetPanel<GivingPresentsPanel>(); }
    // The visible cells of each shown grid line.
    std::vector<int> VisibleCells() const {
        // Gives one number per shown line, so five gifts read as {4, 1}. Unused cells of the last
        // line exist but are inactive, which is why activeSelf is tested and not just the pointer.
        std::vector<int> out;
        Engine::LoopListView* list = Panel()->giftList();
        for (int i = 0; i < list->shownItemCount(); ++i) {
            auto* line = list->GetShownItemAt(i)->GetComponent<MultiDataItem>();
            int n = 0;
            for (const auto& cell : line->items) n += cell.Get() && cell->gameObject()->activeSelf();
            out.push_back(n);
        }
        return out;
    }
    // Taps the cell of gift k.
    void Choose(int k) {
        // The index splits into line k / 4 and cell k % 4, so gift 5 is the second cell of the
        // second line. That line has to be among the shown ones. The ASSERT macros leave only this
        // helper on failure, and the calling test runs on.
        Engine::LoopListView* list = Panel()->giftList();
        auto* line = list->GetShownItemByItemIndex(k / GivingPresentsPanel::ItemCountPerRow)->GetComponent<MultiDataItem>();
        auto* cell = dynamic_cast<GivingGiftItem*>(line->items[static_cast<std::size_t>(k % 4)].Get());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->itemBtn.Get());
        ASSERT_TRUE(Tap(cell->itemBtn->gameObject()));
        world.StepFrames(1);
    }
    // Presses the button component directly, where Choose taps through the cell's object. The path
    // starts at the panel's root, and the extra frame lets the click take effect.
    void Press(const std::string& path) {
        Engine::Find<Engine::Button>(Panel()->gameObject(), path)->Press();
        world.StepFrames(1);
    }
    // The toasts seen over the next `seconds` (queued toasts come one after another).
    std::vector<std::string> Toasts(double seconds = 0.2) {
        // Steps the world by 0.1 seconds and looks after each step, so a toast that comes and goes
        // within the span is still caught. Each text is kept once, in order of first sight, so
        // repeats can't be counted. The call moves game time forward, which matters to checks that
        // follow it.
        std::vector<std::string> out;
        for (double t = 0; t < seconds; t += 0.1) {
            world.Step(0.1);
            if (MessageTips* tips = MessageTips::Current())
                for (const auto& shown : tips->shown())
                    if (shown && shown->content &&
                        std::find(out.begin(), out.end(), shown->content->text()) == out.end())
                        out.push_back(shown->content->text());
        }
        return out;
    }
    // Waits until at least n requests of the tag have reached the server, and returns false if
    // PumpUntil gives up first. It says nothing about the reply having come back.
    bool Received(int tag, std::size_t n) {
        return PumpUntil([&] {
            std::size_t k = 0;
            for (const auto& r : server.Received()) k += r.tag == tag;
            return k >= n;
        });
    }
    // Counts without waiting, so a zero means only that no gift has arrived so far.
    std::size_t Gifts() const {
        std::size_t n = 0;
        for (const auto& r : server.Received()) n += r.tag == Protocol::PSendGift::Tag;
        return n;
    }

    // 0 is the accepted result; the refusal test uses 7.
    int giftResult = 0;
    int closedCalls = 0;
};

// Six entries with one key leave five gifts, hence two rows of 4 and 1. A bag holding just the key
// leaves no gift, so there are no rows and the tips show. Both cases run in one world, one panel
// after the other.
TEST_F(GivingPresentsPanelTest, TheGridHoldsFourGiftsARowAndAnEmptyBagShowsItsTips) {
    struct Case {
        std::vector<int> bag;
        int rows;
        std::vector<int> cells;
        bool tips;
    };
    for (const Case& c : {Case{{901, 902, 903, 904, 905, 906}, 2, {4, 1}, false}, Case{{906}, 0, {}, true}}) {
        SetBag(c.bag);
        GivingPresentsPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot")->activeSelf());
        Press("menuRoot/givingPresentsBtn");
        // Half a second outlasts the 0.3 second slide (kSlideSeconds), so the panel is at rest
        // when it is examined.
        world.Step(0.5);
        EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot")->activeSelf());
        // Each case holds exactly one key, so the expected count is the bag's size less one.
        EXPECT_EQ(panel->giftItems.size(), c.bag.size() - 1) << "the key is no gift";
        EXPECT_EQ(panel->giftList()->itemCount(), c.rows);
        EXPECT_EQ(VisibleCells(), c.cells);
        EXPECT_EQ(
            PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot/giftItemPanel/noGiftTips")->activeSelf(),
            c.tips);
        EXPECT_FALSE(
            PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot/giftItemPanel/sendGiftBtn")->activeSelf())
            << "nothing chosen";
        // Closes the panel and lets two frames pass, so the next case opens a new one over its own
        // bag.
        panel->CloseSelf(false);
        world.StepFrames(2);
    }
}

// Gift 0 is for anyone and gift 1 for character 2, while the screen is open for kChr. The refusal
// has to happen in the client, before a request is made.
TEST_F(GivingPresentsPanelTest, AGiftOfAnotherCharacterIsRefusedAndAnyonesGiftIsSent) {
    SetBag({901, 905});
    GivingPresentsPanel* panel = Open();
    Press("menuRoot/givingPresentsBtn");
    world.Step(0.5);
    Choose(1);
    EXPECT_EQ(panel->ChooseItemIdx, 1);
    EXPECT_EQ(Engine::Find<Engine::Text>(panel->gameObject(), "giftItemPanelRoot/giftItemPanel/giftName")->text(), "他的表");
    Press("giftItemPanelRoot/giftItemPanel/sendGiftBtn");
    // Collecting the toasts also steps the world, so a request sent by mistake has some time to
    // show up in the count below.
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "这个礼物送给林夜比较好"), toasts.end());
    EXPECT_EQ(Gifts(), 0u);

    // The refusal leaves the panel usable: another cell can be chosen and sent without reopening
    // it.
    Choose(0);
    EXPECT_EQ(Engine::Find<Engine::Text>(panel->gameObject(), "giftItemPanelRoot/giftItemPanel/giftDesc")->text(), "一束花");
    Press("giftItemPanelRoot/giftItemPanel/sendGiftBtn");
    ASSERT_TRUE(Received(Protocol::PSendGift::Tag, 1));
    // The gift request is taken as the last one received, so nothing else may be sent between the
    // press and this line.
    auto req = std::dynamic_pointer_cast<SprotoType::PSendGift::request>(server.Received().back().record);
    EXPECT_EQ(req->chr(), kChr);
    EXPECT_EQ(req->item_id(), 901);
}

// Follows an accepted gift in order: the buttons lock, the box is wrapped, the callback runs once,
// the screen closes and the granted items show as toasts.
TEST_F(GivingPresentsPanelTest, AnAcceptedGiftIsWrappedThenItsItemsShowAndTheScreenCloses) {
    SetBag({901});
    GivingPresentsPanel* panel = Open();
    Press("menuRoot/givingPresentsBtn");
    world.Step(0.5);
    Choose(0);
    Press("giftItemPanelRoot/giftItemPanel/sendGiftBtn");
    auto* back = Engine::Find<Engine::Button>(panel->gameObject(), "giftItemPanelRoot/giftItemPanel/giftItemPanelBackBtn");
    // The back button going off is the first visible sign of acceptance, so it serves as the wait
    // for the server's reply.
    ASSERT_TRUE(world.StepUntil([&] { return !back->interactable(); }, 5));
    // The slide, then the box: the back button stays off throughout.
    world.Step(2.0);
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot/wrapGift")->activeSelf());
    EXPECT_FALSE(back->interactable());
    // The room must not be called back while the animation still runs.
    EXPECT_EQ(closedCalls, 0);
    // Once Panel() is null, the raw pointers panel and back must not be used again, so the checks
    // below touch only the counter and the toasts.
    ASSERT_TRUE(world.StepUntil([&] { return Panel() == nullptr; }, 6));
    EXPECT_EQ(closedCalls, 1);
    // The toasts are read after the panel is gone, so they must not depend on it. Three seconds
    // leave room for the second one to follow the first.
    const auto toasts = Toasts(3.0);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "获得金币(X100)"), toasts.end());
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "获得钻石(X5)"), toasts.end());
}

// One panel goes through a refusal, the way back to the menu and a press during the cooldown,
// which shows that none of these steps ends the screen or runs the callback early.
TEST_F(GivingPresentsPanelTest, ARefusedGiftKeepsThePanelAndTheCooldownKeepsTheMenu) {
    SetBag({901});
    giftResult = 7;
    GivingPresentsPanel* panel = Open();
    Press("menuRoot/givingPresentsBtn");
    world.Step(0.5);
    Choose(0);
    Press("giftItemPanelRoot/giftItemPanel/sendGiftBtn");
    ASSERT_TRUE(Received(Protocol::PSendGift::Tag, 1));
    // Received only proves that the request arrived. These seconds let the refusal come back and
    // would let a wrongly started wrapping show itself.
    world.Step(5);
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot/wrapGift")->activeSelf());

    // Back to the menu; the character may not take another gift yet.
    Press("giftItemPanelRoot/giftItemPanel/giftItemPanelBackBtn");
    world.Step(0.5);
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot")->activeSelf());
    // The cooldown end is set 60 seconds ahead while the panel is already open, so the check has
    // to be made at each press and not just at opening.
    player->GetCharacterInfoById(kChr)->set_gift_cd(TimeManager::CurrentTime() + 60);
    Press("menuRoot/givingPresentsBtn");
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "礼物冷却中"), toasts.end());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(panel, "giftItemPanelRoot")->activeSelf());
    // The menu's back: the room's callback, then the screen closes.
    Press("menuRoot/backBtn");
    world.StepFrames(2);
    // Still a single call after the refusal and both back buttons: only leaving the menu runs the
    // callback.
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace Norvane
