#pragma once
// The big map's half in the scene "BigMap": the map picture (the child "RawImage", which carries
// the drag area and is the parent of the place buttons) and the place-button template (the child
// "SceneBtn", a MapSceneBtnView). It registers itself with the UI manager under its object name
// ("BigMapSceneView") while it lives, and answers the screen's OnBigMapWndOpen (2064) with
// OnEnterBigMap (2063) carrying itself, so the screen finds it on every show.
#include "engine/Ref.h"
#include "ui/panels/SceneUIPanel.h"

namespace Engine {
class GameObject;
}

namespace Norvane {

class BackgroundDragUI;
class MapSceneBtnView;

class BigMapSceneView : public SceneUIPanel {
public:
    static constexpr const char* kTypeName = "BigMapSceneView";
    static constexpr const char* MapPicture = "RawImage";
    static void RegisterType();

    MapSceneBtnView* view() const;
    BackgroundDragUI* dragUI() const;
    Engine::GameObject* mapPicture() const;

    void OnBigMapWndOpen(int key, const EventArgs& args);

protected:
    void Awake() override;

private:
    Engine::Ref<MapSceneBtnView> view_;
    Engine::Ref<BackgroundDragUI> dragUI_;
    Engine::Ref<Engine::GameObject> picture_;
};

}  // namespace Norvane
