#pragma once
// What the two message rows of the chat lists share (CharacterItem: the character's messages,
// PlayerItem: the player's): the parts of their templates, the choice of the content shown (a
// picture when the comment names one, else a voice when it names one, else text), the text
// bubble sized to its text, and the pop-in of the message that has just arrived.
//
// A row shows one ChatMsg, handed to SetItemData as a ChatMsgPtr; the row writes the voice
// transcript's state back into the message, so it outlives a recycled row. Data that is not a
// ChatMsgPtr shows nothing (logged).
//
// Template parts (paths below the row):
//   icon                         Button + Image: the head picture
//   MsgRoot                      the text part; MsgRoot/MsgBg the bubble image, MsgRoot/MsgContent
//                                the text
//   VoiceRoot                    the voice part: VoiceBtn (its child "img" the button's picture),
//                                TranslateBtn, UnreadImg, VoiceMsgBg with VoiceTranslate (the
//                                transcript)
//   PicRoot                      the picture part: MsgPic with MsgTexture (a large picture),
//                                EmojiImg (a small emoji)
//   ClickArea                    Button: the row's click area (itemBtn)
// A part the template lacks is made, empty (logged once at debug level).
//
// Text layout: w = clamp(preferred width, 80, maxWidth); h = clamp(preferred height at width w,
// 35, 1000); the text rectangle (w, h), the bubble (w + 107, h + 95), the row max(bubble height
// - 20, 115) high, the click area (w, h).
#include "chat/data/ChatMsg.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/widgets/ItemDataView.h"

#include <any>
#include <string>

namespace Engine {
class GameObject;
class Graphic;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ChatBubbleItem : public ItemDataView {
public:
    static constexpr float maxWidth = 350;
    static constexpr float kMinTextWidth = 80, kMinTextHeight = 35, kMaxTextHeight = 1000;
    static constexpr float kBubbleExtraWidth = 50 + 57, kBubbleExtraHeight = 50 + 45;
    static constexpr float kMinRowHeight = 115;
    static constexpr float kMinTranscriptWidth = 200, kMinTranscriptHeight = 50;
    static constexpr float kPictureClickSize = 300;
    // Row heights of the picture kind.
    static constexpr float kEmojiRowHeight = 205, kPictureRowHeight = 325;
    static constexpr float kPopInScale = 0.1f, kPopInSeconds = 0.2f;
    // The transcript's text starts after this.
    static constexpr const char* kTranscriptIndent = "<space=50>";

    enum class Content { Text = 0, Voice = 1, Picture = 2 };

    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Drops the references to the template's parts.
    void Clear();

    // ---- what a test or a screen reads ----
    const ChatMsgPtr& message() const { return msg; }
    Content content() const { return content_; }
    Engine::RectTransform* rect() const;
    Engine::RectTransform* msgRoot() const;
    Engine::Text* msgContent() const;
    Engine::Image* bubble() const;
    Engine::RectTransform* voiceRoot() const;
    Engine::Button* voiceBtn() const;
    Engine::Button* translateBtn() const;
    Engine::Image* UnreadImg() const;
    Engine::RectTransform* VoiceMsgBg() const;
    Engine::Text* VoiceTranslate() const;
    Engine::RectTransform* picRoot() const;
    Engine::GameObject* MsgPic() const;
    Engine::RawImage* MsgTexture() const;
    Engine::Image* EmojiImg() const;
    Engine::Button* icon() const;
    Engine::RectTransform* activeTrans() const;
    // The row's height in the list.
    float RowHeight() const;

protected:
    // The row's class name: also the id of its pop-in tweens ("<name>_MoveToCenter").
    virtual const char* RowName() const = 0;
    // The head picture, the bubble skin and the other steps before the content's layout.
    virtual void FillHead() = 0;
    virtual void FillSkin() {}
    virtual void UpdateContentLayout() = 0;
    // The text with "%name" as the player's nickname (escaped: the text is rich text).
    virtual std::string Nickname() const = 0;

    // Binds the parts and the two buttons (once, when the row is made).
    void Awake() override;
    void OnDestroy() override;
    virtual void OnVoiceBtnClick() = 0;
    virtual void OnTranslateBtnClick() = 0;

    // Shows only the part of the kind and makes it the one the pop-in scales.
    void SetTable(Content kind);
    // The text kind's layout (see the top of the file).
    void LayoutText();
    // The transcript: shown unfolded with its size, or folded; returns the transcript box's height.
    void LayoutTranscript(float extraWidth, float extraHeight);
    void SetRowHeight(float height);
    void SetClickAreaSize(float width, float height);
    // Raises the row's click (the list's item-click callback with the index and ClickData).
    void RaiseClick() { OnClick(); }
    // The list that shows the row, or null.
    Engine::LoopListView* List() const;
    Engine::LoopListViewItem* viewItem2() const;
    // Lays the row out again: through its list when it is shown in one, else by itself.
    void RefreshSelf();
    // The reveal of the transcript from `from` to `to` characters over `seconds`.
    void Reveal(int from, int to, float seconds, bool logSteps);
    // The atlas sprite of that name on the image (none clears it).
    static void SetAtlasSprite(Engine::Image* image, const std::string& name);
    static std::string ReplaceName(std::string text, const std::string& nickname);

    ChatMsgPtr msg;
    Content content_ = Content::Text;
    Engine::TweenRef fadeTween;
    Engine::TweenRef revealTween_;
    int curIdx_ = -1;

    Engine::Ref<Engine::RectTransform> rect_;
    Engine::Ref<Engine::Button> icon_;
    Engine::Ref<Engine::RectTransform> msgRoot_;
    Engine::Ref<Engine::Image> msgBg_;
    Engine::Ref<Engine::Text> msgContent_;
    Engine::Ref<Engine::RectTransform> voiceRoot_;
    Engine::Ref<Engine::Button> voiceBtn_;
    Engine::Ref<Engine::Button> translateBtn_;
    Engine::Ref<Engine::Image> unreadImg_;
    Engine::Ref<Engine::RectTransform> voiceMsgBg_;
    Engine::Ref<Engine::Text> voiceTranslate_;
    Engine::Ref<Engine::RectTransform> picRoot_;
    Engine::Ref<Engine::RectTransform> msgPic_;
    Engine::Ref<Engine::RawImage> msgTexture_;
    Engine::Ref<Engine::Image> emojiImg_;
    Engine::Ref<Engine::RectTransform> activeTrans_;

private:
    void Bind();
    Engine::Routine MoveToCenter();
};

}  // namespace Norvane
