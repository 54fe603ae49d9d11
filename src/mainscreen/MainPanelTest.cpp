// The main screen's frame and entries: locks and their toasts, the leave animation, the event
// entries, the time-limited pack, the shop's sale tag and the exit prompt.
#include "mainscreen/MainPanel.h"

#include "core/services/CommonProxy.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mainscreen/MainscreenTestSupport.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Screens of later features, which the stand-in entries open by name.
namespace later {
class StorePanel : public UIPanel {};
class MailPanel : public UIPanel {};
class BagPanel : public UIPanel {};
class TimePackageSinglePanel : public UIPanel {};
class TimePackageMultiplePanel : public UIPanel {};
class ActivityPanel : public UIPanel {};
// The comma operator runs every registration while the program's statics are initialised and
// leaves true as the value. The constant exists only for that effect, which is why it may stay
// unused. A new panel class above needs its own Add here before an entry can open it by name.
[[maybe_unused]] const bool kScreens = (PanelRegistry::Add<StorePanel>(), PanelRegistry::Add<MailPanel>(),
                                        PanelRegistry::Add<BagPanel>(), PanelRegistry::Add<TimePackageSinglePanel>(),
                                        PanelRegistry::Add<TimePackageMultiplePanel>(),
                                        PanelRegistry::Add<ActivityPanel>(), true);
}  // namespace later

using maintest::Chr;

// A panel the manager does not know counts as closed, and so does one that exists but is hidden,
// either by itself or through an inactive parent.
bool IsScreenOpen(const char* name) {
    UIPanel* p = UIMgr::GetPanel(name);
    return p && p->gameObject()->activeInHierarchy();
}

// Builds a record with just the three fields these tests need. The end time is narrowed to 32 bits
// for the setter, and leaving it out stores 0.
std::shared_ptr<SprotoType::ActivityData> Event(int id, int state, std::int64_t end = 0) {
    auto a = std::make_shared<SprotoType::ActivityData>();
    a->set_id(id);
    a->set_state(state);
    a->set_end_time(static_cast<std::int32_t>(end));
    return a;
}

class MainPanelTest : public maintest::MainScreenTest {};

// Runs one open panel through both conditions: first everything locked, then a new player record
// that must unlock the entries without reopening the screen.
TEST_F(MainPanelTest, LockedFunctionsAreMarkedToastTheirTextAndOpenNothing) {
    // The third value of character 1 is 99 here and 100 in the second half of the test, where the
    // cloth and model entries are open.
    auto record = maintest::PlayerRecord({{1, 1, 99}, {2}});
    record->set_is_shop_opened(0);
    record->set_garage_kit_state(-1);
    record->set_deep_hypnosis_state(-1);
    player->playerInfo = record;
    MainPanel* main = Open();
    ASSERT_NE(main, nullptr);
    Settle();

    // The locks as the screen shows them: dimmed pictures and lock marks.
    EXPECT_FLOAT_EQ(PanelParts::Find<Engine::Image>(main, "shop")->color().a, 0.4f);
    EXPECT_FLOAT_EQ(PanelParts::Find<Engine::Image>(main, "shop/shop_text")->color().a, 0.4f);
    EXPECT_FLOAT_EQ(PanelParts::Find<Engine::Image>(main, "clean")->color().a, 0.4f);
    for (const char* lock : {"shop/shop_locked", "clean/clean_locked", "model/model_lock", "cloth/cloth_lock"})
        EXPECT_TRUE(Shown(main, lock)) << lock;
    EXPECT_EQ(PanelParts::Find<Engine::Image>(main, "model")->sprite(), "Main_btn_Figure_gray");
    EXPECT_EQ(PanelParts::Find<Engine::Image>(main, "cloth")->sprite(), "Main_btn_Fashion_gray");

    // Each locked button with the id of the text its toast must carry. The text is looked up by id
    // below, so rewording it in the data does not break the test.
    const struct {
        const char* button;
        int doc;
    } locked[] = {{"shop", 7514}, {"cloth", 7519}, {"model", 7525}, {"clean", 7615}};
    for (const auto& c : locked) {
        // Counting before each press proves that exactly one toast was added by this button.
        // Without it, a toast left from the previous button could satisfy the check.
        const std::size_t before = Toasts().size();
        ASSERT_TRUE(world.Press(main->gameObject(), c.button)) << c.button;
        ASSERT_EQ(Toasts().size(), before + 1) << c.button;
        EXPECT_EQ(Toasts().back(), DocModel::Instance().GetDocContentById(c.doc)) << c.button;
    }
    // A screen may open only after the leave animation, so time has to pass before its absence
    // means anything. Screens can be reached by name or through the recorded calls and service
    // requests, so all three are checked.
    world.Step(1);
    EXPECT_FALSE(IsScreenOpen("StorePanel"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(Asked().empty());

    // Opened up by the server, the locks go and the entries lead on.
    record = maintest::PlayerRecord({{1, 1, 100}, {2}});
    record->set_is_shop_opened(1);
    // The new record is stored before the event goes out, so the panel finds the same data whether
    // it reads the event's argument or the player.
    player->playerInfo = record;
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{record});
    EXPECT_FLOAT_EQ(PanelParts::Find<Engine::Image>(main, "shop")->color().a, 1.0f);
    EXPECT_FALSE(Shown(main, "shop/shop_locked"));
    EXPECT_EQ(PanelParts::Find<Engine::Image>(main, "model")->sprite(), "Main_btn_Figure");
    ASSERT_TRUE(world.Press(main->gameObject(), "cloth"));
    // Half a second outlasts the leave animation, after which the opening is recorded. It is the
    // first one in the list because the locked presses added none.
    world.Step(0.5);
    ASSERT_EQ(Opened(), (std::vector<std::string>{"FashionPanel"}));
    EXPECT_EQ(opened[0].second.chrId, 1);
    EXPECT_NE(opened[0].second.record, nullptr) << "the shown record is handed over";
}

// Mail is pressed at 0 s, bag at 0.1 s, and the result is read at 0.6 s. By then both presses have
// had time to finish, so a closed mail screen means its opening was replaced and is not merely
// late.
TEST_F(MainPanelTest, AnEntryOpensItsScreenAtTheEndOfTheLeaveAnimationAndTheLastClickWins) {
    MainPanel* main = Open();
    Settle();
    ASSERT_TRUE(world.Press(main->gameObject(), "mail"));
    world.Step(0.1);
    EXPECT_FALSE(IsScreenOpen("MailPanel")) << "the leave animation runs first";
    ASSERT_TRUE(world.Press(main->gameObject(), "bag"));
    world.Step(0.5);
    EXPECT_FALSE(IsScreenOpen("MailPanel"));
    EXPECT_TRUE(IsScreenOpen("BagPanel"));
    EXPECT_FALSE(main->gameObject()->activeInHierarchy()) << "a Level1 screen hides the main screen";

    // Closing the screen shows the main screen again, and its entries work as before.
    UIMgr::ClosePanel<later::BagPanel>();
    // Gives the closing a moment to take effect before the main screen is expected back.
    world.Step(0.1);
    EXPECT_TRUE(main->gameObject()->activeInHierarchy());
    ASSERT_TRUE(world.Press(main->gameObject(), "banner/button"));
    world.Step(0.5);
    EXPECT_TRUE(IsScreenOpen("ActivityPanel"));
}

// Checks by hit testing that no picture or neighbouring entry covers the centre of a button, with
// as many buttons showing as the screen can have.
TEST_F(MainPanelTest, EveryEntryTakesATapAtItsCentreAndADragOnTheStageSwipes) {
    auto record = maintest::PlayerRecord({{1, 1, 100, 1}, {2}, {3}, {4}});
    record->set_is_shop_opened(1);
    player->playerInfo = record;
    MainPanel* main = Open();
    ASSERT_NE(main, nullptr);
    Settle();
    // Everything the screen can show at once: every entry and mark of its own (the top bar shows
    // what its configuration asks).
    Engine::GameObject* bar = main->commonInfo()->gameObject();
    // Walks the tree breadth first while the list grows, so it goes by index: push_back may move
    // the storage and would invalidate iterators. The top bar is never added, which keeps its
    // whole subtree out and leaves its buttons as configured.
    std::vector<Engine::GameObject*> all{main->gameObject()};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t c = 0; c < all[i]->childCount(); ++c)
            if (all[i]->GetChild(c) != bar) all.push_back(all[i]->GetChild(c));
    // Only objects that carry a button are switched on. Plain containers keep their state.
    for (Engine::GameObject* go : all)
        if (go->GetComponent<Engine::Button>()) go->SetActive(true);
    // Lets the newly shown buttons go through a frame before anything is measured. The same is
    // done after each change of resolution.
    world.StepFrames(1);

    // On the narrowest portrait screen and on a large one.
    for (const auto& [width, height] : {std::pair{750, 1334}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        Engine::Screen::SetResolution(width, height);
        world.StepFrames(1);
        // Misses are collected and reported together, so one run names every covered button along
        // with the object lying over it.
        std::vector<std::string> missed;
        int buttons = 0;
        for (Engine::Button* button : main->gameObject()->GetComponentsInChildren<Engine::Button>(false)) {
            ++buttons;
            Engine::GameObject* hit = world.HitAt(button->gameObject());
            bool reached = false;
            // The topmost object at the centre may be a label or picture inside the button.
            // Climbing through the parents accepts the button itself or anything below it, and a
            // null hit ends the loop at once as a miss.
            for (Engine::GameObject* at = hit; at && !reached; at = at->parent()) reached = at == button->gameObject();
            if (!reached) missed.push_back(button->gameObject()->name() + " under " + (hit ? hit->name() : "nothing"));
        }
        // Guards against an empty pass: if no buttons were found, the list of misses would be
        // empty too and the next check would succeed.
        EXPECT_GE(buttons, 30) << "the entries, the carousel's buttons and the top bar's";
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }

    // The name plate leads to the relationship page of the character shown.
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(main, "name_bg")));
    world.Step(1);
    ASSERT_EQ(Opened(), (std::vector<std::string>{"RPRewardPanel"}));
    EXPECT_EQ(opened[0].second.chrId, 1);
}

// The pack's entry is made visible so that the drags run with it on screen. A drag must turn the
// carousel without also counting as a tap on an entry.
TEST_F(MainPanelTest, ADragAcrossTheStageSwitchesTheCharacterAndOpensNothing) {
    // With the time-limited pack's entry out.
    auto pack = std::make_shared<SprotoType::TimeLimitPackData>();
    // State 0, an end one hour ahead and a single pack are together enough for the entry to show.
    pack->set_state(0);
    pack->set_end_time(static_cast<std::int32_t>(TimeManager::CurrentTime() + 3600));
    pack->set_pack_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::TimeLimitPackDataDetail>>>(
        1, std::make_shared<SprotoType::TimeLimitPackDataDetail>()));
    auto offers = std::make_shared<maintest::RechargeOffersStand>();
    // The lambda holds its own copy of the pointer, so the record lives as long as the offers
    // object does.
    offers->pack = [pack] { return pack; };
    Ports::Stand<RechargeOffers>(offers);
    MainPanel* main = Open();
    ASSERT_NE(main, nullptr);
    Settle();
    ASSERT_EQ(main->ShownCharacterId(), 1);
    Engine::Vector2 centre;
    ASSERT_TRUE(testkit::TestWorld::ScreenPointOf(PanelParts::Find<Engine::GameObject>(main, "role"), centre));
    // Dragging 300 units to the left moves on from character 1 to 2, and the same distance to the
    // right moves back to 1. The second of stepping lets each switch finish before the id is read.
    world.Drag(centre, centre + Engine::Vector2{-300, 0}, 10);
    world.Step(1);
    EXPECT_EQ(main->ShownCharacterId(), 2);
    world.Drag(centre, centre + Engine::Vector2{300, 0}, 10);
    world.Step(1);
    EXPECT_EQ(main->ShownCharacterId(), 1);
    // Asserted before the absence checks, because with the entry hidden they would prove nothing
    // about it. With one pack the entry would open the single-pack screen, hence the name looked
    // up at the end.
    ASSERT_TRUE(Shown(main, "entries/time_package"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(IsScreenOpen("TimePackageSinglePanel"));
}

// These four entries send a request and leave only from its answer. With no answer, the main
// screen has to stay open and usable.
TEST_F(MainPanelTest, EntriesThatAskFirstLeaveOnlyWhenTheServiceAnswers) {
    auto record = maintest::PlayerRecord({{1}});
    record->set_deep_hypnosis_state(0);
    player->playerInfo = record;
    answerRequests = false;  // the services never call back (a failed reply)
    MainPanel* main = Open();
    Settle();
    // The entries are switched on by hand, so the presses do not depend on event records or on
    // what the player has unlocked.
    for (const char* button : {"map", "clean", "entries/wizard", "entries/secret"})
        PanelParts::Find<Engine::GameObject>(main, button)->SetActive(true);
    // All four are pressed without stepping time, so an unanswered request must not block the next
    // entry. The requests are recorded in the order of the presses.
    for (const char* button : {"map", "clean", "entries/wizard", "entries/secret"}) ASSERT_TRUE(world.Press(main->gameObject(), button)) << button;
    world.Step(0.5);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"RequestMainMapData", "RequestGetCardGameInfo", "RequestSeventData",
                                                 "RequestActivityOfSecrets"}));
    // Index 2 is the third press, the wizard entry, whose request is RequestSeventData.
    EXPECT_TRUE(asked[2].second.flag) << "the seven-day data is fetched again";
    EXPECT_TRUE(main->gameObject()->activeInHierarchy());
    // Half a second after the presses, the main panel is still the only one on its level.
    EXPECT_EQ(UIMgr::GetPanelCount(UILevel::Level1), 1);
}

TEST_F(MainPanelTest, TheTimeLimitedPackEntryOpensTheScreenOfItsPackCount) {
    std::shared_ptr<SprotoType::TimeLimitPackData> pack;
    auto offers = std::make_shared<maintest::RechargeOffersStand>();
    // Captures the variable by reference, so each assignment to pack below changes what the panel
    // reads at its next update. While it is null there is no offer at all.
    offers->pack = [&pack] { return pack; };
    Ports::Stand<RechargeOffers>(offers);
    MainPanel* main = Open();
    Settle();
    EXPECT_FALSE(Shown(main, "entries/time_package")) << "no pack record";

    // One pack leads to the single screen, two or more to the multiple one. Three is included to
    // show that the second screen is not tied to exactly two.
    const struct {
        int packs;
        const char* screen;
    } cases[] = {{1, "TimePackageSinglePanel"}, {2, "TimePackageMultiplePanel"}, {3, "TimePackageMultiplePanel"}};
    for (const auto& c : cases) {
        pack = std::make_shared<SprotoType::TimeLimitPackData>();
        pack->set_state(0);
        pack->set_end_time(static_cast<std::int32_t>(TimeManager::CurrentTime() + 3600));
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::TimeLimitPackDataDetail>>>();
        for (int i = 0; i < c.packs; ++i) list->push_back(std::make_shared<SprotoType::TimeLimitPackDataDetail>());
        pack->set_pack_data(list);
        // The panel is told to read the offer again, since replacing the record by itself notifies
        // nobody.
        main->UpdateTimeLimitPack();
        ASSERT_TRUE(Shown(main, "entries/time_package"));
        ASSERT_TRUE(world.Press(main->gameObject(), "entries/time_package"));
        // No time is stepped between the press and this check: unlike mail or bag, this entry
        // opens without waiting for the leave animation.
        EXPECT_TRUE(IsScreenOpen(c.screen)) << c.packs << " packs, at once";
        // Closes the screen before the next case. Otherwise cases two and three, which share a
        // screen, could pass on the one left open.
        UIMgr::ClosePanel(c.screen);
        world.Step(0.1);
    }
    // A pack that has ended (state below 0) hides the entry.
    pack->set_state(-1);
    main->UpdateTimeLimitPack();
    EXPECT_FALSE(Shown(main, "entries/time_package"));
}

// Both ends of the window are exclusive. With 1000 to 2000, the tag is hidden at 1000 and 2000 and
// shown at 1001 and 1999. At 1500, well inside, a sale type of 1 still hides it.
TEST_F(MainPanelTest, TheShopSaleTagShowsStrictlyInsideTheSaleWindow) {
    std::optional<MainScreenBanner::Window> row = MainScreenBanner::Window{1000, 2000, 2};
    auto banners = std::make_shared<maintest::BannerStand>();
    // Answers for the shop's banner id alone and gives no row for other ids, so a panel asking for
    // the wrong banner would never show the tag. The row is read by reference and can change
    // between updates.
    banners->row = [&row](int id) { return id == MainPanel::kShopSaleBanner ? row : std::nullopt; };
    Ports::Stand<MainScreenBanner>(banners);
    MainPanel* main = Open();
    const struct {
        std::int64_t now;
        int typeSale;
        bool shown;
    } cases[] = {{1000, 2, false}, {1001, 2, true}, {1999, 2, true}, {2000, 2, false}, {1500, 1, false}};
    for (const auto& c : cases) {
        // Writes into the optional in place, which needs a row to be present. That is why the case
        // without a row comes after the loop.
        row->typeSale = c.typeSale;
        // Pairs the server time with the current local clock reading. No frame is stepped before
        // the check, so the time stays on the intended side of the bound.
        TimeManager::SetServerTime(c.now, Engine::Time::realtimeSinceStartup());
        main->UpdateTimeLimitPack();
        EXPECT_EQ(Shown(main, "shop/shopActivityText"), c.shown) << c.now << " " << c.typeSale;
    }
    // Empties the optional, so the lookup now finds no row even for the shop's id.
    row.reset();
    main->UpdateTimeLimitPack();
    EXPECT_FALSE(Shown(main, "shop/shopActivityText")) << "no banner row";
}

TEST_F(MainPanelTest, EventEntriesFollowTheirRecordsAndTheSevenDayEntryHidesAtTheEnd) {
    std::map<int, std::shared_ptr<SprotoType::ActivityData>> events;
    // Looks the record up at each call, so the entries added to the map later are seen. An id
    // without a record gives null, which is the condition the first two checks run under.
    EventRecordsStand::Put()->record = [&events](int id) -> std::shared_ptr<const SprotoType::ActivityData> {
        auto it = events.find(id);
        return it == events.end() ? nullptr : it->second;
    };
    MainPanel* main = Open();
    EXPECT_FALSE(Shown(main, "entries/wizard"));
    EXPECT_FALSE(Shown(main, "entries/spring"));

    TimeManager::SetServerTime(5000, Engine::Time::realtimeSinceStartup());
    // The end at 9000 is still far off when the clock stands at 5000, so it is state 0 that keeps
    // this entry hidden. States 1 and 2 below both show theirs.
    events[MainPanel::kSevenDaysActivity] = Event(MainPanel::kSevenDaysActivity, 0, 9000);
    events[MainPanel::kFirstRechargeActivity] = Event(MainPanel::kFirstRechargeActivity, 1);
    events[MainPanel::kSecretActivity] = Event(MainPanel::kSecretActivity, 0);
    events[MainPanel::kSpringActivity] = Event(MainPanel::kSpringActivity, 2);
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    *common->redPoints.modules[static_cast<int>(RedPointModuleType::ActivityPoint)] = {MainPanel::kSpringActivity};
    QEventSystem::SendEvent(GameSystemEvents::OnActivitiesUpdate);
    EXPECT_FALSE(Shown(main, "entries/wizard")) << "state 0";
    EXPECT_TRUE(Shown(main, "entries/first_recharge"));
    EXPECT_FALSE(Shown(main, "entries/secret"));
    EXPECT_TRUE(Shown(main, "entries/spring"));
    // The badge is tested by its existence below the entry, not by visibility.
    EXPECT_NE(PanelParts::Find<Engine::GameObject>(main, "entries/spring/RedPoint2"), nullptr);

    // The badge goes with the server's mark.
    common->redPoints.modules[static_cast<int>(RedPointModuleType::ActivityPoint)]->clear();
    // This time only the red point event is sent, so the badge has to follow it without a refresh
    // of the activities. The lookup waits a frame for the removal.
    QEventSystem::SendEvent(GameSystemEvents::OnRedpointDataUpdate);
    world.StepFrames(1);
    EXPECT_EQ(PanelParts::Find<Engine::GameObject>(main, "entries/spring/RedPoint2"), nullptr);

    // A running seven-day event counts down and hides its entry when it is over.
    events[MainPanel::kSevenDaysActivity] = Event(MainPanel::kSevenDaysActivity, 1, 5002);
    QEventSystem::SendEvent(GameSystemEvents::OnActivitiesUpdate);
    EXPECT_TRUE(Shown(main, "entries/wizard"));
    world.Step(4);
    EXPECT_FALSE(Shown(main, "entries/wizard"));
}

// Goes through back twice on an open box, then cancel, then back and confirm. Only the
// confirmation may request the quit.
TEST_F(MainPanelTest, BackAsksBeforeQuittingAndIsNotStackedOnAnOpenBox) {
    MainPanel* main = Open();
    Settle();
    main->OnBack();
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(box->current().mContentTxt, "确定要退出游戏吗？");
    // The first box is still showing. A second request would wait behind it and reappear after the
    // cancel, so the queue must stay empty.
    main->OnBack();
    EXPECT_EQ(box->pendingCount(), 0u) << "no second box";
    box->OnCancel();
    world.Step(0.1);
    EXPECT_FALSE(world.runtime().quitRequested());
    // Back must ask again after a cancel, so the check for an open box may not remember the
    // earlier one.
    main->OnBack();
    // Asserted because confirming a box that is not showing would say nothing about the back key.
    // The box is fetched again instead of relying on the earlier pointer.
    ASSERT_TRUE(MessageBox::Current()->IsShow());
    MessageBox::Current()->OnOK();
    EXPECT_TRUE(world.runtime().quitRequested());
}

}  // namespace
}  // namespace Norvane
