/*
 * Keeps one process-wide table from class name to component type and callable operations. Code
 * fills it through Register, which ends in Add; a caller then uses FindClass and checks components
 * with IsOfClass.
 */
#include "story/timeline/TimelineEventHandlers.h"

#include "engine/Component.h"

#include <map>

namespace Norvane {

namespace {
// Allocated once and not deleted, so the table stays usable during static destruction; std::less<>
// allows lookups by string_view.
std::map<std::string, TimelineEventHandlers::Class, std::less<>>& Classes() {
    static auto* classes = new std::map<std::string, TimelineEventHandlers::Class, std::less<>>();
    return *classes;
}
}  // namespace

void TimelineEventHandlers::Add(std::string_view className, std::type_index type, Operation operation) {
    auto& classes = Classes();
    auto it = classes.find(className);
    if (it == classes.end()) it = classes.emplace(std::string(className), Class{std::string(className), type, {}}).first;
    if (it->second.type != type) return;  // the name belongs to another type: the first stays
    // Wave() and Wave(int) can stand side by side, but Wave(int) and Wave(float) count as the same
    // operation.
    for (const Operation& op : it->second.operations)
        if (op.name == operation.name && (op.param == ParamKind::None) == (operation.param == ParamKind::None)) return;
    it->second.operations.push_back(std::move(operation));
}

const TimelineEventHandlers::Class* TimelineEventHandlers::FindClass(std::string_view className) {
    auto it = Classes().find(className);
    return it == Classes().end() ? nullptr : &it->second;
}

bool TimelineEventHandlers::IsOfClass(const Engine::Component& component, const Class& cls) {
    return std::type_index(typeid(component)) == cls.type;
}

}  // namespace Norvane
