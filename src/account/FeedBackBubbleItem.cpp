/*
 * Fills one message bubble and sizes it from the text outwards. The text is measured and clamped
 * first, the time line and bubble picture follow from its size, and the row height comes last,
 * from the bubble's height. InitItem must have found the text part before SetItemData can lay
 * anything out.
 */
#include "account/FeedBackBubbleItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/http/HttpProtoco.h"

#include <algorithm>

namespace Norvane {

namespace {
using Axis = Engine::RectTransform::Axis;

Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? c->gameObject()->GetOrAddComponent<Engine::RectTransform>() : nullptr;
}
}  // namespace

// Looks up only the parts not set yet, so repeated calls keep existing references.
void FeedBackBubbleItem::InitItem() {
    if (!msgContent) msgContent = PanelParts::Get<Engine::Text>(this, "msgContent");
    if (!msgTime) msgTime = PanelParts::Get<Engine::Text>(this, "msgTime");
    if (!msgRoot) msgRoot = PanelParts::Get<Engine::GameObject>(this, "MsgRoot");
    if (!icon) icon = PanelParts::Get<Engine::Image>(this, "icon");
    // The result is not kept; SetItemData finds the bubble picture again by its path.
    PanelParts::Get<Engine::Image>(this, "MsgRoot/MsgBg");
    ItemDataView::InitItem();
}

void FeedBackBubbleItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // any_cast matches the exact type: an entry stored as a non-const pointer gives null here, and
    // the row keeps its earlier content.
    const auto* const* entry = std::any_cast<const HttpProtoco::feedback_detail_data*>(&data);
    Engine::Text* content = msgContent.Get();
    if (!entry || !*entry || !content) return;
    content->SetText((*entry)->content);
    PanelParts::SetText(msgTime.Get(), (*entry)->dt);

    Engine::RectTransform* contentRect = RectOf(content);
    // The width is set before the height is measured, because wrapped text grows taller as it
    // narrows. With maxWidth 350, a preferred width of 500 becomes 350. maxWidth must not fall
    // below kMinWidth, which std::clamp requires.
    const float w = std::clamp(content->preferredWidth(), kMinWidth, maxWidth);
    contentRect->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    const float h = std::clamp(content->preferredHeight(), kMinHeight, kMaxHeight);
    contentRect->SetSizeWithCurrentAnchors(Axis::Vertical, h);
    if (Engine::RectTransform* time = RectOf(msgTime.Get()))
        time->SetSizeWithCurrentAnchors(Axis::Horizontal, std::max(w, kMinTimeWidth));

    const float bubbleHeight = h + kBubbleExtraHeight;
    if (Engine::GameObject* bg = PanelParts::Find<Engine::GameObject>(gameObject(), "MsgRoot/MsgBg")) {
        Engine::RectTransform* rect = bg->GetOrAddComponent<Engine::RectTransform>();
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, w + kBubbleExtraWidth);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, bubbleHeight);
    }
    // A text 40 high gives a bubble of 90, which counts as 100, so the row is 125 high.
    if (Engine::RectTransform* row = RectOf(this))
        row->SetSizeWithCurrentAnchors(Axis::Vertical, std::max(bubbleHeight, kMinRowHeight) + kRowMargin);
}

void FeedBackBubbleItem::Clear() {
    msgContent.Reset();
    msgTime.Reset();
    msgRoot.Reset();
    icon.Reset();
}

}  // namespace Norvane
