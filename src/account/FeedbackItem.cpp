/*
 * Shows one feedback topic as a list row, filled from a pointer to the topic.
 */
#include "account/FeedbackItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/http/HttpProtoco.h"

namespace Norvane {

void FeedbackItem::InitItem() {
    // The button sits on the row object itself, so the whole row is the click target.
    if (!itemBtn) itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    if (!titleText) titleText = PanelParts::Get<Engine::Text>(this, "titleText");
    if (!stateText) stateText = PanelParts::Get<Engine::Text>(this, "stateText");
    if (!timeText) timeText = PanelParts::Get<Engine::Text>(this, "timeText");
    ItemDataView::InitItem();
}

void FeedbackItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // Matches only a pointer to const; any other entry type, or a null pointer, leaves the texts
    // as they were.
    const auto* const* topic = std::any_cast<const HttpProtoco::feedback_topics_data*>(&data);
    if (!topic || !*topic) return;
    PanelParts::SetText(titleText.Get(), (*topic)->fb_title);
    PanelParts::SetText(timeText.Get(), (*topic)->dt);
    PanelParts::SetText(stateText.Get(), std::to_string((*topic)->status));
}

// Resets the text references but leaves itemBtn set.
void FeedbackItem::Clear() {
    titleText.Reset();
    stateText.Reset();
    timeText.Reset();
}

}  // namespace Norvane
