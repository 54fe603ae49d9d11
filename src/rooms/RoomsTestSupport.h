#pragma once
// Shared pieces of the rooms folder's tests: the services started as the program starts them
// against a fake game server, a player with character 1, the room tables written per test, room
// records handed to the service, a room scene built in code (door, drag area, camera, figure,
// object buttons) and the room screen opened over it.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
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
#include "rooms/RoomDialogue.h"
#include "story/StoryFeature.h"
#include "story/spd/SPDialogPlayerTestSupport.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/dialogs/DialogHooks.h"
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
        StoryFeature::Install();
        RoomsFeature::Install();
        // The story's dialogue player plays the rooms' dialogues on its shipped screen.
        for (const char* file : {"Blueprints/UI/StandingPicDialogPanel.json", "Prefabs/UI/StandingPicDialog/SpdRoleContent.prefab.json"})
            CopyContent(file);
        StartServices();
        dialogueWatch = QEventSystem::Subscribe(GameSystemEvents::OnRoomChatTrigger, [this](int, const EventArgs&) {
            NoteDialogue();
        });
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
        DialogHooks::Instance().itemRow = [](int id) {
            return std::optional<DialogItemRow>(DialogItemRow{"item" + std::to_string(id), true});
        };
        DialogHooks::Instance().docText = [](int id) { return id == 104 ? std::string("获得{0}") : "doc " + std::to_string(id); };
        ASSERT_TRUE(ConnectNow());
    }

    // ---- the dialogues, in the story's dialogue player ----
    // The dialogue's document: one line that leads to the ending of that index.
    void WriteDialogue(int id, int ending = 1) {
        spdtest::Doc doc;
        doc.Block(spdtest::Node(0).Aside(spdtest::ToEnding(1, "…"))).Ending(1, ending);
        WriteContent("Data/SPDialog/" + std::to_string(id) + ".json", doc.Json(id));
    }
    // A dialogue screen that came up: its layer, its dialogue (-1 for static lines), the
    // background it was handed and its static lines.
    struct ShownDialogue {
        UILevel level = UILevel::Level1;
        int id = -1;
        int bgId = -1;
        std::vector<std::string> lines;
    };
    // The open dialogue screen, or null.
    static StandingPicDialogPanel* Dialogue() { return UIMgr::GetPanel<StandingPicDialogPanel>(); }
    // Notes the open dialogue screen in `shownDialogues` when it plays something new.
    void NoteDialogue() {
        StandingPicDialogPanel* p = Dialogue();
        if (!p || !p->mData || p->mData == lastNoted_.lock()) return;
        lastNoted_ = p->mData;
        ShownDialogue shown;
        shown.level = p->uiLevel();
        shown.id = p->mData->staticDialog ? -1 : p->mData->m_SPDialogMsgBody.Id;
        shown.bgId = p->mData->bg_id;
        if (p->mData->staticDialog) shown.lines.assign(p->mData->staticDialog->begin(), p->mData->staticDialog->end());
        shownDialogues.push_back(std::move(shown));
    }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const ShownDialogue& d : shownDialogues) ids.push_back(d.id);
        return ids;
    }
    // The dialogue the open screen plays (its id, -1 for static lines), or -2 when none is open.
    static int DialogueId() {
        StandingPicDialogPanel* p = Dialogue();
        if (!p || !p->mData) return -2;
        return p->mData->staticDialog ? -1 : p->mData->m_SPDialogMsgBody.Id;
    }
    // Taps the open dialogue through to its end, which goes on to what waited for it; the
    // dialogue's id (as DialogueId), -2 when none was open.
    int PlayDialogue() {
        StandingPicDialogPanel* p = Dialogue();
        const int id = DialogueId();
        if (id == -2) return id;
        const auto data = p->mData;
        for (int i = 0; i < 200 && Dialogue() == p && p->mData == data; ++i) {
            p->OnContentBtnClick();
            world.StepFrames(3);
        }
        world.StepFrames(2);
        return id;
    }
    // Plays every dialogue that comes up, one after another; their ids in order.
    std::vector<int> PlayDialogues() {
        std::vector<int> ids;
        for (int id = PlayDialogue(); id != -2 && ids.size() < 20; id = PlayDialogue()) ids.push_back(id);
        return ids;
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

    std::vector<ShownDialogue> shownDialogues;
    EventToken dialogueWatch;
    std::weak_ptr<StandingPicDialogPanelData> lastNoted_;
    RoomProxy* rooms = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    std::shared_ptr<SprotoType::CharacterData> character;
    std::vector<CommonRoomItem*> items;
};

}  // namespace Norvane::roomstest
