#pragma once
// Tweens: values that move from where they are to an end value over time, on the runtime's
// clock, in the tween phase of the frame. A tween is where the clock (scaled, or real time for an
// unscaled one) has come since it was made, and it ends by the rule of Time::Reached, on the same
// frame as a wait or a delayed call of the same length.
//
//   Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.15f)
//       .SetEase(Ease::OutQuad).SetId(name).SetTarget(group).OnComplete([] { ... });
//   Tweens::LocalMove(transform, {0, 10, 0}, 0.3f).SetLoops(2, LoopType::Yoyo);
//   Sequence s = Tweens::NewSequence();
//   s.Append(a).Join(b).AppendInterval(0.5f).AppendCallback(fn);
//
// Any value type the engine knows (float, Vector2, Vector3, Vector4, Color) can be tweened with
// a getter and a setter; a shortcut for a component property is a getter, a setter and the
// component as target. The start value is read when the tween starts (after its delay). A tween
// ends exactly at its end value (the start value after an even number of yoyo loops).
//
// Timed work is tied to the engine object it animates and ends with it: a tween names it with
// SetTarget, a delayed call with DelayOptions().Target (DelayedCalls.h). A tween whose target is
// destroyed stops without calling anything; Tweens::KillTarget ends a target's tweens earlier.
//
// A completed tween calls OnComplete once, then OnKill; a killed one calls only OnKill (a killed
// sequence calls nothing of its content). A paused tween does not move until it is played again.
// Handles are weak: on a finished tween every call does nothing.
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TweenPath.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;
class TweenManager;

enum class LoopType { Restart, Yoyo };

class TweenRef {
public:
    TweenRef() = default;

    // True until the tween completes or is killed.
    bool IsActive() const;

    TweenRef& SetEase(Ease ease);
    // loops: number of plays (1 = once); -1 repeats without end.
    TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenRef& SetDelay(float seconds);
    // Unscaled: runs on real time, unaffected by the time scale.
    TweenRef& SetUpdate(bool unscaled);
    TweenRef& SetId(std::string id);
    TweenRef& SetTarget(const Object* target);
    TweenRef& OnComplete(std::function<void()> fn);
    TweenRef& OnUpdate(std::function<void()> fn);
    TweenRef& OnKill(std::function<void()> fn);

    // Kill with complete = true jumps to the end first (OnComplete runs).
    void Kill(bool complete = false);
    void Complete();
    // Pause holds a playing tween where it is; Play goes on from there, as if the clock had
    // stopped for it meanwhile. Both do nothing inside a sequence (pause the sequence) and
    // for a tween already in that state.
    void Pause();
    void Play();
    bool IsPlaying() const;

    // One play without delay (the whole sequence for a sequence).
    float Duration() const;
    float Elapsed() const;

    bool operator==(const TweenRef&) const = default;

protected:
    friend class TweenManager;
    friend class Tweens;
    friend class Sequence;
    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

class Sequence : public TweenRef {
public:
    Sequence() = default;
    // Adds the tween at the end of the sequence.
    Sequence& Append(TweenRef tween);
    // Adds the tween at the start time of the last appended or inserted one.
    Sequence& Join(TweenRef tween);
    Sequence& Insert(float atSeconds, TweenRef tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(TweenRef r) : TweenRef(r) {}
};

// The tweens of the running runtime.
class Tweens {
public:
    static TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static TweenRef To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static TweenRef To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static TweenRef To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration);
    static TweenRef To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    static Sequence NewSequence();

    // Shortcuts on a transform (the transform is the target).
    static TweenRef LocalMove(Transform* t, Vector3 end, float duration);
    static TweenRef Move(Transform* t, Vector3 worldEnd, float duration);
    // Shakes the local position around where it stands when the tween starts: `vibrato` jolts a
    // second, each in a random direction within `randomness` degrees (0..180) of the reverse of
    // the last, as far as `strength` per axis (shrinking to nothing over the tween with fadeOut;
    // snapping rounds the offsets), and back at the start position at the end.
    static TweenRef ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenRef LocalScale(Transform* t, Vector3 end, float duration);
    static TweenRef LocalScale(Transform* t, float end, float duration);
    static TweenRef LocalRotate(Transform* t, Vector3 eulerEnd, float duration);
    // Carries the local position along a path (TweenPath.h) that starts where the transform
    // stands when the tween starts and runs through the waypoints; the ease shapes the travel
    // over the whole path (eased progress beyond 0..1 stays at the path's ends).
    static TweenRef LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                              PathType type = PathType::CatmullRom, int resolution = TweenPath::kDefaultResolution);

    // Each returns how many tweens it killed or completed.
    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(std::string_view id);
    static int CompleteTarget(const Object* target);
    static bool IsTweening(std::string_view id);
    static bool IsTweeningTarget(const Object* target);
    static int ActiveCount();
};

}  // namespace Engine
