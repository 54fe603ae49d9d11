#pragma once
// The choice button under a second name for screen templates (the date player's); it is the
// standing-picture choice button in every respect.
#include "story/spd/SPDialogSelectionItem.h"

namespace Norvane {

class SDDSelectionItem : public SPDialogSelectionItem {
public:
    static constexpr const char* kTypeName = "SDDSelectionItem";
};

}  // namespace Norvane
