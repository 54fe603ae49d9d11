/*
 * Declares a row type and a typed accessor over its table, which looks rows up by id.
 */
#pragma once
// Card lottery event rates.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct CardLotteryEvent {
    int id = 0;
    // A float, while eventRate is an integer.
    float owningRate = 0;
    int eventRate = 0;
};
using CardLotteryEventTable = TableOf<CardLotteryEvent>;
NORVANE_DECLARE_TABLE(CardLotteryEvent);

class CardLotteryEventModel : public TableModel<CardLotteryEventModel, CardLotteryEvent> {
public:
    // Null when no row has the id.
    const CardLotteryEvent* GetCardLotteryEventById(int id) const { return FindById(id); }
};

}  // namespace Norvane
