/*
 * Fills a mode's row with its remaining plays and badge, finding its parts on first use, and
 * leaves text and badge alone when the data is no int or CardGamePlays does not know the mode.
 */
#include "battle/views/CardGameEnterItem.h"

#include "battle/screens/CardGamePlays.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CardGameEnterItem::Bind() {
    if (!tips) tips = PanelParts::Get<Engine::Text>(gameObject(), "tips");
    if (!itemBtn) itemBtn = gameObject()->GetComponent<Engine::Button>();
}

void CardGameEnterItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    const int* mode = std::any_cast<int>(&data);
    if (!mode) return;
    ClickData = *mode;
    CardGamePlays::Mode plays;
    if (!CardGamePlays::Of(*mode, plays)) return;
    if (Engine::Text* text = tips.Get()) text->SetText(CardGamePlays::PlaysText(*mode));
    // Both branches are needed: a row reused for a mode without plays would otherwise keep the
    // badge of the mode before it.
    if (plays.dayNum >= 1) UIEffects::AddRedPoint(kBadge, transform(), {-7, -15});
    else UIEffects::ClearEffect(kBadge, transform());
}

}  // namespace Norvane
