#pragma once
// The whisper player of one character (Level2): the character's toy, one whisper at a time with
// a progress slider, its times and its subtitles in the speech bubble over the toy, and a repair
// part while the toy is broken (whisper_state 2). It opens on the first new whisper, else the
// first seen one, else the last; new whispers are reported seen (one request for all of them);
// the first play of a whisper reports it listened to, pause and resume report nothing. Tips are
// queued once per opening: the first-visit tip (whisper_state 0) and the new-whispers tip.
//
// The end of a recording is taken when the time comes within 0.1 s of the clip's length, and
// also when the audio source has stopped by itself: a frame that comes later than that (one
// frame a second in the background, a long step) never sees the time so close to the end.
//
// Template parts: topRoot (CommonTopBarInfo with backBtn), player (RawImage, the toy), toyTalk
// (WhisperBubble), whisperAudio (AudioSource), playRoot with playBtn, playStatus, whisperName,
// newState, audioSlider (SliderEx), audioTime, audioDuration; whisperListBtn with whisperListIcon;
// brokeupRoot with brokeup, brokeupTips, fixBtn and fixBtnlabel; firstEnterTips with enterTips and
// closeEnterTipsBtn. Characters 1 to 4 have toy pictures; others show none.
#include "chat/whisper/WhisperTxtLst.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
class WhisperData;
}  // namespace SprotoType

namespace Engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;
class SliderEx;
class WhisperBubble;
struct WhisperInfo;

class WhisperPanelData : public UIPanelData {
public:
    int chrId = 0;
};

class WhisperPanel : public UIPanel {
public:
    static constexpr const char* NAME = "WhisperPanel";
    static constexpr int kFirstVisitDoc = 1100, kNewWhispersDoc = 1104, kListTitleDoc = 1108, kRepairDoc = 1116;
    static constexpr float kEndTolerance = 0.1f;

    using Whisper = std::shared_ptr<SprotoType::WhisperData>;

    // "mm:ss" of whole seconds.
    static std::string TimeText(int seconds);
    // The whisper a list opens on: the first new, else the first seen, else the last; null for none.
    static Whisper FirstToShow(const std::vector<Whisper>& list);

    std::vector<Whisper>* _whisperLstData = nullptr;
    Whisper _whisperData;
    const WhisperInfo* _whisperInfo = nullptr;
    std::shared_ptr<SprotoType::CharacterData> _characterData;
    int playState = -1;
    float playProgress = 0;
    int curProgressSeconds = 0;
    bool isAudioEnd = false;
    WhisperTxtLst _whisperTxtLst;
    std::deque<std::string> enterTipsLst;
    bool hadShownEnterTips = false;

    void UpdateWhisper(const Whisper& record);
    void OnPlayBtnClick();
    void OnFixBtnClick();
    void OnWhisperListBtnClick();
    void OnCloseTipsBtnClick();
    void OnSliderEndDrag(float value);
    void OnWhisperChosen(const Whisper& record);

    int ChrId() const { return mData ? mData->chrId : 0; }
    Engine::AudioSource* audioSource() const;
    Engine::Text* audioTime() const;
    Engine::Text* audioDuration() const;
    Engine::Text* whisperName() const;
    Engine::GameObject* playRoot() const;
    Engine::GameObject* brokeupRoot() const;
    Engine::GameObject* firstEnterTips() const;
    Engine::Text* enterTips() const;
    SliderEx* audioSlider() const;
    Engine::Image* playStatus() const;
    WhisperBubble* toyTalk() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    void Update() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    void Bind();
    void ShowNextTip();
    void UpdatePlayPicture();
    void AudioEnded();

    std::shared_ptr<WhisperPanelData> mData = std::make_shared<WhisperPanelData>();
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::RawImage> player_;
    Engine::Ref<WhisperBubble> toyTalk_;
    Engine::Ref<Engine::AudioSource> audio_;
    Engine::Ref<Engine::GameObject> playRoot_, newState_, brokeupRoot_, firstEnterTips_;
    Engine::Ref<Engine::Button> playBtn_, whisperListBtn_, fixBtn_, closeEnterTipsBtn_;
    Engine::Ref<Engine::Image> playStatus_, whisperListIcon_, fixBtnlabel_;
    Engine::Ref<Engine::Text> whisperName_, audioTime_, audioDuration_, brokeupTips_, enterTips_;
    Engine::Ref<SliderEx> audioSlider_;
};

}  // namespace Norvane
