#pragma once
// The screen laid over a character's room scene (opened at Level1 by the room entry). The scene
// brings the door (camera, pans, zooms, the figure) and the objects; the screen adds the top bar
// with its back button, the bar of up to five usable objects (lowest ids first), the camera,
// alarm-clock and whisper buttons, the greeting (a tap on the figure: zoom onto its "spot", the
// greeting lines, then the gift screen, then back), the note that the character is away, and
// the interaction lock (RoomPanelBase) that every tap respects.
//
// Parts: sliderCameraArea, topRoot (CommonTopBarInfo), itemRoot with roomItem_1..5 (RoomItem),
// bottomRoot with cameraBtn/cameralock, clockBtn/clocklock, whisperBtn/whisperlock, blackMask,
// leaveTipsRoot with leaveTips.
#include "rooms/PlayerRoomPanelData.h"
#include "rooms/RoomPanelBase.h"

#include <array>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace SprotoType {
class RoomGoodsData;
}

namespace Norvane {

class CommonTopBarInfo;
class PlayerInfoProxy;
class RoomItem;

class PlayerRoomPanel : public RoomPanelBase {
public:
    static constexpr int kRoomSoundBase = 6100;
    static constexpr int kCameraClosedDoc = 7516;
    static constexpr int kNoCameraPermissionDoc = 1701;
    static constexpr int kBarRows = 5;
    static constexpr int kGardenCharacter = 8;
    static constexpr const char* kPreFadeId = "OnPreGroupBtnClick_DOFade";
    static constexpr const char* kNextFadeId = "OnNextGroupBtnClick_DOFade";

    // The presence and couple state of the room on show: 2 while the character is away, else
    // the character's cp_state; 0 once the screen is destroyed.
    static int cp_state;

    bool StartInteraction() const override;
    void SetStartInteraction(bool locked) override;

    void RefreshRoomItem();
    void CheckCharacterShow(bool state);
    void OnRoomChatTrigger(int key, const EventArgs& args);
    void OnCharacterTrigger(int key, const EventArgs& args);
    void OnCameraBtnClick();
    void OnClockBtnClick();
    void OnWhisperBtnClick();
    void OnBackBtnClick();
    void MoveCamera(int group);
    void OnPreGroupBtnClick();
    void OnNextGroupBtnClick();

    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideStepOver(const GuideAction* action) override;

    const PlayerRoomPanelData& data() const { return *mData; }
    const std::vector<std::shared_ptr<SprotoType::RoomGoodsData>>& roomGoodsDatas() const { return roomGoodsDatas_; }
    RoomItem* roomItem(int index) const;
    Engine::GameObject* leaveTipsRoot() const;
    Engine::Image* blackMask() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

    std::shared_ptr<SprotoType::CharacterData> Character() const override { return mData->characterInfo; }
    bool CharacterAway() const override { return cp_state == 2; }

private:
    int ChrId() const;
    std::string CharacterName() const;
    void ShowBars(bool shown);
    void FadeMask(const char* id);

    std::shared_ptr<PlayerRoomPanelData> mData;
    std::vector<std::shared_ptr<SprotoType::RoomGoodsData>> roomGoodsDatas_;
    std::array<Engine::Ref<RoomItem>, kBarRows> roomItems;
    PlayerInfoProxy* playerInfo = nullptr;
    int chatState = 0;
    Engine::Ref<Engine::GameObject> sliderCameraArea, itemRoot, bottomRoot, cameralock, clocklock, whisperlock,
        leaveTipsRoot_;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::Button> cameraBtn, clockBtn, whisperBtn;
    Engine::Ref<Engine::Image> blackMask_;
    Engine::Ref<Engine::Text> leaveTips;
};

}  // namespace Norvane
