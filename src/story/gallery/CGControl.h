#pragma once
// The opening CG (scene "CG"): on a first viewing (the player's guide list holds guide 100) an
// opening text fades in and out over the opening music, then the CG timeline plays; a screen
// tap offers a skip, a skip tap asks to confirm, a second skip tap stops the timeline and shows
// the closing text for 8 s and a 2 s fade. At the end a first viewing goes on to "CG_zy", a
// replay runs `callback` (the gallery's return), anything else loads "Main". No tap counts in
// the timeline's last ConstData 1087 seconds; an offer or a confirmation withdraws itself after
// ConstData 1088 seconds. The timeline's send-text clips show and hide the caption (ShowText);
// its method-call clips may call "Norvane.CGControl.ShowBlockLayer" and "Norvane.CGControl.EndPlay".
//
// Template values (paths below the object): "Panel", "m_headerObj", "headText", "showText",
// "playableDirector", "screenBtn", "skipBtn", "skipBtnText", "skipTipsText", "endTextObj",
// "endText", "blockLayer" ("playableDirector" empty, the default: the director on this object or
// above it, which binds its tracks to this object).
#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "story/timeline/IShowTextTarget.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class PlayableDirector;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class GuideData;
}

namespace Norvane {

class CGControl : public Engine::Component, public IShowTextTarget {
public:
    static constexpr const char* TypeName = "Norvane.CGControl";
    static constexpr int kOpeningGuide = 100;
    static constexpr int kEndTimeConst = 1087, kShowSkipConst = 1088;
    static constexpr int kOpeningMusic = 1103;
    static constexpr float kMusicFadeAfter = 34, kMusicFade = 3;
    static constexpr float kHeadFadeIn = 3, kHeadHold = 3, kHeadFadeOut = 2;
    static constexpr float kEndTextFadeIn = 3, kEndTextHold = 8, kEndTextFadeOut = 2;
    static constexpr float kBlockFade = 2;
    static constexpr const char* kSkipLabel = "点击跳过";
    static constexpr const char* kConfirmLabel = "确认跳过";
    static constexpr const char* kNextScene = "CG_zy";
    static constexpr const char* kMainScene = "Main";

    // Run once at the end instead of loading "Main"; cleared after use. Shared by all instances.
    static std::function<void()> callback;

    Engine::Ref<Engine::RectTransform> Panel;
    Engine::Ref<Engine::GameObject> m_headerObj, endTextObj;
    Engine::Ref<Engine::Text> headText, showText, skipBtnText, skipTipsText, endText;
    Engine::Ref<Engine::PlayableDirector> playableDirector;
    Engine::Ref<Engine::Button> screenBtn, skipBtn;
    Engine::Ref<Engine::Image> blockLayer;
    std::shared_ptr<SprotoType::GuideData> _guide;
    int _cgEndTime = 0;
    int _showSkipTime = 0;
    float _skipTime = 0, _confirmTime = 0;
    int _skipState = -1;
    Engine::DelayHandle _tween;

    void ShowText(int id, bool value) override;
    void ShowBlockLayer();
    void EndPlay();
    void OnScreenBtnClick();
    void OnSkipBtnClick();
    bool IsCgEndTime() const;
    // The CG itself (after the opening text, or at once).
    void PlayCG();
    // An overlay that reaches the screen's right edge keeps clear of the camera bars at the top
    // and bottom (both CG controls, when created).
    static void FitPanel(Engine::RectTransform* panel);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine SkipRoutine();
    void ShowOpeningText();
    bool ended_ = false;
    std::string panelPath_ = "Panel", headerPath_ = "Panel/m_headerObj", headTextPath_ = "Panel/m_headerObj/headText",
                showTextPath_ = "Panel/showText", directorPath_, screenBtnPath_ = "Panel/screenBtn",
                skipBtnPath_ = "Panel/skipBtn", skipBtnTextPath_ = "Panel/skipBtn/Text",
                skipTipsPath_ = "Panel/skipTipsText", endTextObjPath_ = "Panel/endTextObj",
                endTextPath_ = "Panel/endTextObj/endText", blockLayerPath_ = "Panel/blockLayer";
};

}  // namespace Norvane
