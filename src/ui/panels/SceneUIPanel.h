#pragma once
// A panel that is part of a scene rather than opened from a template: it registers itself with
// the panel manager under its object name when it wakes and unregisters before it is destroyed,
// so GetPanel and closing by name find it. Its canvas and camera are the scene's.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

namespace Norvane {

class SceneUIPanel : public UIPanel {
public:
    Engine::Ref<Engine::Camera> ParentCamera;
    Engine::Ref<Engine::Canvas> ParentCanvas;

    Engine::Canvas* RootCanvas() override;
    Engine::Camera* RootCamera() override;

protected:
    void Awake() override;
    void OnBeforeDestroy() override;

private:
    std::string registeredName_;
};

}  // namespace Norvane
