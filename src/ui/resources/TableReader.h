#pragma once
// The one reader of row tables: the text of a table file, {"TableData": [ {row}, ... ]}, into a
// row list described by a TableSchema. Every table goes through it, from the configuration
// tables of the table layer to the few that layers below them read (the sound table, the login
// backgrounds). Row members are matched to fields by name; absent and null members keep the
// field's default, unknown members are skipped. The conversions, the same for every table:
//   int       a JSON integer, or a number with no fraction ("3.0"), within 32 bits
//   float     a JSON number within the float's range
//   bool      true or false only
//   text      a JSON string only
//   int list  a list of such integers
// A document without "TableData" (or with a null one) has no rows.
#include "ui/resources/FileUtility.h"
#include "ui/resources/TableSchema.h"

#include <string>
#include <vector>

namespace Norvane {

// False with the error filled when the text is not JSON, is not an object, "TableData" is not a
// list of objects or a member has the wrong type; the row list is then left empty.
bool ReadTableRows(const std::string& text, const TableSchema& schema, void* rows, JsonReadError& error);

// The same for a row type described by NORVANE_TABLE_SCHEMA.
template <class Row>
bool ReadTableRows(const std::string& text, std::vector<Row>& rows, JsonReadError& error) {
    return ReadTableRows(text, TableSchemaOf(static_cast<const Row*>(nullptr)), &rows, error);
}

}  // namespace Norvane
