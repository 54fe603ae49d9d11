/*
 * Runs state machines read from a JSON controller, one per layer, and reports to the object's
 * components (events) and the states' behaviours (enter, update, exit). Parse builds the model in
 * an Impl; Advance takes each layer through playing on, choosing a transition and updating
 * behaviours, and Play and the cross-fades use the same Switch. Callbacks may call back into the
 * animator, so running code holds its own reference to the Impl and, after callbacks, checks two
 * marks: retired, set when the controller is replaced, and the layer's epoch, raised on a change
 * of state.
 */
#include "engine/media/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/MediaJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace Engine {

using nlohmann::json;

// ---- hashing ----

int Animator::StringToHash(std::string_view name) {
    // Table for the byte-wise, reflected form of CRC-32, built once on first use. The hash is the
    // same in every run, so callers may store it instead of the name.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    if (name.empty()) return 0;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    // The 32 bits are reinterpreted as int, so a hash can be negative; a negative value is not an
    // error mark.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Matches the bare state name as well as the full path, which is the layer name, a dot and the
// state name, as in "Base Layer.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

// An empty tag hashes to 0, the tagHash of a state without a tag, so IsTag("") is true for such
// states.
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// ---- behaviour registry ----

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& BehaviourTypes() {
    // Created on first use, so Register also works from static initialisers of other source files,
    // whatever their order. The map is not destroyed at exit, which keeps it usable during
    // shutdown.
    static auto* types = new std::map<std::string, StateMachineBehaviour::Factory, std::less<>>();
    return *types;
}
}  // namespace

bool StateMachineBehaviour::Register(std::string_view typeName, Factory factory) {
    // emplace keeps the factory registered first when a name comes twice. The result is true in
    // every case, even for a null factory, so it tells nothing about success.
    if (factory) BehaviourTypes().emplace(std::string(typeName), factory);
    return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    auto it = BehaviourTypes().find(typeName);
    return it == BehaviourTypes().end() ? nullptr : it->second();
}

// ---- controller model ----

namespace {

enum class CondMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test on a parameter. Which modes apply depends on the parameter's type; a mode that does not
// fit the type makes the test fail in Advance.
struct Condition {
    std::string parameter;
    CondMode mode = CondMode::If;
    float threshold = 0;
};

// `to` is an index into the states of the same layer. Conditions are joined by "and", and an exit
// time, when used, must be met as well.
struct Transition {
    int to = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds
    float offset = 0;    // normalized start in the destination
    bool canTransitionToSelf = true;
};

// Length is in seconds at speed 1, while event times are shares of that length, so changing the
// length moves the events with it.
struct State {
    std::string name;
    int shortHash = 0;
    int fullHash = 0;
    int tagHash = 0;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // time: normalized, sorted
    std::vector<Transition> transitions;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
};

// The type decides which of f, i and b is live; a trigger uses b. The default fields come from the
// controller and stay as they are, so Reset can restore the start values at any time.
struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    float f = 0;
    int i = 0;
    bool b = false;
    void Reset() {
        f = defaultFloat;
        i = defaultInt;
        b = defaultBool;
    }
};

// The upper fields are read from the controller, the lower ones change while playing. `next` is -1
// unless a cross-fade runs; then `current` is the state faded from and `next` the one faded to,
// each with a clock of its own.
struct Layer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyState;

    // run-time
    int current = 0;
    double time = 0;  // seconds played in the current state
    bool fromStart = true;  // the next advance fires events at the very start too
    int next = -1;
    double nextTime = 0;
    bool nextFromStart = true;
    double transElapsed = 0;
    double transDuration = 0;
    std::uint64_t epoch = 0;  // bumped on every change of state, to notice changes made by callbacks
};

// Played time in units of the state's length: 3 seconds in a 2 second state is 1.5, the whole part
// counting finished cycles. A state without length is at 0 until some time has passed and at 1
// from then on, so exit times up to 1 still work for it.
double Normalized(const State& s, double time) {
    if (s.length > 0) return time / s.length;
    return time > 0 ? 1.0 : 0.0;
}

bool IEquals(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

struct Animator::Impl {
    bool valid = false;
    bool retired = false;  // replaced by another controller
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Gives an animator without a controller one layer with one unnamed state, so code that
    // indexes the current state needs no special case. `valid` stays false, which is what
    // hasController reports.
    void MakeEmpty() {
        valid = false;
        parameters.clear();
        layers.clear();
        Layer l;
        l.name = "Base Layer";
        State s;
        s.name = "";
        s.fullHash = StringToHash("Base Layer.");
        l.states.push_back(std::move(s));
        layers.push_back(std::move(l));
    }

    Parameter* Param(std::string_view name) {
        for (auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    }
    const Parameter* Param(std::string_view name) const { return const_cast<Impl*>(this)->Param(name); }

    static int FindState(const Layer& l, std::string_view name) {
        for (std::size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // A short hash can fit a state in several layers, a full path hash includes the layer's name.
    // The first state that fits either is taken.
    static int FindState(const Layer& l, int hash) {
        for (std::size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].shortHash == hash || l.states[i].fullHash == hash) return static_cast<int>(i);
        return -1;
    }

    // Needs the layer's full list of states, since targets are turned into indexes here. Entries
    // that cannot be used are skipped one by one and do not make the whole controller fail.
    void ReadTransitions(const json& array, const Layer& layer, std::vector<Transition>& out, const std::string& where) {
        if (!array.is_array()) return;
        for (const auto& t : array) {
            if (!t.is_object()) continue;
            Transition tr;
            std::string to = JsonString(t, "to");
            tr.to = FindState(layer, to);
            if (tr.to < 0) {
                Log::Warn("Animator: transition of {} to unknown state \"{}\" skipped", where, to);
                continue;
            }
            tr.hasExitTime = JsonBool(t, "hasExitTime", false);
            tr.exitTime = static_cast<float>(JsonNumber(t, "exitTime", 1));
            tr.duration = std::max(0.0f, static_cast<float>(JsonNumber(t, "duration", 0)));
            // Unlike the offset, exitTime is not limited to 0..1: an exit time of 2.5 lets a
            // looping state play two and a half cycles first.
            tr.offset = std::clamp(static_cast<float>(JsonNumber(t, "offset", 0)), 0.0f, 1.0f);
            tr.canTransitionToSelf = JsonBool(t, "canTransitionToSelf", true);
            auto conds = t.find("conditions");
            if (conds != t.end() && conds->is_array()) {
                for (const auto& c : *conds) {
                    if (!c.is_object()) continue;
                    Condition cond;
                    cond.parameter = JsonString(c, "parameter");
                    std::string mode = JsonString(c, "mode", "If");
                    static const std::pair<const char*, CondMode> modes[] = {
                        {"If", CondMode::If},         {"IfNot", CondMode::IfNot},   {"Greater", CondMode::Greater},
                        {"Less", CondMode::Less},     {"Equals", CondMode::Equals}, {"NotEqual", CondMode::NotEqual}};
                    bool known = false;
                    // Mode names are compared without regard to case, so "less" and "Less" are the
                    // same.
                    for (const auto& [n, m] : modes)
                        if (IEquals(mode, n)) {
                            cond.mode = m;
                            known = true;
                        }
                    if (!known) {
                        Log::Warn("Animator: unknown condition mode \"{}\" in {}", mode, where);
                        continue;
                    }
                    cond.threshold = static_cast<float>(JsonNumber(c, "threshold", 0));
                    tr.conditions.push_back(std::move(cond));
                }
            }
            // A transition needs something that ends the wait: a condition or an exit time.
            if (tr.conditions.empty() && !tr.hasExitTime) continue;
            out.push_back(std::move(tr));
        }
    }

    bool Parse(std::string_view text, const std::string& path) {
        json root = json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) return false;
        parameters.clear();
        layers.clear();
        if (auto ps = root.find("parameters"); ps != root.end() && ps->is_array()) {
            for (const auto& p : *ps) {
                if (!p.is_object()) continue;
                Parameter par;
                par.name = JsonString(p, "name");
                // An unnamed parameter could not be addressed, and of two with the same name the
                // first is kept.
                if (par.name.empty() || Param(par.name)) continue;
                std::string type = JsonString(p, "type", "Float");
                if (IEquals(type, "Int") || IEquals(type, "Integer")) par.type = AnimatorParameterType::Int;
                else if (IEquals(type, "Bool")) par.type = AnimatorParameterType::Bool;
                else if (IEquals(type, "Trigger")) par.type = AnimatorParameterType::Trigger;
                else par.type = AnimatorParameterType::Float;
                if (auto d = p.find("default"); d != p.end()) {
                    if (d->is_boolean()) par.defaultBool = d->get<bool>();
                    else if (d->is_number()) {
                        double v = d->get<double>();
                        if (std::isfinite(v)) {
                            par.defaultFloat = static_cast<float>(v);
                            if (v >= -2147483648.0 && v <= 2147483647.0) par.defaultInt = static_cast<int>(v);
                        }
                    }
                }
                // A trigger begins unset whatever the controller says; otherwise each reset would
                // fire it.
                if (par.type == AnimatorParameterType::Trigger) par.defaultBool = false;
                par.Reset();
                parameters.push_back(std::move(par));
            }
        }
        auto ls = root.find("layers");
        if (ls != root.end() && ls->is_array()) {
            for (const auto& lj : *ls) {
                if (!lj.is_object()) continue;
                Layer layer;
                // Layers without a name are numbered by position among the accepted ones: the
                // first is "Base Layer", the second "Layer 1".
                layer.name = JsonString(lj, "name", layers.empty() ? "Base Layer" : "Layer " + std::to_string(layers.size()));
                layer.weight = std::clamp(static_cast<float>(JsonNumber(lj, "weight", 1)), 0.0f, 1.0f);
                auto ss = lj.find("states");
                if (ss != lj.end() && ss->is_array()) {
                    for (const auto& sj : *ss) {
                        if (!sj.is_object()) continue;
                        State st;
                        st.name = JsonString(sj, "name");
                        // Names must be unique within a layer because transitions and Play find a
                        // state by name and stop at the first match.
                        if (FindState(layer, st.name) >= 0) {
                            Log::Warn("Animator: {} has the state \"{}\" twice; the first is kept", path, st.name);
                            continue;
                        }
                        st.shortHash = StringToHash(st.name);
                        st.fullHash = StringToHash(layer.name + "." + st.name);
                        st.tagHash = StringToHash(JsonString(sj, "tag"));
                        std::shared_ptr<AnimationClip> clip;
                        if (std::string clipPath = JsonString(sj, "clip"); !clipPath.empty()) {
                            clip = AnimationClip::Load(clipPath);
                            if (!clip) Log::Warn("Animator: no clip \"{}\" for state \"{}\"", clipPath, st.name);
                        }
                        // The state's own length and loop flag override the clip's. Without either
                        // a default length applies, and a negative length becomes 0.
                        double length = JsonNumber(sj, "length", clip ? clip->length() : kDefaultStateLength);
                        st.length = length > 0 ? static_cast<float>(length) : 0.0f;
                        st.loop = JsonBool(sj, "loop", clip ? clip->loop() : false);
                        st.speed = static_cast<float>(JsonNumber(sj, "speed", 1));
                        if (clip)
                            for (AnimationEvent e : clip->events()) {
                                // Clip events are in seconds of the clip and become shares here.
                                // An event at 1 in a 2 second clip becomes 0.5, so in a state
                                // stretched to 4 seconds it fires at 2.
                                e.time = clip->length() > 0 ? e.time / clip->length() : 0;
                                st.events.push_back(std::move(e));
                            }
                        if (auto es = sj.find("events"); es != sj.end() && es->is_array()) {
                            for (const auto& ej : *es) {
                                if (!ej.is_object()) continue;
                                AnimationEvent e;
                                e.functionName = JsonString(ej, "function");
                                e.stringParameter = JsonString(ej, "string");
                                e.floatParameter = static_cast<float>(JsonNumber(ej, "float", 0));
                                double iv = JsonNumber(ej, "int", 0);
                                e.intParameter = iv >= -2147483648.0 && iv <= 2147483647.0 ? static_cast<int>(iv) : 0;
                                // normalizedTime wins over time. Seconds are divided by the
                                // state's length, which is why the length is settled before the
                                // events are read; in a state without length they all go to 0.
                                double t = ej.contains("normalizedTime") ? JsonNumber(ej, "normalizedTime", 0)
                                           : st.length > 0             ? JsonNumber(ej, "time", 0) / st.length
                                                                       : 0;
                                e.time = static_cast<float>(std::max(0.0, t));
                                st.events.push_back(std::move(e));
                            }
                        }
                        // FireEvents delivers in list order, so the list must be sorted. The
                        // stable sort keeps clip events ahead of the state's own at equal times.
                        std::stable_sort(st.events.begin(), st.events.end(),
                                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
                        if (auto bs = sj.find("behaviours"); bs != sj.end() && bs->is_array()) {
                            for (const auto& bj : *bs) {
                                // A behaviour is given as a plain type name or as an object with
                                // "type" and optional "values", which are applied as properties
                                // before the behaviour is attached.
                                std::string type = bj.is_string() ? bj.get<std::string>() : bj.is_object() ? JsonString(bj, "type") : "";
                                auto b = StateMachineBehaviour::Create(type);
                                if (!b) {
                                    Log::Warn("Animator: unknown state behaviour \"{}\" on state \"{}\"", type, st.name);
                                    continue;
                                }
                                if (bj.is_object())
                                    if (auto vals = bj.find("values"); vals != bj.end() && vals->is_object())
                                        ApplyJsonProperties(vals->dump(), [&](PropertyVisitor& v) { b->VisitProperties(v); });
                                st.behaviours.push_back(std::move(b));
                            }
                        }
                        layer.states.push_back(std::move(st));
                    }
                }
                // A layer must have at least one state, since `current` is used as an index
                // unchecked.
                if (layer.states.empty()) {
                    State empty;
                    empty.fullHash = StringToHash(layer.name + ".");
                    layer.states.push_back(std::move(empty));
                }
                // Transitions name states, so they are read once every state is known.
                if (ss != lj.end() && ss->is_array()) {
                    for (const auto& sj : *ss) {
                        if (!sj.is_object()) continue;
                        int index = FindState(layer, JsonString(sj, "name"));
                        if (index < 0) continue;
                        auto ts = sj.find("transitions");
                        // A duplicate entry resolves to the state that was kept, and its
                        // transitions are read only if that state has none yet.
                        if (ts != sj.end() && layer.states[static_cast<std::size_t>(index)].transitions.empty())
                            ReadTransitions(*ts, layer, layer.states[static_cast<std::size_t>(index)].transitions,
                                            "state \"" + layer.states[static_cast<std::size_t>(index)].name + "\"");
                    }
                }
                if (auto any = lj.find("anyStateTransitions"); any != lj.end())
                    ReadTransitions(*any, layer, layer.anyState, "any state");
                std::string def = JsonString(lj, "defaultState");
                // Without a named default the first state is used, and an unknown name falls back
                // to it as well.
                int defIndex = def.empty() ? 0 : FindState(layer, def);
                if (defIndex < 0) {
                    Log::Warn("Animator: {} names an unknown default state \"{}\"", path, def);
                    defIndex = 0;
                }
                layer.defaultState = defIndex;
                layers.push_back(std::move(layer));
            }
        }
        // A controller without a single usable layer counts as unreadable, and SetController then
        // puts the empty one in its place.
        if (layers.empty()) return false;
        valid = true;
        return true;
    }

    // Puts parameters and layers back to their start values without calling any behaviour;
    // entering the default states is left to EnsureStarted. Layer weights are not touched.
    void ResetRuntime() {
        for (auto& p : parameters) p.Reset();
        for (auto& l : layers) {
            l.current = l.defaultState;
            l.time = 0;
            l.fromStart = true;
            l.next = -1;
            l.nextTime = 0;
            l.transElapsed = l.transDuration = 0;
            // Raising the epoch tells an Advance or Switch still on the call stack that its view
            // of the layer is out of date.
            ++l.epoch;
        }
    }
};

namespace {

// Takes a snapshot: the info does not follow the state afterwards. normalizedTime is not wrapped,
// so 2.25 means the third cycle, a quarter through.
AnimatorStateInfo InfoOf(const State& s, double time) {
    AnimatorStateInfo info;
    info.shortNameHash = s.shortHash;
    info.fullPathHash = s.fullHash;
    info.tagHash = s.tagHash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    info.normalizedTime = static_cast<float>(Normalized(s, time));
    return info;
}

}  // namespace

// ---- the component ----

Animator::Animator() : impl_(std::make_shared<Impl>()) { impl_->MakeEmpty(); }
Animator::~Animator() = default;

bool Animator::hasController() const { return impl_->valid; }

void Animator::SetController(std::string_view resourcePath) {
    controllerPath_ = std::string(resourcePath);
    // The new controller is built apart from the old one, which stays intact until the swap below.
    auto fresh = std::make_shared<Impl>();
    bool ok = false;
    if (!controllerPath_.empty()) {
        if (auto text = Resources::LoadText(controllerPath_)) {
            ok = fresh->Parse(*text, controllerPath_);
            if (!ok) Log::Error("Animator: the controller \"{}\" could not be read", controllerPath_);
        } else {
            Log::Error("Animator: no controller \"{}\"", controllerPath_);
        }
    }
    if (!ok) fresh->MakeEmpty();
    fresh->ResetRuntime();
    // Code still running on the old Impl sees this mark and stops, while its own shared_ptr keeps
    // the data alive until it returns. The old states get no OnStateExit.
    impl_->retired = true;
    impl_ = std::move(fresh);
    // The new default states are entered by the next call that goes through EnsureStarted, not
    // here.
    entered_ = false;
}

void Animator::VisitProperties(PropertyVisitor& v) {
    v.Field("controller", controllerPath_);
    v.Field("speed", speed_);
}

void Animator::OnPropertiesChanged() {
    if (!std::isfinite(speed_)) speed_ = 1;
    // Loads the controller afresh, so the state machine starts over and parameter values set so
    // far are lost.
    SetController(std::string(controllerPath_));
}

void Animator::OnEnable() {
    // An animator that comes back starts over, as when it was first enabled.
    if (entered_) {
        impl_->ResetRuntime();
        entered_ = false;
    }
}

// Starts over like OnEnable, but enters the default states at once instead of at the next advance.
// The states left behind get no OnStateExit.
void Animator::Rebind() {
    impl_->ResetRuntime();
    entered_ = false;
    EnsureStarted();
}

void Animator::SetSpeed(float speed) {
    // A negative speed is stored, but Advance treats it as 0: the animator stands still and does
    // not play backwards.
    if (std::isfinite(speed)) speed_ = speed;
}

namespace {

void CallEnter(Animator& a, Layer& l, int stateIndex, double time, int layerIndex) {
    State& s = l.states[static_cast<std::size_t>(stateIndex)];
    AnimatorStateInfo info = InfoOf(s, time);
    // Indexing and asking for the size on each round lets a behaviour attach another one to this
    // state meanwhile, which could invalidate iterators. The info is made beforehand, so all
    // behaviours see the same values.
    for (std::size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i]->OnStateEnter(a, info, layerIndex);
}
void CallExit(Animator& a, Layer& l, int stateIndex, double time, int layerIndex) {
    State& s = l.states[static_cast<std::size_t>(stateIndex)];
    AnimatorStateInfo info = InfoOf(s, time);
    for (std::size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i]->OnStateExit(a, info, layerIndex);
}

}  // namespace

void Animator::EnsureStarted() {
    if (entered_) return;
    // Set before the callbacks run: a behaviour that calls Play in OnStateEnter comes back here
    // and would otherwise enter the states again without end.
    entered_ = true;
    // The local reference keeps the layers alive if a behaviour replaces the controller during the
    // loop.
    std::shared_ptr<Impl> impl = impl_;
    for (std::size_t li = 0; li < impl->layers.size(); ++li) {
        Layer& l = impl->layers[li];
        CallEnter(*this, l, l.current, l.time, static_cast<int>(li));
        if (impl->retired) return;  // a behaviour replaced the controller
    }
}

namespace {

// Moves layer `l` to state `to`: at once (duration <= 0) or as a cross-fade.
bool Switch(Animator& a, Animator::Impl& impl, Layer& l, int layerIndex, int to, double startTime, double duration) {
    // The layer is marked as changed before any callback runs. `moved` then compares with this
    // value to find out whether a callback changed the state again, in which case the newer change
    // stands and the rest of this one is given up.
    ++l.epoch;
    std::uint64_t epoch = l.epoch;
    auto moved = [&] { return l.epoch != epoch || impl.retired; };
    if (duration <= 0) {
        int old = l.current, oldNext = l.next;
        double oldTime = l.time, oldNextTime = l.nextTime;
        // The layer is brought fully up to date before the callbacks, so a behaviour that asks for
        // the current state gets the new one. The old values are kept for the exit calls.
        l.next = -1;
        l.current = to;
        l.time = startTime;
        l.fromStart = true;
        // When a cross-fade was running, two states are left: first the one faded to, then the one
        // faded from. The new state is entered last.
        if (oldNext >= 0) CallExit(a, l, oldNext, oldNextTime, layerIndex);
        if (moved()) return false;
        CallExit(a, l, old, oldTime, layerIndex);
        if (moved()) return false;
        CallEnter(a, l, to, startTime, layerIndex);
        return !moved();
    }
    if (l.next >= 0) {
        // A cross-fade that is cut short: its destination becomes the state faded from.
        int oldCurrent = l.current;
        double oldTime = l.time;
        // If a fade from A to B is cut short by C, A is left, B becomes current with its time
        // kept, and C becomes the new destination.
        l.current = l.next;
        l.time = l.nextTime;
        l.fromStart = l.nextFromStart;
        l.next = -1;
        CallExit(a, l, oldCurrent, oldTime, layerIndex);
        if (moved()) return false;
    }
    l.next = to;
    l.nextTime = startTime;
    // Both states are live during the fade. The old one gets its OnStateExit when Advance finishes
    // the fade, or earlier if another Switch cuts in.
    l.nextFromStart = true;
    l.transElapsed = 0;
    l.transDuration = duration;
    CallEnter(a, l, to, startTime, layerIndex);
    return !moved();
}

void FireEvents(Animator& a, const State& s, double before, double after, bool fromStart) {
    // The window excludes `before` and includes `after`, so an event on the border between two
    // frames fires once. At the very start `before` is included too, which is how an event at time
    // 0 fires, even with a step of 0.
    if (s.events.empty() || !(after > before || (fromStart && after >= before))) return;
    GameObject* go = a.gameObject();
    if (!go) return;
    auto deliver = [&](const AnimationEvent& e) {
        AnimationEvent ev = e;
        // Receivers get the time in seconds: 0.5 in a 2 second state is delivered as 1. The copy
        // also leaves the stored event unchanged.
        ev.time = e.time * s.length;
        bool received = false;
        // Counted by index with the size read anew, since a receiver may add or remove components
        // of this object.
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(go->GetComponentAt(i))) {
                received = true;
                r->OnAnimationEvent(ev.functionName, ev);
            }
        }
        if (!received) Log::Debug("Animator: the event \"{}\" of {} has no receiver", ev.functionName, go->name());
    };
    if (!s.loop) {
        for (const auto& e : s.events) {
            double t = e.time;
            if ((t > before || (fromStart && t >= before)) && t <= after) deliver(e);
        }
        return;
    }
    // Looping: every cycle passed through fires its events; at most a bounded number of cycles.
    double startCycle = std::floor(before);
    int cycles = 0;
    for (double cycle = startCycle; cycle <= after && cycles < 64; cycle += 1.0, ++cycles) {
        for (const auto& e : s.events) {
            // Event times are shares of one cycle, and one past the end is moved to the end. Going
            // from 0.9 to 1.2 with an event at 0.1, cycle 0 gives 0.1, outside the window, and
            // cycle 1 gives 1.1, which fires.
            double t = cycle + std::min<double>(e.time, 1.0);
            if ((t > before || (fromStart && t >= before)) && t <= after) deliver(e);
        }
    }
}

}  // namespace

void Animator::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    EnsureStarted();
    // Callbacks below may replace impl_, so the loop works on its own reference.
    std::shared_ptr<Impl> impl = impl_;
    double dt = static_cast<double>(seconds) * speed_;
    // Time does not run backwards: a negative speed gives a step of 0, though transitions are
    // still tested and behaviours updated.
    if (dt < 0) dt = 0;
    for (std::size_t li = 0; li < impl->layers.size(); ++li) {
        if (impl->retired) return;
        Layer& l = impl->layers[li];
        int layerIndex = static_cast<int>(li);
        std::uint64_t epoch = l.epoch;
        // To be asked after each group of callbacks. If it is true, this layer has moved on, and
        // using the values read before would act on the wrong state.
        auto changed = [&] { return impl->retired || l.epoch != epoch; };

        // 1. play on
        State& cur = l.states[static_cast<std::size_t>(l.current)];
        double beforeN = Normalized(cur, l.time);
        l.time += dt * std::max(0.0f, cur.speed);
        double afterN = Normalized(cur, l.time);
        bool fromStart = l.fromStart;
        // Cleared before the events fire, because a receiver may call Play, and the flag that
        // Switch then sets must survive.
        l.fromStart = false;
        FireEvents(*this, cur, beforeN, afterN, fromStart);
        if (changed()) continue;
        if (l.next >= 0) {
            State& nx = l.states[static_cast<std::size_t>(l.next)];
            double nb = Normalized(nx, l.nextTime);
            // Each state runs at its own speed, whereas the fade below is timed by the animator's
            // step alone.
            l.nextTime += dt * std::max(0.0f, nx.speed);
            bool nfs = l.nextFromStart;
            l.nextFromStart = false;
            FireEvents(*this, nx, nb, Normalized(nx, l.nextTime), nfs);
            if (changed()) continue;
            l.transElapsed += dt;
            if (l.transElapsed >= l.transDuration) {
                int old = l.current;
                double oldTime = l.time;
                l.current = l.next;
                l.time = l.nextTime;
                // The destination already played, and fired its start events, as `next`; setting
                // the flag again could repeat them.
                l.fromStart = false;
                l.next = -1;
                ++l.epoch;
                // This change is the loop's own, so the new epoch is taken over; otherwise
                // `changed` would report it and end the layer's frame here.
                epoch = l.epoch;
                CallExit(*this, l, old, oldTime, layerIndex);
                if (changed()) continue;
            }
        }

        // 2. transitions (not while a cross-fade runs)
        if (l.next < 0) {
            State& now = l.states[static_cast<std::size_t>(l.current)];
            double n = Normalized(now, l.time);
            double prev = beforeN;
            auto passes = [&](const Transition& t, bool anyState) {
                // Keeps an any-state transition whose condition stays true from restarting its own
                // target in each frame.
                if (anyState && t.to == l.current && !t.canTransitionToSelf) return false;
                if (t.hasExitTime) {
                    double e = t.exitTime;
                    if (now.loop && e < 1) {
                        // Reached in this frame, in any cycle: the first e + k after prev.
                        double k = std::floor(prev - e) + 1;
                        if (k < 0) k = 0;
                        // At the start of a state the window includes its first moment: with e = 0
                        // and prev = 0, k drops from 1 to 0, so an exit time of 0 is met at once.
                        if (fromStart && k >= 1 && e + k - 1 >= prev) k -= 1;
                        if (e + k > n) return false;
                    } else if (n < e) {
                        return false;
                    }
                }
                for (const auto& c : t.conditions) {
                    const Parameter* p = impl->Param(c.parameter);
                    // A condition on an unknown parameter fails and so blocks its transition.
                    if (!p) return false;
                    bool ok = false;
                    switch (c.mode) {
                        case CondMode::If: ok = (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) && p->b; break;
                        // Bool parameters only: an unset trigger does not satisfy IfNot.
                        case CondMode::IfNot: ok = p->type == AnimatorParameterType::Bool && !p->b; break;
                        case CondMode::Greater:
                            ok = p->type == AnimatorParameterType::Float ? p->f > c.threshold
                                 : p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) > c.threshold
                                                                          : false;
                            break;
                        case CondMode::Less:
                            ok = p->type == AnimatorParameterType::Float ? p->f < c.threshold
                                 : p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) < c.threshold
                                                                          : false;
                            break;
                        case CondMode::Equals:
                            // The threshold is stored as a float and rounded to the nearest
                            // integer, so 2.6 compares as 3. Float parameters fail both equality
                            // modes.
                            ok = p->type == AnimatorParameterType::Int && p->i == static_cast<int>(std::lround(c.threshold));
                            break;
                        case CondMode::NotEqual:
                            ok = p->type == AnimatorParameterType::Int && p->i != static_cast<int>(std::lround(c.threshold));
                            break;
                    }
                    if (!ok) return false;
                }
                return true;
            };
            // Any-state transitions come before the state's own, and within each list the first
            // that passes wins, so the order in the controller is the priority.
            const Transition* taken = nullptr;
            for (const auto& t : l.anyState)
                if (passes(t, true)) {
                    taken = &t;
                    break;
                }
            if (!taken)
                for (const auto& t : now.transitions)
                    if (passes(t, false)) {
                        taken = &t;
                        break;
                    }
            if (taken) {
                // Triggers are used up by the transition taken; one that fails leaves them set for
                // a later frame. Clearing comes before Switch so that a trigger set again by a
                // behaviour during the switch is kept.
                for (const auto& c : taken->conditions)
                    if (Parameter* p = impl->Param(c.parameter); p && p->type == AnimatorParameterType::Trigger) p->b = false;
                const State& dest = l.states[static_cast<std::size_t>(taken->to)];
                // The offset is a share of the destination's length: 0.25 of 2 seconds starts it
                // at 0.5. Time left over in this frame is not passed on to the new state.
                if (!Switch(*this, *impl, l, layerIndex, taken->to, static_cast<double>(taken->offset) * dest.length,
                            taken->duration))
                    continue;
                // Switch raised the epoch itself, so it is read again before the updates below
                // test for changes by callbacks.
                epoch = l.epoch;
            }
        }

        // 3. state updates
        {
            // Comes after the transitions, so a state entered in this frame also gets its first
            // update in it. During a fade the state faded from is updated first, then the one
            // faded to.
            int c = l.current;
            State& s = l.states[static_cast<std::size_t>(c)];
            AnimatorStateInfo info = InfoOf(s, l.time);
            for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
                s.behaviours[i]->OnStateUpdate(*this, info, layerIndex);
                if (changed()) break;
            }
            if (changed()) continue;
            if (l.next >= 0) {
                State& ns = l.states[static_cast<std::size_t>(l.next)];
                AnimatorStateInfo ninfo = InfoOf(ns, l.nextTime);
                for (std::size_t i = 0; i < ns.behaviours.size(); ++i) {
                    ns.behaviours[i]->OnStateUpdate(*this, ninfo, layerIndex);
                    if (changed()) break;
                }
            }
        }
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

namespace {
// With a layer given, only that one is searched; a negative layer means the first one that has the
// state. Returns the layer and puts the state's index in `state`, or returns -1 if nothing fits.
int ResolveLayer(const Animator::Impl& impl, int layer, const std::function<int(const Layer&)>& find, int& state) {
    if (layer >= 0) {
        if (layer >= static_cast<int>(impl.layers.size())) return -1;
        state = find(impl.layers[static_cast<std::size_t>(layer)]);
        return state >= 0 ? layer : -1;
    }
    for (std::size_t i = 0; i < impl.layers.size(); ++i) {
        state = find(impl.layers[i]);
        if (state >= 0) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

static bool PlayImpl(Animator& a, Animator::Impl& impl, int layer, int state, float normalizedTime, double fadeSeconds,
                     bool fixedOffset, float offset) {
    Layer& l = impl.layers[static_cast<std::size_t>(layer)];
    const State& s = l.states[static_cast<std::size_t>(state)];
    double start = 0;
    // A negative fade marks a plain Play; a fade of 0 comes from the cross-fade calls, whose
    // offset is read differently.
    if (fadeSeconds < 0) {  // Play
        if (normalizedTime == Animator::kKeepTime) {
            // With kKeepTime a state that is already playing alone goes on undisturbed, so calling
            // Play each frame does not restart it. Any other state starts from 0.
            if (l.current == state && l.next < 0) return true;
        } else if (std::isfinite(normalizedTime)) {
            start = static_cast<double>(normalizedTime) * s.length;
        }
        Switch(a, impl, l, layer, state, std::max(0.0, start), 0);
        // True means the state was found and the switch begun; a behaviour may have moved the
        // layer elsewhere by now.
        return true;
    }
    // A fixed offset is in seconds, the other kind a share of the new state's length: 0.5 into a 4
    // second state is 0.5 or 2 seconds.
    if (fixedOffset) start = std::isfinite(offset) ? offset : 0;
    else if (std::isfinite(offset) && offset != Animator::kKeepTime) start = static_cast<double>(offset) * s.length;
    Switch(a, impl, l, layer, state, std::max(0.0, start), fadeSeconds);
    return true;
}

namespace {
// How a call starts its state: at once, or fading over a share of the current state's length or
// over seconds.
enum class Fade { None, Normalized, Fixed };

std::string OwnerName(Animator& a) { return a.gameObject() ? a.gameObject()->name() : std::string(); }
void WarnNoState(Animator& a, std::string_view name) { Log::Warn("Animator: {} has no state \"{}\"", OwnerName(a), name); }
void WarnNoState(Animator& a, int hash) { Log::Warn("Animator: {} has no state of hash {}", OwnerName(a), hash); }

// Starts the state `key` names (a name or a hash; looked for in every layer when layer < 0).
// Fade::None: `time` is the normalized start time and `fade` is not used. Otherwise `fade` is the
// length of the fade (normalized, or seconds) and `time` the offset into the new state.
template <class Key>
bool StartState(Animator& a, const std::shared_ptr<Animator::Impl>& impl, Key key, int layer, Fade mode, float fade,
                float time) {
    int state = -1;
    int li = ResolveLayer(*impl, layer, [&](const Layer& l) { return Animator::Impl::FindState(l, key); }, state);
    if (li < 0) {
        WarnNoState(a, key);
        return false;
    }
    // `impl` refers to the animator's own member, which a callback may reassign; the copy keeps
    // the layers alive until PlayImpl returns.
    std::shared_ptr<Animator::Impl> keep = impl;
    if (mode == Fade::None) return PlayImpl(a, *keep, li, state, time, -1, false, 0);
    double d = std::isfinite(fade) ? std::max(0.0f, fade) : 0;
    if (mode == Fade::Normalized) {
        const Layer& l = keep->layers[static_cast<std::size_t>(li)];
        // The fade is a share of the current state's length: 0.25 of a 2 second state is 0.5
        // seconds. If that state has no length, the result is 0 and the switch happens at once.
        d *= l.states[static_cast<std::size_t>(l.current)].length;
    }
    return PlayImpl(a, *keep, li, state, 0, d, mode == Fade::Fixed, time);
}
}  // namespace

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // The default state must be entered before it is left. Without this the pending start would
    // later call OnStateEnter a second time for the state played here. The cross-fade calls need
    // it for the same reason.
    EnsureStarted();
    return StartState(*this, impl_, stateName, layer, Fade::None, 0, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureStarted();
    return StartState(*this, impl_, stateHash, layer, Fade::None, 0, normalizedTime);
}

bool Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTimeOffset) {
    EnsureStarted();
    return StartState(*this, impl_, stateName, layer, Fade::Normalized, normalizedDuration, normalizedTimeOffset);
}

bool Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    EnsureStarted();
    return StartState(*this, impl_, stateHash, layer, Fade::Normalized, normalizedDuration, normalizedTimeOffset);
}

bool Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float fixedTimeOffset) {
    EnsureStarted();
    return StartState(*this, impl_, stateName, layer, Fade::Fixed, seconds, fixedTimeOffset);
}

// ---- parameters ----

namespace {
// Finds a parameter for the typed accessors. With an unknown name or another type, setters do
// nothing and getters return false or 0; a debug message is the sole sign of it.
Parameter* Typed(Animator::Impl& impl, std::string_view name, AnimatorParameterType type, const char* op) {
    Parameter* p = nullptr;
    for (auto& q : impl.parameters)
        if (q.name == name) p = &q;
    if (!p) {
        Log::Debug("Animator: {} of unknown parameter \"{}\"", op, name);
        return nullptr;
    }
    if (p->type != type) {
        Log::Debug("Animator: {} of parameter \"{}\" of another type", op, name);
        return nullptr;
    }
    return p;
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it is taken, ResetTrigger is called or
    // the animator is reset.
    if (Parameter* p = Typed(*impl_, name, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Typed(*impl_, name, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    // Goes to Param directly, so asking for an unknown trigger leaves no message in the log.
    const Parameter* p = impl_->Param(name);
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Typed(*impl_, name, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    Parameter* p = Typed(*impl_, name, AnimatorParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Typed(*impl_, name, AnimatorParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    Parameter* p = Typed(*impl_, name, AnimatorParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    // NaN would make both the Greater and the Less condition fail, so such values are refused and
    // the old one stays.
    if (!std::isfinite(value)) return;
    if (Parameter* p = Typed(*impl_, name, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    Parameter* p = Typed(*impl_, name, AnimatorParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const { return impl_->Param(name) != nullptr; }

// ---- queries ----

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = impl_->layers[static_cast<std::size_t>(layer)];
    return InfoOf(l.states[static_cast<std::size_t>(l.current)], l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = impl_->layers[static_cast<std::size_t>(layer)];
    // Without a running cross-fade there is no next state, and a default info is returned.
    if (l.next < 0) return {};
    return InfoOf(l.states[static_cast<std::size_t>(l.next)], l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return impl_->layers[static_cast<std::size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return Impl::FindState(impl_->layers[static_cast<std::size_t>(layer)], stateHash) >= 0;
}

int Animator::layerCount() const { return static_cast<int>(impl_->layers.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return impl_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    // Layer names need not be unique; the first match is returned.
    for (std::size_t i = 0; i < impl_->layers.size(); ++i)
        if (impl_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return impl_->layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount() || !std::isfinite(weight)) return;
    // Limited to 0..1 as when the controller is read: 1.5 is stored as 1.
    impl_->layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- behaviours ----

std::vector<StateMachineBehaviour*> Animator::Behaviours() const {
    // The controller keeps ownership, so the pointers must not be held past a SetController or a
    // property change, which loads it anew.
    std::vector<StateMachineBehaviour*> out;
    for (const auto& l : impl_->layers)
        for (const auto& s : l.states)
            for (const auto& b : s.behaviours) out.push_back(b.get());
    return out;
}

bool Animator::AttachBehaviour(std::string_view stateName, int layer, std::unique_ptr<StateMachineBehaviour> behaviour) {
    // On failure the behaviour is destroyed together with the argument. The layer must be given,
    // as a negative one is not searched for here.
    if (!behaviour || layer < 0 || layer >= layerCount()) return false;
    Layer& l = impl_->layers[static_cast<std::size_t>(layer)];
    int s = Impl::FindState(l, stateName);
    if (s < 0) return false;
    // If the state is already playing, the new behaviour gets no OnStateEnter for it, but it does
    // take part in later updates and the exit. It is lost when the controller is replaced.
    l.states[static_cast<std::size_t>(s)].behaviours.push_back(std::move(behaviour));
    return true;
}

}  // namespace Engine
