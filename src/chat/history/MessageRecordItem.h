#pragma once
// One finished chat of the history list (template "Prefabs/UI/Message/MessageRecordItem"): its
// title ("dlgTitle", the dialogue's name), the star button ("starBtn", lit when starred; a tap
// asks the server to toggle the star), the lover background ("loveritembg") of a lover chat,
// the background ("itembg") and the icon ("msgIcon").
#include "chat/data/ChatRecord.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class DialogueProxy;

class MessageRecordItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "MessageRecordItem";
    static constexpr const char* kStarOn = "Message_img_Topiclist_Starlight";
    static constexpr const char* kStarOff = "Message_img_Topiclist_Stargrey";
    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    void InitItem() override;
    // Takes a ChatRecordPtr.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnStarBtnClick();
    void Clear();

    ChatRecordPtr chatRecord;
    Engine::Text* dlgTitle() const;
    Engine::Button* starBtn() const;
    Engine::GameObject* loveritembg() const;

private:
    void Bind();
    DialogueProxy* proxy = nullptr;
    Engine::Ref<Engine::Button> starBtn_;
    Engine::Ref<Engine::Image> itembg_, msgIcon_;
    Engine::Ref<Engine::GameObject> loveritembg_;
    Engine::Ref<Engine::Text> dlgTitle_;
};

}  // namespace Norvane
