// The big map over its scene: the staggered first build and the refreshes (closed places and
// event places), the marks of a place (date before red, the home place's rewards, hidden
// objects, sub-places), the edge badges, the event box and its votes, the date label, touches on
// places (the level gate, the fold-out, the entry by leap and time of day) and leaving.
#include "navigation/BigMapPanel.h"

#include "core/services/CommonProxy.h"
#include "core/time/TimeManager.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/BigMapSceneView.h"
#include "navigation/CommonScenePanel.h"
#include "navigation/MapSceneBtnView.h"
#include "mainscreen/EventRecordsStand.h"
#include "navigation/NavigationTestSupport.h"
#include "navigation/OpenTempleFair.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PLikeOrNotMainMapHottest.h"
#include "protocol/SprotoType/PUpdateMainMapDateData.h"
#include "protocol/SprotoType/PUpdateMainMapSceneData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/EntryPortsTestSupport.h"

#include <gtest/gtest.h>

namespace Norvane {

// The shop's service in its slot, with the express badge the test sets.
class BadgeStore : public Proxy {
public:
    // Static, so a test can switch the badge without holding the registered service. The value
    // outlives a test, which is why SetUp sets it back to false.
    static inline bool express = false;
    // Answers for id 50008 alone; a question about another badge gets false whatever the flag
    // says, so it cannot turn the home place red by accident.
    bool GetRedPoint(const BadgeQuestion& q) override { return q.id == 50008 && express; }
};

namespace {

using namespace SprotoType;
using navtest::Answer;
using navtest::Date;
using navtest::Event;
using navtest::PlaceRow;
using navtest::Scene;
using navtest::Scenes;

// A test first sets what the server will serve (ServeUsual or ServeMap), then calls Open, and from
// there drives the screen by clicks, pushes and stepped time. Serving has to come first because
// Open fetches the map.
class BigMapPanelTest : public navtest::NavTest {
protected:
    // The badge service is registered before the base SetUp, so it already sits in its slot when
    // that runs. Tables, content and the player record follow, since they are written through what
    // the base has set up.
    void SetUp() override {
        BadgeStore::express = false;
        ProxyManager::RegisterService<BadgeStore>("StoreProxy");
        NavTest::SetUp();
        // Most rows carry one feature that a test depends on: 1003 asks for level 20, 1004 leaps
        // to 35, 1005 has the pictures 51, 52 and 53, 1006 lists 1007 and 1008 as sub-places, and
        // 1009 gets no button. The x positions feed the edge badge numbers, so moving a place
        // changes what those checks expect.
        WriteTable("MainMapTable",
                   PlaceRow(1001, "home", "-900;0", 1) + "," +
                       PlaceRow(1003, "library", "-100;200", 2, 1, 1, 20, 1, 1, "-1", 0, 0, 0, "level 20") + "," +
                       PlaceRow(1004, "fair", "200;0", 35, 2, -1, 0, 1, 1, "-1", 0, 0, 0, "not yet") + "," +
                       PlaceRow(1005, "park", "600;100", 2, 1, -1, 0, 1, 1, "-1", 51, 52, 53) + "," +
                       PlaceRow(1006, "street", "100;-300", 2, 1, -1, 0, 1, 1, "1007;1008") + "," +
                       PlaceRow(1007, "cafe", "0;0", 2, 1, -1, 0, 1, 2) + "," + PlaceRow(1008, "shop", "0;0", 2, 1, -1, 0, 1, 2) +
                       "," + PlaceRow(1009, "hidden", "0;0", 2, 1, -1, 0, 0));
        // The news row names place 1005, so today's news also marks the park; the hot-search row
        // names no place and just fills the box.
        WriteTable("MainMapNewsTable", R"({"id":1,"desc":"concert in the park","pos":1005})");
        WriteTable("MainMapHottestTable", R"({"id":2,"desc":"meteor shower tonight"})");
        // The id is what the event lists and map is the place it lies on: a listed 1 marks the
        // library, a listed 2 would mark the park.
        WriteTable("HideAndSeekTable", R"({"id":1,"map":1003},{"id":2,"map":1005})");
        for (const char* file : {"Scenes/BigMap.json", "Blueprints/UI/BigMapPanel.json"}) CopyContent(file);
        auto record = std::make_shared<PlayerData>();
        // Level 10 lies below the library's 20 and above the 0 of the park, so a touch on the one
        // is refused and on the other let through.
        record->set_level(10);
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(record);
        common = ProxyManager::GetProxy<CommonProxy>();
    }
    // The usual map: five places open (1006 with one open sub-place), 1009 without a button.
    void ServeUsual(std::shared_ptr<MainMapEventData> event = nullptr, std::shared_ptr<MainMapDateData> date = nullptr) {
        // The last argument for 1004 is its event's state; 1 keeps the button, and the refresh
        // test sends 0 there to hide it. 1008 is closed, so the fold-out of 1006 holds one entry,
        // not two.
        ServeMap(Scenes({Scene(1001, 1), Scene(1003, 1), Scene(1004, 1, 11001, 1), Scene(1005, 1), Scene(1006, 1),
                         Scene(1007, 1), Scene(1008, 0), Scene(1009, 1)}),
                 std::move(event), std::move(date));
    }
    // The scene loaded, the map fetched, the screen open and its first build done.
    void Open() {
        // The scene goes first: its view subscribes in Awake, and the screen asks for it while
        // opening, so a screen opened earlier would get no answer. The final second covers the
        // whole build: the fifth button is made at 0.4 s and has faded in by 0.7 s.
        Engine::SceneManager::LoadScene("BigMap", Engine::LoadSceneMode::Additive);
        world.StepFrames(1);
        Fetch();
        panel = UIMgr::OpenPanel<BigMapPanel>(UILevel::Level1, std::make_shared<BigMapPanelData>(), false);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->sceneView(), nullptr) << "the scene's view answered the screen";
        world.Step(1.0);
    }
    MapSceneBtnView* Button(int id) const { return panel->SceneButton(id); }
    // Reads the object's own flag, not its parents', so a mark can count as shown inside a hidden
    // button. A null object counts as not shown.
    bool Shown(Engine::GameObject* go) const { return go && go->activeSelf(); }
    std::vector<int> Buttons() const {
        std::vector<int> ids;
        // The map is ordered by id, so the result is ascending whatever order the records came in.
        // Hidden buttons stay in the map and are left out here.
        for (const auto& [id, b] : panel->sceneUIData())
            if (b.Get() && b->gameObject()->activeSelf()) ids.push_back(id);
        return ids;
    }
    // Goes in as a server push, not as a reply to a fetch. Places missing from the list keep their
    // last state, so a test sends just what changes, and then steps frames before it looks at the
    // buttons.
    void PushScenes(sproto::RecordList<MainMapSceneData> scenes) {
        auto push = std::make_shared<PUpdateMainMapSceneData::request>();
        push->set_data(std::move(scenes));
        PushRecord(PUpdateMainMapSceneData::Tag, push);
    }

    BigMapPanel* panel = nullptr;
    CommonProxy* common = nullptr;
};

TEST_F(BigMapPanelTest, TheFirstBuildMakesOneButtonATenthOfASecondForEveryOpenPlace) {
    // Opens by hand, because Open steps a full second and the stagger would be over before it
    // could be seen.
    ServeUsual();
    Engine::SceneManager::LoadScene("BigMap", Engine::LoadSceneMode::Additive);
    world.StepFrames(1);
    Fetch();
    panel = UIMgr::OpenPanel<BigMapPanel>(UILevel::Level1, std::make_shared<BigMapPanelData>(), false);
    EXPECT_EQ(panel->sceneUIData().size(), 1u) << "the first button at once";
    world.Step(0.1);
    EXPECT_EQ(panel->sceneUIData().size(), 2u) << "the next a tenth of a second later";
    // Now 0.6 s have passed. The park is the fourth button, made at 0.3 s, so its 0.3 s fade ends
    // just here; a shorter step would leave its alpha below 1.
    world.Step(0.5);
    EXPECT_EQ(Buttons(), (std::vector<int>{1001, 1003, 1004, 1005, 1006}))
        << "no button for a sub-place, a place without one or a closed place";
    MapSceneBtnView* park = Button(1005);
    EXPECT_EQ(park->gameObject()->name(), "SceneBtn_1005");
    EXPECT_EQ(park->gameObject()->parent()->name(), "RawImage") << "the buttons move with the map picture";
    EXPECT_FLOAT_EQ(park->transform()->localPosition().x, 600);
    EXPECT_EQ(park->placeName()->text(), "park");
    EXPECT_FLOAT_EQ(park->GetComponent<Engine::CanvasGroup>()->alpha(), 1) << "faded in";
    EXPECT_FALSE(panel->sceneView()->view()->gameObject()->activeSelf()) << "the template is hidden";
    ASSERT_EQ(Button(1006)->subMenu().size(), 1u) << "only the open sub-place";
    EXPECT_EQ(Button(1006)->subMenu()[0]->placeName()->text(), "cafe");
}

TEST_F(BigMapPanelTest, RefreshesKeepClosedPlacesWithoutButtonsAndFollowEventPlaces) {
    // The street starts closed, so the first build skips it and a later refresh has to decide
    // about it again.
    auto street = Scene(1006, 0);
    ServeMap(Scenes({Scene(1001, 1), Scene(1004, 1, 11001, 1), street}));
    Open();
    EXPECT_EQ(Buttons(), (std::vector<int>{1001, 1004}));

    PushScenes(Scenes({Scene(1001, 1)}));  // any refresh
    world.StepFrames(2);
    EXPECT_EQ(Buttons(), (std::vector<int>{1001, 1004})) << "a closed place gets no button on a refresh either";
    // Two frames are enough here, as a refresh after the first build does not wait 0.1 s per
    // button.
    PushScenes(Scenes({Scene(1006, 1)}));
    world.StepFrames(2);
    EXPECT_EQ(Buttons(), (std::vector<int>{1001, 1004, 1006}));
    // Two separate ways to lose a button: the street's own state drops to 0, while the fair stays
    // open with state 1 and just its event goes off.
    PushScenes(Scenes({Scene(1006, 0), Scene(1004, 1, 11001, 0)}));
    world.StepFrames(2);
    EXPECT_EQ(Buttons(), std::vector<int>{1001}) << "a closed place and an event that is off hide their buttons";
    EXPECT_NE(Button(1004), nullptr) << "the event place keeps its button object";
    PushScenes(Scenes({Scene(1004, 1, 11001, 1)}));
    world.StepFrames(2);
    EXPECT_EQ(Buttons(), (std::vector<int>{1001, 1004}));
}

TEST_F(BigMapPanelTest, MarksOfAPlaceAndTheEdgeBadges) {
    // News and date both point at the park, which makes the two marks compete for one button.
    ServeUsual(Event(1, 1), Date(1005, 0));
    Open();
    MapSceneBtnView* park = Button(1005);
    EXPECT_TRUE(Shown(park->datePoint()));
    EXPECT_FALSE(Shown(park->redPoint())) << "the date mark wins over the red mark";
    EXPECT_TRUE(Shown(park->eventImg())) << "the news mark itself still shows";
    EXPECT_TRUE(park->hasDatePoint);
    EXPECT_FALSE(Shown(Button(1001)->redPoint()));

    // The home place is red for the garden, the room items and the shop's express.
    struct Case {
        // Module 0 stands for no list entry. Module 14 turns the home red for 802 but not for 801,
        // so the id matters there. The last case must leave the home unmarked: it lies at x -900,
        // and a mark on it would light the left badge in the checks below.
        int module, id;
        bool express, red;
    } cases[] = {{8, 0, false, true}, {14, 802, false, true}, {14, 801, false, false}, {0, 0, true, true}, {0, 0, false, false}};
    for (const Case& c : cases) {
        // Both lists are replaced for each case, so an id from the case before cannot keep the
        // mark red. They are changed directly, without an update event, hence the refresh by hand.
        for (int m : {8, 14}) common->redPoints.modules[m] = std::make_shared<std::vector<std::int32_t>>();
        if (c.module) common->redPoints.modules[c.module]->push_back(c.id);
        BadgeStore::express = c.express;
        Button(1001)->RefreshRedOrDatePoint();
        EXPECT_EQ(Shown(Button(1001)->redPoint()), c.red) << c.module << " " << c.id << " " << c.express;
    }

    // Hidden objects mark their place while the event lists them.
    auto seek = std::make_shared<ActivityHideAndSeekData>();
    seek->set_pos_list(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1}));
    map->SetHideAndSeekData(seek);
    Button(1003)->RefreshRedOrDatePoint();
    EXPECT_TRUE(Shown(Button(1003)->redPoint()));

    // A date at a sub-place marks its parent.
    auto date = std::make_shared<PUpdateMainMapDateData::request>();
    // This replaces the park's date. 1007 has no top-level button of its own, so the mark moves up
    // to 1006, and the park falls back to its news mark.
    date->set_data(Date(1007, 0));
    PushRecord(PUpdateMainMapDateData::Tag, date);
    world.StepFrames(2);
    EXPECT_TRUE(Shown(Button(1006)->datePoint()));
    EXPECT_FALSE(Shown(Button(1005)->datePoint()));
    EXPECT_TRUE(Shown(Button(1005)->redPoint())) << "without the date the news mark is red";

    // Edge badges: the park (x 600) and the library (x -100) are marked; the home is not.
    BackgroundDragUI* drag = panel->sceneView()->dragUI();
    // A place's position on screen is its x plus the map's. At 0 the park is at 600, beyond 375,
    // and the library at -100 is in view. At -500 the park is at 100, in view, and the library at
    // -600, beyond -375.
    drag->DragRangeLimit(0);
    EXPECT_TRUE(Shown(panel->rRedPoint())) << "the park lies beyond 375 to the right";
    EXPECT_FALSE(Shown(panel->lRedPoint()));
    drag->DragRangeLimit(-500);
    EXPECT_FALSE(Shown(panel->rRedPoint()));
    EXPECT_TRUE(Shown(panel->lRedPoint())) << "the library now lies beyond 375 to the left";
    EXPECT_TRUE(panel->left()->enabled());
    drag->DragRangeLimit(-1000);
    EXPECT_FLOAT_EQ(drag->rt()->anchoredPosition().x, -750) << "the map stops at its edge";
    EXPECT_FALSE(panel->right()->enabled()) << "no more map to the right";
}

TEST_F(BigMapPanelTest, TheEventBoxAndItsVotes) {
    ServeUsual(Event(2, 2), Date(1005, 1767319200));
    Open();
    EXPECT_EQ(panel->newstitle()->text(), "澜屿城热搜榜");
    EXPECT_EQ(panel->newsdesc()->text(), "meteor shower tonight");
    EXPECT_TRUE(panel->likeBtn()->interactable());
    EXPECT_EQ(panel->likeimg()->sprite(), "MainMap_btn_like_gray");
    const DateTime today = TimeManager::CurrentDateTime();
    EXPECT_EQ(panel->newsdate()->text(),
              std::to_string(today.Year()) + "/" + std::to_string(today.Month()) + "/" + std::to_string(today.Day()));
    EXPECT_TRUE(Shown(panel->date()));
    // The expected time goes through the same conversion as the label, so the check holds in
    // whatever zone is set. Hours and minutes are padded to two digits, unlike month and day in
    // the news date.
    const DateTime when = TimeManager::GetCurrentDateTime(1767319200);
    EXPECT_EQ(panel->date_info()->text(), fmt::format("park {:02}:{:02}", when.Hour(), when.Minute()));

    // The reply carries the event with its like count at 1, and the screen redraws from that
    // record. The reply arrives later than the click, so the test pumps until the model has it,
    // then gives the screen a frame.
    server.SetHandler(PLikeOrNotMainMapHottest::Tag,
                      Answer<PLikeOrNotMainMapHottest>(0, [](auto& rsp) { rsp.set_data(Event(2, 2, 0, 1)); }));
    panel->likeBtn()->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return map->GetMainMapEventData()->like() == 1; }));
    world.StepFrames(1);
    EXPECT_FALSE(panel->likeBtn()->interactable());
    EXPECT_FALSE(panel->dislikeBtn()->interactable());
    EXPECT_EQ(panel->likeimg()->sprite(), "MainMap_btn_like");
    EXPECT_EQ(panel->dislikeimg()->sprite(), "MainMap_btn_dislike_gray");
}

TEST_F(BigMapPanelTest, TouchesEnterPlacesByTheirLeap) {
    ServeUsual();
    Open();
    std::vector<std::string> entered;
    // The loading screen reports itself done at once, so an entry goes straight on to the place.
    uitest::StandLoadingScreen([](const std::string&, std::shared_ptr<LoadingRow>, std::function<void()> loaded) { loaded(); });
    server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(0, [](auto&) {}));
    // The place entered: its scene's screen, by name and picture (closed again).
    auto enteredPlace = [&] {
        // Waits for the server's answer before looking for the screen, then closes it, so the next
        // entry cannot be mistaken for this one.
        ASSERT_TRUE(Settled());
        world.StepFrames(1);
        auto* scene = UIMgr::GetPanel<CommonScenePanel>();
        ASSERT_NE(scene, nullptr);
        entered.push_back(scene->data()->tipsName + " " + std::to_string(scene->data()->picId));
        UIMgr::ClosePanel(scene, false);
        world.StepFrames(2);
    };
    Ports::StandEntry<OpenTempleFair>([&](const OpenTempleFair&) { entered.push_back("temple"); });

    // Dusk: the second picture of the place.
    const std::int64_t base = 1767225600;
    // Moves the server clock on hour by hour until the day part is 2, at most 24 tries, instead of
    // fixing an hour that would depend on the time zone. Part 2 then picks 52 from the park's 51,
    // 52 and 53.
    for (int h = 0; h < 24 && TimeManager::GetCurTimePart() != 2; ++h)
        TimeManager::SetServerTime(base + h * 3600, Engine::Time::realtimeSinceStartup());
    ASSERT_EQ(TimeManager::GetCurTimePart(), 2);
    Button(1005)->sceneBtn()->onClick.Invoke();
    enteredPlace();
    EXPECT_EQ(entered, std::vector<std::string>{"park 52"});
    EXPECT_TRUE(Shown(Button(1005)->choose()));

    Button(1003)->sceneBtn()->onClick.Invoke();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"level 20"}) << "below the level gate";
    EXPECT_TRUE(Shown(Button(1005)->choose())) << "the refused place is not selected";

    // The fair's place is open and its button visible, yet entering also asks for a running event.
    // The same click succeeds once a record with state 1 is put in place below.
    Button(1004)->sceneBtn()->onClick.Invoke();
    EXPECT_EQ(Toasts().back(), "not yet") << "the fair's event is not running";
    EventRecordsStand::Put()->record = [](int) -> std::shared_ptr<const ActivityData> {
        auto e = std::make_shared<ActivityData>();
        e->set_state(1);
        return e;
    };
    Button(1004)->sceneBtn()->onClick.Invoke();
    EXPECT_EQ(entered.back(), "temple");

    // A place with sub-places opens its fold-out; the sub-place's own button enters it.
    MapSceneBtnView* street = Button(1006);
    street->sceneBtn()->onClick.Invoke();
    EXPECT_TRUE(Shown(street->foldpoint()));
    EXPECT_TRUE(Shown(street->maskBtn()->gameObject()));
    EXPECT_FALSE(Shown(Button(1005)->choose()));
    // Half a second lets the fold line fill and the sub-place's button fade in.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(street->foldline()->fillAmount(), 0.6f);
    MapSceneBtnView* cafe = street->subMenu()[0].Get();
    EXPECT_FLOAT_EQ(cafe->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
    cafe->sceneBtn()->onClick.Invoke();
    // The cafe's row gives no pictures, so the recorded id is 0 even at dusk.
    enteredPlace();
    EXPECT_EQ(entered.back(), "cafe 0");
    EXPECT_TRUE(Shown(street->choose())) << "a sub-place is never selected";
    // Touching the mask folds the place up and also drops its selection.
    street->maskBtn()->onClick.Invoke();
    EXPECT_FALSE(Shown(street->foldpoint()));
    EXPECT_FALSE(Shown(street->choose()));
}

TEST_F(BigMapPanelTest, BackClosesTheScreenAndUnloadsTheMap) {
    ServeUsual();
    Open();
    panel->backBtn()->onClick.Invoke();
    // Closing and unloading need frames to finish; the view leaves the UI manager as its scene
    // goes.
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<BigMapPanel>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("BigMap"), nullptr);
    EXPECT_EQ(UIMgr::GetPanel("BigMapSceneView"), nullptr) << "the scene's view unregistered itself";
}

}  // namespace
}  // namespace Norvane
