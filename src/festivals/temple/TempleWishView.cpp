/*
 * Moves one wish across the wishes area from right to left. Bind finds the parts and must come
 * before Init, which places the wish, sizes it to its word and derives its speed; SubUpdate then
 * shifts it by the time passed.
 */
#include "festivals/temple/TempleWishView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "festivals/temple/ActivityTemplePrayWordModel.h"
#include "festivals/temple/TempleWishesView.h"

namespace Norvane {

namespace {

// The number of characters (code points) of a UTF-8 text.
int CharCount(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes: a word of two Chinese characters has
    // six bytes and gives 2.
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void TempleWishView::RegisterType() {
    // The check makes repeated registration harmless.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<TempleWishView>(NAME);
}

void TempleWishView::Bind() {
    selected = PanelParts::Get<Engine::Image>(this, "selected", PanelParts::kHidden);
    text = PanelParts::Get<Engine::Text>(this, "text");
    reference = PanelParts::Get<Engine::RectTransform>(this, "reference");
    Engine::Button* b = gameObject()->GetComponent<Engine::Button>();
    if (!b) b = gameObject()->AddComponent<Engine::Button>();
    button = b;
    gameObject()->GetOrAddComponent<Engine::Image>();
}

Engine::RectTransform* TempleWishView::rectTransform() const {
    return gameObject()->GetOrAddComponent<Engine::RectTransform>();
}

void TempleWishView::Init(TempleWishesView* area, const ActivityTemplePrayWord* row, float startY) {
    parent = area;
    data = row;
    Engine::RectTransform* rect = rectTransform();
    position = {0, startY};
    rect->SetAnchoredPosition(position);
    PanelParts::SetShown(selected.Get(), false);
    PanelParts::SetText(text.Get(), row ? row->word : std::string());
    const int fontSize = text.Get() ? text->fontSize() : 0;
    // Assumes square characters: three at font size 30 give 90 plus kPadding.
    const float width = static_cast<float>(CharCount(row ? row->word : std::string()) * fontSize) + kPadding;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    const float areaWidth = area && area->rectTransform() ? area->rectTransform()->rect().width : 0.0f;
    // The path is the area plus the wish's own width, so long and short wishes both need
    // kCrossSeconds to cross; longer ones move faster.
    speed = (areaWidth + width) / kCrossSeconds;
    gameObject()->SetActive(true);
}

void TempleWishView::SubUpdate(float deltaTime) {
    position.x -= deltaTime * speed;
    rectTransform()->SetAnchoredPosition(position);
}

}  // namespace Norvane
