/*
 * Resolves the template's paths to a camera, a canvas and two buttons, and wires the buttons to
 * their click handlers. Awake drives the sequence itself: lookups, base Awake, InitUI,
 * RegisterUIEvent. VisitProperties has to fill the paths before that, since an empty path skips
 * its lookup.
 */
#include "rooms/Player8ScenePanel.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void Player8ScenePanel::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("ParentCamera", cameraPath_);
    visitor.Field("ParentCanvas", canvasPath_);
    visitor.Field("item1", item1Path_);
    visitor.Field("item2", item2Path_);
}

void Player8ScenePanel::Awake() {
    // A path left empty names no part.
    if (!ParentCamera && !cameraPath_.empty()) ParentCamera = PanelParts::Find<Engine::Camera>(this, cameraPath_);
    if (!ParentCanvas && !canvasPath_.empty()) ParentCanvas = PanelParts::Find<Engine::Canvas>(this, canvasPath_);
    // A reference that is already set is kept; the path serves only an unset one.
    if (!item1 && !item1Path_.empty()) item1 = PanelParts::Find<Engine::Button>(this, item1Path_);
    if (!item2 && !item2Path_.empty()) item2 = PanelParts::Find<Engine::Button>(this, item2Path_);
    SceneUIPanel::Awake();
    InitUI({});
    // Has to follow the lookups, because it passes on the buttons as they are at this moment.
    RegisterUIEvent();
}

void Player8ScenePanel::InitUI(const UIDataPtr& data) { mData = UIData::As<Player8ScenePanelData>(data); }

void Player8ScenePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(item1.Get(), this, [this] { Onitem1Click(); });
    UIInput::AddOnClickEvent(item2.Get(), this, [this] { Onitem2Click(); });
}

void Player8ScenePanel::ClearUIComponents() {
    item1 = nullptr;
    item2 = nullptr;
}

}  // namespace Norvane
