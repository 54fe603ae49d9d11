/*
 * Drives the garden screen against a fake server, a stub loading screen and a garden scene built
 * in code. A test opens the screen with a hand-made record, acts through scene buttons, events or
 * a server push, then checks the scene objects, the requests counted by the server, the dialogues
 * shown and the scenes loaded. The fixture's scene pointer follows the garden built last, so
 * presses after a trip back would reach the new one. Server answers have to be set before the
 * press that asks for them, and the hour before the step that depends on it.
 */
#include "rooms/BackyardGardenPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "outfits/FashionProxy.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/PEnterCafe.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetCatReward.h"
#include "protocol/SprotoType/PGetColaReward.h"
#include "protocol/SprotoType/PGetExpressReward.h"
#include "protocol/SprotoType/PUpdateGardenData.h"
#include "rooms/ActionsAction.h"
#include "rooms/BackyardScene.h"
#include "rooms/GardenRequests.h"
#include "rooms/GardenScenePanel.h"
#include "rooms/NRoomPanel.h"
#include "rooms/RoomsTestSupport.h"
#include "rooms/ShowActions.h"
#include "tables/GardenBGModel.h"
#include "tables/GuideActionModel.h"
#include "ui/dialogs/ShowMaskTipsPanel.h"
#include "ui/widgets/EntryPortsTestSupport.h"

namespace Norvane {
namespace {

using namespace roomstest;

// Background id 3 has to match the GardenBGTable row written in SetUp. The default spds of -1
// means no entry dialogue, and it is also the value the screen leaves behind once it has played
// one.
std::shared_ptr<SprotoType::GardenData> Garden(int cola, int cat, int express, int spds = -1) {
    auto g = std::make_shared<SprotoType::GardenData>();
    g->set_bg_id(3);
    g->set_cola_state(cola);
    g->set_cat_pos(cat);
    g->set_express(express);
    g->set_spds_id(spds);
    return g;
}

class BackyardGardenTest : public RoomsTest {
protected:
    void SetUp() override {
        ProxyManager::RegisterService<FashionProxy>(FashionProxy::NAME);
        RoomsTest::SetUp();
        // Weather 2 takes part in the expected dialogue background (214 at hour 14), and res is
        // the scene name the stub loader compares against and the return trip must load.
        WriteTable("GardenBGTable", R"({"id":3,"weather":2,"res":"Garden_Rain","bgs":303})");
        WriteTable("ItemTable", R"({"id":501,"name":"猫薄荷"})");
        WriteTable("ConstDataTable", R"({"id":1050,"type":1,"valueInt":6},{"id":1051,"type":1,"valueInt":17},
                                        {"id":1052,"type":1,"valueInt":19})");
        CopyContent("Blueprints/Effects/Effect_Garden_Box_01.json");
        // Stands in for the real loading: the scene name is recorded, and loaded() runs inside the
        // same call, so a trip needs no loading time. The garden is built before loaded() because
        // what runs there expects to find the scene. Other names are only recorded.
        uitest::StandLoadingScreen([this](const std::string& scene, std::shared_ptr<LoadingRow>, std::function<void()> loaded) {
            loads.push_back(scene);
            if (scene == "Garden_Rain") BuildGarden();
            loaded();
        });
        // Open does not load a scene, so a garden has to stand before the first test line runs.
        BuildGarden();
    }
    // The garden scene in code: its screen with the buttons, the controller, five cat spots
    // with their pictures, a step list with a sliding tip on each cat button.
    void BuildGarden() {
        Engine::GameObject* root = Engine::GameObject::Create("Garden");
        // Kept inactive until the whole tree is wired, so the controller and the buttons come
        // alive only with their references filled in.
        root->SetActive(false);
        Engine::GameObject* ui = Engine::GameObject::Create("GardenScenePanel", root);
        auto* panel = ui->AddComponent<GardenScenePanel>();
        auto button = [ui](const std::string& name) {
            return Engine::GameObject::Create(name, ui)->AddComponent<Engine::Button>();
        };
        panel->cola = button("cola");
        panel->express = button("express");
        panel->nRoom = button("nRoom");
        panel->coffeeHouse = button("coffeeHouse");
        // Has to be the first child: the closed-house check reads it through GetChild(0).
        Engine::GameObject::Create("open", panel->coffeeHouse->gameObject());
        auto* garden = root->AddComponent<BackyardScene>();
        garden->gardenScenePanel = panel;
        // Names count from 1 but the lists from 0, and the button and picture lists are filled in
        // step, so one index means the same spot in both. A record's cat_pos 2 is therefore index
        // 1, the button named cat2Btn.
        for (int i = 0; i < GardenScenePanel::kCats; ++i) {
            Engine::Button* cat = button("cat" + std::to_string(i + 1) + "Btn");
            panel->catBtns[static_cast<std::size_t>(i)] = cat;
            auto* list = cat->gameObject()->AddComponent<ActionsAction>();
            list->actions.emplace_back(Engine::GameObject::Create("tip", cat->gameObject())->AddComponent<ShowMasktipsAction>());
            garden->catButtonGroup.emplace_back(cat);
            garden->catSpriteRenderer.emplace_back(Engine::GameObject::Create("cat" + std::to_string(i), root));
        }
        root->SetActive(true);
        // Replaces the pointer on each build, so a pointer kept from before a garden load would
        // refer to the earlier scene.
        scene = garden;
    }
    // Shares the record with the caller, which lets a test see changes the screen makes to it. The
    // map place is 7, not 0, so that the 0 expected after a trip can be told from the starting
    // value. One frame is stepped before the panel is fetched.
    BackyardGardenPanel* Open(std::shared_ptr<SprotoType::GardenData> garden) {
        auto data = std::make_shared<BackyardGardenPanelData>();
        data->mapSceneId = 7;
        data->gardenData = std::move(garden);
        data->gardenBGData = std::make_shared<const GardenBG>(*GardenBGModel::Instance().GetGardenBGById(3));
        UIMgr::OpenPanel<BackyardGardenPanel>(UILevel::Level1, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<BackyardGardenPanel>();
    }
    // Reads the object's own active flag, not its parents', and gives false for a null component.
    bool Shown(Engine::Component* c) const { return c && c->gameObject()->activeSelf(); }
    // A spot counts as shown when either its button or its picture is active, so an empty result
    // proves that both are hidden at all spots. The results are indexes from 0: cat_pos 3 gives
    // {2}.
    std::vector<int> CatsShown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < scene->catButtonGroup.size(); ++i)
            if (Shown(scene->catButtonGroup[i].Get()) || scene->catSpriteRenderer[i]->activeSelf())
                shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Appends a record rather than changing an existing one, so call it once per test, and before
    // Open, since the door is decided when the screen refreshes.
    void SetCharacter8State(int state) {
        auto chr8 = std::make_shared<SprotoType::CharacterData>();
        chr8->set_id(8);
        chr8->set_state(state);
        player->playerInfo->characters()->push_back(chr8);
    }
    // Moves server time forward in whole hours, never back: from 18 to 5 takes 11 steps and lands
    // on the next day. The limit of 48 steps ends the loop even if the hour is never met.
    void SetHour(int hour) {
        for (int h = 0; h < 48 && TimeManager::CurrentDateTime().Hour() != hour; ++h)
            TimeManager::SetServerTime(TimeManager::ServerTime() + 3600, Engine::Time::realtimeSinceStartup());
    }
    void AnswerItems(int tag, std::vector<std::shared_ptr<SprotoType::ItemData>> items, int result = 0);
    BackyardScene* scene = nullptr;
    std::vector<std::string> loads;
};

// Sets the answer for one reward request, replacing an earlier one for the same tag. Each request
// gets a new list, though the item records in it are shared. A tag that is neither the cat's nor
// the cola's is answered as the express box, whose items travel in reward_list instead of items.
void BackyardGardenTest::AnswerItems(int tag, std::vector<std::shared_ptr<SprotoType::ItemData>> items, int result) {
    server.SetHandler(tag, [tag, items, result](const FakeGameServer::Request&) {
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(items);
        std::shared_ptr<sproto::Record> rsp;
        if (tag == Protocol::PGetCatReward::Tag) {
            auto r = std::make_shared<SprotoType::PGetCatReward::response>();
            r->set_result(result);
            r->set_items(list);
            rsp = r;
        } else if (tag == Protocol::PGetColaReward::Tag) {
            auto r = std::make_shared<SprotoType::PGetColaReward::response>();
            r->set_result(result);
            r->set_items(list);
            rsp = r;
        } else {
            auto r = std::make_shared<SprotoType::PGetExpressReward::response>();
            r->set_result(result);
            r->set_reward_list(list);
            rsp = r;
        }
        return FakeGameServer::Reply{rsp, result, {}};
    });
}

TEST_F(BackyardGardenTest, TheRefreshShowsWhatTheGardenRecordAllows) {
    struct Case {
        int catPos;
        std::vector<int> cats;
    };
    // Position 0 means no cat, 6 lies past the five spots and must also show none, and 2 must show
    // index 1 alone.
    for (const Case& c : {Case{0, {}}, Case{6, {}}, Case{2, {1}}}) {
        BackyardGardenPanel* garden = Open(Garden(0, c.catPos, 0));
        ASSERT_NE(garden, nullptr);
        EXPECT_EQ(CatsShown(), c.cats) << "cat_pos " << c.catPos;
        EXPECT_TRUE(Shown(scene->Cola.Get()));
        EXPECT_FALSE(Shown(scene->Express.Get()));
        EXPECT_TRUE(Shown(scene->coffeeHouse.Get()));
        EXPECT_FALSE(scene->coffeeHouse->transform()->GetChild(0)->gameObject()->activeSelf()) << "no coffee data yet: closed";
        UIMgr::ClosePanel<BackyardGardenPanel>();
        world.StepFrames(1);
    }

    // A drunk cola is hidden; a push carrying express 0 leaves a shown box; character 8 away hides the door.
    SetCharacter8State(-1);
    // Opens with the box shown, so that the later push with express 0 has something it could
    // wrongly hide.
    Open(Garden(1, 2, 1));
    EXPECT_FALSE(Shown(scene->Cola.Get()));
    EXPECT_TRUE(Shown(scene->Express.Get()));
    EXPECT_FALSE(Shown(scene->NRoom.Get()));
    auto push = std::make_shared<SprotoType::PUpdateGardenData::request>();
    push->set_data(Garden(1, 3, 0));
    server.Push(Protocol::PUpdateGardenData::Tag, push);
    // The cat moving from index 1 to 2 is the sign that the push was handled; without this wait
    // the box check below could pass before the push arrived.
    ASSERT_TRUE(PumpUntil([&] { return CatsShown() == std::vector<int>{2}; }));
    EXPECT_TRUE(Shown(scene->Express.Get()));
}

TEST_F(BackyardGardenTest, TheEntryDialoguePlaysOnceOnTheHourAndWeatherBackground) {
    // Set before opening, because the dialogue plays as the screen is shown. Hour 14 with the
    // row's weather 2 gives background 214; the row's bgs 303 is not used here.
    SetHour(14);
    auto record = Garden(0, 1, 0, 301);
    BackyardGardenPanel* garden = Open(record);
    ASSERT_EQ(shownDialogues.size(), 1u);
    EXPECT_EQ(shownDialogues[0].id, 301);
    EXPECT_EQ(shownDialogues[0].level, UILevel::Level2);
    EXPECT_EQ(shownDialogues[0].bgId, 214);
    // The screen clears the id in the very record it was given, which is why the second Refresh
    // finds nothing to play.
    EXPECT_EQ(record->spds_id(), -1);
    garden->Refresh();
    EXPECT_EQ(shownDialogues.size(), 1u) << "cleared in the held record";
}

TEST_F(BackyardGardenTest, TheColaCatAndBoxAskTheServerAsTheirRulesSay) {
    // The scan buff: a toast, nothing sent.
    player->playerInfo->set_had_scan_buff(1);
    BackyardGardenPanel* garden = Open(Garden(0, 2, 1));
    // Stands for a tap on the cola in the scene, which reaches the screen as an event.
    QEventSystem::SendEvent(GameSystemEvents::OnColaBtnClick);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 247"}));
    world.StepFrames(3);
    EXPECT_EQ(server.CountOf(Protocol::PGetColaReward::Tag), 0u);

    // Without it the cola's list runs, then the reward is asked.
    player->playerInfo->set_had_scan_buff(0);
    AnswerItems(Protocol::PGetColaReward::Tag, {Item(1, 501, 1)});
    // The list is added after the screen opened and after a first tap, so it has to be looked up
    // when the cola is drunk.
    auto* list = Engine::Find<Engine::Transform>(garden->gameObject(), "colaBtn")->gameObject()->AddComponent<ActionsAction>();
    list->actions.emplace_back(Engine::GameObject::Create("wait", list->gameObject())->AddComponent<WaitSecondAction>());
    static_cast<WaitSecondAction*>(list->actions[0].Get())->waittime = 1;
    QEventSystem::SendEvent(GameSystemEvents::OnColaBtnClick);
    // Three frames stay well under the list's 1 s wait; the 1.1 s step below then passes it and
    // lets the request go out.
    world.StepFrames(3);
    EXPECT_EQ(server.CountOf(Protocol::PGetColaReward::Tag), 0u) << "the list first";
    world.Step(1.1);
    ASSERT_TRUE(ServerGot(Protocol::PGetColaReward::Tag, 1));

    // The cat at spot index 1: cat_pos 2, its picture hidden, the tip names the item.
    AnswerItems(Protocol::PGetCatReward::Tag, {Item(2, 501, 1)});
    scene->catButtonGroup[1]->Press();
    ASSERT_TRUE(ServerGot(Protocol::PGetCatReward::Tag, 1));
    // The log also holds the cola's request, so the cast picks out the cat's. The check above
    // guarantees that there is one to examine.
    const auto asked = server.Received();
    for (const auto& r : asked)
        if (auto req = std::dynamic_pointer_cast<SprotoType::PGetCatReward::request>(r.record)) {
            EXPECT_EQ(req->cat_pos(), 2);
        }
    ASSERT_TRUE(PumpUntil([&] { return UIMgr::GetPanel<ShowMaskTipsPanel>() != nullptr; }));
    EXPECT_FALSE(scene->catSpriteRenderer[1]->activeSelf());
    EXPECT_EQ(UIMgr::GetPanel<ShowMaskTipsPanel>()->text()->text(), "获得：猫薄荷");
    EXPECT_TRUE(Shown(scene->catButtonGroup[1].Get())) << "the button waits for the next push";

    // A cat reply without items ends there.
    UIMgr::ClosePanel<ShowMaskTipsPanel>();
    world.StepFrames(2);
    AnswerItems(Protocol::PGetCatReward::Tag, {});
    scene->catButtonGroup[1]->Press();
    ASSERT_TRUE(ServerGot(Protocol::PGetCatReward::Tag, 2));
    // Waits for the empty reply to be dealt with, so that the missing tip is a result and not just
    // an early look.
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<ShowMaskTipsPanel>(), nullptr);

    // The box: locked through its 1.5 s, then hidden and the reward box.
    AnswerItems(Protocol::PGetExpressReward::Tag, {Item(3, 501, 2)});
    scene->Express->Press();
    ASSERT_TRUE(ServerGot(Protocol::PGetExpressReward::Tag, 1));
    // The lock starts with the reply, not with the press, so the second press has to wait for it.
    // At 1.0 s the box is still shown; 0.6 s more makes 1.6 s, past the 1.5 s, and it is hidden
    // and unlocked.
    ASSERT_TRUE(PumpUntil([&] { return !scene->Express->interactable(); }));
    scene->Express->Press();
    world.Step(1.0);
    EXPECT_EQ(server.CountOf(Protocol::PGetExpressReward::Tag), 1u);
    EXPECT_TRUE(Shown(scene->Express.Get()));
    world.Step(0.6);
    EXPECT_FALSE(Shown(scene->Express.Get()));
    EXPECT_TRUE(scene->Express->interactable());
}

TEST_F(BackyardGardenTest, TheGuidesColaStepDrinksAndGoesOnAtOnce) {
    BackyardGardenPanel* garden = Open(Garden(0, 2, 0));
    AnswerItems(Protocol::PGetColaReward::Tag, {Item(1, 501, 1)});
    GuideAction step;
    step.id = BackyardGardenPanel::kDrinkColaGuideAction;
    int goneOn = 0;
    EXPECT_TRUE(garden->HandleGuideStart(&step));
    EXPECT_TRUE(garden->HandleGuideAction(&step, nullptr, [&] { ++goneOn; }));
    // Checked before any frame is stepped: the guide goes on inside the call and does not wait for
    // the server's reply.
    EXPECT_EQ(goneOn, 1);
    ASSERT_TRUE(ServerGot(Protocol::PGetColaReward::Tag, 1)) << "a cola without a step list asks at once";
}

TEST_F(BackyardGardenTest, TripsToTheCoffeeHouseAndRoomEightAndBack) {
    // Closed (no record yet): the closed-house dialogue, nothing sent.
    Open(Garden(0, 2, 0));
    scene->coffeeHouse->Press();
    ASSERT_EQ(shownDialogues.size(), 1u);
    EXPECT_EQ(shownDialogues[0].id, BackyardGardenPanel::kClosedHouseDialogue);
    world.StepFrames(2);
    EXPECT_EQ(server.CountOf(Protocol::PEnterCafe::Tag), 0u);

    // Open: the coffee scene of the hour.
    auto cafe = std::make_shared<SprotoType::CafeData>();
    cafe->set_cafe_state(1);
    // An open house needs this held record with state 1; while it was absent, the press above led
    // to the dialogue.
    common->_CafeData = cafe;
    server.SetHandler(Protocol::PEnterCafe::Tag, [cafe](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PEnterCafe::response>();
        rsp->set_result(0);
        rsp->set_data(cafe);
        rsp->set_spds_id(-1);
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    // Hour 18 lies between the 17 and 19 written to ConstDataTable and gives dusk; 5 lies below
    // the 6 and gives night.
    for (auto [hour, expected] : {std::pair{18, "Indoor_Cafe_dusk"}, std::pair{5, "Indoor_Cafe_night"}}) {
        SetHour(hour);
        // Emptied each round so that loads[0] is this round's scene.
        loads.clear();
        scene->coffeeHouse->Press();
        ASSERT_TRUE(PumpUntil([&] { return !loads.empty(); }));
        EXPECT_EQ(loads[0], expected) << hour;
    }

    // Room 8: a refused entry does nothing; a dialogue entry plays, reports and opens the room;
    // leaving it loads the garden and reopens its screen with the held record and no map place.
    SetCharacter8State(1);
    Open(Garden(0, 2, 0));
    // The inner handler copies the three values because it runs later, when this call has
    // returned.
    auto answerRoom = [this](int result, int type, int id) {
        server.SetHandler(Protocol::PEnterRoom::Tag, [=](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PEnterRoom::response>();
            rsp->set_result(result);
            rsp->set_effect_type(type);
            rsp->set_effect_id(id);
            return FakeGameServer::Reply{rsp, result, {}};
        });
    };
    answerRoom(1, 0, 0);
    loads.clear();
    scene->NRoom->Press();
    ASSERT_TRUE(ServerGot(Protocol::PEnterRoom::Tag, 1));
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_TRUE(loads.empty());

    // Effect type 2 with id 77 makes the entry play dialogue 77, which is written before the press
    // so that it can be found.
    answerRoom(0, 2, 77);
    WriteDialogue(77, 1);
    shownDialogues.clear();
    scene->NRoom->Press();
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogues.empty(); }));
    // The room's scene is already loaded when the dialogue appears, and nothing else has been
    // loaded.
    EXPECT_EQ(loads, (std::vector<std::string>{BackyardGardenPanel::kRoom8Scene}));
    EXPECT_EQ(shownDialogues[0].id, 77);
    ASSERT_EQ(PlayDialogue(), 77);  // to its ending 1
    ASSERT_TRUE(ServerGot(Protocol::PFinsihFashionRoomDS::Tag, 1));
    auto* room = UIMgr::GetPanel<NRoomPanel>();
    ASSERT_NE(room, nullptr);
    // Taken before leaving, so the pointer comparison below proves that the screen reopens with
    // the same record and not a copy.
    const auto held = UIMgr::GetPanel<BackyardGardenPanel>()->data()->gardenData;
    room->OnBackBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(loads.back(), "Garden_Rain");
    EXPECT_EQ(UIMgr::GetPanel<NRoomPanel>(), nullptr);
    auto* back = UIMgr::GetPanel<BackyardGardenPanel>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->data()->gardenData, held);
    EXPECT_EQ(back->mainmapSceneId, 0);
}

}  // namespace
}  // namespace Norvane
