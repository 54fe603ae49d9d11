/*
 * Finds the parts of a reply button once, by the paths the template gives. Those paths must be in
 * place before the first Bind, as later calls return at once and keep what was found.
 */
#include "story/spd/SDPMessageSelectionItemView.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void SDPMessageSelectionItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("text", textPath_);
    v.Field("button", buttonPath_);
}

void SDPMessageSelectionItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    // Null if the entry has some other kind of transform.
    rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    text = PanelParts::Get<Engine::Text>(gameObject(), textPath_);
    button = buttonPath_.empty() ? gameObject()->GetComponent<Engine::Button>()
                                 : PanelParts::Get<Engine::Button>(gameObject(), buttonPath_);
}

}  // namespace Norvane
