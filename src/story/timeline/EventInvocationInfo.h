#pragma once
// The operation a method-call clip found for its key: the component, the registered operation
// (none when the class has no operation of that name and arity) and the key it was found for.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/timeline/TimelineEventHandlers.h"

#include <array>
#include <optional>
#include <string>

namespace Norvane::TimelineEvents {

struct EventInvocationInfo {
    // The argument kinds a clip's text converts to, in this order.
    static constexpr std::array<TimelineEventHandlers::ParamKind, 4> SupportedTypes{
        TimelineEventHandlers::ParamKind::Text, TimelineEventHandlers::ParamKind::Float,
        TimelineEventHandlers::ParamKind::Int, TimelineEventHandlers::ParamKind::Bool};

    Engine::Ref<Engine::Component> TargetBehaviour;
    std::optional<TimelineEventHandlers::Operation> MethodInfo;
    std::string Key;
};

}  // namespace Norvane::TimelineEvents
