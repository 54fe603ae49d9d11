#pragma once
// The closing notice of a finished topic in a chat list (ChatMsg kind 2): the text
// ("systemMsg", the message's systemTips, "【name】") over the end picture ("msgtype") of the
// dialogue's type: 1 "Message_img_topic_end", 2 "Message_img_eventtopicbg_end", any other
// "Message_img_dailytopicbg_end", at the sprite's native size.
#include "chat/data/ChatMsg.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SystemInfoItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "SystemInfoItem";

    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear() { systemMsg_ = nullptr; }

    const ChatMsgPtr& message() const { return msg; }
    Engine::Image* msgtype() const;
    Engine::Text* systemMsg() const;

protected:
    void Awake() override;

private:
    ChatMsgPtr msg;
    Engine::Ref<Engine::Image> msgtype_;
    Engine::Ref<Engine::Text> systemMsg_;
};

}  // namespace Norvane
