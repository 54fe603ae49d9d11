#pragma once
// A message written by a character (ChatMsg kind 0) in a chat list: the character's chat head,
// and the text, the voice with its transcript, or the picture (see ChatBubbleItem).
//
//   voice        the button's picture is the lover one in a lover chat; folded the row is 125
//                high with the translate button and, until played, the unread dot; unfolded
//                the transcript box (tw + 25, th + 25) and the row th + 155, the transcript
//                revealed from audioTranslatedMaxView over 0.5 s while audioTranslated holds
//   picture      the emoji row's texture (folder "DSPic"): 180 x 180 for an emoji (id below
//                100000, row 205), else 300 x 300 (row 325); ClickData is the picture
//   lover chat   the optional "LoveBg" part is shown
// The voice button plays the voice (audioName; 0 when it is no number) with the playing effect
// under the button's "img"; the translate button unfolds the transcript and scrolls the row to
// the top of the list. Disabling the row stops its voice. The player's nickname is taken when
// the row is made.
#include "chat/bubbles/ChatBubbleItem.h"

namespace Norvane {

class CharacterItem : public ChatBubbleItem {
public:
    static constexpr const char* kTypeName = "CharacterItem";
    static constexpr float kFoldedVoiceRowHeight = 125;
    static constexpr float kPictureSize = 300, kEmojiSize = 180;
    static constexpr const char* kPictureFolder = "DSPic";
    static constexpr const char* kPlayingEffect = "Prefabs/Effects/Effect_Message_VoicePlaying";

    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }

    void OnVoiceBtnClick() override;
    void OnTranslateBtnClick() override;
    // The voice-playing effect under the button's "img", which is hidden meanwhile.
    void PlayAudioAnim();
    void StopAudioAnim();

    int audioId() const { return _AudioId; }
    const std::string& nickName() const { return nick_name; }
    Engine::GameObject* lovebg() const;

protected:
    const char* RowName() const override { return kTypeName; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FillHead() override;
    void UpdateContentLayout() override;
    std::string Nickname() const override { return nick_name; }

private:
    void LayoutVoice();
    void LayoutPicture();
    Engine::Image* VoiceButtonPicture() const;

    std::string nick_name;
    int _AudioId = -1;
    bool isDestory = false;
};

}  // namespace Norvane
