#pragma once
// The steps of the guides: one row per step (ui/panels/GuideAction.h), run by the guide runner
// over the screen named in `window`. The table sits with the shared catalogues because the screens
// of the folders below the guide read it too.
//
//   type        1 highlight, full-screen tap area, next step 0.2 s after the gesture; 2 tap area
//               over the target, gesture passed to the screen; 3 dialogue (`subtype` 1 standing
//               picture, 2 simple); 4 caption; 5 shrinking spotlight that advances by itself;
//               6 like 1 with a decoration, gesture passed to the screen; 10 like 2 placed through
//               the screen's own camera; 11 tap area as 10, next step 0.2 s after the gesture
//   actionType  the gesture (GuideActionType)
//   actionPath  the target below the screen (or below the element of the screen's UI-data hook
//               when `actionUIData` is set; then "" or "-1" takes that element itself)
//   delay       seconds before each attempt to find the target (before the dialogue for type 3)
//   actionData  the dialogue or Doc text id of types 3 and 4
//   arrow       the talk box: -1 hidden, 0 lower centre, 1 upper centre
//   res         a decoration under "Prefabs/GuideAdapt/"; "NULL" none (type 5) and no target frame
//   next        the following step; -1 or the step's own id ends the guide
#include "ui/panels/GuideAction.h"
#include "ui/resources/TableModel.h"

namespace Norvane {

using GuideActionTable = TableOf<GuideAction>;
NORVANE_DECLARE_TABLE(GuideAction);

class GuideActionModel : public TableModel<GuideActionModel, GuideAction> {
public:
    // The first row with that id, or none.
    const GuideAction* GetGuideActionById(int id) const { return FindById(id); }
};

}  // namespace Norvane
