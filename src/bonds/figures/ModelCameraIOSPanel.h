#pragma once
// The figure camera over detected planes. The session (ar_set/ar_session) reports planes as it
// finds them: each plane that carries ModelCameraPlaneTemple is named with the count of planes
// reported since the screen was built, joins `planes` and shows its marker while no figure
// stands; planes without it are ignored. "searching_tips" shows while no plane is known and the
// tap hint only while a plane is known and no figure stands. The figure is placed under
// ar_set/ar_session_origin on any plane and slides over any plane of `planes`. Reset destroys the
// figure and the planes and restarts detection; names go on from the old count. While the
// screen is shown the children of the shelf's scene object "ModelContent" are switched off, so
// the shelf's figures stay out of the camera picture. The rest is the figure cameras' common
// behaviour (ModelCameraPanelBase).
//
// The session component stands for the session, the session origin's camera and the plane
// detector at once. The plane marker template ("planePrefab" on this screen's component in the
// screen template) is handed to the session when it has none.
//
// Parts beside the common ones: searching_tips, ar_set/ar_session, ar_set/ar_session_origin.
#include "bonds/figures/ModelCameraIOSPanelData.h"
#include "bonds/figures/ModelCameraPanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ArSession;
enum class ArSessionState;
}  // namespace Engine

namespace Norvane {

class ModelCameraIOSPanel : public ModelCameraPanelBase {
public:
    static constexpr const char* NAME = "ModelCameraIOSPanel";
    static constexpr const char* kLogName = "ModelCameraPanel";

    ModelCameraIOSPanel() : ModelCameraPanelBase(kLogName) {}

    void OnbackClick() override;
    void OnresetClick() override;

    Engine::ArSession* arSession() const;
    Engine::GameObject* sessionOrigin() const { return ar_session_origin_.Get(); }
    // The detected planes that carry ModelCameraPlaneTemple, in the order they were reported.
    std::vector<Engine::GameObject*> planes() const;
    int planeCount() const { return planeCount_; }
    const std::string& planePrefab() const { return planePrefab_; }
    const ModelCameraIOSPanelData& openData() const { return *mData; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    Engine::GameObject* FigureParent() const override { return ar_session_origin_.Get(); }
    void OnFigurePlaced() override;
    bool IsDragSurface(const Engine::GameObject* object) const override;

private:
    void OnPlaneAdded(Engine::GameObject* plane);
    void OnPlaneRemoved(Engine::GameObject* plane);
    void OnSystemStateChanged(Engine::ArSessionState state);
    static void ShowShelf(bool shown);

    std::string planePrefab_;
    Engine::Ref<Engine::ArSession> arSession_;
    int planeCount_ = 0;
    std::vector<Engine::Ref<Engine::GameObject>> planes_;
    std::shared_ptr<ModelCameraIOSPanelData> mData;
    Engine::Ref<Engine::GameObject> searching_tips_, ar_session_origin_;
};

}  // namespace Norvane
