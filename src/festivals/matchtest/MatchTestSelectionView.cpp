/*
 * Looks up the parts of one option row and reports which answer mark is on. Bind fills the
 * references that the two queries read; while a reference is empty, its query answers false.
 */
#include "festivals/matchtest/MatchTestSelectionView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

void MatchTestSelectionView::RegisterType() {
    // The check lets callers register more than once: after the first call the name is known and
    // nothing is added.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<MatchTestSelectionView>(NAME);
}

void MatchTestSelectionView::Bind() {
    text = PanelParts::Get<Engine::Text>(this, "text");
    correct = PanelParts::Get<Engine::Image>(this, "correct", PanelParts::kHidden);
    wrong = PanelParts::Get<Engine::Image>(this, "wrong", PanelParts::kHidden);
    button = gameObject()->GetOrAddComponent<Engine::Button>();
}

bool MatchTestSelectionView::CorrectShown() const {
    const Engine::Image* mark = correct.Get();
    return mark && mark->gameObject()->activeSelf();
}

bool MatchTestSelectionView::WrongShown() const {
    const Engine::Image* mark = wrong.Get();
    return mark && mark->gameObject()->activeSelf();
}

}  // namespace Norvane
