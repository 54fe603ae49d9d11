/*
 * Turns a text into a JSON document and passes its rows to a callback, which can pull out fields
 * with the two ReadRowMember overloads. Failures travel as a false return with the error filled
 * in, from the member reader through the callback to the caller of ReadRowTable.
 */
#include "ui/resources/RowTableJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Norvane {

bool ReadRowTable(const std::string& text, JsonReadError& error,
                  const std::function<bool(const nlohmann::json& row, JsonReadError& error)>& onRow) {
    // The last argument turns exceptions off: bad text yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // The flag is true for text that is not JSON and false for valid JSON of the wrong shape.
        error = {true, "not JSON"};
        return false;
    }
    if (!doc.is_object()) {
        error = {false, "the document is not an object"};
        return false;
    }
    auto list = doc.find("TableData");
    if (list == doc.end() || list->is_null()) return true;
    if (!list->is_array()) {
        error = {false, "member \"TableData\" is not a list"};
        return false;
    }
    for (const auto& row : *list) {
        if (!row.is_object()) {
            error = {false, "a row of \"TableData\" is not an object"};
            return false;
        }
        // Rows before a refused one have already been handed over and are not taken back.
        if (!onRow(row, error)) return false;
    }
    return true;
}

bool ReadRowMember(const nlohmann::json& row, const char* key, int& out, JsonReadError& error) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    // A number written as 7.0 is refused too, since the library holds it as a float.
    if (!it->is_number_integer() || it->get<long long>() < INT32_MIN || it->get<long long>() > INT32_MAX) {
        error = {false, std::string("member \"") + key + "\" is not a 32-bit integer"};
        return false;
    }
    out = it->get<int>();
    return true;
}

bool ReadRowMember(const nlohmann::json& row, const char* key, std::string& out, JsonReadError& error) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = {false, std::string("member \"") + key + "\" is not a string"};
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace Norvane
