#pragma once
// The reduced twin of the room screen for the room of character 8, which the backyard garden
// opens (always with an exit callback back to the garden). It runs the same interactions
// (RoomPanelBase; it plays the click sound and skips the objects' couple condition) but has no
// object bar, no character buttons, no greeting and no badge context; locking hides btnGroup only.
// Parts: sliderCameraArea, btnGroup, topRoot (CommonTopBarInfo), startChatBtn, blackMask,
// leaveTipsRoot with leaveTips.
#include "rooms/PlayerEnterRoomEvent.h"
#include "rooms/RoomPanelBase.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;

class NRoomPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::CharacterData> characterInfo;
    int WhereIsFrom = 0;
    std::function<void()> exitRoomCallback;
    PlayerEnterRoomEvent roomEvent;
};

class NRoomPanel : public RoomPanelBase {
public:
    static constexpr int kMinLevelConst = 2101;
    static constexpr int kShownLevelConst = 2102;

    static int cp_state;

    void SetStartInteraction(bool locked) override;
    void OnBackBtnClick();
    void CheckCharacterShow(bool /*state*/) {}

    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideStepOver(const GuideAction* action) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

    std::shared_ptr<SprotoType::CharacterData> Character() const override { return mData->characterInfo; }
    bool CharacterAway() const override { return cp_state == 2; }
    bool IsTwin() const override { return true; }

private:
    std::shared_ptr<NRoomPanelData> mData;
    Engine::Ref<Engine::GameObject> sliderCameraArea, btnGroup, leaveTipsRoot;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::Button> startChatBtn;
    Engine::Ref<Engine::Image> blackMask;
    Engine::Ref<Engine::Text> leaveTips;
};

}  // namespace Norvane
