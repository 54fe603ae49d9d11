// The rooms' centring and zoom of the drag area (see BackgroundDragUI.h).
#include "navigation/BackgroundDragUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Norvane {

void BackgroundDragUI::LocatedPosition(Engine::Transform* target, std::function<void()> callback) {
    Engine::RectTransform* rect = rt_.Get();
    if (!rect || !target) {
        if (callback) callback();
        return;
    }
    UpdateRange();
    const float range = rangeX < 0 ? 0 : rangeX;
    const float x = Engine::Mathf::Clamp(rect->anchoredPosition().x - target->position().x, -range, range);
    Engine::Ref<BackgroundDragUI> self(this);
    Engine::UiTweens::AnchorPos(rect, {x, 0}, kMoveSeconds)
        .SetTarget(this)
        .OnComplete([self, callback = std::move(callback)] {
            if (BackgroundDragUI* drag = self.Get(); drag && drag->ondrag) drag->ondrag(drag->mainCamera(), drag->rt());
            if (callback) callback();
        });
}

void BackgroundDragUI::MoveCamera(Engine::Vector3 position, float size, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera();
    if (!camera) {
        if (callback) callback();
        return;
    }
    Engine::Ref<Engine::Camera> held(camera);
    Engine::Tweens::To([held] { return held ? held->orthographicSize() : 0.0f; },
                       [held](float s) {
                           if (held) held->SetOrthographicSize(s);
                       },
                       size, kMoveSeconds)
        .SetTarget(camera);
    Engine::Tweens::Move(camera->transform(), position, kMoveSeconds).SetTarget(this).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void BackgroundDragUI::ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera();
    if (!camera || !target) {
        if (callback) callback();
        return;
    }
    if (zoomed_) {  // a second zoom without a recovery zooms back out
        RecoveryCameraArea(std::move(callback));
        return;
    }
    zoomed_ = true;
    beforeZoom_ = camera->transform()->position();
    defaultSize_ = camera->orthographicSize();
    Engine::Vector3 at = target->position();
    at.z = beforeZoom_.z;
    MoveCamera(at, zoomSize, std::move(callback));
}

void BackgroundDragUI::RecoveryCameraArea(std::function<void()> callback) {
    if (!zoomed_ || !mainCamera()) {
        if (callback) callback();
        return;
    }
    zoomed_ = false;
    MoveCamera(beforeZoom_, defaultSize_, std::move(callback));
}

}  // namespace Norvane
