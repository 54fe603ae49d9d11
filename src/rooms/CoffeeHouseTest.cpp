// The coffee house: its scene's places, the drinking rules at the counter, the song chain in the
// three play modes, and leaving.
#include "rooms/CoffeeHousePanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "navigation/CommonSceneButton.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PGetCoffeeReward.h"
#include "protocol/SprotoType/POneMoreCoffee.h"
#include "protocol/SprotoType/PUpdateCafeData.h"
#include "rooms/CoffeeHousePanelData.h"
#include "rooms/CoffeeHouseScene.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"

#include <set>

namespace Norvane {
namespace {

using namespace roomstest;

// Builds a server record with the coffee house always open (state 1). A coffee value of 1 means a
// cup is ready, cups is the number still to be had, and songs holds the ids of the unlocked songs.
std::shared_ptr<SprotoType::CafeData> Cafe(int coffee, int cups, std::vector<std::int32_t> songs) {
    auto c = std::make_shared<SprotoType::CafeData>();
    c->set_cafe_state(1);
    c->set_coffee_state(coffee);
    c->set_available_times(cups);
    c->set_bgm_list(std::make_shared<std::vector<std::int32_t>>(std::move(songs)));
    return c;
}

class CoffeeHouseTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // Song id n stands at index n - 1 of the full list and plays sound 1000 + n: id 3 is index
        // 2, sound 1003, clip song_c. The indexes expected in the tests below rest on this order.
        WriteTable("CafeBGMTable", R"({"id":1,"name":"a","bgmId":1001,"duration":"01:00"},
                                      {"id":2,"name":"b","bgmId":1002,"duration":"01:00"},
                                      {"id":3,"name":"c","bgmId":1003,"duration":"01:00"})");
        WriteTable("SoundTable", R"({"id":1001,"type":1,"resName":"song_a"},{"id":1002,"type":1,"resName":"song_b"},
                                    {"id":1003,"type":1,"resName":"song_c"})");
        WriteTable("DocTable", R"({"id":304,"content":"{0} diamonds, {1} cups"},{"id":308,"content":"one more"},
                                  {"id":309,"content":"buy"})");
        WriteTable("ConstDataTable", R"({"id":8110,"type":1,"valueInt":20})");
        for (const char* clip : {"song_a", "song_b", "song_c"})
            testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Sound/1" / (std::string(clip) + ".json"),
                               "{\"length\": 1}");
        // Comes after the tables and clip files are written, and the scene is built last, so each
        // test starts with both ready.
        AudioManager::Instance()->Init();
        BuildScene();
    }
    // The coffee-house scene in code: two places (each with a tip) before the controller, and
    // the black fading picture on its own canvas.
    void BuildScene() {
        Engine::GameObject* root = Engine::GameObject::Create("Cafe");
        // The root stays off while the scene is put together, so the controller's Awake waits
        // until the root is switched on. By then its three members are assigned, which matters
        // because no template paths are set here: an earlier Awake would find no parts to wire.
        root->SetActive(false);
        auto place = [root](const char* name, const char* event) {
            Engine::GameObject* go = Engine::GameObject::Create(name, root);
            go->AddComponent<Engine::Button>();
            Engine::GameObject::Create("tips", go);
            auto* b = go->AddComponent<CommonSceneButton>();
            b->itemEvent = event;
            return b;
        };
        CommonSceneButton* drink = place("drinkCoffee", "DrinkCoffee");
        CommonSceneButton* music = place("coffeeMusic", "CoffeeMusic");
        Engine::GameObject* fade = Engine::GameObject::Create("BlackFadeOut", root);
        fade->AddComponent<Engine::Canvas>();
        auto* picture = fade->AddComponent<Engine::Image>();
        auto* scene = Engine::GameObject::Create("Scene", root)->AddComponent<CoffeeHouseScene>();
        scene->DrinkCoffeeBtn = drink;
        scene->CoffeeMusicBtn = music;
        scene->BlackFadeOut = picture;
        root->SetActive(true);
        sceneRoot = root;
    }
    CoffeeHousePanel* Open(std::shared_ptr<SprotoType::CafeData> cafe) {
        // The record is in place before the panel opens, because the first showing already reads
        // it. The frame that follows lets the opening finish, and callers check the result for
        // null.
        common->_CafeData = std::move(cafe);
        auto data = std::make_shared<CoffeeHousePanelData>();
        data->exitSceneCallback = [this] { ++exits; };
        UIMgr::OpenPanel(CoffeeHousePanelData::PanelName, UILevel::Level1, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<CoffeeHousePanel>();
    }
    // Needs a living scene, since Instance is used without a check.
    CommonSceneButton* Counter() const { return CoffeeHouseScene::Instance()->DrinkCoffeeBtn.Get(); }
    // Gives the clip's name while the music channel plays, and an empty string both for a missing
    // source and for a silent one, so a test can compare with "" to prove silence.
    std::string Playing() const {
        Engine::AudioSource* s = AudioManager::Instance()->Source(AudioType::Bgm);
        return s && s->isPlaying() ? s->clipName() : std::string();
    }

    Engine::GameObject* sceneRoot = nullptr;
    int exits = 0;
};

TEST_F(CoffeeHouseTest, TheScenesPlacesWaitForTheScreenAndPostTheirNames) {
    CoffeeHouseScene* scene = CoffeeHouseScene::Instance();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->DrinkCoffeeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(scene->CoffeeMusicBtn->gameObject()->activeSelf());
    EXPECT_FALSE(scene->BlackFadeOut->gameObject()->activeSelf());
    auto* canvas = scene->BlackFadeOut->gameObject()->GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), CoffeeHouseScene::kFadeSortingOrder);

    // Declared before the token: locals are destroyed in reverse order, so the token goes before
    // the list its handler writes to.
    std::vector<std::string> posted;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnSceneButtonClick,
                                         OnEvent::Callable([&](int, const EventArgs& args) {
                                             if (const auto* name = EventArg::Get<std::string>(args, 0))
                                                 posted.push_back(*name);
                                         }));
    // Awake has left both places off, so the test switches them on in the screen's stead before
    // pressing.
    scene->DrinkCoffeeBtn->gameObject()->SetActive(true);
    scene->CoffeeMusicBtn->gameObject()->SetActive(true);
    scene->DrinkCoffeeBtn->itemBtn()->Press();
    scene->CoffeeMusicBtn->itemBtn()->Press();
    EXPECT_EQ(posted, (std::vector<std::string>{"DrinkCoffee", "CoffeeMusic"}));

    Engine::Destroy(sceneRoot);
    // The frame lets the destruction reach OnDestroy, which empties the shared reference.
    world.StepFrames(1);
    EXPECT_EQ(CoffeeHouseScene::Instance(), nullptr);
}

TEST_F(CoffeeHouseTest, TheCounterFollowsTheBuffTheReadyCoffeeAndTheCupsLeft) {
    PopWndManager::Instance()->PausePop(true);
    // The scan buff blocks even a ready coffee.
    player->playerInfo->set_had_scan_buff(1);
    CoffeeHousePanel* house = Open(Cafe(1, 2, {1}));
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(Counter()->gameObject()->activeSelf());
    EXPECT_TRUE(Counter()->tips()->activeSelf()) << "a ready coffee shows its tip";
    // Sent as an event and not by calling DrinkCoffee, so the panel's own listening and its match
    // on the name are covered as well.
    QEventSystem::SendEvent(GameSystemEvents::OnSceneButtonClick, EventArgs{std::string("DrinkCoffee")});
    // Ids 247, 305 and 306 have no row in the DocTable written by SetUp, and their toasts are
    // expected as "doc" and the id.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 247"}));
    player->playerInfo->set_had_scan_buff(0);

    // Nothing ready and no cup left.
    common->_CafeData = Cafe(0, 0, {1});
    // Replacing the record tells nobody; the tip changes once this event makes the panel look
    // again.
    QEventSystem::SendEvent(GameSystemEvents::OnCoffeeDataUpdate);
    EXPECT_FALSE(Counter()->tips()->activeSelf());
    house->DrinkCoffee();
    EXPECT_EQ(Toasts().back(), "doc 306");
    // Gives a request sent by mistake time to arrive, so that the two zero counts mean something.
    world.StepFrames(3);
    EXPECT_EQ(server.CountOf(Protocol::PGetCoffeeReward::Tag), 0u);
    EXPECT_EQ(server.CountOf(Protocol::POneMoreCoffee::Tag), 0u);

    // A ready coffee: drunk, then the toast.
    common->_CafeData = Cafe(1, 2, {1});
    QEventSystem::SendEvent(GameSystemEvents::OnCoffeeDataUpdate);
    house->DrinkCoffee();
    ASSERT_TRUE(ServerGot(Protocol::PGetCoffeeReward::Tag, 1));
    // The toast depends on the server's answer, so it is waited for separately after the request
    // has arrived.
    ASSERT_TRUE(PumpUntil([&] { return Toasts().back() == "doc 305"; }));

    // The push ends the ready coffee; two cups left: the box asks with the price and the cups.
    auto push = std::make_shared<SprotoType::PUpdateCafeData::request>();
    push->set_data(Cafe(0, 2, {1}));
    server.Push(Protocol::PUpdateCafeData::Tag, push);
    // The vanished tip is the sign that the push has been handled. Calling DrinkCoffee sooner
    // could still meet the ready coffee and never reach the box.
    ASSERT_TRUE(PumpUntil([&] { return !Counter()->tips()->activeSelf(); }));
    house->DrinkCoffee();
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "one more");
    // Document 304 is "{0} diamonds, {1} cups": the price 20 comes from constant row 8110 and the
    // 2 from the pushed record.
    EXPECT_EQ(box->current().mContentTxt, "20 diamonds, 2 cups");
    EXPECT_EQ(box->current().mOKTxt, "buy");
    EXPECT_EQ(box->current().mStyle, MessageBoxStyle::OKCancel);
    world.StepFrames(2);
    EXPECT_EQ(server.CountOf(Protocol::POneMoreCoffee::Tag), 0u) << "nothing before the player confirms";
    // The last toast already reads "doc 305" from the ready coffee, so the wait must count toasts;
    // a comparison of the text alone would pass at once.
    const std::size_t toasts = Toasts().size();
    box->OnOK();
    ASSERT_TRUE(ServerGot(Protocol::POneMoreCoffee::Tag, 1));
    ASSERT_TRUE(PumpUntil([&] { return Toasts().size() == toasts + 1; }));
    EXPECT_EQ(Toasts().back(), "doc 305");
}

TEST_F(CoffeeHouseTest, SongsFollowThePlayMode) {
    // A fixed seed keeps the random picks the same from run to run.
    Engine::Random::Seed(7);
    // The two index kinds differ: from counts within the unlocked songs, allowed within the full
    // list. With {1, 3} unlocked, from 1 is song 3, so the next can only be song 1, which is index
    // 0 of the full list.
    struct Case {
        const char* name;
        std::vector<std::int32_t> unlocked;
        CoffeeMusicPlayMode mode;
        int from;  // curValidIdx before the next song
        std::set<int> allowed;  // indexes among all songs the next song may have
    };
    const Case cases[] = {
        {"one song, single", {2}, CoffeeMusicPlayMode::SingleMode, 0, {1}},
        {"one song, random", {2}, CoffeeMusicPlayMode::RandomMode, 0, {1}},
        {"one song, sequence", {2}, CoffeeMusicPlayMode::SequenceMode, 0, {1}},
        {"three in sequence from the last", {1, 2, 3}, CoffeeMusicPlayMode::SequenceMode, 2, {0}},
        {"three, single", {1, 2, 3}, CoffeeMusicPlayMode::SingleMode, 1, {1}},
        {"two of three, random never repeats", {1, 3}, CoffeeMusicPlayMode::RandomMode, 1, {0}},
        {"three, random never repeats", {1, 2, 3}, CoffeeMusicPlayMode::RandomMode, 0, {1, 2}},
    };
    CoffeeHousePanel* house = Open(Cafe(1, 0, {1, 2, 3}));
    ASSERT_NE(house, nullptr);
    for (const Case& c : cases) {
        common->_CafeData = Cafe(1, 0, c.unlocked);
        // The panel stays open for all cases, so its list of unlocked songs is rebuilt by hand
        // here, in the order of the full list.
        house->coffeeValidBGMList.clear();
        for (const CafeBGM& song : house->coffeeBGMList)
            if (std::find(c.unlocked.begin(), c.unlocked.end(), song.id) != c.unlocked.end())
                house->coffeeValidBGMList.push_back(song);
        house->playMode = c.mode;
        // One round could miss a repeat. If three songs were drawn evenly with repeats allowed, a
        // single draw would look right two times in three, but ten draws in a row only about 1.7
        // times in a hundred.
        for (int round = 0; round < 10; ++round) {
            // PlayNextMusic moves the position, so each round starts again from the case's own.
            house->curValidIdx = c.from;
            house->PlayNextMusic();
            EXPECT_TRUE(c.allowed.count(house->curIdx)) << c.name << ": " << house->curIdx;
        }
    }

    // No song unlocked: nothing plays and none is current.
    common->_CafeData = Cafe(1, 0, {});
    house->coffeeValidBGMList.clear();
    // -1 lies outside the list, so any song that started would show up as a different value.
    house->curIdx = -1;
    house->curValidIdx = 0;
    house->PlayNextMusic();
    EXPECT_EQ(house->curIdx, -1);
}

TEST_F(CoffeeHouseTest, ASongsEndStartsTheNextAndLeavingStopsTheChain) {
    std::vector<int> changes;
    // Subscribed before the panel opens, or the event of the very first song would be missed.
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnCoffeeMusicChanged,
                                         OnEvent::Callable([&](int, const EventArgs& args) {
                                             if (const int* idx = EventArg::Get<int>(args, 0)) changes.push_back(*idx);
                                         }));
    // The first showing in random mode starts the second unlocked song (never the first).
    CoffeeHousePanel* house = Open(Cafe(1, 0, {1, 3}));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->coffeeValidBGMList.size(), 2u);
    // Song 3 is second among the unlocked songs {1, 3} but third in the full list, hence 2 here
    // and in the event.
    EXPECT_EQ(house->curIdx, 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(Playing(), "song_c");

    // The song ends: the next one starts and is posted.
    house->playMode = CoffeeMusicPlayMode::SequenceMode;
    // Long enough for one song to end but not two. In sequence mode the position after the last
    // unlocked song wraps from 1 to 0, which is song 1 at index 0.
    world.Step(3.5);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back(), 0);
    EXPECT_EQ(Playing(), "song_a");

    // A song picked from the list plays without an event.
    house->OnPlayingMusicChanged(2);
    world.Step(1.1);  // past the music channel's cross-fade
    EXPECT_EQ(Playing(), "song_c");
    EXPECT_EQ(house->curValidIdx, 1);
    EXPECT_EQ(changes.size(), 2u);

    // Leaving: the song stops, the opener is told, no further song starts.
    house->Leave();
    EXPECT_TRUE(house->hasExit);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Playing(), "");
    // Longer than the 3.5 that brought the next song above, so a chain still running would have
    // posted a third change.
    world.Step(5);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace Norvane
