/*
 * Binds the parts of one option row and tells whether its ticks are on. Bind has to run on a row
 * before the tick getters mean anything, since they read the refs it fills and answer false while
 * a ref is null.
 */
#include "events/survey/SurveySelectionView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {
void SurveySelectionView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<SurveySelectionView>(NAME);
}

void SurveySelectionView::Bind() {
    label = PanelParts::Get<Engine::Text>(this, "label");
    single = PanelParts::Get<Engine::Image>(this, "singleFrame/single");
    multi = PanelParts::Get<Engine::Image>(this, "multiFrame/multi");
    // A row without a button of its own gets one here, so taps have a target whatever the template
    // holds.
    Engine::Button* b = gameObject()->GetComponent<Engine::Button>();
    if (!b) b = gameObject()->AddComponent<Engine::Button>();
    button = b;
}

bool SurveySelectionView::SingleTicked() const {
    const Engine::Image* tick = single.Get();
    // Only the tick's own active flag counts, so hiding the frame around it does not change the
    // answer.
    return tick && tick->gameObject()->activeSelf();
}

bool SurveySelectionView::MultiTicked() const {
    const Engine::Image* tick = multi.Get();
    return tick && tick->gameObject()->activeSelf();
}

}  // namespace Norvane
