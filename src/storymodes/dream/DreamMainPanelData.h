#pragma once
// The open data of the dream page: the character whose cards it shows.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DreamMainPanelData : public UIPanelData {
public:
    int chr = 0;
};

}  // namespace Norvane
