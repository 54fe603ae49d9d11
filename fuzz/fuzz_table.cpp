// Reads arbitrary text as a table file of a real row type: the first byte picks the type
// (fuzz/TableTypes.h; its bit 7 also decides whether the text comes with spare room after it,
// which the reader parses in place), the rest is the file's text, read by ReadTableRows.
//
// Checks, against a plain reading of the same text with the other JSON library, whenever both
// take it as JSON and no object repeats a member name: the reader accepts exactly the texts
// whose members all fit their fields by the documented conversions, and then gives exactly those
// rows with those values; a refused text leaves no rows.
#include "fuzz/TableTypes.h"

#include "ui/resources/TableReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using Norvane::FieldDesc;
using Norvane::FieldKind;

// The integer rule: a JSON integer, or a number with no fraction, within 32 bits.
bool ToInt(const json& v, int& out) {
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v.get<std::uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// Stores the value into the field; false when it does not fit.
bool Store(const json& v, const FieldDesc& field, void* row) {
    void* at = field.locate(row);
    switch (field.kind) {
        case FieldKind::Int: return ToInt(v, *static_cast<int*>(at));
        case FieldKind::Float:
            if (v.is_number_unsigned()) *static_cast<float*>(at) = static_cast<float>(static_cast<double>(v.get<std::uint64_t>()));
            else if (v.is_number_integer()) *static_cast<float*>(at) = static_cast<float>(static_cast<double>(v.get<std::int64_t>()));
            else if (v.is_number_float()) {
                const double d = v.get<double>();
                if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
                *static_cast<float*>(at) = static_cast<float>(d);
            } else return false;
            return true;
        case FieldKind::Bool:
            if (!v.is_boolean()) return false;
            *static_cast<bool*>(at) = v.get<bool>();
            return true;
        case FieldKind::String:
            if (!v.is_string()) return false;
            *static_cast<std::string*>(at) = v.get<std::string>();
            return true;
        case FieldKind::IntList: {
            if (!v.is_array()) return false;
            std::vector<int> list;
            for (const json& e : v) {
                int n = 0;
                if (!ToInt(e, n)) return false;
                list.push_back(n);
            }
            *static_cast<std::vector<int>*>(at) = std::move(list);
            return true;
        }
    }
    return false;
}

// The plain reading: false when some member does not fit (or the shape is wrong).
bool Expect(const json& doc, const fuzzing::TableType& type, void* rows) {
    const Norvane::TableSchema& schema = type.schema();
    if (!doc.is_object()) return false;
    auto list = doc.find("TableData");
    if (list == doc.end() || list->is_null()) return true;
    if (!list->is_array()) return false;
    for (const json& r : *list) {
        if (!r.is_object()) return false;
        void* row = schema.append(rows);
        for (auto m = r.begin(); m != r.end(); ++m) {
            if (m->is_null()) continue;
            for (std::size_t f = 0; f < schema.fieldCount; ++f) {
                if (schema.fields[f].name != m.key()) continue;
                if (!Store(*m, schema.fields[f], row)) return false;
                break;
            }
        }
    }
    return true;
}

bool SameField(const FieldDesc& field, void* a, void* b) {
    void* x = field.locate(a);
    void* y = field.locate(b);
    switch (field.kind) {
        case FieldKind::Int: return *static_cast<int*>(x) == *static_cast<int*>(y);
        case FieldKind::Float: return *static_cast<float*>(x) == *static_cast<float*>(y);
        case FieldKind::Bool: return *static_cast<bool*>(x) == *static_cast<bool*>(y);
        case FieldKind::String: return *static_cast<std::string*>(x) == *static_cast<std::string*>(y);
        case FieldKind::IntList: return *static_cast<std::vector<int>*>(x) == *static_cast<std::vector<int>*>(y);
    }
    return false;
}

// Parses with the other library; false when it does not take the text or an object repeats a
// member (whose handling the two readings need not share).
bool PlainParse(const std::string& text, json& doc) {
    std::vector<std::set<std::string>> open;
    bool repeated = false;
    doc = json::parse(
        text,
        [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) open.emplace_back();
            else if (event == json::parse_event_t::object_end && !open.empty()) open.pop_back();
            else if (event == json::parse_event_t::key && !open.empty() && !open.back().insert(parsed.get<std::string>()).second)
                repeated = true;
            return true;
        },
        false);
    return !doc.is_discarded() && !repeated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto& types = fuzzing::TableTypes();
    const fuzzing::TableType& type = types[(data[0] & 0x7F) % types.size()];
    const Norvane::TableSchema& schema = type.schema();
    std::string text;
    if (data[0] & 0x80) text.reserve(size + 128);  // room to parse in place
    text.assign(reinterpret_cast<const char*>(data + 1), size - 1);

    std::shared_ptr<void> rows = type.newRows();
    Norvane::JsonReadError error;
    const bool read = Norvane::ReadTableRows(text, schema, rows.get(), error);
    if (!read && type.count(rows.get()) != 0) std::abort();
    if (!read && error.message.empty()) std::abort();
    if (read && error.invalidJson) std::abort();

    json doc;
    if (error.invalidJson || !PlainParse(text, doc)) return 0;
    std::shared_ptr<void> expected = type.newRows();
    const bool fits = Expect(doc, type, expected.get());
    if (fits != read) std::abort();
    if (!read) return 0;
    if (type.count(rows.get()) != type.count(expected.get())) std::abort();
    for (std::size_t i = 0; i < type.count(rows.get()); ++i)
        for (std::size_t f = 0; f < schema.fieldCount; ++f)
            if (!SameField(schema.fields[f], type.row(rows.get(), i), type.row(expected.get(), i))) std::abort();
    return 0;
}
