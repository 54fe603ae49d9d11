/*
 * Registers the cell type under its name once; a repeated call adds nothing.
 */
#include "outfits/FashionChooseListItem.h"

#include "engine/ComponentTypes.h"

namespace Norvane {

void FashionChooseListItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<FashionChooseListItem>(kTypeName);
}

}  // namespace Norvane
