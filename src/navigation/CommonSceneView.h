#pragma once
// A map scene's half in the scene "CommonScene": the background picture (the child
// "background", a picture carrying the drag area). From its creation it answers the screen's
// OnMapSceneWndOpen (2066) with OnEnterMapScene (2067) carrying itself.
#include "core/events/EventSubscriptions.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class RawImage;
}

namespace Norvane {

class BackgroundDragUI;

class CommonSceneView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CommonSceneView";
    static void RegisterType();

    BackgroundDragUI* dragUI() const;
    Engine::RawImage* background() const;

    void OnMapSceneWndOpen(int key, const EventArgs& args);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<BackgroundDragUI> dragUI_;
    Engine::Ref<Engine::RawImage> background_;
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
