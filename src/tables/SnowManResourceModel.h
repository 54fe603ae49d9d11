/*
 * Keeps rows of five integers and finds one by its own id, not by SnowManId; the answer is null
 * when no row has that id.
 */
#pragma once
// Snowman resources.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SnowManResource {
    int id = 0;
    int type = 0;
    int itemID = 0;
    int snowCoinReward = 0;
    int SnowManId = 0;
};
using SnowManResourceTable = TableOf<SnowManResource>;
NORVANE_DECLARE_TABLE(SnowManResource);

class SnowManResourceModel : public TableModel<SnowManResourceModel, SnowManResource> {
public:
    const SnowManResource* GetSnowManResourceById(int id) const { return FindById(id); }
};

}  // namespace Norvane
