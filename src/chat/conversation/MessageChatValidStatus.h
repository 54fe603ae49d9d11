#pragma once
// The input row of the chat screen: the line about to be sent ("inputContent" on the tappable
// row "inputBtn"), the send button ("sendBtn", with the caption image "img" and the label "txt"),
// the breathing mark shown with a placeholder ("breathImg") and the choose mark
// ("chooseTipsImg").
//
// Styles: a placeholder (ClearStatus) is italic and centred, the row tappable, the send button
// grey and the text breathing (alpha to 0.5 in 1 s and back, endlessly, tag
// "inputContent_Breath"); the normal style (SetNormal) is upright and left-aligned, the row not
// tappable, the breath mark hidden, the text opaque.
//
// SetContent grows the row for a long line: the text's height is its preferred height + 15 held
// within 60 .. 180, the extra height above 60 is added to the button (67) and the row (115) and
// returned.
#include "chat/conversation/IMessageInputstatus.h"
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class MessageChatValidStatus : public UIElement, public IMessageInputstatus {
public:
    static constexpr const char* kSendPlaceholder = "点击发送消息...";
    static constexpr const char* kTopicPlaceholder = "点击选择话题...";
    static constexpr const char* kBreathTag = "inputContent_Breath";
    static constexpr float minHeight = 67;
    static constexpr float minHeight2 = 60;
    static constexpr float kMaxTextHeight = 180;
    static constexpr float kRowHeight = 115;

    void Init(MessageChatPanel* parent) override;
    void SetTable(bool active, const std::any& data1, const std::any& data2) override;
    float SetContent(const std::string& text, bool interactable = true);
    void SetNormal(bool clear);
    void ClearStatus(const std::string& placeholder);
    void SetSendBtnInteractable(bool on);
    // Only the send button's interactability, its pictures unchanged.
    void SetSendBtnPlain(bool on);
    void SetInputBtnInteractable(bool on);
    void SetBreathShown(bool shown);
    void SetChooseTipsShown(bool shown);
    void SetText(const std::string& text);
    void SetInputColor();
    void Clear();

    std::string text() const;
    bool IsPlaceholder() const;
    Engine::Button* inputBtn() const;
    Engine::Button* sendBtn() const;
    Engine::Text* inputContent() const;
    Engine::Image* breathImg() const;
    Engine::GameObject* chooseTipsImg() const;

protected:
    void OnBeforeDestroy() override;

private:
    void Bind();
    void StopBreath();

    MessageChatPanel* _Parent = nullptr;
    Engine::Ref<Engine::Button> inputBtn_;
    Engine::Ref<Engine::Image> breathImg_;
    Engine::Ref<Engine::Text> inputContent_;
    Engine::Ref<Engine::Image> chooseTipsImg_;
    Engine::Ref<Engine::Button> sendBtn_;
    Engine::Ref<Engine::Image> sendImg_;
    Engine::Ref<Engine::Image> sendCaption_;
    Engine::Ref<Engine::Text> sendTxt_;
};

}  // namespace Norvane
