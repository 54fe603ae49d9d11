#pragma once
// The events the server can open: one row per event id, naming its kind (which screen the event
// list opens), its list-row template and its place in the list.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Activity {
    int id = 0;
    std::string name;
    int type = 0;       // the kind of event: decides the screen the event list opens
    int needLv = 0;
    int needDays = 0;
    std::string startTime;  // "yyyy-MM-dd HH:mm:ss"
    std::string endTime;
    int duration = 0;
    std::string effectValue;  // per-event settings: a JSON object or a ';'-separated id list
    bool isInList = false;    // shown in the event list
    std::string resBanner;       // the main screen's banner picture
    std::string resBanner_menu;  // the event list's row template
    int priority = 0;            // the event list's order, highest first
    bool isDeletable = false;
};
using ActivityTable = TableOf<Activity>;
NORVANE_DECLARE_TABLE(Activity);

class ActivityModel : public TableModel<ActivityModel, Activity> {
public:
    const Activity* GetActivityById(int id) const { return FindById(id); }
};

}  // namespace Norvane
