/*
 * Shows one logged line as a row whose bubble and height follow the text. SetItemData sets the
 * text, has the fitter measure it and then sizes the bubble and the row from the result, so these
 * steps must stay in that order. The parts are looked up in Awake by paths the template can
 * override.
 */
#include "story/simple/ChatMsgItem.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

void ChatMsgItem::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("mName", namePath_);
    v.Field("mContent", contentPath_);
    v.Field("mIcon", iconPath_);
    v.Field("mItemBg", bgPath_);
}

void ChatMsgItem::Awake() {
    Engine::GameObject* go = gameObject();
    // A part that is already set is kept; only empty ones are looked up by path.
    if (!mName) mName = PanelParts::Get<Engine::Text>(go, namePath_);
    if (!mContent) mContent = PanelParts::Get<Engine::Text>(go, contentPath_);
    if (!mIcon) mIcon = PanelParts::Get<Engine::Image>(go, iconPath_);
    if (!mItemBg) mItemBg = PanelParts::Get<Engine::Image>(go, bgPath_);
}

void ChatMsgItem::SetItemData(const ChatMsgRecord::ChatMsg& itemData, int itemIndex) {
    mItemIndex = itemIndex;
    Engine::Text* content = mContent.Get();
    if (content) content->gameObject()->SetActive(true);
    static constexpr Engine::Color kNameColours[] = {
        {227 / 255.0f, 136 / 255.0f, 10 / 255.0f, 1},   // the character
        {16 / 255.0f, 126 / 255.0f, 239 / 255.0f, 1},   // the player
        {243 / 255.0f, 243 / 255.0f, 243 / 255.0f, 1},  // an aside
    };
    // The range check also guards the index into kNameColours, which has exactly three entries,
    // for kinds 0 to 2.
    if (Engine::Text* name = mName.Get(); name && itemData.mMsgType >= 0 && itemData.mMsgType <= 2) {
        name->SetText(itemData.mName);
        name->SetColor(kNameColours[itemData.mMsgType]);
    }
    // Without a text part there is nothing to measure, so the row keeps its size, though its name
    // has been set.
    if (!content) return;
    content->SetText(itemData.mContent);
    // The fitter is run at once rather than at the next layout pass; otherwise the size read below
    // would still be that of the previous text.
    if (auto* fitter = content->gameObject()->GetComponent<Engine::ContentSizeFitter>()) fitter->SetLayoutVertical();
    auto* line = dynamic_cast<Engine::RectTransform*>(content->transform());
    const Engine::Vector2 size = line ? line->size() : Engine::Vector2{};
    if (Engine::Image* bg = mItemBg.Get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(bg->transform())) {
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x + 20);
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y + 20);
        }
    if (auto* row = dynamic_cast<Engine::RectTransform*>(transform()))
        row->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, std::max(size.y + 82, 75.0f));
}

}  // namespace Norvane
