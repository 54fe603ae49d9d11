#pragma once
// The wire item records as the shared dialogs take them (reward box, item toasts).
#include "sproto/Types.h"
#include "ui/dialogs/DialogItem.h"

#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

DialogItem DialogItemOf(const SprotoType::ItemData& item);
// Null entries are left out; a null list gives an empty one.
std::vector<DialogItem> DialogItemsOf(const sproto::RecordList<SprotoType::ItemData>& items);

}  // namespace Norvane
