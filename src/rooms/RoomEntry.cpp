/*
 * Chains the steps of entering a room: server reply, scene load, optional dialogue, room panel.
 * Each step runs in the callback of the one before, so the ids, the event and the scene name are
 * captured by value and outlive HandleEnterRoom. Both ways into the room end in OpenRoom, which
 * packs them into the panel's data.
 */
#include "rooms/RoomEntry.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "outfits/FashionProxy.h"
#include "player/PlayerInfoProxy.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomDialogue.h"
#include "tables/LoadingModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/StaticDataManager.h"
#include "ui/widgets/UGUIHelper.h"

#include <memory>
#include <string>

namespace Norvane {
namespace {

constexpr int kRoomLoadingSystem = 1;
constexpr int kLeaveEnding = -2;

// The loading screen of a room: a picture of the room system for this character and part of the
// day, any weather and love level.
std::shared_ptr<LoadingRow> RoomLoading(int chrId) {
    const Loading* row =
        LoadingModel::Instance().GetRandomLoading(kRoomLoadingSystem, chrId, TimeManager::GetCurTimePart(), -1, -1);
    // A missing row gives a null picture and does not stop the load.
    if (!row) return nullptr;
    return std::make_shared<LoadingRow>(LoadingRow{row->res, row->content});
}

}  // namespace

void RoomEntry::OpenRoom(int chrId, int mapSceneId, const PlayerEnterRoomEvent& event, const char* sceneName) {
    auto data = std::make_shared<PlayerRoomPanelData>();
    // Without the player proxy characterInfo keeps its default and the panel still opens.
    if (auto* player = ProxyManager::GetProxy<PlayerInfoProxy>()) data->characterInfo = player->GetCharacterInfoById(chrId);
    data->roomEvent = event;
    data->sceneName = sceneName ? sceneName : "";
    data->mapSceneId = mapSceneId;
    UIMgr::OpenPanel<PlayerRoomPanel>(UILevel::Level1, data);
}

void RoomEntry::HandleEnterRoom(int chrId, int mapSceneId) {
    auto* rooms = ProxyManager::GetProxy<RoomProxy>();
    if (!rooms) return;
    rooms->RequestEnterRoom(chrId, [chrId, mapSceneId](std::optional<PlayerEnterRoomEvent> event) {
        if (!event) {
            MessageTips::Show(std::string("房间信息获取失败"));
            return;
        }
        // Read once and carried along: the day part may change during the load or the dialogue,
        // and the unload and the room must still name the scene that was loaded.
        const std::string scene = TimeManager::GetCurrentScene(chrId);
        const PlayerEnterRoomEvent entered = *event;
        UGUIHelper::LoadSceneBehindLoading(scene, RoomLoading(chrId), [chrId, mapSceneId, entered, scene] {
            StaticDataManager::MsgTopBarStatus() = 1;
            if (entered.event_type != PlayerEnterRoomEvent::kDialogueFirst) {
                OpenRoom(chrId, mapSceneId, entered, scene.c_str());
                return;
            }
            RoomDialogue dialogue;
            dialogue.id = entered.event_id;
            RoomDialogue::Play(UILevel::Level1, dialogue, [chrId, mapSceneId, entered, scene](int ending) {
                // Returns before the report, so the server is not told that the dialogue was
                // finished.
                if (ending == kLeaveEnding) {
                    Engine::SceneManager::UnloadSceneAsync(scene);
                    return;
                }
                // A missing proxy skips only the report; the room opens either way.
                if (auto* fashion = ProxyManager::GetProxy<FashionProxy>()) fashion->RequestFinishStandDlg(entered.event_id);
                OpenRoom(chrId, mapSceneId, entered, scene.c_str());
            });
        });
    });
}

}  // namespace Norvane
