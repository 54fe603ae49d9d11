#pragma once
// The objects hidden in map scenes for the hide-and-seek event: the place that shows each one and
// where and how it is drawn there.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct HideAndSeek {
    int id = 0;            // the ids the event's pos_list names
    int map = 0;           // the place id of the map scene that shows the object
    std::string pos;       // "x,y" in the scene's background
    std::string rotation;  // "x,y,z" in degrees
    int resource = 0;      // the object's sprite in the icon atlas
    int rate = 0;          // scale in percent
    int randomReward = 0;  // not read
};
using HideAndSeekTable = TableOf<HideAndSeek>;
NORVANE_DECLARE_TABLE(HideAndSeek);

class HideAndSeekModel : public TableModel<HideAndSeekModel, HideAndSeek> {
public:
    const HideAndSeek* GetHideAndSeekById(int id) const { return FindById(id); }
};

}  // namespace Norvane
