#include "rooms/GardenScenePanel.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Norvane {
namespace {

template <class T>
T* Part(Engine::Component* from, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::Transform* t = from->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void GardenScenePanel::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("ParentCamera", cameraPath_);
    visitor.Field("ParentCanvas", canvasPath_);
    visitor.Field("cola", colaPath_);
    visitor.Field("express", expressPath_);
    for (int i = 0; i < kCats; ++i)
        visitor.Field("cat" + std::to_string(i + 1) + "Btn", catPaths_[static_cast<std::size_t>(i)]);
    visitor.Field("nRoom", nRoomPath_);
    visitor.Field("coffeeHouse", coffeePath_);
}

void GardenScenePanel::Awake() {
    if (!ParentCamera) ParentCamera = Part<Engine::Camera>(this, cameraPath_);
    if (!ParentCanvas) ParentCanvas = Part<Engine::Canvas>(this, canvasPath_);
    if (!cola) cola = Part<Engine::Button>(this, colaPath_);
    if (!express) express = Part<Engine::Button>(this, expressPath_);
    for (int i = 0; i < kCats; ++i)
        if (!catBtns[static_cast<std::size_t>(i)])
            catBtns[static_cast<std::size_t>(i)] = Part<Engine::Button>(this, catPaths_[static_cast<std::size_t>(i)]);
    if (!nRoom) nRoom = Part<Engine::Button>(this, nRoomPath_);
    if (!coffeeHouse) coffeeHouse = Part<Engine::Button>(this, coffeePath_);
    SceneUIPanel::Awake();
    InitUI({});
}

void GardenScenePanel::InitUI(const UIDataPtr& data) { mData = UIData::As<GardenScenePanelData>(data); }

void GardenScenePanel::ClearUIComponents() {
    cola = nullptr;
    express = nullptr;
    for (auto& cat : catBtns) cat = nullptr;
    nRoom = nullptr;
    coffeeHouse = nullptr;
}

}  // namespace Norvane
