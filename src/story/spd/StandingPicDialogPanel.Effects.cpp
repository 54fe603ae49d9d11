// What the player shows around the characters: the background (by time of day), the CG, the
// addition and speaker pictures, the music and the voices, and the screen effects of extra nodes
// (background switches, character fades, the black screen, the shake, the words screen, the
// picture display and the timeline CG).
#include "story/spd/StandingPicDialogPanel.h"

#include "story/spd/SPDialogViewHelp.h"
#include "story/spd/SayWordsPanel.h"
#include "story/spd/SayWordsPanelData.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "core/util/StringHelper2.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/media/Animation.h"
#include "engine/media/PlayableDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/DocModel.h"
#include "tables/IdFixFunctionModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

using ArticleDialog::BlockNode;
using ArticleDialog::ExtraBlockNode;
using spdview::SetShown;

namespace {

// The texture is registered under this name and the display picture asks for it by the same name,
// so both uses must agree.
constexpr const char* kTimelineTexture = "FirstMeet";
constexpr float kCharacterFade = 1.0f;
constexpr float kAdditionFadeOut = 0.2f;
// The hold lies between two fades of kFade seconds, so the black screen lasts one second plus
// twice kFade.
constexpr float kBlackHold = 1.0f;
constexpr float kShakeSeconds = 1.0f;
constexpr Engine::Vector3 kShakeStrength{10, 10, 0};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// The width of an animated background: the screen height in canvas units times this.
constexpr float kAnimatedBgAspect = 0.5622189f;
// This is a local position under first_meet_, on the opposite side along x from the place the
// character stage takes under its own parent.
constexpr Engine::Vector3 kTimelinePlace{1000, 0, 0};

// Returns null for an id without a row. The callers differ in what they do then: some hide the
// picture, some log, some leave things as they are.
const TexIcon* Icon(int id) { return TexIconModel::Instance().GetTexIconById(id); }

}  // namespace

// The callback must run even without a graphic, because the dialogue often waits on it. In that
// case it runs at once, inside this call, so callers have to set their own state before calling
// Fade.
void StandingPicDialogPanel::Fade(Engine::Graphic* graphic, float alpha, float seconds, std::function<void()> done) {
    if (!graphic) {
        if (done) done();
        return;
    }
    Engine::TweenRef t = Engine::UiTweens::Fade(graphic, alpha, seconds);
    if (done) t.OnComplete(std::move(done));
}

int StandingPicDialogPanel::BackgroundHour() const {
    // In a replay the last two decimal digits of the recorded background id serve as the hour:
    // 4508 gives 8. Live play, or a record without a positive id, gives -1.
    if (mData && mData->isRecord && mData->record && mData->record->bg_id() > 0) return mData->record->bg_id() % 100;
    return -1;
}

// Empty text and text that is not a number both give -1. PlayVoice takes any negative result as no
// voice.
int StandingPicDialogPanel::VoiceIdOf(const BlockNode& node) {
    int id = -1;
    return !node.Sound.empty() && StringHelper2::TryParseInt(node.Sound, id) ? id : -1;
}

// ---- background ----

void StandingPicDialogPanel::SetBg(const std::string& name) {
    int id = 0;
    // Text that is not a number is treated like the id -3: both the background and its blurred
    // cover are hidden.
    if (!StringHelper2::TryParseInt(name, id) || id == -3) {
        SetShown(bg_.Get(), false);
        SetShown(cover_.Get(), false);
        return;
    }
    // The id -2 puts a blurred cover up and leaves bg_ as it was.
    if (id == -2) {
        UIBlur::GenerateBlurBackground(cover_.Get(), true);
        SetShown(cover_.Get(), true);
        return;
    }
    // The id is first exchanged according to the hour, and the picture row is then looked up by
    // the resulting id, not by the one that was asked for.
    const int fixed = IdFixFunctionModel::Instance().GetFixId(id, BackgroundHour());
    const TexIcon* row = Icon(fixed);
    if (!row) {
        SetShown(bg_.Get(), false);
        SetShown(cover_.Get(), false);
        return;
    }
    // The image is switched on only when ShowPicture reports success, so a failed load does not
    // bring up an empty picture.
    if (spdview::ShowPicture(bg_.Get(), std::string(kBgFolder) + row->picName, false)) SetShown(bg_.Get(), true);
}

void StandingPicDialogPanel::SwitchBackground(int value) {
    // SetBg settles the plain picture first. What follows depends on whether bg_ holds one
    // afterwards: a picture is faded in, otherwise an animated background is tried.
    SetBg(std::to_string(value));
    Engine::Image* picture = bg_.Get();
    if (!picture) return;
    if (spdview::HasPicture(picture)) {
        // The alpha starts at 0 so that the new picture fades in instead of appearing at full
        // strength.
        picture->SetColor({1, 1, 1, 0});
        Fade(picture, 1, kFade);
        // Animated backgrounds made by earlier switches are children of this image and would cover
        // the plain picture, so they are switched off.
        for (std::size_t i = 0; i < picture->transform()->childCount(); ++i)
            picture->transform()->GetChild(i)->gameObject()->SetActive(false);
        return;
    }
    // These two ids are fully handled by SetBg and name no animated background.
    if (value == -2 || value == -3) return;
    const TexIcon* row = Icon(value);
    // The picture name doubles as the template name here, without the folder that SetBg puts
    // before it. Without such a template the switch ends here.
    if (!row || !Engine::Resources::HasTemplate(row->picName)) return;
    Engine::GameObject* animated = Engine::Instantiate(row->picName, picture->gameObject());
    if (!animated) return;
    if (auto* rect = animated->GetOrAddComponent<Engine::RectTransform>()) {
        // The anchors hold the middle of the parent's width and stretch over its full height, so
        // the size below gives a real width and adds 0 to the height.
        rect->SetAnchors({0.5f, 0}, {0.5f, 1});
        // The screen height is converted to a canvas 750 units wide. A screen of 1080 by 2340
        // gives 2340 * 750 / 1080 = 1625 units, and the aspect makes that about 914 wide. A screen
        // width of 0 gives 0 instead of a division by zero.
        const float width = Engine::Screen::width() > 0
                                ? static_cast<float>(Engine::Screen::height()) * (750.0f / Engine::Screen::width()) *
                                      kAnimatedBgAspect
                                : 0.0f;
        rect->SetSizeDelta({width, 0});
    }
    animated->transform()->SetLocalScale(Engine::Vector3::one());
    animated->transform()->SetLocalPosition(Engine::Vector3::zero());
    // As the first sibling it is drawn behind the other children of the background.
    animated->transform()->SetAsFirstSibling();
    Engine::Ref<StandingPicDialogPanel> self(this);
    // The background object is switched on once the screen is fully black, so its appearance is
    // hidden, and then the black fades away.
    Fade(black_.Get(), 1, kFade, [self] {
        StandingPicDialogPanel* p = self.Get();
        if (!p) return;
        SetShown(p->bg_.Get(), true);
        p->Fade(p->black_.Get(), 0, kFade);
    });
}

// ---- pictures of a block node ----

void StandingPicDialogPanel::ShowPictures(const BlockNode& node) {
    // CGImageId remembers the last id so that a repeated one does not fade again. For nodes with
    // 12, 12 and 0 the first fades the picture in, the second leaves it alone and the third fades
    // it out.
    const int cg = node.CGShow;
    if (Engine::Image* picture = cG_.Get()) {
        if (cg > 0 || cg == -2) {
            if (cg != CGImageId) {
                // A fade still running on this picture would work against the new one over the
                // same alpha.
                Engine::Tweens::KillTarget(picture);
                if (cg == -2) {
                    // The id -2 needs no picture: without a sprite, a black colour whose alpha
                    // rises to 1 gives a plain black plate.
                    picture->SetSprite(nullptr, {}, {0.5f, 0.5f});
                    picture->SetColor({0, 0, 0, 0});
                } else {
                    const TexIcon* row = Icon(cg);
                    if (!row) ShowLog("no picture row for the CG " + std::to_string(cg));
                    // Without a row the path is empty, but the id is still remembered below, so
                    // the same missing CG is not tried and logged again on the next node.
                    spdview::ShowPicture(picture, row ? std::string(kCGFolder) + row->picName : std::string(), false);
                    picture->SetColor({1, 1, 1, 0});
                }
                SetShown(picture, true);
                Fade(picture, 1, kFade);
                CGImageId = cg;
            }
            // This runs for a repeated CG too, so the text background for CGs stays up as long as
            // a CG is shown.
            SetShown(contentBgCG_.Get(), true);
        } else if (cg != CGImageId) {
            Engine::Tweens::KillTarget(picture);
            Engine::Ref<Engine::Image> ref(picture);
            // The object is switched off after the fade, not before, or the fade would not be
            // seen. The reference covers the case that the image is gone by then.
            Fade(picture, 0, kFade, [ref] { SetShown(ref.Get(), false); });
            CGImageId = cg;
            SetShown(contentBgCG_.Get(), false);
        }
    }

    const int addition = node.AdditionImage;
    Engine::Image* picture = additionImage_.Get();
    if (!picture) return;
    // Unlike the CG, the addition picture is faded out on each node that asks for none, even if it
    // is already hidden.
    if (addition == -1 || addition == 0) {
        Engine::Tweens::KillTarget(picture);
        Engine::Ref<Engine::Image> ref(picture);
        Fade(picture, 0, kAdditionFadeOut, [ref] { SetShown(ref.Get(), false); });
        AdditionImageId = addition;
    } else if (addition != AdditionImageId) {
        Engine::Tweens::KillTarget(picture);
        if (addition == -2) {
            picture->SetSprite(nullptr, {}, {0.5f, 0.5f});
            picture->SetColor({0, 0, 0, 0});
            // With no sprite there is no picture size to go by, so the plate takes the pixel size
            // of the screen.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform()))
                rect->SetSizeDelta({static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
        } else {
            const TexIcon* row = Icon(addition);
            if (!row) ShowLog("no picture row for the addition picture " + std::to_string(addition));
            spdview::ShowPicture(picture, row ? std::string(kBgFolder) + row->picName : std::string(), true);
            picture->SetColor({1, 1, 1, 0});
        }
        SetShown(picture, true);
        Fade(picture, 1, kFade);
        AdditionImageId = addition;
    }
}

void StandingPicDialogPanel::ShowOtherPicture(int texIconId) {
    const TexIcon* row = Icon(texIconId);
    // An unknown id leaves the previous speaker picture as it is.
    if (!row) return;
    spdview::ShowPicture(other_.Get(), std::string(kBgFolder) + row->picName, true);
    SetShown(other_.Get(), true);
}

void StandingPicDialogPanel::DrawEffect(bool play) {
    // A false value does not stop an animation that is already playing.
    if (play && animation_) animation_->Play();
}

// ---- sound ----

void StandingPicDialogPanel::PlayMusic(int bgm) {
    AudioManager* audio = AudioManager::Instance();
    // A positive id changes the music and -2 only stops it. Other values, such as 0 or -1, let the
    // current music play on.
    if (!audio || (bgm <= 0 && bgm != -2)) return;
    // The current track is noted before Stop, while the audio manager still has it as current.
    recordBgmId = audio->currentBgm();
    audio->Stop(AudioType::Bgm, true, 1.0f);
    if (bgm > 0) audio->Play(bgm, true, false, 1.0f, true);
}

void StandingPicDialogPanel::PlayVoice(const BlockNode& node, bool speakingRole) {
    AudioManager* audio = AudioManager::Instance();
    // The previous line's voice is cut even when the new line has none.
    if (audio) audio->Stop(AudioType::Voice);
    const bool role = node.CharType() == SPDialogCharType::ROLE;
    const std::string line = m_curLinkPort ? m_curLinkPort->text : std::string();
    // Character ids in nodes are one lower than in the character table, so 4 in the node means row
    // 5. The second argument records whether the line names a voice, which later decides what kind
    // of stop may close the mouth.
    if (role && speakingRole && !node.NoSpeak && !line.empty()) StartSpeak(node.CharacterId + 1, !node.Sound.empty());
    if (VoiceIdOf(node) < 0 || !audio) return;
    audio->Play(std::string_view(node.Sound));
    if (!role) return;
    // The timer of the previous voice would otherwise close the new speaker's mouth in the middle
    // of the line.
    Engine::KillDelayed(voiceStop_);
    Engine::Ref<StandingPicDialogPanel> self(this);
    // The mouth closes when the clip ends. The stop is not forced, so it has no effect if a line
    // without a voice has opened a mouth meanwhile.
    voiceStop_ = Engine::Delay(
        audio->GetCurClipLength(AudioType::Voice),
        [self] {
            if (StandingPicDialogPanel* p = self.Get()) p->StopSpeak(true, false);
        },
        Engine::DelayOptions().Target(this));
}

// ---- screen effects of extra nodes ----

bool StandingPicDialogPanel::RunExtraEffect(const ExtraBlockNode& node) {
    // The first effect that applies wins, in the order of the checks. True means that the effect
    // will go on to the next node by itself when it is done, and false that no effect took the
    // node.
    Engine::Ref<StandingPicDialogPanel> self(this);
    // The node is copied into the callback, because the effect ends long after this call has
    // returned.
    auto goOn = [self, node] {
        if (StandingPicDialogPanel* p = self.Get()) p->Continue(node);
    };
    // With both flags set the fade-out wins. canStart stays false until the characters have
    // finished fading.
    if (node.CharacterFadeOut || node.CharacterFadeIn) {
        canStart = false;
        Fade(roles_.Get(), node.CharacterFadeOut ? 0.0f : 1.0f, kCharacterFade, [self, goOn] {
            if (StandingPicDialogPanel* p = self.Get()) p->canStart = true;
            goOn();
        });
        return true;
    }
    if (node.ScreenBlack) {
        canStart = false;
        Engine::Sequence s = Engine::Tweens::NewSequence();
        // The dialogue moves on while the screen is black, so the change of node is not seen. The
        // content is hidden after goOn so that this wins over whatever Continue has shown.
        s.Append(Engine::UiTweens::Fade(black_.Get(), 1, kFade)).AppendCallback([self, goOn] {
            goOn();
            if (StandingPicDialogPanel* p = self.Get()) SetShown(p->content_.Get(), false);
        });
        // canStart returns after the hold, while the last fade is still to come.
        s.AppendInterval(kBlackHold).AppendCallback([self] {
            if (StandingPicDialogPanel* p = self.Get()) p->canStart = true;
        });
        s.Append(Engine::UiTweens::Fade(black_.Get(), 0, kFade));
        s.SetTarget(black_.Get());
        return true;
    }
    // Without an animation object to shake, the node falls through to the checks below.
    if (node.ScreenShake && animation_) {
        Engine::Tweens::ShakePosition(animation_->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                      kShakeRandomness, false, true)
            .OnComplete(goOn);
        return true;
    }
    if (node.ScreenWhite >= 1) {
        auto data = std::make_shared<SayWordsPanelData>();
        data->contents = {DocModel::Instance().GetDocContentById(node.ScreenWhite)};
        // The words panel gets goOn as its callback, so the dialogue waits until that panel calls
        // it.
        data->callback = goOn;
        UIMgr::OpenPanel<SayWordsPanel>(UILevel::Level2, data);
        return true;
    }
    if (!node.ImageDisplay.empty()) {
        AtlasManager* atlas = AtlasManager::Instance();
        // An unknown icon does not hold the dialogue up: the node goes on to the timeline check.
        // ShowImageDisplay relies on the atlas having been found here.
        if (atlas && atlas->GetIconByName(node.ImageDisplay)) {
            ShowImageDisplay(node);
            return true;
        }
    }
    return ShowTimelineCG(node);
}

void StandingPicDialogPanel::ShowImageDisplay(const ExtraBlockNode& node) {
    Engine::Button* cover = image_display_cover_.Get();
    if (!cover) return;
    // The group fades the cover together with everything on it. Its alpha is set to 0 before the
    // cover is shown, so there is no flash at full strength.
    auto* group = cover->gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    if (Engine::Image* picture = image_display_.Get())
        if (auto sprite = AtlasManager::Instance()->GetIconByName(node.ImageDisplay))
            picture->SetSprite(sprite->name, sprite->size);
    SetShown(cover, true);
    Engine::UiTweens::Fade(group, 1, kFade);
    UIBlur::GenerateBlurBackground(cover, false);
    Engine::Ref<StandingPicDialogPanel> self(this);
    // Copies of the handler share this flag, and each display gets a fresh one, so a tap on an
    // earlier display does not block this one.
    auto tapped = std::make_shared<bool>(false);
    // One handler for the cover: a later display replaces it, and one tap goes on once.
    UIInput::AddOnClickEvent(cover, this, [self, node, tapped] {
        StandingPicDialogPanel* p = self.Get();
        if (!p || *tapped) return;
        *tapped = true;
        Engine::Button* c = p->image_display_cover_.Get();
        Engine::CanvasGroup* g = c ? c->gameObject()->GetComponent<Engine::CanvasGroup>() : nullptr;
        if (!g) return;
        // The dialogue goes on after the cover has faded out and been hidden.
        Engine::UiTweens::Fade(g, 0, kFade).OnComplete([self, node] {
            StandingPicDialogPanel* q = self.Get();
            if (!q) return;
            SetShown(q->image_display_cover_.Get(), false);
            q->Continue(node);
        });
    });
}

// False means that nothing was started: no name, no template, no place for it, or a failed
// instantiation.
bool StandingPicDialogPanel::ShowTimelineCG(const ExtraBlockNode& node) {
    if (node.TimelineCG.empty()) return false;
    const std::string path = std::string(kTimelineFolder) + node.TimelineCG;
    if (!Engine::Resources::HasTemplate(path) || !first_meet_) return false;
    // Built below the hidden first_meet, so nothing of it wakes before it is shown.
    SetShown(first_meet_.Get(), false);
    Engine::GameObject* instance = Engine::Instantiate(path, first_meet_.Get());
    if (!instance) return false;
    instance->SetActive(false);
    instance->transform()->SetLocalPosition(kTimelinePlace);
    // The search includes inactive objects, since the instance is switched off at this point.
    Engine::Camera* camera = instance->GetComponentInChildren<Engine::Camera>(true);
    Engine::PlayableDirector* director = instance->GetComponentInChildren<Engine::PlayableDirector>(true);
    // The member keeps the texture alive while the timeline plays. The camera draws into it and
    // the display picture finds it by name, so it must be named and created before either is
    // connected.
    timelineTexture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                               Engine::RenderTextureFormat::ARGB32);
    timelineTexture_->SetAutoGenerateMips(false);
    timelineTexture_->SetName(kTimelineTexture);
    timelineTexture_->Create();
    if (camera) camera->SetTargetTexture(timelineTexture_);
    if (Engine::RawImage* display = first_meet_display_.Get()) display->SetTexture(kTimelineTexture);
    instance->SetActive(true);
    SetShown(first_meet_.Get(), true);
    // Without a director the length is 0 and the fade-out begins with almost no wait.
    const double length = director ? director->duration() : 0.0;
    Engine::Ref<StandingPicDialogPanel> self(this);
    Engine::Ref<Engine::GameObject> made(instance);
    Engine::Delay(
        length,
        [self, made, node] {
            StandingPicDialogPanel* p = self.Get();
            if (!p) return;
            p->Fade(p->first_meet_display_.Get(), 0, kFade, [self, made, node] {
                // The instance is destroyed before the panel is checked, so it does not stay
                // behind if the panel has gone during the fade.
                if (Engine::GameObject* go = made.Get()) Engine::Destroy(go);
                StandingPicDialogPanel* q = self.Get();
                if (!q) return;
                SetShown(q->first_meet_.Get(), false);
                q->Continue(node);
            });
        },
        Engine::DelayOptions().Target(this));
    return true;
}

}  // namespace Norvane
