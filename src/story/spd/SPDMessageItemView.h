#pragma once
// One chat bubble of the dialogue phone's message screen: the sender's head icon and either a
// text (wrapped by weight: a character above 127 weighs 2, others 1; a line may weigh 30) whose
// bubble and row take the measured size, or a picture of the Emoji table.
//
// Template values (paths below the bubble): "icon", "message_bg", "message", "photo".
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SPDMessageItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SPDMessageItemView";
    static constexpr int kLineMaxWeight = 30;

    // A text laid out in lines of a weight limit. Characters are code points: a break never
    // falls inside one (a UTF-8 sequence, an emoji).
    struct MessageInfo {
        std::string message;  // with the line breaks inserted
        int lineCount = 1;
        int lineWeight = 0;  // the last line's weight, or lineMaxWeight with two or more lines
        int lineMaxWeight = 0;

        MessageInfo(const std::string& _message, int _lineMaxWeight);
        std::string ToString() const;
    };

    // Code points above 127 weigh (and measure) as wide.
    static bool IsChinese(char32_t c) { return c > 127; }
    // The size of a wrapped text in a font size, character spacing and line spacing.
    static Engine::Vector2 GetSize(const std::string& text, float fontSize, float spacing, float lineSpacing);
    // The same with the text component's font size and line spacing (no extra character spacing).
    static Engine::Vector2 GetSize(const std::string& text, const Engine::Text& component);

    Engine::Ref<Engine::Image> icon, message_bg, photo;
    Engine::Ref<Engine::Text> message;

    // A text bubble.
    void Set(int headId, const std::string& text);
    // A picture bubble: the Emoji row photoId (none: the photo keeps its picture).
    void Set(int headId, int photoId);

    // Finds the parts (Awake does it too; a bubble under a hidden screen wakes when shown).
    void Bind();
    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void SetHead(int headId);
    std::string iconPath_ = "icon", bgPath_ = "message_bg", messagePath_ = "message", photoPath_ = "photo";
    bool bound_ = false;
};

}  // namespace Norvane
