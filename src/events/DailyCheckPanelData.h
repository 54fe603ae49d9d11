#pragma once
// The open data of the daily sign-in screen: the event it shows.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DailyCheckPanelData : public UIPanelData {
public:
    int activityId = 0;
};

}  // namespace Norvane
