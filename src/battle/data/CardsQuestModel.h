#pragma once
// The reward tasks of the card battle. The server judges them; the client shows their texts and
// the first item of their reward.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct CardsQuest {
    int id = 0;     // the id of the server's task record
    std::string name;
    int type = 0;   // kind 3 shows a progress line with the server's success count
    int requestChr = 0;
    int requestStage = 0;
    int requestStats = 0;
    std::string requestContent;
    int reward = 0;  // Reward row
    std::string rewardContent;
};
using CardsQuestTable = TableOf<CardsQuest>;
NORVANE_DECLARE_TABLE(CardsQuest);

class CardsQuestModel : public TableModel<CardsQuestModel, CardsQuest> {
public:
    const std::vector<CardsQuest>& GetTable() const { return Rows(); }
    const CardsQuest* GetCardsQuestById(int id) const { return FindById(id); }
};

}  // namespace Norvane
