#pragma once
// The settings screen, opened from the top bar's head button on Level1 with fade (no data; it
// takes part in the panel stack). The account tab shows the head picture (with the Avatar
// badge), the nickname, the numeric account, the login type and the client version, and leads
// to the head-picture and nickname screens, gift codes, feedback, the privacy policy and the user
// agreement, logging out and the client repair. The settings tab holds the three volumes, the
// graphics quality, the judge line and the push switch: every setting is a preference of the
// device, written only when the player changes it, in the keys and forms of the login screen's
// settings box. The screen fades in (0.5 s) when shown and its back button fades it to black
// (0.3 s) before it closes.
//
// Parts by path: content (tabs: account, settings), contentCanvas, blackFadeImage, photo,
// redPoint2, name, name_text, account_text, account_copy, loginTypeObj, loginIcon, publish_code,
// channel, code, code_input, code_request, suggest, redPoint, policy, userAgreem, login_out,
// deleteHotfix, add_link, staff, evaluation, gm, music_slider, musicValueText, effect_slider,
// effectValueText, sound_slider, soundValueText, quality, judge_line, pushSliderButton; the top
// bar in its back-only form.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonInfoView;
class SliderButton;
class TableGroup;

class SystemPanelData : public UIPanelData {};

class SystemPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SystemPanel";
    bool ShowsFeedbackBadge() const override { return true; }
    static constexpr int kTabSound = 2118;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.3f;
    static constexpr int kTabs = 2;
    static constexpr int kQualityTabs = 3;
    static constexpr int kJudgeLineTabs = 3;
    static constexpr const char* kCopiedTip = "数字账号已复制到剪切板";

    // ---- operations (public so the console and tests reach them as a tap would) ----
    void UpdateAccountInfo();
    void SetLogoutBtnState();
    void OnTableClick(int index);
    void OnQualityConfigChange(int index);
    void OnJudgeLineChange(int index);
    // Handlers a template may bind to controls of its own.
    void OnGraphicsQualityChange(int index);
    void OnFpsLockChange(int index);
    void OnDepthClick(bool state);
    void OnBloomClick(bool state);
    void OnShadowClick(bool state);
    void OnpushClick(float value);
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnChackFeedbackRedpoint(int key, const EventArgs& args);
    void OnChackRedpoint(int key, const EventArgs& args);

    void OnphotoClick();
    void OnnameClick();
    void Onaccount_copyClick();
    void Oncode_requestClick();
    void OnsuggestClick();
    void OnpolicyClick();
    void OnuserAgreemClick();
    void Onlogin_outClick();
    void OndeleteHotfixClick();
    void OnBackClick();
    void Onadd_linkClick() {}
    void OnstaffClick() {}
    void OnevaluationClick() {}
    void OngmClick() {}

    void OnShow(const UIDataPtr& data) override;

    // ---- parts ----
    Engine::Text* TextOf(const std::string& path) const;
    TableGroup* content() const;
    TableGroup* quality() const;
    TableGroup* judge_line() const;
    Engine::Slider* music_slider() const;
    Engine::Slider* effect_slider() const;
    Engine::Slider* sound_slider() const;
    Engine::Slider* pushSlider() const;
    Engine::CanvasGroup* contentCanvas() const;
    Engine::Image* blackFadeImage() const;
    Engine::Image* photoImage() const;
    Engine::InputField* code_input() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void BindParts();
    void SetVolumeFigure(Engine::Text* text, double value);
    void KillFades();

    std::shared_ptr<SystemPanelData> mData;
    int volumeScale_ = 1;
    Engine::TweenRef contentCanvasTween;
    Engine::TweenRef blackFadeImageTween;

    Engine::Ref<CommonInfoView> topBar_;
    Engine::Ref<TableGroup> content_, quality_, judgeLine_;
    Engine::Ref<Engine::CanvasGroup> contentCanvas_;
    Engine::Ref<Engine::Image> blackFade_, loginIcon_;
    Engine::Ref<Engine::GameObject> redPoint2_, redPoint_, loginTypeObj_, code_;
    Engine::Ref<Engine::Button> photo_, name_, accountCopy_, codeRequest_, suggest_, policy_, userAgreem_, loginOut_,
        deleteHotfix_, addLink_, staff_, evaluation_, gm_;
    Engine::Ref<Engine::Text> nameText_, accountText_, publishCode_, channel_, musicText_, effectText_, soundText_;
    Engine::Ref<Engine::InputField> codeInput_;
    Engine::Ref<Engine::Slider> music_, effect_, sound_, push_;
    Engine::Ref<SliderButton> pushButton_;
};

}  // namespace Norvane
