/*
 * Declares the TimerConfig row, its table type and a model that looks rows up by id.
 */
#pragma once
// Timers by time of day.
#include "ui/resources/TableModel.h"

namespace Norvane {

// The schema in TimerConfigModel.cpp lists these same field names.
struct TimerConfig {
    int id = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int interval = 0;
    std::string progress;
    std::string desc;
    std::string timeSection;
};
using TimerConfigTable = TableOf<TimerConfig>;
NORVANE_DECLARE_TABLE(TimerConfig);

class TimerConfigModel : public TableModel<TimerConfigModel, TimerConfig> {
public:
    const TimerConfig* GetTimerConfigById(int id) const { return FindById(id); }
};

}  // namespace Norvane
