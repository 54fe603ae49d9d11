/*
 * Names the Tutorial fields that make up the Tutorial table's schema.
 */
#include "guide/TutorialModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Tutorial, TutorialTable, id, type, pointX, pointY, panelX, panelY, nextId, delay, isForced, resType,
                     resId, tipText, path)

}  // namespace Norvane
