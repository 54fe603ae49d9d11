#pragma once
// The header row of one chat in the chat list (ChatMsg kind 3, template "TopicInfoItem"): the
// chat's dialogue name ("topicInfo", the message's systemTips).
#include "chat/data/ChatMsg.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class TopicInfoItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "TopicInfoItem";
    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear() { topicInfo_ = nullptr; }

    ChatMsgPtr chatMsg;
    Engine::Text* topicInfo() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> topicInfo_;
};

}  // namespace Norvane
