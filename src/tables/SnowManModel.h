/*
 * Each row carries four separate dialogue numbers, 0 where the table gives none; the lookup by id
 * gives null for an unknown id.
 */
#pragma once
// Snowman dialogues.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SnowMan {
    int id = 0;
    int type = 0;
    int dialogueChr1 = 0;
    int dialogueChr2 = 0;
    int dialogueChr3 = 0;
    int dialogueChr4 = 0;
};
using SnowManTable = TableOf<SnowMan>;
NORVANE_DECLARE_TABLE(SnowMan);

class SnowManModel : public TableModel<SnowManModel, SnowMan> {
public:
    const SnowMan* GetSnowManById(int id) const { return FindById(id); }
};

}  // namespace Norvane
