#pragma once
// The kinds of lottery tags: the title a tag shows above its name.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct CardLotteryTagType {
    int id = 0;
    int weight = 0;
    int maxNum = 0;
    std::string typeName;
};
using CardLotteryTagTypeTable = TableOf<CardLotteryTagType>;
NORVANE_DECLARE_TABLE(CardLotteryTagType);

class CardLotteryTagTypeModel : public TableModel<CardLotteryTagTypeModel, CardLotteryTagType> {
public:
    const CardLotteryTagType* GetCardLotteryTagTypeById(int id) const { return FindById(id); }
};

}  // namespace Norvane
