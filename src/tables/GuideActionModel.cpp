#include "tables/GuideActionModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GuideAction, GuideActionTable, id, group, type, subtype, actionType, window, actionPath, talkicon,
                     desc, actionUIData, delay, actionData, arrow, res, next)

const GuideAction* GuideAction::Of(const std::any& hookArgument) {
    if (const auto* row = std::any_cast<const GuideAction*>(&hookArgument)) return *row;
    return nullptr;
}

}  // namespace Norvane
