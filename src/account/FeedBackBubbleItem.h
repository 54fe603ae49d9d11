#pragma once
// The speech bubble of one message of a feedback conversation, the shared layout of the
// player's messages (FeedBackClientItem) and customer service's (FeedBackSystemItem): the text
// sized to its content between 80 and maxWidth wide and 30 to 1000 high, the time line at least
// 115 wide, the bubble picture ("MsgRoot/MsgBg") 65 wider and 50 higher than the text, and the
// row as high as the bubble (at least 100) plus 25.
// Entry data: a `const HttpProtoco::feedback_detail_data*`. Parts: msgContent, msgTime, msgRoot,
// icon.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class FeedBackBubbleItem : public ItemDataView {
public:
    static constexpr float kMinWidth = 80;
    static constexpr float kMinHeight = 30;
    static constexpr float kMaxHeight = 1000;
    static constexpr float kMinTimeWidth = 115;
    static constexpr float kBubbleExtraWidth = 25 + 40;
    static constexpr float kBubbleExtraHeight = 25 + 25;
    static constexpr float kMinRowHeight = 100;
    static constexpr float kRowMargin = 25;

    Engine::Ref<Engine::Text> msgContent, msgTime;
    Engine::Ref<Engine::GameObject> msgRoot;
    Engine::Ref<Engine::Image> icon;
    float maxWidth = 350;

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Drops the part references.
    void Clear();
};

}  // namespace Norvane
