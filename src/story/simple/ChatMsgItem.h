#pragma once
// One row of the dream-scene backlog: the speaker's name in the colour of the speaker's kind
// (character 227, 136, 10; player 16, 126, 239; aside 243, 243, 243; another kind keeps the
// row's own name and colour), the line in a bubble 20 units larger than the line, and a row at
// least 75 units high (the line's height + 82).
//
// Template values (paths below the row): "mName", "mContent", "mIcon", "mItemBg".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/simple/ChatMsgRecord.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ChatMsgItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.ChatMsgItem";

    Engine::Ref<Engine::Text> mName;
    Engine::Ref<Engine::Text> mContent;
    Engine::Ref<Engine::Image> mIcon;
    Engine::Ref<Engine::Image> mItemBg;
    int mItemIndex = -1;
    int ItemIndex() const { return mItemIndex; }

    void Init() {}
    void SetItemData(const ChatMsgRecord::ChatMsg& itemData, int itemIndex);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string namePath_ = "mName", contentPath_ = "mContent", iconPath_ = "mIcon", bgPath_ = "mItemBg";
};

}  // namespace Norvane
