#pragma once
// Helpers shared by the media components for their content: JSON values applied to an object's
// named properties (state behaviours, timeline clips), and the member readers their loaders use.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class PropertyVisitor;

// Visits `visit` with a reader that takes each named field from the JSON object `objectText`
// (fields the object does not name, or names with a value of another kind, are left as they
// are). False when the text is not a JSON object; the fields are then untouched.
bool ApplyJsonProperties(std::string_view objectText, const std::function<void(PropertyVisitor&)>& visit);

// The member `key` of the JSON object `o`, or `fallback` when it is missing or of another kind (a
// number must also be finite).
double JsonNumber(const nlohmann::json& o, const char* key, double fallback);
std::string JsonString(const nlohmann::json& o, const char* key, std::string fallback = {});
bool JsonBool(const nlohmann::json& o, const char* key, bool fallback);

}  // namespace Engine
