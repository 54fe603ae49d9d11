/*
 * Binds a step's pictures with the finished ones hidden, and reads the step's state back from the
 * picture itself, so no separate flag can disagree with the screen.
 */
#include "festivals/matchtest/MatchTestProcessView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Norvane {

void MatchTestProcessView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<MatchTestProcessView>(NAME);
}

void MatchTestProcessView::Bind() {
    undo = PanelParts::Get<Engine::Image>(this, "undo");
    undo_line = PanelParts::Get<Engine::Image>(this, "undo_line");
    // Hidden at binding, so a step counts as unfinished until the maker shows this picture.
    finish = PanelParts::Get<Engine::Image>(this, "finish", PanelParts::kHidden);
    finish_line = PanelParts::Get<Engine::Image>(this, "finish_line", PanelParts::kHidden);
}

bool MatchTestProcessView::Finished() const {
    const Engine::Image* mark = finish.Get();
    return mark && mark->gameObject()->activeSelf();
}

}  // namespace Norvane
