/*
 * Calls a registered operation on a component of the track's target when a clip starts.
 * OnGraphStart stores the target, and each start then runs UpdateDelegates, which resolves
 * HandlerKey into invocationInfo, followed by Invoke, which converts ArgValue and makes the call.
 * An empty invocationInfo means there is nothing to call.
 */
#include "story/timeline/TimelineEventBehaviour.h"

#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "story/timeline/TrackTarget.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Norvane::TimelineEvents {

namespace {

// The sizes are compared first because std::equal gets no end for the second range. "None"
// matches, "none " with a trailing space does not.
bool IsNone(std::string_view key) {
    constexpr std::string_view kNone = "none";
    return key.size() == kNone.size() && std::equal(key.begin(), key.end(), kNone.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Returns a view into the caller's text, valid only as long as that text. The casts matter because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// " TRUE " reads as true; "1" and "yes" read as false.
bool ReadBool(std::string_view text) {
    std::string t(Trim(text));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "true";
}

}  // namespace

void TimelineEventBehaviour::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("HandlerKey", HandlerKey);
    v.Field("IsMethodWithParam", IsMethodWithParam);
    v.Field("InvokeEventsInEditMode", InvokeEventsInEditMode);
    v.Field("ArgValue", ArgValue);
}

void TimelineEventBehaviour::OnGraphStart(const Engine::FrameInfo& info) { TargetObject = TrackTarget(info); }

void TimelineEventBehaviour::UpdateDelegates() {
    const bool names = !HandlerKey.empty() && !IsNone(HandlerKey);
    // A failed search leaves nothing stored, so it is repeated, and logged again, at the next clip
    // start.
    if (invocationInfo && invocationInfo->Key == HandlerKey && names) return;
    invocationInfo.reset();
    if (!names) return;
    // "A.B.Run" splits into class "A.B" and operation "Run", so dots inside the class name are
    // kept.
    const auto point = HandlerKey.rfind('.');
    if (point == std::string::npos) return;  // nothing to split: no operation
    const std::string className = HandlerKey.substr(0, point);
    const std::string operation = HandlerKey.substr(point + 1);
    if (className.empty() || operation.empty()) {
        Engine::Log::Error("Unable to parse callback method: {}", HandlerKey);
        return;
    }
    Engine::GameObject* target = TargetObject.Get();
    if (!target) {
        Engine::Log::Error("No target set for key {}", HandlerKey);
        return;
    }
    const TimelineEventHandlers::Class* cls = TimelineEventHandlers::FindClass(className);
    Engine::Component* component = nullptr;
    // A class that is not registered skips the loop and ends in the same error as a target without
    // such a component.
    for (std::size_t i = 0; cls && !component && i < target->componentCount(); ++i)
        if (Engine::Component* c = target->GetComponentAt(i); c && TimelineEventHandlers::IsOfClass(*c, *cls))
            component = c;
    if (!component) {
        Engine::Log::Error("Unable to find target behaviour: key {} typename {}", HandlerKey, className);
        return;
    }
    EventInvocationInfo info;
    info.TargetBehaviour = component;
    info.Key = HandlerKey;
    for (const auto& op : cls->operations)
        if (op.name == operation && (op.param != TimelineEventHandlers::ParamKind::None) == IsMethodWithParam) {
            info.MethodInfo = op;
            break;
        }
    // Stored even when no operation matched; Invoke then returns without a message, and the search
    // is not repeated for this key.
    invocationInfo = std::move(info);
}

void TimelineEventBehaviour::Invoke(const EventInvocationInfo& info) {
    Engine::Component* component = info.TargetBehaviour.Get();
    // The component is read through its Ref at each call, since the stored result can be older
    // than this clip start.
    if (!component || !info.MethodInfo) return;
    const TimelineEventHandlers::Operation& op = *info.MethodInfo;
    using Kind = TimelineEventHandlers::ParamKind;
    TimelineEventHandlers::Argument arg;
    // Without a parameter arg keeps its default value. An enumeration is passed as its integer, so
    // its text must be a number.
    switch (IsMethodWithParam ? op.param : Kind::None) {
        case Kind::None: break;
        case Kind::Text: arg = ArgValue; break;
        case Kind::Float: arg = StringHelper2::ToFloat(ArgValue, 0.0f); break;
        case Kind::Int:
        case Kind::Enum: arg = StringHelper2::ToInt(ArgValue, 0); break;
        case Kind::Bool: arg = ReadBool(ArgValue); break;
        case Kind::Unsupported:
            Engine::Log::Info("Could not parse argument value {} for method {}. Ignoring", ArgValue, op.name);
            return;
    }
    // Keeps a std::exception thrown by the operation from reaching the code that plays the
    // timeline.
    try {
        op.call(*component, arg);
    } catch (const std::exception& e) {
        Engine::Log::Error("Exception while executing timeline event {} {}", op.name, e.what());
    }
}

void TimelineEventBehaviour::OnBehaviourPlay(const Engine::FrameInfo&) {
    UpdateDelegates();
    if (invocationInfo) Invoke(*invocationInfo);
}

}  // namespace Norvane::TimelineEvents
