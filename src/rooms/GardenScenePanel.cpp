/*
 * Turns the template's paths into button, camera and canvas references, and drops the button
 * references on clear. VisitProperties fills the path strings and Awake resolves each one whose
 * reference is still unset, so the paths have to be read before Awake runs. No click handler is
 * attached here; the buttons are public members for another object to wire.
 */
#include "rooms/GardenScenePanel.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void GardenScenePanel::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("ParentCamera", cameraPath_);
    visitor.Field("ParentCanvas", canvasPath_);
    visitor.Field("cola", colaPath_);
    visitor.Field("express", expressPath_);
    // The keys count from 1 and the array from 0: i = 0 reads cat1Btn into catPaths_[0], i = 4
    // reads cat5Btn into catPaths_[4].
    for (int i = 0; i < kCats; ++i)
        visitor.Field("cat" + std::to_string(i + 1) + "Btn", catPaths_[static_cast<std::size_t>(i)]);
    visitor.Field("nRoom", nRoomPath_);
    visitor.Field("coffeeHouse", coffeePath_);
}

void GardenScenePanel::Awake() {
    // A path left empty names no part.
    if (!ParentCamera && !cameraPath_.empty()) ParentCamera = PanelParts::Find<Engine::Camera>(this, cameraPath_);
    if (!ParentCanvas && !canvasPath_.empty()) ParentCanvas = PanelParts::Find<Engine::Canvas>(this, canvasPath_);
    if (!cola && !colaPath_.empty()) cola = PanelParts::Find<Engine::Button>(this, colaPath_);
    if (!express && !expressPath_.empty()) express = PanelParts::Find<Engine::Button>(this, expressPath_);
    for (int i = 0; i < kCats; ++i)
        if (!catBtns[static_cast<std::size_t>(i)] && !catPaths_[static_cast<std::size_t>(i)].empty())
            catBtns[static_cast<std::size_t>(i)] =
                PanelParts::Find<Engine::Button>(this, catPaths_[static_cast<std::size_t>(i)]);
    if (!nRoom && !nRoomPath_.empty()) nRoom = PanelParts::Find<Engine::Button>(this, nRoomPath_);
    if (!coffeeHouse && !coffeePath_.empty()) coffeeHouse = PanelParts::Find<Engine::Button>(this, coffeePath_);
    // Runs after the lookups, so whatever the base does with the camera and canvas sees the
    // resolved references.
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
