#pragma once
// Shared pieces of the rooms folder's tests: the services started as the program starts them
// against a fake game server, a player with character 1, the room tables written per test, room
// records handed to the service, a room scene built in code (door, drag area, camera, figure,
// object buttons) and the room screen opened over it.
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "navigation/BackgroundDragUI.h"
#include "rooms/CommonRoomItem.h"
#include "rooms/PlayerDoor.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomsFeature.h"
#include "rooms/RoomsHooks.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::roomstest {

using nettest::FakeGameServer;
using nettest::Item;

inline std::shared_ptr<SprotoType::RoomGoodsData> Goods(int id, int chr, int state, int stateData = 0,
                                                        int nextTime = 0) {
    auto g = std::make_shared<SprotoType::RoomGoodsData>();
    g->set_id(id);
    g->set_chr(chr);
    g->set_state(state);
    g->set_state_data(stateData);
    g->set_next_time(nextTime);
    return g;
}

inline sproto::RecordList<SprotoType::RoomGoodsData> GoodsList(
    std::vector<std::shared_ptr<SprotoType::RoomGoodsData>> goods) {
    return nettest::ListOf(std::move(goods));
}

class RoomsTest : public nettest::ServiceTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        ServiceTest::SetUp();
        PlayerFeature::Install();
        RoomsFeature::Install();
        StartServices();
        rooms = ProxyManager::GetProxy<RoomProxy>();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(rooms, nullptr);
        ASSERT_NE(player, nullptr);
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_level(5);
        character = std::make_shared<SprotoType::CharacterData>();
        character->set_id(1);
        character->set_rp(100);
        character->set_state(1);
        record->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(
            1, character));
        player->playerInfo = record;
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
        uitest::StandDialogTables::Stand().items = [](int id) {
            return std::optional<DialogItemRow>(DialogItemRow{"item" + std::to_string(id), true});
        };
        uitest::StandDocTexts([](int id) { return id == 104 ? std::string("获得{0}") : "doc " + std::to_string(id); });
        ASSERT_TRUE(ConnectNow());
    }

    // The service's records as a login fetch would leave them.
    void HoldGoods(std::vector<std::shared_ptr<SprotoType::RoomGoodsData>> goods) {
        auto rsp = std::make_shared<SprotoType::PGetRoomGoods::response>();
        rsp->set_result(0);
        rsp->set_data(GoodsList(std::move(goods)));
        rooms->OnGetRoomGoods(rsp);
    }
    // The server answers a use with these items (result 0) or refuses it.
    void AnswerUse(int result, std::vector<std::shared_ptr<SprotoType::ItemData>> items = {}) {
        server.SetHandler(Protocol::PRoomeGoodsInteractive::Tag, [result, items](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PRoomeGoodsInteractive::response>();
            rsp->set_result(result);
            rsp->set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(items));
            return FakeGameServer::Reply{rsp, result, {}};
        });
    }
    // A room scene in code: a door with its camera, drag area, figure (with "spot") and `buttons`
    // object buttons; one CommonRoomItem per id in `objects` on the first buttons.
    PlayerDoor* BuildRoom(int buttons, std::vector<int> objects = {}) {
        Engine::GameObject* root = Engine::GameObject::Create("Room");
        Engine::GameObject* cam = Engine::GameObject::Create("Camera", root);
        auto* camera = cam->AddComponent<Engine::Camera>();
        Engine::GameObject* picture = Engine::GameObject::Create("Drag", root);
        picture->AddComponent<Engine::RectTransform>()->SetSizeDelta({1500, 1334});
        auto* drag = picture->AddComponent<BackgroundDragUI>();
        drag->imageSize = {1500, 1334};
        drag->duration = 0.5f;  // the room scenes' quick camera moves
        Engine::GameObject* figure = Engine::GameObject::Create("Character", root);
        Engine::GameObject::Create("spot", figure);
        std::vector<Engine::Button*> made;
        for (int i = 0; i < buttons; ++i) {
            Engine::GameObject* b = Engine::GameObject::Create("item" + std::to_string(i), root);
            b->AddComponent<Engine::RectTransform>();
            made.push_back(b->AddComponent<Engine::Button>());
            if (i < static_cast<int>(objects.size())) {
                b->SetActive(false);
                auto* item = b->AddComponent<CommonRoomItem>();
                item->ItemId = objects[static_cast<std::size_t>(i)];
                Engine::GameObject::Create("Tips", b);
                b->SetActive(true);
                items.push_back(item);
            }
        }
        auto* doorObject = Engine::GameObject::Create("Door", root);
        doorObject->SetActive(false);
        auto* door = doorObject->AddComponent<PlayerDoor>();
        door->ChrId = 1;
        door->cameraObj = camera;
        door->dragUI = drag;
        door->Character = figure;
        for (Engine::Button* b : made) door->itemGroup.emplace_back(b);
        doorObject->SetActive(true);
        world.StepFrames(1);
        return door;
    }
    PlayerRoomPanel* OpenRoom(PlayerEnterRoomEvent event = {}) {
        auto data = std::make_shared<PlayerRoomPanelData>();
        data->characterInfo = character;
        data->roomEvent = event;
        UIMgr::OpenPanel<PlayerRoomPanel>(UILevel::Level1, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<PlayerRoomPanel>();
    }
    // Every toast queued or on show after a few frames, oldest first.
    std::vector<std::string> AllToasts() {
        world.StepFrames(3, 0.0);
        std::vector<std::string> out;
        if (MessageTips* tips = MessageTips::Current())
            for (MessageTipsItem* item : tips->gameObject()->GetComponentsInChildren<MessageTipsItem>(false))
                if (item->content) out.push_back(item->content->text());
        for (std::string& waiting : Toasts()) out.push_back(std::move(waiting));
        return out;
    }

    RoomProxy* rooms = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    std::shared_ptr<SprotoType::CharacterData> character;
    std::vector<CommonRoomItem*> items;
};

}  // namespace Norvane::roomstest
