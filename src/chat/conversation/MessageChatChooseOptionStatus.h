#pragma once
// The answer chooser of the chat screen: three answer items ("chatOptionItem1" .. 3 under the
// faded group "OptionList") and the waiting mark "msgAnswer", shown while no answers are shown.
// Only the first three offered answers are shown and can be chosen. When answers appear while
// the waiting mark is shown, the items fade in over 1.5 s (tag "MessageChatOS_ChooseOption").
#include "chat/conversation/IMessageInputstatus.h"
#include "engine/Ref.h"
#include "story/eds/DSData.h"
#include "ui/panels/UIElement.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine

namespace Norvane {

class ChatOptionItem;

class MessageChatChooseOptionStatus : public UIElement, public IMessageInputstatus {
public:
    static constexpr int kItems = 3;
    static constexpr const char* kFadeTag = "MessageChatOS_ChooseOption";

    std::function<void(int index, const std::string& text)> itemCallback;
    std::vector<Comment> comments;
    int _CurIdx = -1;

    void Init(MessageChatPanel* parent) override;
    void SetTable(bool active, const std::any& data1, const std::any& data2) override;
    void OnItemClick(int index);
    // An empty text resets the choice; any other changes nothing.
    void SetContent(const std::string& text, bool interactable = true);
    void Reset();
    void Clear();

    ChatOptionItem* ChatItem(int i) const;
    Engine::GameObject* msgAnswer() const;
    Engine::CanvasGroup* OptionList() const;

protected:
    void OnDisable() override;
    void OnBeforeDestroy() override;

private:
    void Bind();
    MessageChatPanel* _Parent = nullptr;
    Engine::Ref<Engine::CanvasGroup> OptionList_;
    Engine::Ref<ChatOptionItem> ChatOptionItems_[kItems];
    Engine::Ref<Engine::GameObject> msgAnswer_;
};

}  // namespace Norvane
