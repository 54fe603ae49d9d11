/*
 * Shows the title of one chat in a list row. The label is looked up when the component awakes, and
 * SetItemData then writes the systemTips of the given message into it.
 */
#include "chat/conversation/TopicInfoItem.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void TopicInfoItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<TopicInfoItem>(kTypeName);
}

void TopicInfoItem::Awake() { topicInfo_ = PanelParts::Get<Engine::Text>(gameObject(), "topicInfo"); }

void TopicInfoItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The any must hold exactly a ChatMsgPtr; another type or a null pointer leaves chatMsg and
    // the label unchanged.
    const ChatMsgPtr* shown = std::any_cast<ChatMsgPtr>(&data);
    if (!shown || !*shown) {
        Engine::Log::Warn("TopicInfoItem: row {} was not given a chat message", index);
        return;
    }
    chatMsg = *shown;
    if (Engine::Text* t = topicInfo_.Get()) t->SetText(chatMsg->systemTips);
}

Engine::Text* TopicInfoItem::topicInfo() const { return topicInfo_.Get(); }

}  // namespace Norvane
