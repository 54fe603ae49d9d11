/*
 * Pairs the gift effect row with a model that finds it by id. All columns but the id are kept as
 * text, and the model does not interpret them.
 */
#pragma once
// Effects of gifts.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct GiftEffect {
    int id = 0;
    std::string affection;
    std::string dialogue;
    std::string overdueDialogue;
    std::string reward;
    std::string overdueReward;
};
using GiftEffectTable = TableOf<GiftEffect>;
NORVANE_DECLARE_TABLE(GiftEffect);

class GiftEffectModel : public TableModel<GiftEffectModel, GiftEffect> {
public:
    const GiftEffect* GetGiftEffectById(int id) const { return FindById(id); }
};

}  // namespace Norvane
