#pragma once
// The backyard garden's screen over the loaded garden scene (its controller BackyardScene): it
// shows what the server's garden record allows (the cat at its spot, the cola, the express box,
// room 8's door, the coffee house), plays the garden's entry dialogue once, drinks the cola
// through the step list on colaBtn, collects the cat's and the box's rewards, and leads into the
// coffee house and room 8, loading the garden again on the way back. The garden objects change
// only through a refresh: when the screen is shown with its record, or on a garden push.
// Parts: topRoot (the top bar; its back button leaves the garden), colaBtn (the holder of the
// cola's step list; the cola itself is tapped in the scene).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Button;
}

namespace SprotoType {
class GardenData;
}

namespace Norvane {

struct GardenBG;
struct PlayerEnterRoomEvent;
class CommonTopBarInfo;

class BackyardGardenPanelData : public UIPanelData {
public:
    int mapSceneId = 0;  // the map place the player came from; 0 after a trip
    std::shared_ptr<SprotoType::GardenData> gardenData;
    std::shared_ptr<const GardenBG> gardenBGData;
};

class BackyardGardenPanel : public UIPanel {
public:
    static constexpr const char* NAME = "BackyardGardenPanel";
    static constexpr int kScanBuffDoc = 247;
    static constexpr int kClosedHouseDialogue = 422969;
    static constexpr int kDrinkColaGuideAction = 210002;
    static constexpr int kBackSound = 2116;
    static constexpr int kDoorSound = 2115;
    static constexpr int kRoom8 = 8;
    static constexpr int kRoom8RedPoint = 802;
    static constexpr const char* kRoom8Scene = "Indoor_08_day";
    static constexpr int kRoomLoading = 1, kGardenLoading = 3, kCoffeeLoading = 5;
    static constexpr double kBoxSeconds = 1.5;

    const std::shared_ptr<BackyardGardenPanelData>& data() const { return mData; }
    int mainmapSceneId = 0;

    void Refresh();
    // The cola: the step list on colaBtn, then the reward request (not with the scan buff).
    void DrinkCola();
    void OnCatBtnClick(int spot);
    void OnExpressBtnClick();
    void OnCoffeeHouseClick();
    void OnNRoomBtnClick();
    void OnBackBtnClick();

    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void OnGardenRefresh(int key, const EventArgs& args);
    void EnterCoffeeHouse();
    void PlayGardenSound();
    // The record the garden is opened again with after a trip (no map place).
    std::shared_ptr<BackyardGardenPanelData> ReturnData() const;

    std::shared_ptr<BackyardGardenPanelData> mData;
    Engine::Ref<CommonTopBarInfo> topRoot;
    bool shownOnce_ = false;
};

}  // namespace Norvane
