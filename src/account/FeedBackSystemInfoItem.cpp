/*
 * Finds the text part once and leaves its wording alone; no entry data is read.
 */
#include "account/FeedBackSystemInfoItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Text.h"

namespace Norvane {

void FeedBackSystemInfoItem::InitItem() {
    if (!msgText) msgText = PanelParts::Get<Engine::Text>(this, "msgText");
    ItemDataView::InitItem();
}

}  // namespace Norvane
