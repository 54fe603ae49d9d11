/*
 * Resolves the stage's camera, root and anchors from template paths once, on awakening, and
 * afterwards only hands out anchors by position.
 */
#include "mainscreen/MainRoleContentView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Norvane {

void MainRoleContentView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainRoleContentView>(kTypeName);
}

void MainRoleContentView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("camera", cameraPath_);
    v.Field("content", contentPath_);
    v.Field("role_parents", parentPaths_);
}

void MainRoleContentView::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* {
        // An empty path is a value left out, so it gives null without a warning.
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        if (!t) Engine::Log::Warn("MainRoleContentView: no stage object {}", path);
        return t;
    };
    if (!camera)
        if (Engine::Transform* t = find(cameraPath_)) camera = t->gameObject()->GetComponent<Engine::Camera>();
    if (!content) content = find(contentPath_);
    // A path that finds nothing still adds an empty reference. Dropping it would shift the later
    // anchors to the wrong carousel positions.
    if (role_parents.empty())
        for (const auto& p : parentPaths_) role_parents.emplace_back(find(p));
}

Engine::Transform* MainRoleContentView::Anchor(int index) const {
    // Any index is accepted. One within range can still give null when its path found nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= role_parents.size()) return nullptr;
    return role_parents[static_cast<std::size_t>(index)].Get();
}

}  // namespace Norvane
