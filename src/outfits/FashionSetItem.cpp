/*
 * Fills the suit cell through the steps that FashionItemView leaves to its subclasses. The frame
 * and the not-owned cover take the same picture from FashionHelp, chosen by the row. The extra
 * parts are found after the base's own and dropped again in Clear.
 */
#include "outfits/FashionSetItem.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void FashionSetItem::RegisterType() {
    // The check lets Install run repeatedly without adding the type twice.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<FashionSetItem>(kTypeName);
}

void FashionSetItem::FindParts() {
    FashionItemView::FindParts();
    itemName = PanelParts::Get<Engine::Text>(gameObject(), "itemName");
    itemLimit = PanelParts::Get<Engine::GameObject>(gameObject(), "itemLimit");
}

void FashionSetItem::Clear() {
    FashionItemView::Clear();
    itemName = nullptr;
    itemLimit = nullptr;
}

void FashionSetItem::ShowFrame(const Fashion& row) {
    ShowSprite(rarebg.Get(), FashionHelp::GetFashionBG(row), true);
    // Hidden whatever the row says; a missing part is skipped.
    if (Engine::GameObject* limit = itemLimit.Get()) limit->SetActive(false);
}

void FashionSetItem::ShowOwn(const Fashion& row) {
    if (Engine::Text* name = itemName.Get()) name->SetText(row.name);
}

void FashionSetItem::ShowLocked(const Fashion& row) { ShowSprite(itemLock.Get(), FashionHelp::GetFashionBG(row), true); }

}  // namespace Norvane
