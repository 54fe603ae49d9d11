#pragma once
// Reading the story's content documents by member name. For the .cpp files of this folder only:
// it brings in the JSON library, which the folder's headers never do.
//
//   void from_json(const nlohmann::json& j, Comment& c) {
//       StoryJson::Get(j, "text", c.text);        // absent or null: the field keeps its default
//   }
//   bool ReadJson(const std::string& text, DSData& out, JsonReadError& error) {
//       return StoryJson::Read(text, out, error);
//   }
#include "engine/Math.h"
#include "ui/resources/FileUtility.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvane::StoryJson {

// Reads the member `key` of the object j into out. An absent or null member leaves out as it is;
// a member of another type throws (Read reports it as a wrong member type).
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    it->get_to(out);
}

// Vectors written as [x, y(, z)] or {"x": .., "y": ..(, "z": ..)}: the members that are there
// are read, the others keep their values; another kind of value throws (a wrong member type).
void ReadVector(const nlohmann::json& value, Engine::Vector2& out);
void ReadVector(const nlohmann::json& value, Engine::Vector3& out);
inline void Get(const nlohmann::json& j, const char* key, Engine::Vector2& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) ReadVector(*it, out);
}
inline void Get(const nlohmann::json& j, const char* key, Engine::Vector3& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) ReadVector(*it, out);
}

// Parses text as one JSON object and reads it into out (through from_json). False, with error
// filled, for text that is not JSON, a document that is not an object, or a member of the wrong
// type; out is then left as a default T.
bool ParseObject(const std::string& text, nlohmann::json& doc, JsonReadError& error);

template <class T>
bool Read(const std::string& text, T& out, JsonReadError& error) {
    nlohmann::json doc;
    if (!ParseObject(text, doc, error)) return false;
    T value{};
    try {
        from_json(doc, value);
    } catch (const nlohmann::json::exception& e) {
        error.invalidJson = false;
        error.message = e.what();
        out = T{};
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace Norvane::StoryJson
