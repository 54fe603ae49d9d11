/*
 * Fills one head-picture cell: Bind finds the parts, then SetData, SetSelected and SetBadge change
 * what they show.
 */
#include "account/SystemPhotoView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/IconModel.h"
#include "tables/TexIconModel.h"

namespace Norvane {

// The check allows repeated calls without adding the type twice.
void SystemPhotoView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<SystemPhotoView>(NAME);
}

// Call before the setters, which use these references; parts already bound are kept.
void SystemPhotoView::Bind() {
    if (!button) button = PanelParts::Get<Engine::Button>(this, "button");
    if (!border) border = PanelParts::Get<Engine::GameObject>(this, "border", PanelParts::kHidden);
    if (!redpoint) redpoint = PanelParts::Get<Engine::GameObject>(this, "redpoint", PanelParts::kHidden);
}

void SystemPhotoView::SetData(const Icon* row) {
    data = row;
    // A null row clears data but leaves the previous picture showing, as does a missing texture
    // row.
    if (!row) return;
    if (const TexIcon* tex = TexIconModel::Instance().GetTexIconById(row->texlconId))
        PanelParts::SetAtlasSprite(PanelParts::ImageOf(button.Get()), tex->picName);
}

void SystemPhotoView::SetSelected(bool selected) { PanelParts::SetShown(border.Get(), selected); }

void SystemPhotoView::SetBadge(bool shown) { PanelParts::SetShown(redpoint.Get(), shown); }

}  // namespace Norvane
