#include "rooms/Player8ScenePanel.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

template <class T>
T* Part(Engine::Component* from, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::Transform* t = from->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Player8ScenePanel::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("ParentCamera", cameraPath_);
    visitor.Field("ParentCanvas", canvasPath_);
    visitor.Field("item1", item1Path_);
    visitor.Field("item2", item2Path_);
}

void Player8ScenePanel::Awake() {
    if (!ParentCamera) ParentCamera = Part<Engine::Camera>(this, cameraPath_);
    if (!ParentCanvas) ParentCanvas = Part<Engine::Canvas>(this, canvasPath_);
    if (!item1) item1 = Part<Engine::Button>(this, item1Path_);
    if (!item2) item2 = Part<Engine::Button>(this, item2Path_);
    SceneUIPanel::Awake();
    InitUI({});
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
