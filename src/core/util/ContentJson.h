#pragma once
// The one reader of content documents: the story's dialogues and scenes, articles, whisper
// lines, the editor files, the settings files, and the JSON written inside table fields. It uses
// the row tables' conversions (ui/resources/TableReader.h), so a value means the same wherever it
// is written:
//   integers   a JSON integer, or a number with no fraction ("3.0"), within the field's range
//   float      a JSON number within the float's range
//   bool       true or false only
//   text       a JSON string only
//   enum       as its underlying integer
//   lists      a JSON list of such values; optional: null is none; text-keyed maps: an object
//   vectors    [x, y(, z)] or {"x": .., "y": ..(, "z": ..)}: the members there are read
//   rectangle  [x, y, width, height] (all four) or {"x", "y", "width", "height"}
//   records    through the record's own from_json (found by argument-dependent lookup)
// Absent and null members keep the field's value; unknown members are skipped.
//
// For the .cpp files that read documents: it brings in the JSON library, which headers never do.
//
//   void from_json(const nlohmann::json& j, Comment& c) {
//       ContentJson::Get(j, "text", c.text);      // a member of another type throws WrongType
//   }
//   bool ReadJson(const std::string& text, DSData& out, JsonReadError& error) {
//       return ContentJson::Read(text, out, error);
//   }
//   int lim = ContentJson::ValueOr(settings, "apLim", 0);   // lenient: any misfit gives the fallback
#include "core/util/JsonReadError.h"
#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvane::ContentJson {

// A member whose value does not fit its field; what() names the member and the expected kind.
class WrongType : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class U, class C, class A>
struct IsTextMap<std::map<std::string, U, C, A>> : std::true_type {};
template <class U, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, U, H, E, A>> : std::true_type {};

[[noreturn]] void Fail(const char* expected);

// The integer rule: an integer, or a number with no fraction, within [lo, hi].
bool ToInteger(const nlohmann::json& v, long double lo, long double hi, long double& out);

void ReadVector(const nlohmann::json& v, float* const* parts, std::size_t count);
void ReadRect(const nlohmann::json& v, float* const* parts);

}  // namespace detail

template <class T>
void Get(const nlohmann::json& j, const char* key, T& out);

// Converts one value into out by the rules above; throws WrongType when it does not fit (out may
// then be partly written: Read and TryGet keep the caller's value whole).
template <class T>
void Convert(const nlohmann::json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) detail::Fail("a boolean");
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        Convert(v, n);
        out = static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        long double n = 0;
        if (!detail::ToInteger(v, static_cast<long double>(std::numeric_limits<T>::min()),
                               static_cast<long double>(std::numeric_limits<T>::max()), n))
            detail::Fail("an integer");
        if (v.is_number_unsigned()) out = static_cast<T>(v.get<std::uint64_t>());
        else if (v.is_number_integer()) out = static_cast<T>(v.get<std::int64_t>());
        else out = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) detail::Fail("a number");
        // A number the field cannot hold would be infinite, which no JSON text can write back.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            detail::Fail("a number within the range of a float");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) detail::Fail("a text");
        out = v.get_ref<const std::string&>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array()) detail::Fail("a list");
        T list;
        list.reserve(v.size());
        for (const nlohmann::json& e : v) Convert(e, list.emplace_back());
        out = std::move(list);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        Convert(v, value);
        out = std::move(value);
    } else if constexpr (detail::IsTextMap<T>::value) {
        if (!v.is_object()) detail::Fail("an object");
        T map;
        for (auto it = v.begin(); it != v.end(); ++it) Convert(it.value(), map[it.key()]);
        out = std::move(map);
    } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
        float* const parts[] = {&out.x, &out.y};
        detail::ReadVector(v, parts, 2);
    } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
        float* const parts[] = {&out.x, &out.y, &out.z};
        detail::ReadVector(v, parts, 3);
    } else if constexpr (std::is_same_v<T, Engine::Rect>) {
        float* const parts[] = {&out.x, &out.y, &out.width, &out.height};
        detail::ReadRect(v, parts);
    } else {
        from_json(v, out);  // a record: its own from_json, next to its type
    }
}

// Reads the member key of the object j into out: absent or null keeps out; a value of another
// kind throws WrongType naming the member.
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        Convert(*it, out);
    } catch (const WrongType& e) {
        throw WrongType(std::string("member \"") + key + "\": " + e.what());
    }
}

// The lenient forms, for values where a misfit is not an error of the document: TryGet keeps out
// and answers false when the member does not fit (absent and null answer true and keep it);
// ValueOr answers the member or the fallback. Neither throws.
template <class T>
bool TryGet(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    T value = out;
    try {
        Convert(*it, value);
    } catch (const WrongType&) {
        return false;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    out = std::move(value);
    return true;
}
// The member must be there and fit: false (out kept) when absent, null or of another kind.
template <class T>
bool Require(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    return TryGet(j, key, out);
}
template <class T>
T ValueOr(const nlohmann::json& j, const char* key, T fallback) {
    T value = fallback;
    return TryGet(j, key, value) ? value : fallback;
}

// Parses text as one JSON object. False, with error filled, for text that is not JSON or a
// document that is not an object.
bool ParseObject(std::string_view text, nlohmann::json& doc, JsonReadError& error);

// Parses text as one JSON object and reads it into out through from_json. False, with error
// filled, when it does not parse, is not an object or a member does not fit; out is then a
// default T.
template <class T>
bool Read(std::string_view text, T& out, JsonReadError& error) {
    nlohmann::json doc;
    if (!ParseObject(text, doc, error)) {
        out = T{};
        return false;
    }
    T value{};
    try {
        from_json(doc, value);
    } catch (const WrongType& e) {
        error.invalidJson = false;
        error.message = e.what();
        out = T{};
        return false;
    } catch (const nlohmann::json::exception& e) {
        error.invalidJson = false;
        error.message = e.what();
        out = T{};
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace Norvane::ContentJson
