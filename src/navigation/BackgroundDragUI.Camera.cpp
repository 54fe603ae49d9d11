// The rooms' centring and zoom of the drag area (see BackgroundDragUI.h).
#include "navigation/BackgroundDragUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Norvane {

// Slides the picture until the target is centred, or as near as the range allows. A null target or
// picture runs the callback at once and leaves the pause flag untouched.
void BackgroundDragUI::LocatedPosition(Engine::Transform* target, std::function<void()> callback) {
    Engine::RectTransform* rect = rt_.Get();
    if (!rect || !target) {
        if (callback) callback();
        return;
    }
    _PauseDrag = true;
    // The picture moves opposite to the target's offset: a target at local x -600 asks for 600,
    // which a rangeX of 375 cuts to 375.
    const float x = Engine::Mathf::Clamp(-target->localPosition().x, -rangeX, rangeX);
    Engine::Ref<BackgroundDragUI> self(this);
    Engine::UiTweens::AnchorPos(rect, {x, rect->anchoredPosition().y}, duration)
        .SetTarget(this)
        .OnComplete([self, callback = std::move(callback)] {
            // The component is reached through the Ref because it may be gone when the tween ends;
            // the callback runs either way.
            if (BackgroundDragUI* drag = self.Get()) drag->_PauseDrag = false;
            if (callback) callback();
        });
}

// Both lambdas test the Ref, since the camera may be destroyed while the tween still reads and
// writes it.
void BackgroundDragUI::TweenSize(Engine::Camera* camera, float size) {
    Engine::Ref<Engine::Camera> held(camera);
    Engine::Tweens::To([held] { return held ? held->orthographicSize() : 0.0f; },
                       [held](float s) {
                           if (held) held->SetOrthographicSize(s);
                       },
                       size, duration)
        .SetTarget(this);
}

// The target is needed only for zooming in, so zooming out accepts null. The early return comes
// before the count changes, so a refused call does not swap the meaning of the next one.
void BackgroundDragUI::ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera();
    if (!camera || (!target && state % 2 == 0)) {
        if (callback) callback();
        return;
    }
    Engine::Ref<BackgroundDragUI> self(this);
    Engine::Ref<Engine::Camera> held(camera);
    Engine::Transform* eye = camera->transform();
    // The test uses the count from before the increment, so zoomed() is already true while the
    // zoom in is still running.
    if (state++ % 2 == 0) {
        _PauseDrag = true;
        // Must be stored before the tweens move the camera, as zooming out and recovery both
        // return to it.
        cameraOldPos = eye->position();
        TweenSize(camera, minOrthographicSize);
        const Engine::Vector3 p = target->position();
        const Engine::Vector3 v = camera->WorldToViewportPoint(p);
        const float reach = defaultOrthographicSize - minOrthographicSize;
        // With sizes 5 and 2.5, a target at viewport height 0.6 raises the camera by 0.5, and one
        // at 1.0 by the full 2.5.
        const Engine::Vector3 end{p.x,
                                  cameraOldPos.y + Engine::Mathf::Clamp((v.y - 0.5f) * defaultOrthographicSize, -reach, reach),
                                  v.z};
        const float full = defaultOrthographicSize;
        Engine::Tweens::To([start = eye->position()] { return start; },
                           [held, full](Engine::Vector3 at) {
                               if (!held) return;
                               // The allowed height grows as the view shrinks: 0 at size 5, 1.25
                               // at 3.75 and 2.5 at 2.5. The camera's own z is kept, so the z of
                               // the end point has no effect.
                               const float room = full - held->orthographicSize();
                               Engine::Transform* t = held->transform();
                               t->SetPosition({at.x, Engine::Mathf::Clamp(at.y, -room, room), t->position().z});
                           },
                           end, duration)
            .SetTarget(this)
            .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
            });
        return;
    }
    _PauseDrag = false;
    TweenSize(camera, defaultOrthographicSize);
    Engine::Tweens::Move(eye, cameraOldPos, duration).SetTarget(this).OnComplete([self, callback = std::move(callback)] {
        if (BackgroundDragUI* drag = self.Get()) drag->_PauseDrag = false;
        if (callback) callback();
    });
}

void BackgroundDragUI::RecoveryCameraArea(std::function<void()> callback) {
    // Reset before the camera test, so the next zoom call zooms in even when there is no camera to
    // move back.
    state = 0;
    Engine::Camera* camera = mainCamera();
    if (!camera) {
        _PauseDrag = false;
        if (callback) callback();
        return;
    }
    Engine::Ref<BackgroundDragUI> self(this);
    TweenSize(camera, defaultOrthographicSize);
    Engine::Tweens::LocalMove(camera->transform(), cameraOldPos, duration)
        .SetTarget(this)
        .OnComplete([self, callback = std::move(callback)] {
            if (BackgroundDragUI* drag = self.Get()) drag->_PauseDrag = false;
            if (callback) callback();
        });
}

}  // namespace Norvane
