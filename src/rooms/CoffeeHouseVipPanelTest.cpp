// The membership card: what owners and buyers see, the push that makes the player an owner, the
// purchase through the shop's pipeline, and the flip that takes no second tap.
#include "rooms/CoffeeHouseVipPanel.h"
#include "rooms/RoomPurchases.h"

#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PUpdateCafeData.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/dialogs/MessageBox.h"

namespace Norvane {
namespace {

using namespace roomstest;

// Builds a record where 1 means the card is owned and 0 that it is not. The event id is there for
// the red point that opening the panel clears.
std::shared_ptr<SprotoType::CafeData> Card(int owned) {
    auto c = std::make_shared<SprotoType::CafeData>();
    c->set_cafe_state(owned);
    c->set_activity_id(12);
    return c;
}

class CoffeeHouseVipPanelTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // The panel and its effect come from their blueprints and are not built in code, so the
        // part paths used by InitUI are tested too.
        CopyContent("Blueprints/UI/CoffeeHouseVipPanel.json");
        CopyContent("Blueprints/Effects/Effect_CardFront.json");
        // Row 301 is the panel's kOwnerDoc; with the nickname set below it gives "member Mia".
        WriteTable("DocTable", R"({"id":301,"content":"member {0}"})");
        player->playerInfo->set_nick_name("Mia");
    }
    CoffeeHouseVipPanel* Open(std::shared_ptr<SprotoType::CafeData> cafe) {
        common->_CafeData = std::move(cafe);
        UIMgr::OpenPanel(CoffeeHouseVipPanel::NAME, UILevel::Level1, nullptr);
        world.StepFrames(1);
        return UIMgr::GetPanel<CoffeeHouseVipPanel>();
    }
    // Looks at the object's own switch and not at its parents; a missing part counts as not shown.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(CoffeeHouseVipPanelTest, OwnersSeeTheirNameAndBuyersTheButtonUntilThePushOrThePurchase) {
    CoffeeHouseVipPanel* owner = Open(Card(1));
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(Shown(owner->buyCoffeeVip));
    EXPECT_TRUE(owner->haveVipDesc->activeSelf());
    EXPECT_EQ(owner->cardInfo->text(), "member Mia");
    UIMgr::ClosePanel<CoffeeHouseVipPanel>();
    // Lets the closing finish before the panel is opened again for a buyer.
    world.StepFrames(2);

    // Not owned: the button; the purchase of row 5001 brings the rewards into the reward box.
    struct Shop : RoomPurchases {
        void Purchase(int id, std::function<void(const Items&)> done) override {
            sold = id;
            // Keeps the callback without calling it, so the test decides when the purchase ends.
            rewarded = std::move(done);
        }
        int sold = 0;
        std::function<void(const Items&)> rewarded;
    };
    auto shop = std::make_shared<Shop>();
    Ports::Stand<RoomPurchases>(shop);
    int& sold = shop->sold;
    std::function<void(const RoomPurchases::Items&)>& rewarded = shop->rewarded;
    CoffeeHouseVipPanel* buyer = Open(Card(0));
    ASSERT_NE(buyer, nullptr);
    EXPECT_TRUE(Shown(buyer->buyCoffeeVip));
    EXPECT_FALSE(buyer->haveVipDesc->activeSelf());
    EXPECT_EQ(buyer->cardInfo->text(), "");
    // With pop-ups paused the reward box stays in the waiting list, where the loop below looks for
    // it.
    PopWndManager::Instance()->PausePop(true);
    buyer->Buy();
    EXPECT_EQ(sold, CoffeeHouseVipPanel::kCardRecharge);
    ASSERT_TRUE(rewarded);
    // Replaced before the callback runs: the callback refreshes the card from this record, and
    // with the old one the buy button would stay.
    common->_CafeData = Card(1);  // the server's record after the sale
    rewarded(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, Item(9, 501, 1)));
    EXPECT_FALSE(Shown(buyer->buyCoffeeVip));
    bool box = false;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (auto d = std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) box = d->info.mItems.size() == 1;
    EXPECT_TRUE(box) << "the reward box with the item";

    // A push that ends the ownership shows the button again at once.
    auto push = std::make_shared<SprotoType::PUpdateCafeData::request>();
    push->set_data(Card(0));
    server.Push(Protocol::PUpdateCafeData::Tag, push);
    // The button was hidden by the purchase, so its return shows that the push was handled without
    // reopening the panel.
    ASSERT_TRUE(PumpUntil([&] { return Shown(buyer->buyCoffeeVip); }));
    EXPECT_EQ(buyer->cardInfo->text(), "");
}

TEST_F(CoffeeHouseVipPanelTest, TwoQuickFlipsFlipOnce) {
    CoffeeHouseVipPanel* card = Open(Card(0));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->cardFront));
    EXPECT_FALSE(Shown(card->cardBack));
    card->turnOn->Press();
    card->turnOn->Press();  // not clickable while turning
    // Just past the first half of 0.3 seconds: the sides and the button's picture have changed,
    // but the second half is still running and the button stays locked.
    world.Step(0.35);
    EXPECT_FALSE(Shown(card->cardFront));
    EXPECT_TRUE(Shown(card->cardBack));
    EXPECT_EQ(card->turnOn->GetComponent<Engine::Image>()->sprite(), CoffeeHouseVipPanel::turnonImageName[1]);
    EXPECT_FALSE(card->turnOn->interactable());
    // Brings the total to 0.7 seconds, past the full turn of 0.6, so the flag has changed and the
    // back lies flat.
    world.Step(0.35);
    EXPECT_FALSE(card->isFront);
    EXPECT_TRUE(card->turnOn->interactable());
    EXPECT_NEAR(card->cardBack->transform()->localEulerAngles().y, 0.0f, 0.01f);
    // Longer than a whole turn, so a second flip that had merely been delayed would have brought
    // the front back by now.
    world.Step(1.0);
    EXPECT_TRUE(Shown(card->cardBack)) << "the second tap did not turn it back";

    // Back to the front.
    card->turnOn->Press();
    // Both halves fit into this single step, the second one starting from the completion of the
    // first.
    world.Step(0.7);
    EXPECT_TRUE(card->isFront);
    EXPECT_TRUE(Shown(card->cardFront));
    EXPECT_EQ(card->turnOn->GetComponent<Engine::Image>()->sprite(), CoffeeHouseVipPanel::turnonImageName[0]);
}

}  // namespace
}  // namespace Norvane
