#pragma once
// The figure shelf. The figures stand in the scene "Lead" (loaded before the screen is built);
// the shelf camera renders behind the screen. A finger slides the camera sideways (the speed
// runs down by `inertia` per frame after the finger lifts; x stays within 0..52.5), the four
// character tabs move it to their section and the tab of the section passed last is highlighted
// every half second. A tap on an owned figure reports it as seen; a new one (hundreds digit of
// its state 0) is unboxed first, any other opens the viewer. Locked figures ignore taps. Back
// closes the screen and unloads the scene.
//
// Parts: bg (RawImage), counts/own/own_text, counts/active/active_text (Texts), touch (FingerController),
// buttons/model_button_temple (Button, alone under its parent), tavin, quen, mirel, sorra (tabs with activeGo / deactiveGo),
// new_model_box_panel (Button) holding boxRawImage (RawImage), new_model_box, effect and
// new_model_panel with new_model_icon (Image), new_model_ok and new_model_share (Buttons).
#include "bonds/figures/ModelsPanelData.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Text;
}  // namespace Engine

namespace Norvane {

class FingerController;
class ModelItemView;
class ModelProxy;
class ModelView;
class TableBtn;

class ModelsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ModelsPanel";
    static constexpr const char* kScene = "Lead";
    static constexpr int kSoundTab = 2118;
    static constexpr int kSoundSlot = 2115;
    static constexpr int kDocOwned = 192;
    static constexpr int kDocActive = 193;
    static constexpr float kMaxX = 52.5f;
    static constexpr float kDragScale = 0.004f;

    struct ModelsInfo {
        int total = 0;
        int obtain = 0;
        int active = 0;
    };
    ModelsInfo GetModelsInfo() const;

    void OnDrag(FingerController* touch);
    void OnTabClick(int index);
    void OnSlotClick(ModelItemView* slot);
    void ShowNewModel(ModelItemView* slot);
    void Onnew_model_box_panelClick();
    void Onnew_model_okClick();
    void Onnew_model_shareClick() {}
    void OnBack();
    // The highlighted tab: the last section point the camera has passed, 0 left of the first.
    int CurrentTab() const;

    float dragSpeed = 0;
    float inertia = 50;
    ModelView* modelView() const { return modelView_.Get(); }
    ModelItemView* clickView() const { return clickView_.Get(); }
    Engine::GameObject* boxLayer() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;
    void Update() override;

private:
    void UpdateTab();
    void StartHighlight();
    void StopHighlight();

    std::shared_ptr<ModelsPanelData> mData;
    ModelProxy* modelProxy_ = nullptr;
    Engine::Ref<ModelView> modelView_;
    Engine::Ref<ModelItemView> clickView_;
    std::shared_ptr<Engine::RenderTexture> texture_;
    Engine::Ref<Engine::RawImage> bg_, boxRawImage_;
    Engine::Ref<Engine::Text> own_text_, active_text_;
    Engine::Ref<FingerController> touch_;
    Engine::Ref<Engine::Button> model_button_temple_, new_model_box_panel_, new_model_ok_, new_model_share_;
    Engine::Ref<Engine::GameObject> new_model_box_, new_model_panel_, effect_;
    Engine::Ref<Engine::Image> new_model_icon_;
    Engine::Ref<Engine::Animator> efxAnimatorBoxOpen_;
    std::vector<Engine::Ref<TableBtn>> tabs_;
    bool highlighting_ = false;
    float highlightWait_ = 0;
};

}  // namespace Norvane
