/*
 * Fills the single-piece cell through the steps that FashionItemView leaves to its subclasses. The
 * row's rarity alone picks the frame, which is drawn on the cell and on the lock cover. The
 * cover's part is found after the base's own and dropped in Clear.
 */
#include "outfits/FashionSingleItem.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void FashionSingleItem::RegisterType() {
    // Keeps a repeated Install from adding the type twice.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<FashionSingleItem>(kTypeName);
}

void FashionSingleItem::FindParts() {
    FashionItemView::FindParts();
    lockRare = PanelParts::Get<Engine::Image>(gameObject(), "lockRare");
}

void FashionSingleItem::Clear() {
    FashionItemView::Clear();
    lockRare = nullptr;
}

void FashionSingleItem::ShowFrame(const Fashion& row) {
    ShowSprite(rarebg.Get(), FashionHelp::Icon(FashionHelp::PieceFrameId(row.rare)), true);
}

void FashionSingleItem::ShowLocked(const Fashion& row) {
    ShowSprite(lockRare.Get(), FashionHelp::Icon(FashionHelp::PieceFrameId(row.rare)), true);
}

}  // namespace Norvane
