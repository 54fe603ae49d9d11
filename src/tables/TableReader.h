#pragma once
// Reads the text of a table file, {"TableData": [ {row}, ... ]}, into a row list described by a
// TableSchema. Row members are matched to fields by name; absent members keep the field's
// default, unknown members are skipped.
#include "tables/TableSchema.h"
#include "ui/resources/FileUtility.h"

#include <string>

namespace Norvane {

// False with the error filled when the text is not JSON or a member has the wrong type; the
// row list is then left empty.
bool ReadTableRows(const std::string& text, const TableSchema& schema, void* rows, JsonReadError& error);

}  // namespace Norvane
