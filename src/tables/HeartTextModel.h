/*
 * Pairs a row of id and text with a model that returns the whole row for an id.
 */
#pragma once
// Heart texts.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct HeartText {
    int id = 0;
    std::string text;
};
using HeartTextTable = TableOf<HeartText>;
NORVANE_DECLARE_TABLE(HeartText);

class HeartTextModel : public TableModel<HeartTextModel, HeartText> {
public:
    const HeartText* GetHeartTextById(int id) const { return FindById(id); }
};

}  // namespace Norvane
