/*
 * Moves values over time, alone or arranged in sequences. Tweens::To and NewSequence take a slot
 * in the current runtime's TweenManager and return a handle of slot and serial, which is looked up
 * again on each use, so a handle to a finished tween does nothing. Update turns the clock into
 * elapsed seconds, Advance turns those into a loop and a position, and ApplyAt either writes the
 * eased value or, through SeqGoto, advances the children of a sequence. Killed tweens keep their
 * data until Collect, which waits for Update to end.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {
namespace {

std::uint64_t g_serial = 0;  // process-wide, so a handle never matches a later tween

// Hides the value type, so that one Data can hold any of them. Capture reads the start value
// through the getter, and Apply writes the value for an eased fraction through the setter.
struct ValueBase {
    virtual ~ValueBase() = default;
    virtual void Capture() = 0;
    virtual void Apply(float eased) = 0;
    // Which of the value types it is (KindOf), and letting go of what its getter and setter hold.
    virtual std::size_t kind() const = 0;
    virtual void Release() = 0;
};

// The value types a tween moves, numbered for the pools of spare values.
constexpr std::size_t kValueKinds = 5;
// The numbers must be distinct and below kValueKinds, because TakeValue casts a spare value by its
// pool index alone. A new value type needs a number here and a larger kValueKinds.
template <class T> constexpr std::size_t KindOf() {
    if constexpr (std::is_same_v<T, float>) return 0;
    else if constexpr (std::is_same_v<T, Vector2>) return 1;
    else if constexpr (std::is_same_v<T, Vector3>) return 2;
    else if constexpr (std::is_same_v<T, Vector4>) return 3;
    else {
        static_assert(std::is_same_v<T, Color>);
        return 4;
    }
}

template <class T>
struct Value final : ValueBase {
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{};
    std::size_t kind() const override { return KindOf<T>(); }
    // Drops the functions, so that a value waiting in the pool does not keep alive what they
    // captured.
    void Release() override {
        get = nullptr;
        set = nullptr;
    }
    // Without a getter the tween starts from a default value.
    void Capture() override { from = get ? get() : T{}; }
    void Apply(float k) override {
        if (!set) return;
        if (k == 1.0f) set(to);       // exactly the end value
        else if (k == 0.0f) set(from);
        else set(Lerp(from, to, k));
    }
    // Not clamped, so an eased fraction outside 0..1 goes past the end values instead of stopping
    // there.
    static float Lerp(float a, float b, float k) { return Mathf::LerpUnclamped(a, b, k); }
    template <class V> static V Lerp(const V& a, const V& b, float k) { return V::LerpUnclamped(a, b, k); }
};

// An empty handle means that no target was set, and such a tween is never stopped for this reason.
// An object already being destroyed counts as gone.
bool TargetGone(ObjectHandle h) {
    if (h.empty()) return false;
    Object* o = Object::Resolve(h);
    return !o || o->IsDestroying();
}

}  // namespace

struct TweenManager::Impl {
    // One entry of a sequence. A callback uses at and fn; any other entry uses at and the slot of
    // its child tween.
    struct Item {
        bool callback = false;
        std::uint32_t slot = 0;
        double at = 0;
        std::function<void()> fn;
    };
    struct Data {
        std::uint64_t serial = 0;
        bool alive = false;
        bool sequence = false;
        std::unique_ptr<ValueBase> value;
        double duration = 0;  // one loop; for a sequence the end of its last item
        Ease ease = Ease::OutQuad;
        int loops = 1;  // -1 endless
        LoopType loopType = LoopType::Restart;
        double delay = 0;
        bool unscaled = false;
        std::string id;
        ObjectHandle target;
        std::function<void()> onComplete, onUpdate, onKill;
        // The clock (scaled and real) when the tween was made: a tween is as far as the clock
        // has moved since, so it ends on the same frame as a wait or a delayed call of its length.
        double createdAt = 0;
        double createdAtUnscaled = 0;
        // Paused: the clock (scaled and real) when it was paused; Play moves createdAt on by
        // the time since.
        bool paused = false;
        double pausedAt = 0;
        double pausedAtUnscaled = 0;
        // state
        double elapsed = 0;
        // Set once the delay has passed and the start value is read. From then on the delay can no
        // longer be changed and a sequence takes no more content.
        bool started = false;
        bool completed = false;
        int loop = 0;
        // Starts below 0, so that a callback placed at 0 is crossed by the first step: -1 < 0 <=
        // 0.
        double seqPrev = -1;
        // Slot of the sequence that drives this tween. 0 means none, as slot 0 is never handed
        // out.
        std::uint32_t parent = 0;
        std::int64_t frameCreated = 0;
        std::vector<Item> items;
        // Start of the tween inserted last, where Join puts the next one. Callbacks do not change
        // it.
        double lastAt = 0;
    };

    // Each Data is allocated on its own, so references to it stay valid when a callback makes a
    // tween and this vector grows.
    std::vector<std::unique_ptr<Data>> slots;  // slot 0 unused
    // Values of finished tweens, by kind, for the next ones (so starting a tween of a kind that
    // has run before allocates nothing).
    static constexpr std::size_t kSpareValues = 32;
    std::array<std::vector<std::unique_ptr<ValueBase>>, kValueKinds> spareValues;

    // A full pool lets the value go: it stays in d.value and reset destroys it. After a move,
    // reset has nothing left to do.
    void Recycle(Data& d) {
        if (!d.value) return;
        d.value->Release();
        auto& spare = spareValues[d.value->kind()];
        if (spare.size() < kSpareValues) spare.push_back(std::move(d.value));
        d.value.reset();
    }
    // The start value is cleared here; get, set and to are filled in by MakeValue.
    template <class T> std::unique_ptr<Value<T>> TakeValue() {
        auto& spare = spareValues[KindOf<T>()];
        if (spare.empty()) return std::make_unique<Value<T>>();
        std::unique_ptr<Value<T>> v(static_cast<Value<T>*>(spare.back().release()));
        spare.pop_back();
        v->from = T{};
        return v;
    }
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> active;  // top-level tweens in creation order
    // Slots killed but not yet emptied. They become free only in Collect, so a slot is not reused
    // while Update may still be working with its data.
    std::vector<std::uint32_t> pendingFree;
    bool updating = false;

    // Fills slot 0 with a tween that is never alive, which leaves 0 free to mean "none".
    Impl() { slots.push_back(std::make_unique<Data>()); }

    // Slots are reused, so the number alone is not enough: an old handle has another serial and
    // gets null.
    Data* Find(std::uint32_t slot, std::uint64_t serial) {
        if (slot == 0 || slot >= slots.size()) return nullptr;
        Data* d = slots[slot].get();
        return d->alive && d->serial == serial ? d : nullptr;
    }

    std::uint32_t Create() {
        std::uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
            *slots[slot] = Data{};
        } else {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.push_back(std::make_unique<Data>());
        }
        Data& d = *slots[slot];
        // The first serial is 1, so 0 never belongs to a live tween.
        d.serial = ++g_serial;
        d.alive = true;
        d.frameCreated = Time::frameCount();
        d.createdAt = Time::time();
        d.createdAtUnscaled = Time::unscaledTime();
        active.push_back(slot);
        return slot;
    }

    static int Loops(const Data& d) { return d.loops < 0 ? -1 : std::max(1, d.loops); }
    // Length with delay and all loops: a delay of 1 and 3 loops of 2 seconds give 7. An endless
    // tween has no end, hence infinity.
    static double Full(const Data& d) {
        if (d.loops < 0) return std::numeric_limits<double>::infinity();
        return d.delay + d.duration * Loops(d);
    }

    void KillSlot(std::uint32_t slot, bool callOnKill) {
        Data& d = *slots[slot];
        if (!d.alive) return;
        // Cleared before any callback runs, so a second kill of the same slot, such as from its
        // own onKill, returns at once.
        d.alive = false;
        pendingFree.push_back(slot);
        // Children end with their sequence, without a call of their own onKill.
        for (const Item& it : d.items)
            if (!it.callback) KillSlot(it.slot, false);
        if (callOnKill && d.onKill) d.onKill();  // data stays until Collect, so this is safe
    }

    void Collect() {
        // Update walks the active list by index, and removing entries during the walk would make
        // it skip some.
        if (updating) return;
        if (!pendingFree.empty() || std::any_of(active.begin(), active.end(), [&](std::uint32_t s) {
                return slots[s]->parent != 0;
            })) {
            // Tweens that were put into a sequence also leave the list, as the sequence now drives
            // them.
            std::erase_if(active, [&](std::uint32_t s) { return !slots[s]->alive || slots[s]->parent != 0; });
        }
        for (std::uint32_t s : pendingFree) {
            // The value must go to the pool before the assignment below, which would destroy it.
            Recycle(*slots[s]);
            *slots[s] = Data{};
            freeSlots.push_back(s);
        }
        pendingFree.clear();
    }

    // Applies one loop's position (0..duration) of a tween.
    void ApplyAt(Data& d, int loopIndex, double pos) {
        // With Yoyo, loops 1, 3, 5 and so on run backwards: for a duration of 2, position 0.5 in
        // loop 1 becomes 1.5, a fraction of 0.75.
        bool forward = !(d.loopType == LoopType::Yoyo && loopIndex % 2 == 1);
        double p = forward ? pos : d.duration - pos;
        // A sequence passes its position on without easing; each child applies its own.
        if (d.sequence) {
            SeqGoto(d, p);
        } else if (d.value) {
            // A duration of 0 gives fraction 1, so such a tween goes straight to its end.
            float k = d.duration > 0 ? static_cast<float>(p / d.duration) : 1.0f;
            if (p >= d.duration) k = 1.0f;
            d.value->Apply(EaseEvaluate(d.ease, k));
        }
        // The setter or a callback inside the sequence may have killed this tween, so alive is
        // checked again.
        if (d.alive && d.onUpdate) d.onUpdate();
    }

    // Puts a sequence's content back to its start for the next restart loop.
    void Rewind(Data& s) {
        // Runs from last to first, so the earliest child writes last. If A moves x from 0 to 1 and
        // then B from 1 to 2, B puts back 1 and A then 0, the true start.
        for (std::size_t i = s.items.size(); i-- > 0;) {
            const Item& it = s.items[i];
            if (it.callback) continue;
            Data& c = *slots[it.slot];
            // A child that never started has no start value to return to. Started stays set below,
            // so later loops reuse the value captured in the first.
            if (!c.alive || !c.started || TargetGone(c.target)) continue;
            if (c.sequence) Rewind(c);
            else if (c.value) c.value->Apply(0.0f);
            c.elapsed = 0;
            c.loop = 0;
            c.completed = false;
        }
        // Lets the callbacks be crossed again in the next loop, one at 0 included.
        s.seqPrev = -1;
    }

    void SeqGoto(Data& s, double p) {
        double prev = s.seqPrev;
        bool forward = p >= prev;
        s.seqPrev = p;
        std::size_t n = s.items.size();  // content is fixed once a sequence runs
        for (std::size_t k = 0; k < n && s.alive; ++k) {
            // Items are visited in the order of insertion, or in reverse when going back, so where
            // several children move the same value the proper one writes last.
            std::size_t i = forward ? k : n - 1 - k;
            Item& it = s.items[i];
            if (it.callback) {
                // The interval is open at one end, so a callback runs once per crossing. For one
                // at 1, the step 0.8 to 1 calls it and 1 to 1.3 does not; going back, 1.3 to 1
                // does not and 1 to 0.7 does.
                bool crossed = forward ? (prev < it.at && it.at <= p) : (p < it.at && it.at <= prev);
                if (crossed && it.fn) it.fn();
                continue;
            }
            Data& c = *slots[it.slot];
            if (!c.alive || TargetGone(c.target)) continue;
            double full = Full(c);
            double ce = p - it.at;
            if (forward) {
                if (ce < 0) continue;
                // A finished child is left alone, or it would write its end value on every step
                // over whatever moved the value since.
                if (c.completed && ce >= full) continue;
                // Limited to the child's length, so a step far past its end still lands on the
                // end.
                Advance(c, std::min(ce, full));
            } else {
                // Nothing to take back from a child that has not begun.
                if (!c.started) continue;
                ce = std::clamp(ce, 0.0, full);
                // Most often a child still at its end or already back at its start; skipping it
                // avoids another write and onUpdate.
                if (ce == c.elapsed) continue;
                Advance(c, ce);
            }
        }
    }

    // Moves a tween to `e` seconds after its creation (delay included), running callbacks.
    void Advance(Data& d, double e) {
        d.elapsed = e;
        if (!Time::Reached(e, d.delay)) {
            if (d.started && d.parent) {  // a sequence went back before this tween's start
                ApplyAt(d, 0, 0);
                d.loop = 0;
                d.completed = false;
            }
            return;
        }
        if (!d.started) {
            // The start value is read when the delay is over, not when the tween is made, so
            // changes up to then are taken into account.
            d.started = true;
            if (d.value) d.value->Capture();
        }
        int loops = Loops(d);
        double local = std::max(0.0, e - d.delay);
        int target;
        double pos;
        bool done = false;
        // Nothing to spread over time: the tween is done at once, in its last loop. Dividing by
        // the duration further down must not be reached with 0.
        if (d.duration <= 0) {
            target = loops < 0 ? 0 : loops - 1;
            pos = 0;
            done = true;
        } else if (loops >= 0 && Time::Reached(e, d.delay + d.duration * loops)) {
            target = loops - 1;
            pos = d.duration;
            done = true;
        } else {
            // A loop ends by the same rule as the whole tween.
            double q = std::floor((local + Time::kEndTolerance) / d.duration);
            // Bounded so that the conversion to int cannot overflow. With a delay of 1 and a
            // duration of 2, e = 6 gives local 5, loop 2 and position 1.
            target = static_cast<int>(std::min(q, 1e9));
            // The tolerance can count a loop as over slightly early, which would leave a tiny
            // negative position.
            pos = std::max(0.0, local - q * d.duration);
        }
        // Loops passed since the last call are each brought to their end first, so a sequence
        // still runs the callbacks and children left in them.
        if (target > d.loop) {
            // From loop 0 to 100, d.loop becomes 99 and only that loop is played to its end.
            if (target - d.loop > 64) d.loop = target - 1;  // a huge step: skip the middle loops
            while (d.loop < target) {
                ApplyAt(d, d.loop, d.duration);
                if (!d.alive) return;
                ++d.loop;
                // Only Restart needs this; with Yoyo the next loop runs back from where this one
                // ended.
                if (d.sequence && d.loopType == LoopType::Restart) Rewind(d);
            }
        } else if (target < d.loop) {
            // Happens when a sequence running backwards takes a child into an earlier loop.
            d.loop = target;
        }
        ApplyAt(d, target, done && d.duration <= 0 ? d.duration : pos);
        if (!d.alive) return;
        if (done) {
            // Called once on reaching the end. Moving back clears the flag, so a child in a Yoyo
            // sequence can complete again.
            if (!d.completed) {
                d.completed = true;
                if (d.onComplete) d.onComplete();
            }
        } else {
            d.completed = false;
        }
    }

    // Jumps to the end, writing the final value and running onComplete, then kills the tween
    // unless a callback already has. Children are refused, since their sequence decides where they
    // are.
    void CompleteSlot(std::uint32_t slot) {
        Data& d = *slots[slot];
        if (!d.alive || d.parent) return;
        // Full would be infinite otherwise. In loop 3, loops becomes 4 and the tween ends with the
        // loop it is in.
        if (d.loops < 0) d.loops = d.loop + 1;  // an endless tween completes its current loop
        Advance(d, Full(d));
        if (d.alive) KillSlot(slot, true);
    }

    void KillOrComplete(std::uint32_t slot, bool complete) {
        if (complete) CompleteSlot(slot);
        else KillSlot(slot, true);
    }

    template <class Pred>
    int KillWhere(Pred pred, bool complete) {
        int n = 0;
        std::size_t count = active.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t s = active[i];
            Data& d = *slots[s];
            // Children of a sequence are neither matched nor counted, even if their own id or
            // target fits.
            if (!d.alive || d.parent || !pred(d)) continue;
            KillOrComplete(s, complete);
            ++n;
        }
        Collect();
        return n;
    }
};

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {}
TweenManager::~TweenManager() = default;

void TweenManager::Update(double time, double unscaledTime, std::int64_t frame) {
    Impl& m = *impl_;
    // Holds back Collect, also when a callback kills a tween through its handle, so the indices of
    // the active list stay valid during the loop.
    m.updating = true;
    std::size_t n = m.active.size();  // tweens made during this phase start next frame
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t slot = m.active[i];
        Impl::Data& d = *m.slots[slot];
        // A tween made earlier in this same frame waits for the next one as well, and children are
        // left to their sequence.
        if (!d.alive || d.parent || d.frameCreated >= frame) continue;
        if (TargetGone(d.target)) {
            // Ends the tween before its functions can touch the lost target; onKill is not called.
            m.KillSlot(slot, false);
            continue;
        }
        if (d.paused) continue;
        // Taken from the clock and not added up frame by frame. A tween made at 10 with the clock
        // at 12.5 is at 2.5.
        double e = d.unscaled ? unscaledTime - d.createdAtUnscaled : time - d.createdAt;
        e = std::max(0.0, e);
        if (d.started && e <= d.elapsed) continue;  // the clock has not moved for this tween
        m.Advance(d, e);
        // On a normal end onKill therefore runs after onComplete.
        if (d.alive && d.completed) m.KillSlot(slot, true);
    }
    m.updating = false;
    m.Collect();
}

// Drops all tweens without calling onKill. Slot 0 stays, because the numbering depends on it, and
// the pools of spare values are kept.
void TweenManager::Clear() {
    Impl& m = *impl_;
    for (auto& d : m.slots) *d = Impl::Data{};
    m.slots.resize(1);
    m.freeSlots.clear();
    m.active.clear();
    m.pendingFree.clear();
}

// A sequence counts as one, whatever it contains.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (std::uint32_t s : impl_->active)
        if (impl_->slots[s]->alive && !impl_->slots[s]->parent) ++n;
    return n;
}

// ---- handles ----------------------------------------------------------------------------------

namespace {
// Null when no runtime is current, which turns calls on handles into no-ops.
TweenManager::Impl* Manager() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->tweens().impl() : nullptr;
}
}  // namespace

// Declares m and d in the calling method. d is null if there is no runtime or the tween is gone,
// so callers test it before use.
#define NORVANE_TWEEN_DATA(d)                                  \
    TweenManager::Impl* m = Manager();                         \
    TweenManager::Impl::Data* d = m ? m->Find(slot_, serial_) : nullptr

bool TweenRef::IsActive() const {
    NORVANE_TWEEN_DATA(d);
    return d != nullptr;
}

TweenRef& TweenRef::SetEase(Ease ease) {
    NORVANE_TWEEN_DATA(d);
    if (d) d->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
    NORVANE_TWEEN_DATA(d);
    if (!d) return *this;
    // The length of a child was counted into its sequence on insertion and would no longer match
    // after a change.
    if (d->parent) {
        Log::Warn("SetLoops on a tween inside a sequence is ignored");
        return *this;
    }
    // 0 loops count as 1, and every negative number is stored as -1.
    d->loops = loops < 0 ? -1 : std::max(1, loops);
    d->loopType = type;
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    NORVANE_TWEEN_DATA(d);
    // Ignored once the tween has started or is inside a sequence, whose length already includes
    // the delay. A negative delay becomes 0.
    if (d && !d->started && !d->parent && std::isfinite(seconds)) d->delay = std::max(0.0f, seconds);
    return *this;
}

TweenRef& TweenRef::SetUpdate(bool unscaled) {
    NORVANE_TWEEN_DATA(d);
    // Both start times are recorded on creation, so the tween can switch clocks without further
    // setup.
    if (d) d->unscaled = unscaled;
    return *this;
}

TweenRef& TweenRef::SetId(std::string id) {
    NORVANE_TWEEN_DATA(d);
    if (d) d->id = std::move(id);
    return *this;
}

TweenRef& TweenRef::SetTarget(const Object* target) {
    NORVANE_TWEEN_DATA(d);
    // Kept as a handle and not as a pointer, so TargetGone can tell when the object no longer
    // exists. Null removes the target.
    if (d) d->target = target ? target->handle() : ObjectHandle{};
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
    NORVANE_TWEEN_DATA(d);
    if (d) d->onComplete = std::move(fn);
    return *this;
}

TweenRef& TweenRef::OnUpdate(std::function<void()> fn) {
    NORVANE_TWEEN_DATA(d);
    if (d) d->onUpdate = std::move(fn);
    return *this;
}

TweenRef& TweenRef::OnKill(std::function<void()> fn) {
    NORVANE_TWEEN_DATA(d);
    if (d) d->onKill = std::move(fn);
    return *this;
}

void TweenRef::Kill(bool complete) {
    NORVANE_TWEEN_DATA(d);
    if (!d || d->parent) return;
    m->KillOrComplete(slot_, complete);
    m->Collect();
}

void TweenRef::Complete() {
    NORVANE_TWEEN_DATA(d);
    if (!d || d->parent) return;
    m->CompleteSlot(slot_);
    m->Collect();
}

void TweenRef::Pause() {
    NORVANE_TWEEN_DATA(d);
    // A second Pause must not move pausedAt, or the time paused before it would count as running
    // time.
    if (!d || d->parent || d->paused) return;
    d->paused = true;
    d->pausedAt = Time::time();
    d->pausedAtUnscaled = Time::unscaledTime();
}

void TweenRef::Play() {
    NORVANE_TWEEN_DATA(d);
    if (!d || d->parent || !d->paused) return;
    d->paused = false;
    // Shifts the start by the length of the pause: made at 10, paused at 12 and resumed at 20, the
    // tween now counts from 18 and goes on at 2 seconds.
    d->createdAt += Time::time() - d->pausedAt;
    d->createdAtUnscaled += Time::unscaledTime() - d->pausedAtUnscaled;
}

bool TweenRef::IsPlaying() const {
    NORVANE_TWEEN_DATA(d);
    return d && !d->paused;
}

float TweenRef::Duration() const {
    // The length of one loop, without delay or repeats; Elapsed, in contrast, includes both.
    NORVANE_TWEEN_DATA(d);
    return d ? static_cast<float>(d->duration) : 0.0f;
}

float TweenRef::Elapsed() const {
    NORVANE_TWEEN_DATA(d);
    return d ? static_cast<float>(d->elapsed) : 0.0f;
}

// ---- sequences --------------------------------------------------------------------------------

namespace {
bool Insertable(TweenManager::Impl* m, TweenManager::Impl::Data* s, TweenManager::Impl::Data* c) {
    if (!s || !s->sequence || s->started) {
        Log::Warn("Sequence: not a live sequence that has yet to start");
        return false;
    }
    // A tween can have only one parent, and one that has started has already read its start value
    // on its own time.
    if (!c || c == s || c->parent || c->started) {
        Log::Warn("Sequence: the tween must be live, not started and in no other sequence");
        return false;
    }
    (void)m;
    return true;
}
}  // namespace

Sequence& Sequence::Insert(float atSeconds, TweenRef tween) {
    NORVANE_TWEEN_DATA(s);
    TweenManager::Impl::Data* c = m ? m->Find(tween.slot_, tween.serial_) : nullptr;
    if (!Insertable(m, s, c) || !std::isfinite(atSeconds)) return *this;
    // Its infinite length would make the sequence endless too.
    if (c->loops < 0) {
        Log::Warn("Sequence: an endless tween plays once inside a sequence");
        c->loops = 1;
    }
    double at = std::max(0.0f, atSeconds);
    // From here on Update and the kill calls pass the tween over, and only the sequence moves it.
    c->parent = slot_;
    s->items.push_back({false, tween.slot_, at, {}});
    s->lastAt = at;
    // The sequence reaches to the end of its latest content: with length 1, a tween of 2 seconds
    // put in at 0.5 makes it 2.5.
    s->duration = std::max(s->duration, at + TweenManager::Impl::Full(*c));
    return *this;
}

Sequence& Sequence::Append(TweenRef tween) {
    NORVANE_TWEEN_DATA(s);
    // The current end includes intervals added before, so the tween starts after them.
    return s ? Insert(static_cast<float>(s->duration), tween) : *this;
}

Sequence& Sequence::Join(TweenRef tween) {
    NORVANE_TWEEN_DATA(s);
    return s ? Insert(static_cast<float>(s->lastAt), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    NORVANE_TWEEN_DATA(s);
    // Adds no item, only length; it is the next Append that starts later, or the end that comes
    // later.
    if (s && s->sequence && !s->started && std::isfinite(seconds) && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    NORVANE_TWEEN_DATA(s);
    if (!s || !s->sequence || s->started || !std::isfinite(atSeconds)) return *this;
    double at = std::max(0.0f, atSeconds);
    s->items.push_back({true, 0, at, std::move(fn)});
    // A callback beyond the end lengthens the sequence, so that its time is reached.
    s->duration = std::max(s->duration, at);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    NORVANE_TWEEN_DATA(s);
    return s ? InsertCallback(static_cast<float>(s->duration), std::move(fn)) : *this;
}

#undef NORVANE_TWEEN_DATA

// ---- facade -----------------------------------------------------------------------------------

namespace {
template <class T>
TweenRef MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    TweenManager::Impl* m = Manager();
    if (!m) {
        Log::Error("Tweens::To without a running runtime");
        return {};
    }
    std::unique_ptr<Value<T>> v = m->TakeValue<T>();
    v->get = std::move(getter);
    v->set = std::move(setter);
    v->to = end;
    std::uint32_t slot = m->Create();
    auto& d = *m->slots[slot];
    d.value = std::move(v);
    // A negative or non-finite duration counts as 0, so the tween reaches its end on the first
    // update that moves it.
    d.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    // A derived type can fill in the handle's slot and serial; returning it as a TweenRef keeps
    // just that base part.
    struct Access : TweenRef {
        Access(std::uint32_t s, std::uint64_t n) {
            slot_ = s;
            serial_ = n;
        }
    };
    return Access(slot, d.serial);
}
}  // namespace

TweenRef Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValue<float>(std::move(g), std::move(s), end, duration);
}
TweenRef Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, duration);
}
TweenRef Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, duration);
}
TweenRef Tweens::To(std::function<Vector4()> g, std::function<void(Vector4)> s, Vector4 end, float duration) {
    return MakeValue<Vector4>(std::move(g), std::move(s), end, duration);
}
TweenRef Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeValue<Color>(std::move(g), std::move(s), end, duration);
}

Sequence Tweens::NewSequence() {
    TweenManager::Impl* m = Manager();
    if (!m) {
        Log::Error("Tweens::NewSequence without a running runtime");
        return {};
    }
    std::uint32_t slot = m->Create();
    auto& d = *m->slots[slot];
    d.sequence = true;
    d.ease = Ease::Linear;
    Sequence s;
    s.slot_ = slot;
    s.serial_ = d.serial;
    return s;
}

// The functions hold the bare pointer t. Setting t as the target is what stops the tween once the
// object is gone, so the pointer is not used after that.
TweenRef Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration)
        .SetTarget(t);
}

TweenRef Tweens::Move(Transform* t, Vector3 worldEnd, float duration) {
    if (!t) return {};
    return To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, worldEnd, duration).SetTarget(t);
}

// Tweens a progress from 0 to 1 and lets the setter place the object around its origin. The time
// is split into equal jolts, each with one fixed offset; Linear easing keeps them equally long.
TweenRef Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut) {
    if (!t) return {};
    struct Shake {
        std::optional<Vector3> origin;
        int jolt = -1;
        float angle = 0;  // degrees in the x-y plane of the last jolt
        Vector3 offset;
    };
    // Shared, because the setter is stored in a std::function and copies of it must work on the
    // same state.
    auto shake = std::make_shared<Shake>();
    // vibrato is the number of jolts per second: 10 over 0.5 seconds gives 5. There is at least
    // one, so the index below stays valid.
    const int jolts = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    return To([] { return 0.0f; },
              [t, shake, jolts, spread, strength, snapping, fadeOut](float progress) {
                  // Read on the first write and not on creation, so a delay or an earlier move is
                  // taken into account.
                  if (!shake->origin) shake->origin = t->localPosition();
                  // The last write puts the object back exactly where it was.
                  if (progress >= 1.0f) {
                      t->SetLocalPosition(*shake->origin);
                      return;
                  }
                  // With 5 jolts, progress 0.5 gives 2.5 and so jolt 2.
                  const int jolt = std::min(jolts - 1, static_cast<int>(progress * static_cast<float>(jolts)));
                  if (jolt != shake->jolt) {
                      shake->jolt = jolt;
                      // The first direction is random; each later one points the opposite way,
                      // turned by up to spread degrees, so the object swings across its origin.
                      shake->angle = jolt == 0 ? Random::Range(0.0f, 360.0f)
                                               : shake->angle + 180.0f + Random::Range(-spread, spread);
                      const float rad = shake->angle * 3.14159265358979f / 180.0f;
                      const float z = Random::Range(-1.0f, 1.0f);
                      shake->offset = {std::cos(rad) * strength.x, std::sin(rad) * strength.y, z * strength.z};
                  }
                  Vector3 offset = shake->offset * (fadeOut ? 1.0f - progress : 1.0f);
                  if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
                  t->SetLocalPosition(*shake->origin + offset);
              },
              1.0f, duration)
        .SetEase(Ease::Linear)
        .SetTarget(t);
}

TweenRef Tweens::LocalScale(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration).SetTarget(t);
}

TweenRef Tweens::LocalScale(Transform* t, float end, float duration) { return LocalScale(t, Vector3{end, end, end}, duration); }

TweenRef Tweens::LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                           int resolution) {
    if (!t) return {};
    // The path is made when the tween starts (the getter runs then), from the position then.
    auto path = std::make_shared<TweenPath>(std::vector<Vector3>{}, type, resolution);
    // Puts the current position in front of the waypoints as the first point. The 0 returned is
    // the start of the fraction that the tween moves to 1.
    auto getter = [t, path, waypoints = std::move(waypoints), type, resolution] {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        points.push_back(t->localPosition());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        *path = TweenPath(std::move(points), type, resolution);
        return 0.0f;
    };
    // Holds the same path object as the getter, so it sees the path that the getter fills in at
    // the start.
    auto setter = [t, path](float k) { t->SetLocalPosition(path->PointAt(k)); };
    return To(std::function<float()>(std::move(getter)), std::function<void(float)>(std::move(setter)), 1.0f, duration)
        .SetTarget(t);
}

TweenRef Tweens::LocalRotate(Transform* t, Vector3 eulerEnd, float duration) {
    if (!t) return {};
    // Interpolates the Euler angles from the current ones, so turns above 180 degrees work.
    return To([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, eulerEnd,
              duration)
        .SetTarget(t);
}

int Tweens::Kill(std::string_view id, bool complete) {
    TweenManager::Impl* m = Manager();
    return m ? m->KillWhere([id](const TweenManager::Impl::Data& d) { return d.id == id; }, complete) : 0;
}

int Tweens::KillTarget(const Object* target, bool complete) {
    TweenManager::Impl* m = Manager();
    // Null returns here, so that it cannot match the tweens that have no target.
    if (!m || !target) return 0;
    ObjectHandle h = target->handle();
    return m->KillWhere([h](const TweenManager::Impl::Data& d) { return d.target == h; }, complete);
}

int Tweens::KillAll(bool complete) {
    TweenManager::Impl* m = Manager();
    return m ? m->KillWhere([](const TweenManager::Impl::Data&) { return true; }, complete) : 0;
}

int Tweens::Complete(std::string_view id) { return Kill(id, true); }
int Tweens::CompleteTarget(const Object* target) { return KillTarget(target, true); }

bool Tweens::IsTweening(std::string_view id) {
    TweenManager::Impl* m = Manager();
    if (!m) return false;
    // The list can still hold killed tweens and new children of a sequence until the next Collect,
    // so both are checked for.
    for (std::uint32_t s : m->active) {
        const auto& d = *m->slots[s];
        if (d.alive && !d.parent && d.id == id) return true;
    }
    return false;
}

bool Tweens::IsTweeningTarget(const Object* target) {
    TweenManager::Impl* m = Manager();
    if (!m || !target) return false;
    for (std::uint32_t s : m->active) {
        const auto& d = *m->slots[s];
        if (d.alive && !d.parent && d.target == target->handle()) return true;
    }
    return false;
}

int Tweens::ActiveCount() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->tweens().ActiveCount() : 0;
}

}  // namespace Engine
