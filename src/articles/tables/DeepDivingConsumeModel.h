#pragma once
// The action points of a reading by the resonance (rp) of the card's character: a row gives its
// points from its rp threshold on.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct DeepDivingConsume {
    int id = 0;
    int rp = 0;
    int actionPoiont = 0;
};
using DeepDivingConsumeTable = TableOf<DeepDivingConsume>;
NORVANE_DECLARE_TABLE(DeepDivingConsume);

class DeepDivingConsumeModel : public TableModel<DeepDivingConsumeModel, DeepDivingConsume> {
public:
    DeepDivingConsumeModel();

    const DeepDivingConsume* GetDeepDivingConsumeById(int id) const { return FindById(id); }
    // The points of the row with the highest threshold that is not above rp; 0 when every
    // threshold is above it.
    int GetConsumeByRp(int rp) const;

private:
    std::vector<const DeepDivingConsume*> byRpDescending_;  // highest threshold first, ties in table order
};

}  // namespace Norvane
