#pragma once
// The alarm rings, "Data/Table/ClockRingTable": the voice recordings of each character, in three
// groups (the alarm screen's tabs), some only for the character's lover.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ClockRing {
    int id = 0;
    int chr = 0;
    int type = 0;  // ring group 1 to 3
    bool loveMode = false;
    std::string name;     // also the notification's text
    std::string resName;  // the sound the platform plays
};
using ClockRingTable = TableOf<ClockRing>;
NORVANE_DECLARE_TABLE(ClockRing);

class ClockRingModel : public TableModel<ClockRingModel, ClockRing> {
public:
    const ClockRing* GetClockRingById(int id) const { return FindById(id); }
    // New lists in table order.
    std::vector<const ClockRing*> GetClockRingByCharacter(int character) const;
    std::vector<const ClockRing*> GetClockRingByCharacterAndType(int character, int type) const;
};

}  // namespace Norvane
