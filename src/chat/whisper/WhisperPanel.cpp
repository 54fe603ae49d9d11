/*
 * Plays one whisper at a time and keeps its sound, slider, subtitles and server state in step.
 * OnShow picks a whisper and passes it to UpdateWhisper, which loads the clip and chooses between
 * the player and the repair part; choosing from the list, the listen reply and the repair reply
 * run through the same method. Update then drives the slider, time and bubble from the audio
 * source while playState is 1. playState is -1 before the first play and after the end, 0 when
 * halted and 1 when playing. Server replies may come after the panel is gone, so their callbacks
 * hold a Ref and check it.
 */
#include "chat/whisper/WhisperPanel.h"

#include "chat/conversation/ChatSprites.h"
#include "chat/service/WhisperProxy.h"
#include "chat/tables/WhisperInfoModel.h"
#include "chat/whisper/WhisperBubble.h"
#include "chat/whisper/WhisperListPanel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/WhisperData.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/SliderEx.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Norvane {

namespace {

// These three tables are indexed by character id minus one, so their entries must keep the same
// order, and callers check for ids 1 to 4 first.
constexpr const char* kToys[] = {"Whisper/Whisper_img_bear", "Whisper/Whisper_img_robot", "Whisper/Whisper_img_Crystalball",
                                 "Whisper/Whisper_img_Recordplayer"};
constexpr const char* kListIcons[] = {"Whisper_icon_rosette", "Whisper_icon_chip", "Whisper_icon_ghost", "Whisper_icon_record"};
constexpr const char* kFixLabels[] = {"Whisper_txt_changebatteries", "Whisper_txt_fix", "Whisper_txt_light",
                                      "Whisper_txt_changerecord"};

// The placeholder subtitles, in force until a subtitle file loads.
WhisperTxtLst PlaceholderLines() {
    // Each entry is a start and an end in seconds of playing time, then the text.
    WhisperTxtLst out;
    const std::pair<std::pair<int, int>, const char*> lines[] = {
        {{3, 5}, "一二三四五一二三四五一二三四五一二三四五一二三四五一二三四五一二三四五一二三四五"},
        {{7, 9}, "上山打老虎上山打老虎上山打老虎上山打老虎上山打老虎上山打老虎"},
        {{11, 13}, "老虎没打到老虎没打到老虎没打到老虎没打到"},
        {{15, 17}, "打到小松鼠打到小松鼠打到小松鼠"},
        {{19, 21}, "松鼠有几只松鼠有几只"},
        {{23, 27}, "快来数一数"},
        {{30, 32}, "一二三四五"},
        {{34, 36}, "上山打老虎"},
        {{38, 40}, "老虎没打到"},
        {{42, 44}, "打到小松鼠"},
        {{46, 48}, "松鼠有几只"},
        {{50, 52}, "快来数一数"}};
    for (const auto& [span, text] : lines) out.whisperLst.push_back(WhisperTxt{span.first, span.second, text});
    return out;
}

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

std::string DocText(int id) { return DocModel::Instance().GetDocContentById(id); }

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// 125 gives "02:05" and a negative value "00:00". Minutes aren't wrapped into hours, so 6000 gives
// "100:00".
std::string WhisperPanel::TimeText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// The whole list is searched for a new whisper before any seen one counts: with states listened,
// viewed, new, the third is returned although the second comes earlier. Null entries are skipped
// in the search.
WhisperPanel::Whisper WhisperPanel::FirstToShow(const std::vector<Whisper>& list) {
    for (int wanted : {WhisperProxy::kNew, WhisperProxy::kViewed})
        for (const Whisper& w : list)
            if (w && w->state() == wanted) return w;
    return list.empty() ? nullptr : list.back();
}

void WhisperPanel::Bind() {
    Engine::GameObject* go = gameObject();
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(go, "topRoot");
    player_ = PanelParts::Get<Engine::RawImage>(go, "player");
    toyTalk_ = PanelParts::Get<WhisperBubble>(go, "toyTalk");
    audio_ = PanelParts::Get<Engine::AudioSource>(go, "whisperAudio");
    playRoot_ = PanelParts::Get<Engine::GameObject>(go, "playRoot");
    playBtn_ = PanelParts::Get<Engine::Button>(go, "playRoot/playBtn");
    playStatus_ = PanelParts::Get<Engine::Image>(go, "playRoot/playBtn/playStatus");
    whisperName_ = PanelParts::Get<Engine::Text>(go, "playRoot/whisperName");
    newState_ = PanelParts::Get<Engine::GameObject>(go, "playRoot/newState");
    audioSlider_ = PanelParts::Get<SliderEx>(go, "playRoot/audioSlider");
    audioTime_ = PanelParts::Get<Engine::Text>(go, "playRoot/audioTime");
    audioDuration_ = PanelParts::Get<Engine::Text>(go, "playRoot/audioDuration");
    whisperListBtn_ = PanelParts::Get<Engine::Button>(go, "whisperListBtn");
    whisperListIcon_ = PanelParts::Get<Engine::Image>(go, "whisperListBtn/whisperListIcon");
    brokeupRoot_ = PanelParts::Get<Engine::GameObject>(go, "brokeupRoot");
    brokeupTips_ = PanelParts::Get<Engine::Text>(go, "brokeupRoot/brokeupTips");
    fixBtn_ = PanelParts::Get<Engine::Button>(go, "brokeupRoot/fixBtn");
    fixBtnlabel_ = PanelParts::Get<Engine::Image>(go, "brokeupRoot/fixBtn/fixBtnlabel");
    firstEnterTips_ = PanelParts::Get<Engine::GameObject>(go, "firstEnterTips");
    enterTips_ = PanelParts::Get<Engine::Text>(go, "firstEnterTips/enterTips");
    closeEnterTipsBtn_ = PanelParts::Get<Engine::Button>(go, "firstEnterTips/closeEnterTipsBtn");
}

void WhisperPanel::InitUI(const UIDataPtr& data) {
    if (auto given = UIData::As<WhisperPanelData>(data)) mData = given;
    Bind();
    // Set before OnShow, so that subtitles exist even when the whisper's own file can't be loaded.
    _whisperTxtLst = PlaceholderLines();
    if (CommonTopBarInfo* bar = topRoot_.Get()) bar->InitTopbar(this, [this] { CloseSelf(); }, {});
}

void WhisperPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get())
        UIInput::AddOnClickUIEvent(bar->backBtn(), this, [this] {
            PlaySound(2116);
            CloseSelf();
        });
    UIInput::AddOnClickUIEvent(playBtn_.Get(), this, [this] { OnPlayBtnClick(); });
    UIInput::AddOnClickUIEvent(fixBtn_.Get(), this, [this] { OnFixBtnClick(); });
    UIInput::AddOnClickUIEvent(whisperListBtn_.Get(), this, [this] { OnWhisperListBtnClick(); });
    UIInput::AddOnClickUIEvent(closeEnterTipsBtn_.Get(), this, [this] { OnCloseTipsBtnClick(); });
    if (SliderEx* slider = audioSlider_.Get()) slider->OnEndDragListener.AddListener([this](float v) { OnSliderEndDrag(v); }, this);
}

void WhisperPanel::ClearUIComponents() {
    topRoot_ = nullptr;
    player_ = nullptr;
    toyTalk_ = nullptr;
    audio_ = nullptr;
    audioSlider_ = nullptr;
}

// The whisper list and the character data are fetched before UpdateWhisper runs, because it reads
// both: the list for the new whispers, the character for the toy's state.
void WhisperPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto given = UIData::As<WhisperPanelData>(data)) mData = given;
    const int chr = ChrId();
    redPointData = chr;
    WhisperProxy* whispers = ProxyManager::GetProxy<WhisperProxy>();
    _whisperLstData = whispers ? &whispers->GetChrWhisperData(chr) : nullptr;
    if (PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>()) _characterData = player->GetCharacterInfoById(chr);
    // Guards the kToys and kListIcons lookups below; any other id gets an empty texture and keeps
    // the list icon as it is.
    const bool hasToy = chr >= 1 && chr <= 4;
    if (Engine::RawImage* toy = player_.Get()) {
        // The load serves as a check that the picture exists. The image itself is set by path, or
        // by an empty path when the load gave nothing.
        auto texture = hasToy ? TexIconModel::LoadTexture(std::string("Textures/Texture/") + kToys[chr - 1]) : nullptr;
        toy->SetTexture(texture ? std::string("Textures/Texture/") + kToys[chr - 1] : std::string());
    }
    if (hasToy) ChatSprites::Set(whisperListIcon_.Get(), kListIcons[chr - 1]);
    const Whisper first = _whisperLstData ? FirstToShow(*_whisperLstData) : nullptr;
    if (first) {
        UpdateWhisper(first);
    } else {
        // No whisper: nothing to play and nothing to list.
        ShowLog("no whisper of character " + std::to_string(chr));
        SetShown(playRoot_.Get(), false);
        if (Engine::Button* list = whisperListBtn_.Get()) list->gameObject()->SetActive(false);
    }
    // Held for as long as the panel is open; OnClose turns the music on again.
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseBgm(true);
    // Locked until the play button is pressed, since OnSliderEndDrag doesn't seek while playState
    // is -1.
    if (SliderEx* slider = audioSlider_.Get()) slider->SetInteractable(false);
}

void WhisperPanel::OnClose() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseBgm(false);
}

// Runs again for the whisper already on show after a listen or repair reply, so it must not
// disturb running playback. _whisperData and _whisperInfo are set first, as the rest of the method
// and later callbacks read them.
void WhisperPanel::UpdateWhisper(const Whisper& record) {
    if (!record) return;
    _whisperData = record;
    _whisperInfo = WhisperInfoModel::Instance().GetWhisperInfoById(record->id());
    Engine::AudioSource* source = audio_.Get();
    const Sound* sound = _whisperInfo ? SoundModel::Instance().GetSoundById(_whisperInfo->voice) : nullptr;
    if (sound) {
        ShowLog(fmt::format("Load sound {}", sound->resName));
        // The same recording shown again (after the listen reply) keeps playing.
        auto clip = Engine::AudioClip::Load(fmt::format("Sound/{}/{}", sound->type, sound->resName));
        // Clips are compared by path. Setting the clip again would interrupt a recording that is
        // playing when the listen reply arrives.
        const bool same = source && clip && source->clip() && source->clip()->path() == clip->path();
        if (source && !same) source->SetClip(std::move(clip));
    } else if (source) {
        // Without a sound row the source is emptied, so that the previous whisper's recording
        // can't play under this one's name.
        source->SetClip(nullptr);
    }
    if (_whisperInfo)
        if (auto lines = WhisperTxtLst::Load(_whisperInfo->lines)) _whisperTxtLst = std::move(*lines);

    const int chr = ChrId();
    WhisperProxy* whispers = ProxyManager::GetProxy<WhisperProxy>();
    // Collects the new whispers of the whole list, not only the one on show, so that a single
    // request reports them together.
    std::vector<int> fresh;
    if (_whisperLstData)
        for (const Whisper& w : *_whisperLstData)
            if (w && w->state() == WhisperProxy::kNew) fresh.push_back(w->id());
    if (whispers) {
        if (!fresh.empty()) {
            whispers->RequestViewWhisper(fresh);
        } else if (record->state() == WhisperProxy::kNew) {
            // Reached when the record is new but the list holds no new whisper, for example
            // because there is no list. The copied pointer keeps the record alive until the reply,
            // and its state changes only then.
            Whisper shown = record;
            whispers->RequestViewWhisper({record->id()}, [shown] { shown->set_state(WhisperProxy::kViewed); });
        }
    }
    // Missing character data counts as state 0, the first visit.
    const int toyState = _characterData ? _characterData->whisper_state() : 0;
    // The flag is set on the first pass, so later calls of this method add no more tips. The
    // first-visit tip is queued ahead of the new-whispers tip: for character 3 these are Doc 1103
    // and Doc 1107.
    if (!hadShownEnterTips) {
        hadShownEnterTips = true;
        if (toyState == 0) enterTipsLst.push_back(DocText(kFirstVisitDoc + chr));
        if (!fresh.empty()) enterTipsLst.push_back(DocText(kNewWhispersDoc + chr));
    }
    ShowNextTip();

    WhisperBubble* bubble = toyTalk_.Get();
    // States 0 and 1 show the player and hide the repair part, and state 2 does the reverse. Any
    // other state leaves both as they were.
    if (toyState == 0 || toyState == 1) {
        if (toyState == 0 && whispers) whispers->RequestFirstEnter(chr);
        SetShown(playRoot_.Get(), true);
        if (Engine::Button* list = whisperListBtn_.Get()) list->gameObject()->SetActive(true);
        SetShown(brokeupRoot_.Get(), false);
        if (bubble) bubble->HideTalk();
        if (Engine::Text* n = whisperName_.Get()) n->SetText(_whisperInfo ? _whisperInfo->name : std::string());
        UpdatePlayPicture();
        if (Engine::Text* t = audioTime_.Get()) t->SetText(TimeText(curProgressSeconds));
        const float length = source ? source->clipLength() : 0;
        // The cast drops the fraction: a clip of 83.7 seconds reads "01:23". Without a source the
        // length is 0.
        if (Engine::Text* d = audioDuration_.Get()) d->SetText(TimeText(static_cast<int>(length)));
    } else if (toyState == 2) {
        SetShown(playRoot_.Get(), false);
        if (Engine::Button* list = whisperListBtn_.Get()) list->gameObject()->SetActive(false);
        SetShown(brokeupRoot_.Get(), true);
        if (bubble) bubble->HideTalk();
        if (Engine::Text* t = brokeupTips_.Get()) t->SetText(DocText(kRepairDoc + chr));
        if (chr >= 1 && chr <= 4) ChatSprites::Set(fixBtnlabel_.Get(), kFixLabels[chr - 1]);
    }
    // Seen is not enough to hide this mark. It goes when the listen reply sets the state and calls
    // this method again.
    SetShown(newState_.Get(), record->state() != WhisperProxy::kListened);
}

// Shows the front tip and removes it from the queue, or hides the tip part when none is left. The
// close button runs the same step, so with two tips queued the first close brings up the second
// and the next close hides the part.
void WhisperPanel::ShowNextTip() {
    if (enterTipsLst.empty()) {
        SetShown(firstEnterTips_.Get(), false);
        return;
    }
    SetShown(firstEnterTips_.Get(), true);
    if (Engine::Text* t = enterTips_.Get()) t->SetText(enterTipsLst.front());
    enterTipsLst.pop_front();
}

void WhisperPanel::OnCloseTipsBtnClick() { ShowNextTip(); }

void WhisperPanel::UpdatePlayPicture() {
    ChatSprites::Set(playStatus_.Get(), playState == 1 ? "Whisper_icon_pause" : "Whisper_icon_Play");
}

void WhisperPanel::OnPlayBtnClick() {
    PlaySound(2115);
    Engine::AudioSource* source = audio_.Get();
    WhisperBubble* bubble = toyTalk_.Get();
    // Both halted states start playback, but only -1 sends the listen request. A resume from 0
    // therefore reports nothing.
    if (playState == -1 || playState == 0) {
        if (playState == -1 && _whisperData) {
            WhisperProxy* whispers = ProxyManager::GetProxy<WhisperProxy>();
            Engine::Ref<WhisperPanel> self(this);
            // The record and the character id are captured because the panel may show another
            // whisper, or be closed, by the time the reply comes.
            Whisper listened = _whisperData;
            const int chr = ChrId();
            if (whispers)
                whispers->RequestListenWhisper(listened->id(), [self, listened, chr] {
                    // Comes first, because both the refresh of the mark and the check of the whole
                    // list below read this state.
                    listened->set_state(WhisperProxy::kListened);
                    WhisperPanel* panel = self.Get();
                    if (panel) {
                        panel->UpdateWhisper(panel->_whisperData);
                        QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{panel->gameObject()->name()});
                    }
                    // This part works without the panel, so the red point is still cleared if the
                    // player was closed before the reply. It is cleared only once no whisper of
                    // the character is left unheard; null entries don't count against that.
                    WhisperProxy* proxy = ProxyManager::GetProxy<WhisperProxy>();
                    if (!proxy) return;
                    const auto& list = proxy->GetChrWhisperData(chr);
                    if (std::all_of(list.begin(), list.end(), [](const Whisper& w) { return !w || w->state() == WhisperProxy::kListened; }))
                        ServerRedPoints::ClickRedPoint(RedPointModuleType::Whisper, chr);
                });
        }
        if (source) {
            // Tests isAudioEnd before the reset further down. After an end the recording must
            // start again from 0 and not from where it stopped.
            if (isAudioEnd) source->SetTime(0);
            // UnPause goes on from the paused position; Play is for a source that isn't paused.
            if (source->isPaused()) source->UnPause();
            else source->Play();
        }
        if (bubble) bubble->Pause(false);
        playState = 1;
    } else {
        if (source) source->Pause();
        if (bubble) bubble->Pause(true);
        playState = 0;
    }
    UpdatePlayPicture();
    isAudioEnd = false;
    // From the first press on the slider can be dragged, also while paused, until AudioEnded locks
    // it again.
    if (SliderEx* slider = audioSlider_.Get()) slider->SetInteractable(true);
}

// Puts the player back to its state before the first play, with isAudioEnd telling the next press
// to rewind. BubbleId goes to -1 so that a replay can show the same subtitle again.
void WhisperPanel::AudioEnded() {
    playState = -1;
    isAudioEnd = true;
    if (WhisperBubble* bubble = toyTalk_.Get()) bubble->BubbleId = -1;
    if (SliderEx* slider = audioSlider_.Get()) slider->SetInteractable(false);
    UpdatePlayPicture();
    ShowLog("Audio Play Over");
}

// Does nothing while the slider is dragged, so the handle isn't pulled back under the player's
// finger. The end check waits too and runs on the first frame after the drag.
void WhisperPanel::Update() {
    SliderEx* slider = audioSlider_.Get();
    Engine::AudioSource* source = audio_.Get();
    if (playState != 1 || !source || (slider && slider->IsDraging)) return;
    const float t = source->time();
    const float L = source->clipLength();
    // The length check avoids a division by zero when no clip is set.
    if (slider && L > 0) slider->SetValue(t / L);
    if (Engine::Text* time = audioTime_.Get()) time->SetText(TimeText(static_cast<int>(t)));
    playProgress = t;
    // The source stops by itself at the end; a late frame may never see the time near the end.
    if (!isAudioEnd && (std::fabs(t - L) < kEndTolerance || !source->isPlaying())) {
        // For a clip of 83.7 seconds, a time of 83.65 is within kEndTolerance and counts as the
        // end. Returning here keeps a subtitle from being shown after BubbleId was reset.
        AudioEnded();
        return;
    }
    WhisperBubble* bubble = toyTalk_.Get();
    if (!bubble) return;
    const auto& lines = _whisperTxtLst.whisperLst;
    // A due line is sent only if the bubble doesn't already hold its index. The last argument is
    // the time the line has left: a line ending at 5, sent at 3.4, gets 1.6 seconds.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].IsDue(playProgress) && static_cast<int>(i) != bubble->BubbleId)
            bubble->SetBubble(static_cast<int>(i), lines[i].txt, static_cast<float>(lines[i].end) - playProgress);
}

// Clears the bubble and its id, so that Update can show whichever line is due at the new place,
// even the one shown before the drag.
void WhisperPanel::OnSliderEndDrag(float value) {
    if (WhisperBubble* bubble = toyTalk_.Get()) {
        bubble->HideTalk();
        bubble->BubbleId = -1;
    }
    Engine::AudioSource* source = audio_.Get();
    if (playState != -1 && source) {
        const float L = source->clipLength();
        // value is a fraction of the length. On a 60-second clip 0.5 seeks to 30, and 1 is held at
        // 59.4, which is still outside kEndTolerance, so the drag itself doesn't count as the end.
        source->SetTime(std::min(L * value, L * 0.99f));
    }
    ShowLog(fmt::format("OnSliderEndDrag {}", value));
}

void WhisperPanel::OnWhisperListBtnClick() {
    PlaySound(2115);
    if (!_whisperLstData) return;
    auto data = std::make_shared<WhisperListPanelData>();
    // The list panel gets a pointer to the same vector, not a copy, so it shows the records whose
    // states this panel changes.
    data->whisperDatas = _whisperLstData;
    data->ChrId = ChrId();
    Engine::Ref<WhisperPanel> self(this);
    data->callback = [self](const Whisper& chosen) {
        if (WhisperPanel* panel = self.Get()) panel->OnWhisperChosen(chosen);
    };
    UIMgr::OpenPanel<WhisperListPanel>(UILevel::Level2, data);
}

void WhisperPanel::OnWhisperChosen(const Whisper& record) {
    // Compares the pointers: picking the whisper already on show leaves its playback alone.
    if (!record || record == _whisperData) return;
    // Set before UpdateWhisper, which draws the play picture and the elapsed time from these
    // values. 0 means the chosen whisper waits for the play button.
    playState = 0;
    isAudioEnd = false;
    curProgressSeconds = 0;
    Engine::AudioSource* source = audio_.Get();
    // The old recording stops before UpdateWhisper puts the new clip in the source.
    if (source) source->Stop();
    if (SliderEx* slider = audioSlider_.Get()) slider->SetValue(0);
    if (WhisperBubble* bubble = toyTalk_.Get()) {
        bubble->HideTalk();
        bubble->BubbleId = -1;
    }
    UpdateWhisper(record);
    // Only now does the source hold the new clip, so this rewinds that one.
    if (source) source->SetTime(0);
}

void WhisperPanel::OnFixBtnClick() {
    WhisperProxy* whispers = ProxyManager::GetProxy<WhisperProxy>();
    if (!whispers) return;
    Engine::Ref<WhisperPanel> self(this);
    // The toy counts as repaired only when the reply arrives. State 1 is then written to the local
    // character data, and UpdateWhisper swaps the repair part for the player because of it.
    whispers->RequestMaintainWhisper(ChrId(), [self] {
        WhisperPanel* panel = self.Get();
        if (!panel) return;
        if (panel->_characterData) panel->_characterData->set_whisper_state(1);
        panel->UpdateWhisper(panel->_whisperData);
    });
}

// The source, the slider and the bubble are null again after ClearUIComponents, so callers must
// check them.
Engine::AudioSource* WhisperPanel::audioSource() const { return audio_.Get(); }
Engine::Text* WhisperPanel::audioTime() const { return audioTime_.Get(); }
Engine::Text* WhisperPanel::audioDuration() const { return audioDuration_.Get(); }
Engine::Text* WhisperPanel::whisperName() const { return whisperName_.Get(); }
Engine::GameObject* WhisperPanel::playRoot() const { return playRoot_.Get(); }
Engine::GameObject* WhisperPanel::brokeupRoot() const { return brokeupRoot_.Get(); }
Engine::GameObject* WhisperPanel::firstEnterTips() const { return firstEnterTips_.Get(); }
Engine::Text* WhisperPanel::enterTips() const { return enterTips_.Get(); }
SliderEx* WhisperPanel::audioSlider() const { return audioSlider_.Get(); }
Engine::Image* WhisperPanel::playStatus() const { return playStatus_.Get(); }
WhisperBubble* WhisperPanel::toyTalk() const { return toyTalk_.Get(); }

NORVANE_REGISTER_PANEL(WhisperPanel)

}  // namespace Norvane
