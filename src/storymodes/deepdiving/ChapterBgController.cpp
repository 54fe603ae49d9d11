/*
 * Moves a camera past a column of spheres in step with the page's scroll. Init must come first: it
 * derives the scale that OnVerticalValueChange multiplies by and loads the bodies that AddSphere
 * attaches. The list of spheres is shared: Bind fills it from the template, AddSphere appends to
 * it, and its index is the chapter's place.
 */
#include "storymodes/deepdiving/ChapterBgController.h"

#include "storymodes/deepdiving/ChapterBgBallController.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/panels/PanelParts.h"

#include <cmath>

namespace Norvane {

void ChapterBgController::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("rotateFactor", rotateFactor); }

// Runs once, since a second pass would append the template's spheres to the list again.
void ChapterBgController::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    if (Engine::GameObject* pivot = PanelParts::Find<Engine::GameObject>(root, "cameraPivot")) cameraTransform = pivot->transform();
    camera = PanelParts::Get<Engine::Camera>(root, "cameraPivot/camera");
    if (Engine::GameObject* model = PanelParts::Find<Engine::GameObject>(root, "model")) modelTransform = model->transform();
    temple_1 = PanelParts::Get<ChapterBgBallController>(root, "temple_1");
    temple_2 = PanelParts::Get<ChapterBgBallController>(root, "temple_2");
    if (Engine::GameObject* list = PanelParts::Find<Engine::GameObject>(root, "balls"))
        for (std::size_t i = 0; i < list->transform()->childCount(); ++i)
            if (auto* ball = list->transform()->GetChild(i)->gameObject()->GetComponent<ChapterBgBallController>())
                balls.emplace_back(ball);
}

void ChapterBgController::Init(std::shared_ptr<Engine::RenderTexture> texture, float chapterScroll) {
    Bind();
    ChapterBgBallController* first = temple_1.Get();
    ChapterBgBallController* second = temple_2.Get();
    // Example: temples at y 0 and -4 and a chapterScroll of 800 give 4 / 800 = 0.005, so a scroll
    // of 800 puts the pivot at -4, one sphere lower. A missing temple or a zero scroll gives scale
    // 0, and the pivot stays at height 0.
    const float sphereStep =
        first && second ? std::fabs(second->transform()->localPosition().y - first->transform()->localPosition().y) : 0.f;
    scale = sphereStep > 0.f && chapterScroll > 0.f ? sphereStep / chapterScroll : 0.f;
    if (Engine::Camera* cam = camera.Get()) {
        cam->SetTargetTexture(std::move(texture));
        orgPosition = cam->transform()->localPosition();
        orgRotation = cam->transform()->localRotation();
    }
    // Hides whatever is in the list, so spheres made by AddSphere before this call would vanish
    // too.
    for (auto& ball : balls)
        if (ball) ball->gameObject()->SetActive(false);
    const char* paths[] = {kSphereR, kSphereSR, kSphereSSR};
    for (int i = 0; i < 3; ++i) bodies_[i] = Engine::Resources::LoadTemplate(paths[i]);
}

void ChapterBgController::OnVerticalValueChange(float y) {
    Engine::Transform* pivot = cameraTransform.Get();
    if (!pivot) return;
    const float v = UIPosition2ModelPosition(y);
    pivot->SetLocalPosition({0.f, v, 0.f});
    pivot->SetLocalEulerAngles({0.f, CameraPostionY2RotationY(v), 0.f});
}

ChapterBgBallController* ChapterBgController::AddSphere(int rare) {
    // The count before adding is the new sphere's index. With temples at 0 and -4, index 3 is odd:
    // it copies temple_2, shifts x by -r and lands at y 0 + 3 * -4 = -12.
    const int c = static_cast<int>(balls.size());
    ChapterBgBallController* first = temple_1.Get();
    ChapterBgBallController* second = temple_2.Get();
    ChapterBgBallController* model = c % 2 == 1 ? second : first;
    if (!first || !second || !model) {
        Engine::Log::Warn("[ DeepDivingChapterPanel:] the background has no sphere templates");
        return nullptr;
    }
    // The copy shares its model's parent, so the local positions below mean the same for both.
    Engine::GameObject* parent = model->transform()->parent() ? model->transform()->parent()->gameObject() : gameObject();
    Engine::GameObject* copy = Engine::Instantiate(*model->gameObject(), parent);
    copy->SetActive(true);
    const Engine::Vector3 at = model->transform()->localPosition();
    const float r = Engine::Random::Range(0.f, kSpread);
    // Signed, unlike the step in Init: the sign gives the direction in which the column grows.
    const float step = second->transform()->localPosition().y - first->transform()->localPosition().y;
    copy->transform()->SetLocalPosition(
        {c % 2 == 1 ? at.x - r : at.x + r, first->transform()->localPosition().y + static_cast<float>(c) * step, at.z});
    // Any other rarity, or a body that did not load, leaves the sphere without one.
    if (rare >= 1 && rare <= 3 && bodies_[rare - 1]) {
        Engine::GameObject* body = Engine::Instantiate(*bodies_[rare - 1], copy);
        body->SetActive(true);
        body->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
    auto* ball = copy->GetComponent<ChapterBgBallController>();
    if (ball) {
        ball->Bind();
        balls.emplace_back(ball);
    }
    return ball;
}

ChapterBgBallController* ChapterBgController::ball(int i) const {
    return i >= 0 && i < static_cast<int>(balls.size()) ? balls[static_cast<std::size_t>(i)].Get() : nullptr;
}

}  // namespace Norvane
