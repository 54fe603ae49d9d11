#include "ui/resources/TableReader.h"

#include <simdjson.h>

#include <cmath>
#include <limits>

namespace Norvane {
namespace {

namespace dom = simdjson::dom;

std::string RowPrefix(std::size_t rowIndex) { return "row " + std::to_string(rowIndex); }

bool ReadInt(dom::element v, int& out) {
    std::int64_t i = 0;
    switch (v.type()) {
        case dom::element_type::INT64:
            i = v.get_int64().value_unsafe();
            break;
        case dom::element_type::UINT64:
            return false;  // beyond int64, so beyond int
        case dom::element_type::DOUBLE: {
            double d = v.get_double().value_unsafe();
            if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(d);
            return true;
        }
        default:
            return false;
    }
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

bool IsNumber(dom::element_type t) {
    return t == dom::element_type::INT64 || t == dom::element_type::UINT64 || t == dom::element_type::DOUBLE;
}

// Reads one member into its field; false with the message when the value does not fit.
bool ReadField(dom::element v, const FieldDesc& field, void* row, std::size_t rowIndex, std::string& message) {
    auto fail = [&](const char* what) {
        message = RowPrefix(rowIndex) + ", member \"" + std::string(field.name) + "\": " + what;
        return false;
    };
    const dom::element_type type = v.type();
    if (type == dom::element_type::NULL_VALUE) return true;  // keeps the default
    void* at = field.locate(row);
    switch (field.kind) {
        case FieldKind::Int:
            if (!ReadInt(v, *static_cast<int*>(at))) return fail("not an integer");
            return true;
        case FieldKind::Float:
            if (!IsNumber(type)) return fail("not a number");
            *static_cast<float*>(at) = static_cast<float>(v.get_double().value_unsafe());
            return true;
        case FieldKind::Bool:
            if (type != dom::element_type::BOOL) return fail("not a boolean");
            *static_cast<bool*>(at) = v.get_bool().value_unsafe();
            return true;
        case FieldKind::String: {
            if (type != dom::element_type::STRING) return fail("not a text");
            std::string_view s = v.get_string().value_unsafe();
            static_cast<std::string*>(at)->assign(s.data(), s.size());
            return true;
        }
        case FieldKind::IntList: {
            if (type != dom::element_type::ARRAY) return fail("not a list of integers");
            auto& list = *static_cast<std::vector<int>*>(at);
            list.clear();
            dom::array items = v.get_array().value_unsafe();
            for (dom::element e : items) {
                int n = 0;
                if (!ReadInt(e, n)) return fail("not a list of integers");
                list.push_back(n);
            }
            return true;
        }
    }
    return fail("of an unknown kind");
}

bool ReadRow(dom::object obj, const TableSchema& schema, void* row, std::size_t rowIndex, std::string& message) {
    std::size_t next = 0;  // members usually come in field order: try the expected one first
    for (dom::key_value_pair member : obj) {
        const FieldDesc* desc = nullptr;
        if (next < schema.fieldCount && schema.fields[next].name == member.key) {
            desc = &schema.fields[next];
        } else {
            for (std::size_t i = 0; i < schema.fieldCount; ++i)
                if (schema.fields[i].name == member.key) {
                    desc = &schema.fields[i];
                    break;
                }
        }
        if (!desc) continue;  // a member the row does not have
        next = static_cast<std::size_t>(desc - schema.fields) + 1;
        if (!ReadField(member.value, *desc, row, rowIndex, message)) return false;
    }
    return true;
}

}  // namespace

bool ReadTableRows(const std::string& text, const TableSchema& schema, void* rows, JsonReadError& error) {
    schema.clear(rows);
    static dom::parser parser;  // tables load on the main thread only; the buffers are reused
    dom::element root;
    simdjson::error_code e;
    if (text.capacity() >= text.size() + simdjson::SIMDJSON_PADDING) {
        e = parser.parse(text.data(), text.size(), false).get(root);
    } else {
        e = parser.parse(text.data(), text.size(), true).get(root);
    }
    if (e) {
        error.invalidJson = true;
        error.message = simdjson::error_message(e);
        return false;
    }
    error.invalidJson = false;
    dom::object top;
    if (root.get_object().get(top)) {
        error.message = "the text is not an object";
        return false;
    }
    for (dom::key_value_pair member : top) {
        if (member.key != "TableData") continue;
        schema.clear(rows);  // a repeated "TableData": the last one counts
        if (member.value.type() == dom::element_type::NULL_VALUE) continue;
        dom::array list;
        if (member.value.get_array().get(list)) {
            error.message = "TableData is not a list";
            return false;
        }
        schema.reserve(rows, list.size());
        std::size_t index = 0;
        for (dom::element element : list) {
            dom::object obj;
            if (element.get_object().get(obj)) {
                error.message = RowPrefix(index) + " is not an object";
                schema.clear(rows);
                return false;
            }
            if (!ReadRow(obj, schema, schema.append(rows), index, error.message)) {
                schema.clear(rows);
                return false;
            }
            ++index;
        }
    }
    return true;
}

}  // namespace Norvane
