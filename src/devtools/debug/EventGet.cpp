/*
 * Subscribes to one test event at start and unsubscribes on destruction; in between, GetEvent has
 * TextOf turn a post's first argument into text and logs it.
 */
#include "devtools/debug/EventGet.h"

#include "core/util/ObjectExtension.h"
#include "devtools/debug/TestEvent.h"

#include <cstdint>
#include <string_view>

namespace Norvane {

void EventGet::Start() { subscriptions_.Listen<&EventGet::GetEvent>(TestEvent::TestOne, this); }

void EventGet::OnDestroy() { subscriptions_.Clear(); }

// any_cast matches only the exact stored type, so each type needs its own line. A null C string
// and an empty value give an empty text; an unlisted type, such as unsigned, gives its
// implementation-defined type name.
std::string EventGet::TextOf(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (const auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (const auto* i = std::any_cast<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::any_cast<float>(&value)) return std::to_string(*f);
    if (const auto* d = std::any_cast<double>(&value)) return std::to_string(*d);
    return value.has_value() ? value.type().name() : "";
}

void EventGet::GetEvent(int key, const EventArgs& args) {
    if (key != static_cast<int>(TestEvent::TestOne) || args.empty()) return;
    ObjectExtension::LogInfo(*this, "{}", TextOf(args[0]));
}

}  // namespace Norvane
