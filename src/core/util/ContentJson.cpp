/*
 * Holds the non-template half of the JSON reader: the integer rule, the vector and rectangle
 * forms, and the parse of a whole document. Misfits inside a value throw WrongType through Fail,
 * while ToInteger and ParseObject report theirs by returning false.
 */
#include "core/util/ContentJson.h"

namespace Norvane::ContentJson::detail {

void Fail(const char* expected) { throw WrongType(std::string("not ") + expected); }

bool ToInteger(const nlohmann::json& v, long double lo, long double hi, long double& out) {
    // Unsigned is tested first because is_number_integer() is also true for unsigned values, and
    // those above the int64 range would not survive the signed read.
    if (v.is_number_unsigned()) {
        out = static_cast<long double>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        out = static_cast<long double>(v.get<std::int64_t>());
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        out = d;
    } else {
        return false;
    }
    return out >= lo && out <= hi;
}

void ReadVector(const nlohmann::json& v, float* const* parts, std::size_t count) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    if (v.is_array()) {
        // A short list leaves the remaining parts as they were and extra elements are ignored: [1,
        // 2] read into three parts keeps z.
        for (std::size_t i = 0; i < count && i < v.size(); ++i) Convert(v[i], *parts[i]);
        return;
    }
    if (!v.is_object()) Fail("a vector (a list or an object)");
    for (std::size_t i = 0; i < count; ++i) Get(v, kNames[i], *parts[i]);
}

void ReadRect(const nlohmann::json& v, float* const* parts) {
    static constexpr const char* kNames[] = {"x", "y", "width", "height"};
    if (v.is_array()) {
        if (v.size() != 4) Fail("a rectangle (four numbers)");
        for (std::size_t i = 0; i < 4; ++i) Convert(v[i], *parts[i]);
        return;
    }
    if (!v.is_object()) Fail("a rectangle (a list or an object)");
    for (std::size_t i = 0; i < 4; ++i) Get(v, kNames[i], *parts[i]);
}

}  // namespace Norvane::ContentJson::detail

namespace Norvane::ContentJson {

bool ParseObject(std::string_view text, nlohmann::json& doc, JsonReadError& error) {
    // With exceptions switched off, bad text yields a discarded value instead of a throw.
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

}  // namespace Norvane::ContentJson
