#pragma once
// A character's family tree (Level2): the tree scene "Prefabs/UI/Ancestor/ancestor_0<chr>"
// filmed by its own camera into the picture "canvas", with one button per entry that follows it
// and shows the entry's detail card and clears its badge. One finger on "touch" moves the tree
// camera, two zoom it (its finger controller calls the drag and pinch operations). Back and home
// hide the screen at once, tell the opener it is being left and close it 1 s later.
//
// Parts by path: "canvas" (a RawImage), "touch" (a FingerController over the picture, under the
// buttons), "button_temple" (a Button), "red_point_temple", "backBtn", "homeBtn".
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Norvane {

class AncestorPanelData;
class AncestorView;
class FingerController;

class AncestorPanel : public UIPanel {
public:
    static constexpr const char* NAME = "AncestorPanel";
    static constexpr const char* kScenePrefix = "Prefabs/UI/Ancestor/ancestor_0";
    static constexpr float maxY = 12;
    static constexpr float maxAngel = 65;

    void InitView(int characterId);
    void OnBack();
    void OnHomeBtnClick();
    // The finger controller's one-finger drag and two-finger pinch.
    void OnDragStart();
    void OnDrag(Engine::Vector2 offset);
    void OnPinchStart();
    void OnPinch(float startDistance, float distance);

    std::shared_ptr<AncestorPanelData> mData;
    Engine::Ref<AncestorView> ancestorView;
    Engine::Vector3 org_camera_position{}, org_camera_rotation{};
    Engine::Vector3 startPosition{};
    float startY = 0;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::vector<Engine::Ref<Engine::GameObject>> buttons, redPoints;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Leave(bool home);
    Engine::Ref<Engine::RawImage> canvas_;
    Engine::Ref<FingerController> touch_;
    Engine::Ref<Engine::Button> buttonTemple_, backBtn_, homeBtn_;
    Engine::Ref<Engine::GameObject> redPointTemple_;
};

}  // namespace Norvane
