/*
 * Fills one chat row from the message it is handed. Awake looks up the two widgets, and each
 * SetItemData call then keeps the message, writes its text and picks the picture by the type of
 * its dialogue. A widget that is absent is skipped without stopping the other.
 */
#include "chat/bubbles/SystemInfoItem.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/DialogueModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void SystemInfoItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<SystemInfoItem>(kTypeName);
}

void SystemInfoItem::Awake() {
    msgtype_ = PanelParts::Get<Engine::Image>(gameObject(), "msgtype");
    systemMsg_ = PanelParts::Get<Engine::Text>(gameObject(), "systemMsg");
}

void SystemInfoItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so data of
    // another type and a null message both end in the warning, with msg left as it was.
    const ChatMsgPtr* shown = std::any_cast<ChatMsgPtr>(&data);
    if (!shown || !*shown) {
        Engine::Log::Warn("SystemInfoItem: row {} was not given a chat message", index);
        return;
    }
    msg = *shown;
    if (Engine::Text* text = systemMsg_.Get()) text->SetText(msg->systemTips);
    Engine::Image* picture = msgtype_.Get();
    if (!picture) return;
    const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(msg->dlgId);
    // A dialogue without a table row counts as type 0 and so gets the daily picture.
    const int type = row ? row->type : 0;
    const char* name = type == 1   ? "Message_img_topic_end"
                       : type == 2 ? "Message_img_eventtopicbg_end"
                                   : "Message_img_dailytopicbg_end";
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconByName(name) : nullptr;
    if (sprite) picture->SetSprite(sprite->name, sprite->size);
    else picture->SetSprite(std::string());
    picture->SetNativeSize();
}

Engine::Image* SystemInfoItem::msgtype() const { return msgtype_.Get(); }
Engine::Text* SystemInfoItem::systemMsg() const { return systemMsg_.Get(); }

}  // namespace Norvane
