/*
 * Plays the opening CG, with an optional text before it and a two-tap skip. Start chooses between
 * ShowOpeningText and PlayCG, and the first leads into the second. From then on _skipState links
 * the parts: the button handlers raise it, Update times it out, and SkipRoutine polls it once per
 * frame to change the widgets. Its values are -1 idle, 0 withdraw the offer, 1 skip offered, 2
 * confirmation asked, 3 skip accepted and 4 finished. EndPlay then picks what comes next, and
 * takes effect only once.
 */
#include "story/gallery/CGControl.h"

#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/media/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "guide/GuideProxy.h"
#include "protocol/SprotoType/GuideData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

std::function<void()> CGControl::callback;

namespace {

void SetAlpha(Engine::Graphic* g, float a) {
    if (!g) return;
    Engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

template <class C>
void Show(C* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

void CGControl::FitPanel(Engine::RectTransform* panel) {
    // Only a panel anchored to the right edge is fitted. With a bar of 60 the offsets become (0,
    // 60) and (0, -60), which also clears its horizontal offsets.
    if (!panel || panel->anchorMax().x != 1.0f) return;
    const float bar = GamePlayManager::GetCameraBarHeight();
    panel->SetOffsetMin({0, bar});
    panel->SetOffsetMax({0, -bar});
}

void CGControl::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("Panel", panelPath_);
    v.Field("m_headerObj", headerPath_);
    v.Field("headText", headTextPath_);
    v.Field("showText", showTextPath_);
    v.Field("playableDirector", directorPath_);
    v.Field("screenBtn", screenBtnPath_);
    v.Field("skipBtn", skipBtnPath_);
    v.Field("skipBtnText", skipBtnTextPath_);
    v.Field("skipTipsText", skipTipsPath_);
    v.Field("endTextObj", endTextObjPath_);
    v.Field("endText", endTextPath_);
    v.Field("blockLayer", blockLayerPath_);
}

void CGControl::Awake() {
    Engine::GameObject* go = gameObject();
    Panel = PanelParts::Get<Engine::RectTransform>(go, panelPath_);
    m_headerObj = PanelParts::Get<Engine::GameObject>(go, headerPath_);
    headText = PanelParts::Get<Engine::Text>(go, headTextPath_);
    showText = PanelParts::Get<Engine::Text>(go, showTextPath_);
    // With no path configured the director is looked up from this object upwards, since the
    // timeline may sit on a parent.
    playableDirector = directorPath_.empty() ? GetComponentInParent<Engine::PlayableDirector>(true)
                                             : PanelParts::Get<Engine::PlayableDirector>(go, directorPath_);
    screenBtn = PanelParts::Get<Engine::Button>(go, screenBtnPath_);
    skipBtn = PanelParts::Get<Engine::Button>(go, skipBtnPath_);
    skipBtnText = PanelParts::Get<Engine::Text>(go, skipBtnTextPath_);
    skipTipsText = PanelParts::Get<Engine::Text>(go, skipTipsPath_);
    endTextObj = PanelParts::Get<Engine::GameObject>(go, endTextObjPath_);
    endText = PanelParts::Get<Engine::Text>(go, endTextPath_);
    blockLayer = PanelParts::Get<Engine::Image>(go, blockLayerPath_);
    UIInput::AddOnClickEvent(screenBtn.Get(), this, [this] { OnScreenBtnClick(); });
    UIInput::AddOnClickEvent(skipBtn.Get(), this, [this] { OnSkipBtnClick(); });
    FitPanel(Panel.Get());
}

// Needs the references resolved by Awake. Finding the kOpeningGuide entry marks a first viewing;
// _guide keeps it because EndPlay tests it again to choose the next scene.
void CGControl::Start() {
    const ConstDataModel& consts = ConstDataModel::Instance();
    _cgEndTime = consts.GetIntById(kEndTimeConst);
    _showSkipTime = consts.GetIntById(kShowSkipConst);
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, false, 1.0f);
    _guide.reset();
    if (const GuideProxy* guide = ProxyManager::GetProxy<GuideProxy>())
        for (const auto& entry : *guide->GetDatas())
            if (entry && entry->gid() == kOpeningGuide) {
                _guide = entry;
                break;
            }
    if (_guide) ShowOpeningText();
    else PlayCG();
}

void CGControl::ShowOpeningText() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kOpeningMusic, true, true);
    // Counted from the start of the opening text, not of the CG, so the music begins to fade at 34
    // s and is gone at about 37 s, while the timeline may be running.
    Engine::Delay(
        kMusicFadeAfter,
        [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, true, kMusicFade);
        },
        Engine::DelayOptions().Target(this));
    if (Engine::GameObject* header = m_headerObj.Get()) header->SetActive(true);
    Engine::Text* text = headText.Get();
    Show(text, true);
    SetAlpha(text, 0);
    // Without a text there is no fade whose completion could start the CG, so it starts at once.
    if (!text) {
        PlayCG();
        return;
    }
    Engine::UiTweens::Fade(text, 1, kHeadFadeIn).SetTarget(this);
    Engine::Ref<CGControl> self(this);
    // This delay starts together with the fade-in, not after it. The text reaches full alpha at 3
    // s, begins to fade out at that point, and PlayCG follows at about 5 s.
    Engine::Delay(
        kHeadHold,
        [self] {
            CGControl* c = self.Get();
            if (!c) return;
            Engine::UiTweens::Fade(c->headText.Get(), 0, kHeadFadeOut).SetTarget(c).OnComplete([self] {
                if (CGControl* cc = self.Get()) cc->PlayCG();
            });
        },
        Engine::DelayOptions().Target(this));
}

void CGControl::PlayCG() {
    if (Engine::GameObject* header = m_headerObj.Get()) header->SetActive(false);
    if (Engine::PlayableDirector* director = playableDirector.Get()) director->Play();
    // SkipRoutine starts here, so skip states have no visible effect until the CG itself is
    // running.
    StartCoroutine(SkipRoutine());
}

bool CGControl::IsCgEndTime() const {
    const Engine::PlayableDirector* director = playableDirector.Get();
    if (!director) return false;
    // With a duration of 100 s and a limit of 10, taps stop counting once the time passes 90 s.
    // Without a director the answer is false, so taps still count.
    return director->duration() - director->time() < static_cast<double>(_cgEndTime);
}

void CGControl::OnScreenBtnClick() {
    if (IsCgEndTime()) return;
    // State 0 is accepted as well as -1 because a tap can arrive before SkipRoutine has handled
    // the withdrawal.
    if (_skipState == -1 || _skipState == 0) _skipState = 1;
}

void CGControl::OnSkipBtnClick() {
    if (IsCgEndTime()) return;
    // Each tap moves one step, so reaching 3 takes two separate taps on the skip button.
    if (_skipState == 1) _skipState = 2;
    else if (_skipState == 2) _skipState = 3;
}

// Withdraws an unanswered offer or confirmation by returning to state 0. The two states have
// separate timers, so the confirmation gets its full time however late in the offer it was opened.
// Another screen tap during the offer does not restart its timer.
void CGControl::Update() {
    const float dt = Engine::Time::deltaTime();
    if (_skipState == 1) {
        if (_skipTime > static_cast<float>(_showSkipTime)) {
            _skipState = 0;
            _skipTime = 0;
        } else {
            _skipTime += dt;
        }
    } else if (_skipState == 2) {
        if (_confirmTime > static_cast<float>(_showSkipTime)) {
            _skipState = 0;
            _confirmTime = 0;
        } else {
            _confirmTime += dt;
        }
    } else {
        // Any other state clears both timers, so the next offer starts counting from zero.
        _skipTime = _confirmTime = 0;
    }
}

Engine::Routine CGControl::SkipRoutine() {
    Engine::Ref<CGControl> self(this);
    // The reference is tested after every frame's wait, so the loop ends without touching members
    // once the object is gone.
    while (self) {
        switch (_skipState) {
            case 0:
                Show(skipBtn.Get(), false);
                if (Engine::Text* label = skipBtnText.Get()) label->SetText(kSkipLabel);
                SetAlpha(skipTipsText.Get(), 0);
                // Going idle makes the reset run once, whereas states 1 and 2 reapply their
                // widgets every frame until the state changes.
                _skipState = -1;
                break;
            case 1:
                Show(skipBtn.Get(), true);
                if (Engine::Text* label = skipBtnText.Get()) label->SetText(kSkipLabel);
                break;
            case 2:
                if (Engine::Text* label = skipBtnText.Get()) label->SetText(kConfirmLabel);
                SetAlpha(skipTipsText.Get(), 1);
                break;
            case 3: {
                Show(skipBtn.Get(), false);
                if (Engine::Text* label = skipBtnText.Get()) label->SetText(kSkipLabel);
                SetAlpha(skipTipsText.Get(), 0);
                if (Engine::PlayableDirector* director = playableDirector.Get()) director->Stop();
                if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, true, 1.0f);
                if (Engine::GameObject* obj = endTextObj.Get()) obj->SetActive(true);
                Show(endText.Get(), true);
                SetAlpha(endText.Get(), 0);
                if (Engine::Text* t = endText.Get()) Engine::UiTweens::Fade(t, 1, kEndTextFadeIn).SetTarget(this);
                // Drops an earlier pending hold so that only the latest one can finish the
                // sequence.
                if (_tween) Engine::KillDelayed(_tween);
                // The hold is measured from the start of the 3 s fade-in, so the text stands at
                // full alpha for about 5 of the 8 s. The fade-out takes 2 more, and state 4 comes
                // at about 10 s. Unscaled keeps the hold independent of the time scale.
                _tween = Engine::Delay(
                    kEndTextHold,
                    [self] {
                        CGControl* c = self.Get();
                        if (!c) return;
                        auto finish = [self] {
                            if (CGControl* cc = self.Get()) cc->_skipState = 4;
                        };
                        if (Engine::Text* t = c->endText.Get())
                            Engine::UiTweens::Fade(t, 0, kEndTextFadeOut).SetTarget(c).OnComplete(finish);
                        else
                            finish();
                    },
                    Engine::DelayOptions().Unscaled().Target(this));
                // Leaving state 3 at once keeps the next frame from stopping the director and
                // scheduling the ending again; the delayed call sets state 4 later.
                _skipState = -1;
                break;
            }
            case 4:
                EndPlay();
                // Ends the polling for good, as nothing is left to show after EndPlay.
                co_return;
            default:
                break;
        }
        co_await Engine::NextFrame();
    }
}

void CGControl::ShowText(int id, bool value) {
    Engine::Text* caption = showText.Get();
    if (!caption) return;
    caption->gameObject()->SetActive(value);
    // The text is looked up and set even when the caption is being hidden.
    caption->SetText(DocModel::Instance().GetDocContentById(id));
}

void CGControl::ShowBlockLayer() {
    if (Engine::Image* layer = blockLayer.Get()) {
        layer->gameObject()->SetActive(true);
        Engine::UiTweens::Fade(layer, 1, kBlockFade).SetTarget(this);
    }
}

void CGControl::EndPlay() {
    // The skip sequence and a timeline clip can both call this; the first call decides and later
    // ones do nothing.
    if (ended_) return;
    ended_ = true;
    // Tested before callback, so a first viewing goes on to kNextScene even if a callback is set.
    if (_guide) {
        Engine::SceneManager::LoadSceneAsync(kNextScene, Engine::LoadSceneMode::Single);
        return;
    }
    if (callback) {
        // The callback is moved out and the static cleared before the call, so that code run by it
        // can set a new callback without having it wiped afterwards.
        std::function<void()> run = std::move(callback);
        callback = nullptr;
        run();
        return;
    }
    Engine::SceneManager::LoadSceneAsync(kMainScene, Engine::LoadSceneMode::Single);
}

void CGControl::OnDestroy() {
    // The tweens and delays above carry this object as their target, so these two calls cancel
    // whatever is still pending, including the music fade, whose callback does not check that the
    // object is alive.
    Engine::Tweens::KillTarget(this);
    Engine::KillDelayedTarget(this);
}

}  // namespace Norvane
