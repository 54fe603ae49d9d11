#pragma once
// The reader for the few small tables that live below the table layer (the sound table, the login
// backgrounds): the container form {"TableData": [rows]}, each row an object whose members are read
// by name; an absent or null member keeps the field's default. The big tables use the table layer's
// own reader instead.
#include "ui/resources/FileUtility.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace Norvane {

// Calls onRow for every row in file order; false (with the reason in error) on text that is not
// JSON, a document that is not an object, a "TableData" that is not a list, a row that is not an
// object, or the first row that onRow refuses. A document without "TableData" has no rows.
bool ReadRowTable(const std::string& text, JsonReadError& error,
                  const std::function<bool(const nlohmann::json& row, JsonReadError& error)>& onRow);

// One member of a row: true when absent, null or of the right type (then stored).
bool ReadRowMember(const nlohmann::json& row, const char* key, int& out, JsonReadError& error);
bool ReadRowMember(const nlohmann::json& row, const char* key, std::string& out, JsonReadError& error);

}  // namespace Norvane
