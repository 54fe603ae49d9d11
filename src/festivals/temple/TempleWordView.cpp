/*
 * Ties a riddle word to its label and button: Bind sets up the parts, then SetWord can be called
 * repeatedly to fill or empty the view.
 */
#include "festivals/temple/TempleWordView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"

namespace Norvane {

void TempleWordView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<TempleWordView>(NAME);
}

void TempleWordView::Bind() {
    text = PanelParts::Get<Engine::Text>(this, "text");
    Engine::Button* b = gameObject()->GetComponent<Engine::Button>();
    if (!b) b = gameObject()->AddComponent<Engine::Button>();
    button = b;
}

void TempleWordView::SetWord(const ActivityTempleRiddleWord* word) {
    // Only the pointer is kept, so the word must outlive its stay here; null clears the label as
    // well.
    data = word;
    PanelParts::SetText(text.Get(), word ? word->word : std::string());
}

}  // namespace Norvane
