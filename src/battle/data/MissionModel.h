#pragma once
// The stages of every mode of the card battle: the mode, the character, the enemy's card, the
// difficulty and the enemy deck (a fixed deck in healing stages, a random deck otherwise).
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct Mission {
    int id = 0;         // the key of the server's stage record and the mission_id of the reports
    int type = 0;       // MissionType
    int chr = 0;        // character 1 to 4
    int cardsId = 0;    // the card to heal in healing stages; the enemy card shown in every mode
    int level = 0;      // difficulty 1 to 3
    int moneyCards = 0; // Cognize: enemy cards drawn; Cognize and Memory: the base of the count
    int deck1 = 0;      // DeckCard id (healing) or RandomDeckCard id (modes 2 to 4)
    std::string reward1;
    std::string rewardDoc;  // the stage pop-up's reward text; "-1" shows nothing
};
using MissionTable = TableOf<Mission>;
NORVANE_DECLARE_TABLE(Mission);

class MissionModel : public TableModel<MissionModel, Mission> {
public:
    const std::vector<Mission>& GetTable() const { return Rows(); }
    const Mission* GetMissionById(int id) const { return FindById(id); }
    // Every healing stage, in table order.
    std::vector<const Mission*> GetMissions() const;
    // The stages of a mode, of one character unless chrId is -1, in table order.
    std::vector<const Mission*> GetMissionsByType(int type, int chrId) const;
    // The first stage of any mode whose card is cardId, or none.
    const Mission* GetMissionByCardId(int cardId) const;
};

}  // namespace Norvane
