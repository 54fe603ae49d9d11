/*
 * Turns template paths into references when the component awakes, then compares the objects' own
 * active flags with the picture's enabled flag every frame.
 */
#include "mainscreen/MainParkFgController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace Norvane {

void MainParkFgController::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainParkFgController>(kTypeName);
}

void MainParkFgController::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("image", imagePath_);
    v.Field("objects", objectPaths_);
}

void MainParkFgController::Awake() {
    // An empty path means this object itself, while a path that finds nothing is logged and gives
    // null.
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        Engine::Transform* t = path.empty() ? transform() : transform()->Find(path);
        if (!t) Engine::Log::Warn("MainParkFgController: no object {}", path);
        return t ? t->gameObject() : nullptr;
    };
    // References already set are kept. An empty image path leaves the picture unset, and Update
    // then does nothing.
    if (!image && !imagePath_.empty())
        if (Engine::GameObject* go = find(imagePath_)) image = go->GetComponent<Engine::Image>();
    if (objects.empty())
        for (const auto& p : objectPaths_) objects.emplace_back(find(p));
}

void MainParkFgController::Update() {
    Engine::Image* picture = image.Get();
    if (!picture) return;
    bool anyActive = false;
    // References without an object are skipped, and an empty list leaves the picture disabled.
    for (const auto& o : objects)
        if (const Engine::GameObject* go = o.Get(); go && go->activeSelf()) anyActive = true;
    if (picture->enabled() != anyActive) picture->SetEnabled(anyActive);
}

}  // namespace Norvane
