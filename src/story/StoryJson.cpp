/*
 * Turns JSON text into a checked top-level object and JSON values into vectors. ParseObject
 * reports failures through its error argument, while the vector readers throw; the Read template
 * in the header catches those exceptions and fills the same error.
 */
#include "story/StoryJson.h"

namespace Norvane::StoryJson {

namespace {
// N follows from the pointer array, 2 or 3, so one body serves both vector types.
template <std::size_t N>
void ReadParts(const nlohmann::json& value, float* const (&parts)[N]) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    if (value.is_array()) {
        // The shorter length wins: [1, 2, 3] read into a Vector2 sets 1 and 2 and ignores 3, and
        // [1] sets x alone. A null element throws here, whereas a null member in the object form
        // keeps the old value.
        for (std::size_t i = 0; i < N && i < value.size(); ++i) *parts[i] = value[i].get<float>();
        return;
    }
    // Throwing the library's own exception type lets Read catch it together with the library's
    // errors.
    if (!value.is_object()) throw nlohmann::json::type_error::create(302, "a vector must be a list or an object", &value);
    for (std::size_t i = 0; i < N; ++i) Get(value, kNames[i], *parts[i]);
}
}  // namespace

void ReadVector(const nlohmann::json& value, Engine::Vector2& out) {
    float* const parts[] = {&out.x, &out.y};
    ReadParts(value, parts);
}

void ReadVector(const nlohmann::json& value, Engine::Vector3& out) {
    float* const parts[] = {&out.x, &out.y, &out.z};
    ReadParts(value, parts);
}

bool ParseObject(const std::string& text, nlohmann::json& doc, JsonReadError& error) {
    // The false argument turns exceptions off, so bad text comes back as a discarded value to test
    // for.
    doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error.invalidJson = true;
        error.message = "the text is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error.invalidJson = false;
        error.message = "the document is not an object";
        return false;
    }
    return true;
}

}  // namespace Norvane::StoryJson
