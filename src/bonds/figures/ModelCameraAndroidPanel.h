#pragma once
// The figure camera over one tracked surface (the camera the figure viewer opens). The session's
// set holds the session, its camera, the tracked surface ar_panel and model_content, the parent
// of the placed figure; the figure slides only along that surface. Placing hides the surface's
// marker and reset shows it again; back switches the set off before the screen closes. The rest
// is the figure cameras' common behaviour (ModelCameraPanelBase).
//
// Parts beside the common ones: ar_set/aRSession (the session), ar_set/ar_panel (the surface,
// with its collider and display), ar_set/model_content.
#include "bonds/figures/ModelCameraAndroidPanelData.h"
#include "bonds/figures/ModelCameraPanelBase.h"

#include <memory>

namespace Engine {
class ArSession;
}

namespace Norvane {

class ModelCameraPlaneTemple;

class ModelCameraAndroidPanel : public ModelCameraPanelBase {
public:
    static constexpr const char* NAME = "ModelCameraAndroidPanel";

    ModelCameraAndroidPanel() : ModelCameraPanelBase(NAME) {}

    void OnbackClick() override;
    void OnresetClick() override;

    ModelCameraPlaneTemple* arPanel() const;
    const ModelCameraAndroidPanelData& openData() const { return *mData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    Engine::GameObject* FigureParent() const override { return model_content_.Get(); }
    void OnFigurePlaced() override;
    bool IsDragSurface(const Engine::GameObject* object) const override;

private:
    std::shared_ptr<ModelCameraAndroidPanelData> mData;
    Engine::Ref<Engine::GameObject> model_content_;
    Engine::Ref<Engine::ArSession> aRSession_;
    Engine::Ref<ModelCameraPlaneTemple> ar_panel_;
};

}  // namespace Norvane
