/*
 * Declares a row with three choices and a model that finds it by id.
 */
#pragma once
// Choices of the festive express.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SantaExpress {
    int id = 0;
    int chr = 0;
    int texIcon = 0;
    int reward = 0;
    // Each choice is a group of a text, a texture number and a letter number; the texture fields
    // start with a capital, as in the schema.
    std::string choice1;
    int Choice1Texture = 0;
    int choice1Letter = 0;
    std::string choice2;
    int Choice2Texture = 0;
    int choice2Letter = 0;
    std::string choice3;
    int Choice3Texture = 0;
    int choice3Letter = 0;
};
using SantaExpressTable = TableOf<SantaExpress>;
NORVANE_DECLARE_TABLE(SantaExpress);

class SantaExpressModel : public TableModel<SantaExpressModel, SantaExpress> {
public:
    const SantaExpress* GetSantaExpressById(int id) const { return FindById(id); }
};

}  // namespace Norvane
