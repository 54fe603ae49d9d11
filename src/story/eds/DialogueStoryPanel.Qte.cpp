// The dream-scene player's quick-time events: a path to follow with a finger and targets to tap.
// Each ends with the branch it wrote into `selection`: path 0 (time-out), 1 (followed to the
// end), 2 (lifted or left after the follow began); touch 0 (time-out) or the target touched,
// counted from 1. Time-outs count real time; the path's travel follows the game's time scale.
#include "story/eds/DialogueStoryPanel.h"

#include "story/eds/EDSPathMode.h"
#include "story/eds/EDSTouchMode.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/UIChildren.h"

namespace Norvane {

namespace {

// Gives null when there is no layer. Callers then go on without the target and leave it to the
// time-out to end the event.
Engine::Transform* MakeTarget(Engine::GameObject* layer, const char* templatePath) {
    return layer ? UIChildren::AddChild(layer->transform(), templatePath) : nullptr;
}

void SetSize(Engine::Transform* t, Engine::Vector2 size) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) rect->SetSizeDelta(size);
}

}  // namespace

// Waits until one of the callbacks writes `selection`, which therefore has to be -1 on entry; any
// other value ends the event at once. The settings are taken by value, so the routine has its own
// copy across its waits.
Engine::Routine DialogueStoryPanel::DoQtePath(EDSPathMode edsPathMode) {
    // The results 0, 1 and 2 need three comments to lead to. Fewer are only logged, and the event
    // still runs.
    if (CurNode.comment.size() <= 2) Engine::Log::Error("Qte Path branch not enough");
    Engine::Ref<DialogueStoryPanel> self(this);
    // A time-out left from an earlier event has the same tag and would write 0 into this one.
    Engine::KillDelayed(kPathTimeoutId);
    Engine::Delay(
        edsPathMode.timeout,
        [self] {
            Engine::Log::Info("{}", kPathTimeoutId);
            if (DialogueStoryPanel* panel = self.Get()) panel->selection = 0;
        },
        Engine::DelayOptions().Unscaled().Tag(kPathTimeoutId).Target(this));

    Engine::Transform* target = MakeTarget(qtePanel, kQtePathTemplate);
    // The target may be destroyed during the wait. The Ref shows that at the end, where the plain
    // pointer could not.
    Engine::Ref<Engine::GameObject> targetObject(target ? target->gameObject() : nullptr);
    if (target) {
        SetSize(target, edsPathMode.size);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) rect->SetAnchoredPosition(edsPathMode.position);
        auto* listener = EventListener::Get<PointerEventListener>(target->gameObject());
        // Until the first press, leaving the target or lifting the finger does not count as a
        // failure; `failed` tests this flag.
        beginPath = false;
        const std::vector<Engine::Vector3> paths = edsPathMode.paths;
        const float duration = edsPathMode.duration;
        const Engine::Ease ease = edsPathMode.ease();
        const Engine::PathType pathType = edsPathMode.path();
        listener->onPointerDown.AddListener(
            [self, target, paths, duration, ease, pathType](Engine::PointerEventData&) {
                DialogueStoryPanel* panel = self.Get();
                if (!panel) return;
                Engine::Log::Info("PointDown Start");
                panel->beginPath = true;
                // The travel starts with the press, not with the event. Its id lets the end of the
                // routine stop it when the follow fails or time runs out.
                Engine::Tweens::LocalPath(target, paths, duration, pathType, Engine::TweenPath::kDefaultResolution)
                    .SetEase(ease)
                    .SetId(kPathTravelId)
                    .OnComplete([self] {
                        if (DialogueStoryPanel* p = self.Get()) p->selection = 1;
                    });
            },
            this);
        auto failed = [self](Engine::PointerEventData&) {
            if (DialogueStoryPanel* panel = self.Get(); panel && panel->beginPath) panel->selection = 2;
        };
        listener->onPointerExit.AddListener(failed, this);
        listener->onPointerUp.AddListener(failed, this);
    }

    while (selection == -1) co_await Engine::NextFrame();
    // The time-out goes first, as it would otherwise still write 0 over the result. The travel is
    // stopped before the object it moves is destroyed.
    Engine::KillDelayed(kPathTimeoutId);
    Engine::Tweens::Kill(kPathTravelId);
    if (Engine::GameObject* go = targetObject.Get()) Engine::Destroy(go);
}

// Works like DoQtePath, with one button per target in place of the path, and needs `selection` at
// -1 on entry too.
Engine::Routine DialogueStoryPanel::DoQteTouch(EDSTouchMode edsTouchMode) {
    // The script id in the log comes from `dialogue`, else from `mData`, else it is 0. With no
    // targets to tap, the event runs on until the time-out.
    if (edsTouchMode.touchStructs.empty())
        Engine::Log::Error("edsTouchData error {0} {1}", dialogue ? dialogue->edsID : (mData ? mData->edsId : 0), CurIdx);
    Engine::Ref<DialogueStoryPanel> self(this);
    Engine::KillDelayed(kTouchTimeoutId);
    Engine::Delay(
        edsTouchMode.timeout,
        [self] {
            Engine::Log::Info("{}", kTouchTimeoutId);
            if (DialogueStoryPanel* panel = self.Get()) panel->selection = 0;
        },
        Engine::DelayOptions().Unscaled().Tag(kTouchTimeoutId).Target(this));

    for (std::size_t i = 0; i < edsTouchMode.touchStructs.size(); ++i) {
        // Counted from 1 because 0 stands for the time-out: the first target leads to the comment
        // at position 1.
        const int k = static_cast<int>(i) + 1;
        Engine::Transform* target = MakeTarget(qtePanel, kQteTouchTemplate);
        // A target that cannot be made is skipped without renumbering: if the second of three
        // fails, the others still give 1 and 3.
        if (!target) continue;
        target->SetLocalPosition(edsTouchMode.touchStructs[i].position);
        SetSize(target, edsTouchMode.touchStructs[i].size);
        auto* button = target->gameObject()->GetOrAddComponent<Engine::Button>();
        // k is captured by value, so each button keeps its own number.
        button->onClick.AddListener([self, k] {
            DialogueStoryPanel* panel = self.Get();
            if (!panel) return;
            panel->selection = k;
            Engine::Log::Info("Touch Click Idx {0}", k);
            // Cancelled in the click itself, since the loop below sees the choice only when it
            // next resumes and the time-out could replace it with 0 before that.
            Engine::KillDelayed(kTouchTimeoutId);
        });
    }
    Engine::Log::Info("edsTouchMode.Count {0} comment count {1}", edsTouchMode.touchStructs.size(), CurNode.comment.size());

    while (selection == -1) co_await Engine::NextFrame();
    Engine::KillDelayed(kTouchTimeoutId);
    // The choice is used as a position in the node's comments. With three comments 0 to 2 are
    // accepted, so a touch on a third target gives 3 and falls back to 0.
    if (selection < 0 || static_cast<std::size_t>(selection) >= CurNode.comment.size()) {
        Engine::Log::Error("choice out of range, and force set choice to 0");
        selection = 0;
    }
    // Clears all children of the layer, which removes the targets that were not touched along with
    // the one that was.
    if (qtePanel) UIChildren::ClearChilds(qtePanel->transform());
}

}  // namespace Norvane
