/*
 * Moves values from JSON text into C++ fields without throwing on bad content. ApplyJsonProperties
 * parses the text and hands a JsonReader to the caller's visit function, which offers its fields
 * by name; the reader overwrites a field when the JSON holds a usable value and otherwise leaves
 * it alone. The value already in a field therefore serves as its default. The free functions at
 * the end give loaders the same tolerance for single members, with an explicit fallback in place
 * of the current value.
 */
#include "engine/media/MediaJson.h"

#include "engine/Properties.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

using nlohmann::json;

// Writes to out on success only, so callers can pass a variable that already holds the default.
bool ReadFloat(const json& j, double& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// Lives for one ApplyJsonProperties call and refers to the parsed object, so it must not outlive
// it.
class JsonReader final : public PropertyVisitor {
public:
    explicit JsonReader(const json& object) : object_(object) {}
    bool reading() const override { return true; }

    void Field(std::string_view name, bool& value) override {
        if (const json* j = Find(name); j && j->is_boolean()) value = j->get<bool>();
    }
    void Field(std::string_view name, int& value) override {
        // Reads into 64 bits first so that the range can be checked before narrowing: 3000000000
        // leaves an int field as it was instead of wrapping.
        std::int64_t v = value;
        if (ReadInt(name, v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            value = static_cast<int>(v);
    }
    void Field(std::string_view name, std::int64_t& value) override { ReadInt(name, value); }
    void Field(std::string_view name, float& value) override {
        double v = 0;
        if (const json* j = Find(name); j && ReadFloat(*j, v)) value = static_cast<float>(v);
    }
    void Field(std::string_view name, double& value) override {
        if (const json* j = Find(name)) ReadFloat(*j, value);
    }
    void Field(std::string_view name, std::string& value) override {
        if (const json* j = Find(name); j && j->is_string()) value = j->get<std::string>();
    }
    void Field(std::string_view name, Vector2& value) override {
        float v[2] = {value.x, value.y};
        if (ReadFloats(name, v, 2)) value = {v[0], v[1]};
    }
    void Field(std::string_view name, Vector3& value) override {
        float v[3] = {value.x, value.y, value.z};
        if (ReadFloats(name, v, 3)) value = {v[0], v[1], v[2]};
    }
    void Field(std::string_view name, Vector4& value) override {
        float v[4] = {value.x, value.y, value.z, value.w};
        if (ReadFloats(name, v, 4)) value = {v[0], v[1], v[2], v[3]};
    }
    void Field(std::string_view name, Color& value) override {
        float v[4] = {value.r, value.g, value.b, value.a};
        if (ReadFloats(name, v, 4)) value = {v[0], v[1], v[2], v[3]};
    }
    void Field(std::string_view name, Rect& value) override {
        float v[4] = {value.x, value.y, value.width, value.height};
        if (ReadFloats(name, v, 4)) value = {v[0], v[1], v[2], v[3]};
    }
    // List fields are replaced as a whole, not merged. Elements of another kind are dropped, so
    // [1, "a", 2] gives {1, 2}, and an empty array empties the field; a value that is not an array
    // changes nothing.
    void Field(std::string_view name, std::vector<int>& value) override {
        const json* j = Find(name);
        if (!j || !j->is_array()) return;
        std::vector<int> out;
        for (const auto& e : *j)
            if (e.is_number_integer()) out.push_back(e.get<int>());
        value = std::move(out);
    }
    void Field(std::string_view name, std::vector<float>& value) override {
        const json* j = Find(name);
        if (!j || !j->is_array()) return;
        std::vector<float> out;
        double d = 0;
        for (const auto& e : *j)
            if (ReadFloat(e, d)) out.push_back(static_cast<float>(d));
        value = std::move(out);
    }
    void Field(std::string_view name, std::vector<std::string>& value) override {
        const json* j = Find(name);
        if (!j || !j->is_array()) return;
        std::vector<std::string> out;
        for (const auto& e : *j)
            if (e.is_string()) out.push_back(e.get<std::string>());
        value = std::move(out);
    }

private:
    // The returned pointer refers into the parsed object and is null when the name is missing.
    const json* Find(std::string_view name) const {
        auto it = object_.find(std::string(name));
        return it == object_.end() ? nullptr : &*it;
    }
    // Accepts integer literals only: 2 is read, while 2.0 counts as a float and is refused.
    bool ReadInt(std::string_view name, std::int64_t& value) const {
        const json* j = Find(name);
        if (!j || !j->is_number_integer()) return false;
        value = j->get<std::int64_t>();
        return true;
    }
    // An array of n numbers, or an object with the usual member names (x y z w / r g b a).
    bool ReadFloats(std::string_view name, float* out, int n) const {
        const json* j = Find(name);
        if (!j) return false;
        // Starting from the current values lets an object name just some members: {"x": 5} applied
        // to (1, 2, 3) gives (5, 2, 3).
        float tmp[4] = {out[0], out[1], n > 2 ? out[2] : 0, n > 3 ? out[3] : 0};
        double d = 0;
        if (j->is_array()) {
            // An array has no names to tell which members are missing, so a short one is refused
            // whole; extra elements are ignored.
            if (static_cast<int>(j->size()) < n) return false;
            for (int i = 0; i < n; ++i) {
                if (!ReadFloat((*j)[static_cast<std::size_t>(i)], d)) return false;
                tmp[i] = static_cast<float>(d);
            }
        } else if (j->is_object()) {
            static const char* xyzw[] = {"x", "y", "z", "w"};
            static const char* rgba[] = {"r", "g", "b", "a"};
            static const char* rect[] = {"x", "y", "width", "height"};
            // The member names are picked from the content, not from the field's type: "r" selects
            // the colour names, "width" the rectangle names, and anything else is read as x y z w.
            const char** names = j->contains("r") ? rgba : (j->contains("width") ? rect : xyzw);
            for (int i = 0; i < n; ++i) {
                auto it = j->find(names[i]);
                if (it != j->end() && ReadFloat(*it, d)) tmp[i] = static_cast<float>(d);
            }
        } else {
            return false;
        }
        // Copied only now, so an array that fails at its third element has not changed the first
        // two.
        for (int i = 0; i < n; ++i) out[i] = tmp[i];
        return true;
    }

    // A reference, not a copy; ApplyJsonProperties keeps the parsed object alive around the visit.
    const json& object_;
};

}  // namespace

// Wrong kinds are not converted: the string "2" for a number gives the fallback.
double JsonNumber(const json& o, const char* key, double fallback) {
    auto it = o.find(key);
    double v = fallback;
    return it != o.end() && ReadFloat(*it, v) ? v : fallback;
}

std::string JsonString(const json& o, const char* key, std::string fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool JsonBool(const json& o, const char* key, bool fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool ApplyJsonProperties(std::string_view objectText, const std::function<void(PropertyVisitor&)>& visit) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // which is tested next.
    json object = json::parse(objectText, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    JsonReader reader(object);
    // An empty visit function is allowed, and the result then just tells whether the text is a
    // JSON object.
    if (visit) visit(reader);
    return true;
}

}  // namespace Engine
