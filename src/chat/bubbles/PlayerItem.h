#pragma once
// A message sent by the player (ChatMsg kind 1) in a chat list: the player's head picture and the
// text, the voice with its transcript, or the picture (see ChatBubbleItem). The bubble
// ("MsgRoot/MsgBg") wears the skin in use (PlayerInfoProxy::msgSkinId, animated by a
// MsgDynBubble at 0.17 s a frame); with no skin it keeps the template's picture.
//
//   voice        unfolded: the transcript box (tw + 65, th + 50) and the row's height from it;
//                folded the row keeps the height it had; the reveal restarts from 0 while
//                audioTranslated holds, over max(0.5, 0.05 x characters) s; the voice button
//                plays sound 10001 and raises the row's click when it has ended
//   picture      an emoji (id below 100000) on EmojiImg from the atlas, a larger picture on
//                MsgTexture (the texture named by the comment, cached); the row 205 or 325 high
// The nickname is read at every fill.
#include "chat/bubbles/ChatBubbleItem.h"

namespace Norvane {

class PlayerItem : public ChatBubbleItem {
public:
    static constexpr const char* kTypeName = "PlayerItem";
    static constexpr float kSkinFrameSeconds = 0.17f;
    static constexpr int kVoiceSound = 10001;

    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }

    void OnVoiceBtnClick() override;
    void OnTranslateBtnClick() override;
    // Does nothing.
    void OnImageClick() {}

protected:
    const char* RowName() const override { return kTypeName; }
    void FillHead() override;
    void FillSkin() override;
    void UpdateContentLayout() override;
    std::string Nickname() const override;

private:
    void LayoutVoice();
    void LayoutPicture();
    void RefreshShown();
};

}  // namespace Norvane
