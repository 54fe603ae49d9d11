#pragma once
// The tags the timed lottery offers: a shown name and the tag type that picks its pictures.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct CardLotteryTag {
    int id = 0;
    std::string name;
    int type = 0;  // a CardLotteryTagType id
    int weight = 0;
    int weightActivity = 0;
    int condLevel = 0;
};
using CardLotteryTagTable = TableOf<CardLotteryTag>;
NORVANE_DECLARE_TABLE(CardLotteryTag);

class CardLotteryTagModel : public TableModel<CardLotteryTagModel, CardLotteryTag> {
public:
    const CardLotteryTag* GetCardLotteryTagById(int id) const { return FindById(id); }
};

}  // namespace Norvane
