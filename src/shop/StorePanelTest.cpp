// The screen screen and its pages: building from the service's record, the countdowns, the
// refresh hand-shake with its pop-up, the screen events, the guide lookup, the page groups, the
// refresh button and the banner carousel.
#include "shop/StoreTestSupport.h"
#include "testkit/WorldContent.h"

#include <filesystem>

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/time/TimeManager.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PRefreshShop.h"
#include "protocol/SprotoType/PUpdateGoodsData.h"
#include "protocol/SprotoType/PUpdateShopData.h"
#include "navigation/BannerModel.h"
#include "navigation/StoreGoods.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "shop/StoreBannerControl.h"
#include "shop/StoreFashionItemGroupView.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreGoodsView.h"
#include "ui/widgets/OpenStore.h"
#include "shop/StorePanel.h"
#include "shop/StoreRefleshPanel.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane::storetest {
namespace {

// Server time in seconds that the fixture starts from. Deadlines in the tests are written as
// offsets from it, so the offset is also the time left on the countdown.
constexpr std::int64_t kNow = 1'700'000'000;

// Opens the screen over the test world with a fixed server clock. The tests put a record into the
// service with Hold, open the screen, and then read its widgets through the helpers below.
class StorePanelTest : public StoreTest {
protected:
    // The base set-up runs first. The server time is then tied to the current real time, so
    // stepping the world moves the server clock on from kNow by the same amount.
    void SetUp() override {
        StoreTest::SetUp();
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    }
    // A jumpId of -1 asks for no goods, and the screen then starts on page 0. Any other value is a
    // goods id that the screen is to jump to.
    StorePanel* OpenStore(int jumpId = -1) {
        auto open = std::make_shared<StorePanelData>();
        open->jumpId = jumpId;
        return UIMgr::OpenPanel<StorePanel>(UILevel::Level1, open, false);
    }
    // The two overloads ask different questions. For a component, a hidden parent counts as
    // hidden. For an object, its own flag alone decides, so a tab or page can be checked whatever
    // its parents do. Null reads as not shown in both.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    // Cells are cloned beside their template, so the template's parent is the list and the
    // grandparent is the group with its heading, which the page shows or hides as a whole.
    static Engine::GameObject* GroupOf(StoreGoodsView* templ) { return templ->transform()->parent()->parent()->gameObject(); }
    // Goods ids of the visible mystery cells, in cell order. A visible cell without an offer adds
    // 0 instead of being skipped, so it makes a comparison fail rather than go unnoticed.
    static std::vector<int> SecretIds(StorePanel* screen) {
        std::vector<int> ids;
        for (StoreGoodsView* cell : screen->secretGoodsViews)
            if (cell->gameObject()->activeSelf()) ids.push_back(cell->info ? cell->info->id() : 0);
        return ids;
    }
};

TEST_F(StorePanelTest, TheBarAndTheInnerCanvasesSortAboveTheScreenAndTheMaskEffectCoversItsMask) {
    // A small stand-alone layout holding just the two nodes this test measures. It has to be in
    // the world's content before the screen opens, because the screen is built from it.
    WriteContent("Blueprints/UI/StorePanel.json", R"({"name":"StorePanel","components":[{"type":"RectTransform"}],
        "children":[{"name":"effect_mask","components":[{"type":"RectTransform","sizeDelta":[700,300]}]},
                    {"name":"inner","components":[{"type":"RectTransform"},{"type":"Canvas","sortingOrder":3}]}]})");
    WriteContent("Blueprints/Effects/Effect_Card_Perfect_Mask.json", R"({"name":"Effect_Card_Perfect_Mask"})");
    StorePanel* screen = OpenStore();
    ASSERT_NE(screen, nullptr);
    // The screen's order is given when it opens, so it is read here and the other orders are
    // checked relative to it. The inner canvas is authored with 3 and must end at own + 3, which
    // keeps it above the screen's own canvas.
    const int own = screen->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder();
    Engine::Canvas* bar = screen->commonInfo()->gameObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->overrideSorting());
    EXPECT_EQ(bar->sortingOrder(), own + StorePanel::kTopBarOrder);
    EXPECT_EQ(Engine::Find<Engine::Canvas>(screen->gameObject(), "inner")->sortingOrder(), own + 3);
    Engine::GameObject* mask = Engine::FindChild(screen->gameObject(), "effect_mask/Effect_Card_Perfect_Mask");
    ASSERT_NE(mask, nullptr);
    // The effect must cover 700 by 300 whatever the scale of the UI root, so the size is divided
    // by that scale. With a root scale of 2 the effect would be scaled to 350 by 150 and raised by
    // 150 * 0.5 / 100 = 0.75.
    const float s = QUIManager::Instance()->transform()->localScale().x;
    const Engine::Vector3 scale = mask->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 700 / s);
    EXPECT_FLOAT_EQ(scale.y, 300 / s);
    EXPECT_FLOAT_EQ(mask->transform()->localPosition().y, scale.y * 0.5f / 100);
}

TEST_F(StorePanelTest, TheCountdownsReadTotalHoursOnTheServerClockAndTheExpressFormat) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, each part padded to two digits. A negative
    // time is held at zero.
    EXPECT_EQ(StorePanel::ExpressText(3725), "01:  02:  05");
    EXPECT_EQ(StorePanel::ExpressText(-4), "00:  00:  00");
    auto shop = SampleShop();
    // 25 * 3600 + 61 seconds are 25 hours, 1 minute and 1 second. The refresh countdown neither
    // pads its parts nor carries hours into days.
    shop->set_next_refresh_time(static_cast<int>(kNow + 25 * 3600 + 61));
    // State 0 with a time still to run means the parcel is on its way: the page shows the delivery
    // box with its countdown in place of the purchase box.
    shop->set_express_state(0);
    shop->set_express_cd(static_cast<int>(kNow + 3725));
    Hold(shop);
    StorePanel* screen = OpenStore();
    ASSERT_NE(screen, nullptr);
    screen->SwitchPage(3);
    // One frame of zero length lets the screen write its text without moving the clock, so the
    // expected text is exact to the second.
    world.StepFrames(1, 0.0);
    EXPECT_EQ(screen->secret_countdown->text(), "25:1:1") << "25 hours, not wrapped at a day";
    screen->SwitchPage(2);
    EXPECT_TRUE(Shown(screen->luck_delivery));
    EXPECT_FALSE(Shown(screen->luck_purchase));
    EXPECT_EQ(screen->luck_countdown->text(), "01:  02:  05");
    // Two seconds on, 3725 has become 3723, which shows that the text follows the clock without
    // another page switch.
    world.Step(2.0);
    EXPECT_EQ(screen->luck_countdown->text(), "01:  02:  03");
    // A refresh time already passed reads 0, never a negative time.
    shop->set_next_refresh_time(static_cast<int>(kNow - 100));
    screen->SwitchPage(3);
    world.StepFrames(1, 0.0);
    EXPECT_EQ(screen->secret_countdown->text(), "0:0:0");
}

// Walks the hold through its whole life: set by hand, a push during it, an accepted reply with its
// delay, a late push, and last a refused reply.
TEST_F(StorePanelTest, WhileTheRefreshIsOutAShopPushDoesNotRebuildAndTheReplyAlwaysEndsTheHold) {
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(3);
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1201, 1202, 1203, 1205})) << "cells without an offer hide";

    auto pushed = std::make_shared<SprotoType::ShopData>();
    pushed->set_random(List({MakeOffer(1206, 51), MakeOffer(1205, 52)}));
    auto push = std::make_shared<SprotoType::PUpdateShopData::request>();
    push->set_data(pushed);
    // The hold is set before the push, as it is when the player confirms a refresh. It stops the
    // redraw and not the merge, so cells and record differ until the rebuild.
    screen->SetRefleshAnimationDelay();
    store->OnUpdateShopData(push);
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1201, 1202, 1203, 1205})) << "held back";
    EXPECT_EQ(screen->storeData->random()->size(), 2u) << "the record itself is up to date";

    auto ok = std::make_shared<SprotoType::PRefreshShop::response>();
    ok->set_result(0);
    // The reply is handed straight to the pop-up's handler, with no pop-up open. Result 0 does not
    // end the hold at once: after 0.4 seconds the four old cells are still there.
    StoreRefleshPanel::OnReceiveRefreshShop(ok);
    world.Step(0.4);
    EXPECT_EQ(SecretIds(screen).size(), 4u);
    // The refresh's push may also come after the reply: it waits for the rebuild as well.
    pushed->set_random(List({MakeOffer(1206, 51), MakeOffer(1205, 52), MakeOffer(1201, 53)}));
    // The request still points at the same pushed record, so changing that record's list and
    // sending the request again acts as a second push.
    store->OnUpdateShopData(push);
    EXPECT_EQ(SecretIds(screen).size(), 4u);
    // 0.4 + 0.2 seconds pass the half-second mark. The rebuild reads the record as it is then, so
    // the cells show the later push with three offers and never the one with two.
    world.Step(0.2);
    EXPECT_FALSE(screen->refleshAnimationDelay);
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1206, 1205, 1201})) << "rebuilt half a second after the animation";

    // A refused refresh ends the hold too, so later pushes rebuild again.
    screen->SetRefleshAnimationDelay();
    auto refused = std::make_shared<SprotoType::PRefreshShop::response>();
    refused->set_result(5);
    // No time is stepped between this reply and the check, so for a refusal the hold must end
    // inside the handler itself. Otherwise the next push would not reach the cells.
    StoreRefleshPanel::OnReceiveRefreshShop(refused);
    EXPECT_FALSE(screen->refleshAnimationDelay);
    pushed->set_random(List({MakeOffer(1201, 61)}));
    store->OnUpdateShopData(push);
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1201}));
}

TEST_F(StorePanelTest, TheRefreshPopUpHoldsTheScreenSendsTheRequestAndCancelLeavesAllAsItWas) {
    // On the shipped pop-up, taps at the buttons' centres.
    const char* relative = "Blueprints/UI/StoreRefleshPanel.json";
    // The shipped blueprint must be in place before the pop-up opens. copy_file does not create
    // folders, so they are made first, and overwriting replaces a file already at that path.
    const auto into = std::filesystem::path(world.contentPath()) / relative;
    std::filesystem::create_directories(into.parent_path());
    std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative, into,
                               std::filesystem::copy_options::overwrite_existing);
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(3);
    ASSERT_TRUE(Tap(screen->reflesh));
    auto* popup = UIMgr::GetPanel<StoreRefleshPanel>();
    ASSERT_NE(popup, nullptr);
    // With no manual refresh used yet, the pop-up works from refresh row 1, the free one.
    EXPECT_EQ(popup->mData->shopRefresh.id, 1);
    // The cover's blurred picture is taken with the pop-up's parts hidden, which come back as
    // the refresh shows them.
    world.StepFrames(2);
    EXPECT_TRUE(Shown(popup->free)) << "the first refresh is free";
    EXPECT_EQ(popup->free->GetComponent<Engine::Text>()->text(), "本次刷新免费");
    EXPECT_FALSE(Shown(popup->payment)) << "no price box for a free refresh";
    ASSERT_TRUE(world.Click(popup->cancel->gameObject()));
    EXPECT_FALSE(screen->refleshAnimationDelay);
    // The frames give a request time to reach the server. Without them the count of zero would
    // pass even if cancel had sent one.
    world.StepFrames(20);
    EXPECT_EQ(server.CountOf(Protocol::PRefreshShop::Tag), 0u);

    // The count is written straight into the held record. With one refresh used, the next row
    // applies and costs 50.
    screen->storeData->set_manual_refresh_count(1);
    ASSERT_TRUE(Tap(screen->reflesh));
    // The panel is looked up again because the earlier pointer belongs to the pop-up that was
    // cancelled.
    popup = UIMgr::GetPanel<StoreRefleshPanel>();
    ASSERT_NE(popup, nullptr);
    world.StepFrames(2);
    EXPECT_TRUE(Shown(popup->payment));
    EXPECT_FALSE(Shown(popup->free));
    EXPECT_EQ(popup->refleshPrice->price->text(), "50");
    ASSERT_TRUE(world.Click(popup->oK->gameObject()));
    // Confirming sets the hold on the screen before any reply is in, so the refresh's own push
    // cannot redraw the cells early.
    EXPECT_TRUE(screen->refleshAnimationDelay);
    ASSERT_TRUE(ServerGot(Protocol::PRefreshShop::Tag, 1));
}

// The used count picks the refresh row: 0 gives the free one, 2 gives the one for 100, and 3
// leaves no row, so the button makes way for the used-up mark.
TEST_F(StorePanelTest, TheRefreshButtonIsFreeForAFreeRowAndGoneOnceAllRowsAreUsed) {
    auto shop = Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(3);
    EXPECT_EQ(screen->reflesh_label->text(), "免费刷新");
    EXPECT_FALSE(Shown(screen->reflesh_payment));
    EXPECT_EQ(screen->reflesh_count->text(), "3");
    shop->set_manual_refresh_count(2);
    // Writing to the record tells nobody. Switching to the page already shown draws it again, and
    // that brings the new count in.
    screen->SwitchPage(3);
    EXPECT_EQ(screen->reflesh_label->text(), "手动刷新");
    EXPECT_EQ(screen->refreshPrice->price->text(), "100");
    shop->set_manual_refresh_count(3);
    screen->SwitchPage(3);
    EXPECT_FALSE(Shown(screen->reflesh->gameObject()));
    EXPECT_FALSE(screen->reflesh->interactable());
    EXPECT_TRUE(Shown(screen->reflesh_used_up));
}

// The first push mixes a mystery offer with an express parcel offer, the second holds a mystery
// offer alone. Both are merged into the record, and the parcel offer decides whether the page
// redraws.
TEST_F(StorePanelTest, AGoodsPushWithAMysteryParcelOfferLeavesThePageWhileOthersRebuildIt) {
    auto shop = Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(3);
    auto push = std::make_shared<SprotoType::PUpdateGoodsData::request>();
    // The offer 1204 carries idx 31 and so takes the place of 1201 in the record, while 1301 goes
    // to the parcel page's list.
    push->set_data(List({MakeOffer(1204, 31), MakeOffer(1301, 22)}));
    store->OnUpdateGoodsData(push);  // through the service, as the push arrives
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1201, 1202, 1203, 1205}));
    EXPECT_EQ((*shop->random())[0]->id(), 1204) << "the record took it";
    push->set_data(List({MakeOffer(1202, 32, 0)}));
    store->OnUpdateGoodsData(push);
    // This redraw also catches up with the first push: 1204 now stands where 1201 was. 1202 was
    // pushed as sold out and keeps its cell.
    EXPECT_EQ(SecretIds(screen), (std::vector<int>{1204, 1202, 1203, 1205}));
}

TEST_F(StorePanelTest, TheGuideFindsTheActiveCellOfAGoodsOnItsPageOnly) {
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(3);
    // The argument is a page number and a goods id. Page index 3 is written as 4 here, one more
    // than SwitchPage takes.
    Engine::RectTransform* target = screen->HandleGuideUIData({}, "4,1203");
    ASSERT_NE(target, nullptr);
    // The rect handed back belongs to the cell itself, the object that carries the StoreGoodsView,
    // and not to a part inside it.
    EXPECT_EQ(target->gameObject()->GetComponent<StoreGoodsView>()->GetGoods()->id, 1203);
    // Each of these must give null: 6 lies past the five pages, 3 is a page without this goods,
    // and "x" does not parse.
    EXPECT_EQ(screen->HandleGuideUIData({}, "6,1203"), nullptr);
    EXPECT_EQ(screen->HandleGuideUIData({}, "3,1203"), nullptr);
    EXPECT_EQ(screen->HandleGuideUIData({}, "x"), nullptr);
}

TEST_F(StorePanelTest, RecommendCharacterGroupsShowOnlyForTheirCharactersAndCharactersBeyondFourAreLeftOut) {
    auto shop = SampleShop();
    shop->recommend()->push_back(MakeOffer(1105, 9));  // character 7
    Hold(shop);
    StorePanel* screen = OpenStore();
    // Index 1 is the second character's group. Those at 0 and 3 have no offers and stay hidden,
    // and the extra offer for character 7 has no group to go to.
    EXPECT_FALSE(Shown(GroupOf(screen->recommend_roles[0])));
    EXPECT_TRUE(Shown(GroupOf(screen->recommend_roles[1])));
    EXPECT_FALSE(Shown(GroupOf(screen->recommend_roles[3])));
    EXPECT_TRUE(Shown(GroupOf(screen->recommend_item)));
    // Highest priority first within a group (1104 before 1103).
    Engine::Transform* list = screen->recommend_roles[1]->transform()->parent();
    std::vector<int> ids;
    // Children that are inactive or carry no StoreGoodsView are passed over, so the ids are those
    // of the cells on display, in their order in the list.
    for (std::size_t i = 0; i < list->childCount(); ++i)
        if (auto* cell = list->GetChild(i)->gameObject()->GetComponent<StoreGoodsView>(); cell && cell->gameObject()->activeSelf())
            ids.push_back(cell->GetGoods()->id);
    EXPECT_EQ(ids, (std::vector<int>{1104, 1103}));

    auto push = std::make_shared<SprotoType::PUpdateGoodsData::request>();
    push->set_data(List({MakeOffer(1106, 10)}));
    // The group hidden at opening must appear from the push alone, with no page switch in between.
    store->OnUpdateGoodsData(push);
    EXPECT_TRUE(Shown(GroupOf(screen->recommend_roles[3])));
}

TEST_F(StorePanelTest, OnTheShippedLayoutAFingerDragsTheRecommendedPageToItsRowsBelowTheScreen) {
    testkit::CopyContent(world, "Blueprints/UI/StorePanel.json");
    // Fixes the pixel space that the drag coordinates and the limit of 1334 below refer to.
    Engine::Screen::SetResolution(750, 1334);
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    ASSERT_NE(screen, nullptr);
    // Gives the layout time to settle, since the cell's position is measured next.
    world.Step(1);
    // The second character's row lies below the page's bottom edge at first.
    Engine::Transform* list = screen->recommend_roles[1]->transform()->parent();
    Engine::GameObject* cell = nullptr;
    // Takes the first active child, so an inactive one never serves as the cell to measure.
    for (std::size_t i = 0; i < list->childCount() && !cell; ++i)
        if (list->GetChild(i)->gameObject()->activeSelf()) cell = list->GetChild(i)->gameObject();
    ASSERT_NE(cell, nullptr);
    Engine::Vector2 at;
    ASSERT_TRUE(testkit::TestWorld::ScreenPointOf(cell, at));
    // Screen y grows upwards from the bottom edge, so a negative value lies below the screen.
    EXPECT_LT(at.y, 0.f);

    // The finger moves up 600 pixels, from 300 to 900, and the content follows it, which lifts the
    // lower rows into view. The step after it lets the scrolling come to rest.
    world.Drag({375, 300}, {375, 900});
    world.Step(2);
    ASSERT_TRUE(testkit::TestWorld::ScreenPointOf(cell, at));
    EXPECT_GT(at.y, 0.f);
    EXPECT_LT(at.y, 1334.f);
    // A position inside the screen does not prove that the cell can be touched. The hit must land
    // on the cell or on one of its children, so nothing may lie over it.
    Engine::GameObject* hit = world.HitAt(cell);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == cell || hit->transform()->IsChildOf(cell->transform())) << hit->name();
}

// Price and purchase use different ends of the parcel list: the price box reads the last parcel
// offer, while the buy button opens the first one, 1300.
TEST_F(StorePanelTest, TheCatPagePricesTheExpressFromTheLastParcelOfferAndJumpsOpenTheDetail) {
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    screen->SwitchPage(2);
    ASSERT_NE(screen->luckPrice, nullptr);
    EXPECT_EQ(screen->luckPrice->price->text(), "1500");
    EXPECT_EQ(screen->luckPrice->org_price->text(), "2000");
    EXPECT_TRUE(Shown(screen->luck_purchase));
    ASSERT_TRUE(Tap(screen->luck_buy));
    auto* detail = UIMgr::GetPanel<StoreDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->info->id(), 1300) << "the first parcel offer in list order";
    // The detail is closed and given frames to go, so that the panel found after the jump is the
    // one the jump opened.
    UIMgr::ClosePanel<StoreDetailPanel>(false);
    world.StepFrames(2, 0.0);

    // A jump to a fashion goods selects its page and opens its detail.
    screen->Jump(2001);
    EXPECT_EQ(screen->ActivePage(), 1);
    // The jump also sets the character filter, because under another character's filter the goods
    // would not be on show.
    EXPECT_EQ(screen->fashionFilter, 3);
    ASSERT_NE(UIMgr::GetPanel<StoreDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<StoreDetailPanel>()->info->id(), 2001);
    // A goods id without a row does nothing.
    screen->Jump(4242);
    EXPECT_EQ(screen->ActivePage(), 1);
}

TEST_F(StorePanelTest, HiddenPagesFollowTheRecordTheFashionFilterAndTheDustPageLeavesOutSoldOutCards) {
    auto shop = SampleShop();
    shop->set_dust_shop_state(0);
    shop->set_fashion(List({MakeOffer(2001, 11), MakeOffer(2002, 12), MakeOffer(1102, 13)}));
    // Both dust offers have 0 left. One is a card and the other is not, and the page treats the
    // two differently.
    shop->set_dust(List({MakeOffer(1501, 41, 0), MakeOffer(1502, 42, 0)}));
    Hold(shop);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    auto characters = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
    // Pairs of character id and state. State -1 is a character not met yet, whose tab must be
    // hidden; 0 and 2 both keep theirs.
    for (const auto& [id, state] : std::vector<std::pair<int, int>>{{1, 0}, {2, -1}, {3, 2}}) {
        auto c = std::make_shared<SprotoType::CharacterData>();
        c->set_id(id);
        c->set_state(state);
        characters->push_back(c);
    }
    player->playerInfo->set_characters(characters);
    int updates = 0;
    // Subscribed before the screen opens so that the first page's update is counted. Events that
    // name another panel add 0. The token is kept for the whole test and, being declared after the
    // counter, is destroyed before it.
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnPanelUpdate, [&updates](int, const EventArgs& args) {
        const auto* name = EventArg::Get<std::string>(args, 0);
        updates += name && *name == StorePanel::NAME;
    });
    StorePanel* screen = OpenStore();
    EXPECT_EQ(updates, 1) << "the first page posts its update";
    auto tab = [screen](int i) { return screen->tabs->tableChilds[static_cast<std::size_t>(i)].tableBtn->gameObject(); };
    EXPECT_TRUE(Shown(tab(3)));
    EXPECT_FALSE(Shown(tab(4))) << "dust_shop_state 0";
    auto roleTab = [screen](int i) { return screen->fashion_tabs->tableChilds[static_cast<std::size_t>(i)].tableBtn->gameObject(); };
    EXPECT_TRUE(Shown(roleTab(0)));
    EXPECT_FALSE(Shown(roleTab(1))) << "character 2 not met yet";
    EXPECT_TRUE(Shown(roleTab(2)));

    // One page at a time: the fashion page shows on its tab.
    EXPECT_TRUE(Shown(screen->contents[0]));
    EXPECT_FALSE(Shown(screen->contents[1]));
    screen->SwitchPage(1);
    EXPECT_EQ(updates, 2);
    // Checks the whole set of pages, so a page left on from before fails as well as a missing one.
    for (int page = 0; page < StorePanel::kPageCount; ++page) EXPECT_EQ(Shown(screen->contents[page]), page == 1) << page;
    // Filter 3 (character 3's tab): 2001 (a hair piece) only; 2002's outfit type 6 has no group.
    screen->OnFashionTableClick(2);
    // The groups are siblings of their template, so its parent is walked to find those on show.
    Engine::Transform* groups = screen->fashion_group->transform()->parent();
    std::vector<int> shownTypes;
    for (std::size_t i = 0; i < groups->childCount(); ++i)
        if (auto* g = groups->GetChild(i)->gameObject()->GetComponent<StoreFashionItemGroupView>(); g && g->gameObject()->activeSelf())
            shownTypes.push_back(g->type);
    EXPECT_EQ(shownTypes, (std::vector<int>{1}));
    // The offer without a group is left out with one log line, and the other offers still get
    // theirs.
    EXPECT_EQ(LogCount("fashion goods 2002 of outfit type 6 has no group"), 1);

    // The page can still be selected in code although its tab is hidden; dust_shop_state takes
    // away the tab.
    screen->SwitchPage(4);
    EXPECT_FALSE(Shown(GroupOf(screen->dust_cards))) << "a sold-out card is not offered";
    EXPECT_TRUE(Shown(GroupOf(screen->dust_others))) << "a sold-out other offer shows, marked";
    // The count was 2 after the fashion page and is 3 now, so the page switch posted one update
    // and the fashion filter click posted none.
    EXPECT_EQ(updates, 3);
    for (int page = 0; page < StorePanel::kPageCount; ++page) EXPECT_EQ(Shown(screen->contents[page]), page == 4) << page;
    // A message the screen does not know is logged by its number and otherwise ignored.
    screen->ProcessMsg(3001, nullptr);
    EXPECT_EQ(LogCount("[ StorePanel:]ProcessMsg 3001 is not taken"), 1);
}

// Opened on a page, the store shows that page.
TEST_F(StorePanelTest, TheStoreOpensOnThePageItIsAskedFor) {
    auto shop = Hold(SampleShop());
    // The first value is the goods to jump to, -1 for none, and the second is the page. The
    // namespace is needed because plain OpenStore means the fixture's helper here.
    ASSERT_TRUE(Ports::Call(Norvane::OpenStore{-1, 2}));
    world.StepFrames(2);
    auto* screen = UIMgr::GetPanel<StorePanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ActivePage(), 2);
}

TEST_F(StorePanelTest, TheJumpHubsEntriesOpenTheStoreAtAGoodsOrMoveTheOpenStoreAndReadTheRecord) {
    auto shop = Hold(SampleShop());
    auto* goods = Ports::Find<StoreGoods>();
    ASSERT_NE(goods, nullptr);
    // Compares the pointers: the port hands out the very record the service holds, not a copy of
    // it.
    EXPECT_EQ(goods->ShopData(), shop);
    // Here the goods decides the page: 1301 is a parcel offer, so page 2 opens although the page
    // value is -1.
    ASSERT_TRUE(Ports::Call(Norvane::OpenStore{1301, -1}));
    StorePanel* screen = UIMgr::GetPanel<StorePanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mData->jumpId, 1301);
    EXPECT_EQ(screen->ActivePage(), 2);
    ASSERT_NE(UIMgr::GetPanel<StoreDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<StoreDetailPanel>()->info->id(), 1301);
    UIMgr::ClosePanel<StoreDetailPanel>(false);
    world.StepFrames(2, 0.0);
    // The store is already open, so the jump moves that same screen; the pointer fetched above
    // shows the new page.
    EXPECT_TRUE(goods->JumpTo(1203));
    EXPECT_EQ(screen->ActivePage(), 3);
    EXPECT_EQ(UIMgr::GetPanel<StoreDetailPanel>()->info->id(), 1203);
}

TEST_F(StorePanelTest, TheBannerShowsRowsByTheirTimeRuleAndTellsDragsFromTaps) {
    // Overrides the fixture's clock before the screen opens. Time 1000 is exactly the start of row
    // 2, and its rule excludes the start itself, so the row must be missing.
    TimeManager::SetServerTime(1000, Engine::Time::realtimeSinceStartup());  // now = activeTime of row 2
    Hold(SampleShop());
    StorePanel* screen = OpenStore();
    StoreBannerControl* banner = screen->banner;
    ASSERT_NE(banner, nullptr);
    std::vector<int> shown;
    for (const Banner* row : banner->bannerData) shown.push_back(row->id);
    EXPECT_EQ(shown, (std::vector<int>{1, 3})) << "typeSale 2 needs strictly inside, typeSale 3 outside";
    ASSERT_EQ(banner->points.size(), 2u);
    EXPECT_TRUE(Shown(banner->points[0]));
    EXPECT_FALSE(Shown(banner->points[1]));

    // A press and release are judged by the horizontal distance between them: 150 does nothing, 5
    // is a tap, and -250 turns the page forward.
    banner->OnPointerDown({100, 0});
    banner->OnPointerUp({250, 0});  // 150: neither tap nor swipe
    // The same 0.6 seconds are enough for the real swipe further down to change the picture, so an
    // unchanged index here means that no turn was started.
    world.Step(0.6);
    EXPECT_EQ(banner->curIndex, 0);
    // Checked before the tap, so that the panel found after it must come from the tap.
    EXPECT_EQ(UIMgr::GetPanel("CommonJumpPanel"), nullptr);
    banner->OnPointerDown({100, 0});
    banner->OnPointerUp({105, 0});  // 5: a tap
    EXPECT_NE(UIMgr::GetPanel("CommonJumpPanel"), nullptr);
    banner->OnPointerDown({400, 0});
    banner->OnPointerUp({150, 0});  // -250: the next picture
    world.Step(0.6);
    EXPECT_EQ(banner->curIndex, 1);
    EXPECT_TRUE(Shown(banner->points[1]));
    EXPECT_FALSE(Shown(banner->points[0]));
    // The carousel keeps going round by itself.
    world.Step(5.6);
    EXPECT_EQ(banner->curIndex, 0);
}

}  // namespace
}  // namespace Norvane::storetest
