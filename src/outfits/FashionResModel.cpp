/*
 * Defines the schema of FashionResTable by naming the fields of FashionRes.
 */
#include "outfits/FashionResModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(FashionRes, FashionResTable, id, chr, type, respath, prefix, suffix)

}  // namespace Norvane
