/*
 * Declares a row with a type and a text, and a model that finds it by id, not by type.
 */
#pragma once
// Lines of the festive cat.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SantaCat {
    int id = 0;
    int type = 0;
    std::string content;
};
using SantaCatTable = TableOf<SantaCat>;
NORVANE_DECLARE_TABLE(SantaCat);

class SantaCatModel : public TableModel<SantaCatModel, SantaCat> {
public:
    const SantaCat* GetSantaCatById(int id) const { return FindById(id); }
};

}  // namespace Norvane
