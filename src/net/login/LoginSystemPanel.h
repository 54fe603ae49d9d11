#pragma once
// The settings screen of the login screen (Level2): the three volumes, the graphics quality, the
// position of the article reader's reading line, the client repair (deleting the downloaded
// hot-update files, then quitting), copying the numeric account and the identification lines.
// Its widgets are children named after their fields; a template that lacks one gets a plain one
// made by the screen (the tab groups then offer three tabs).
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class TableGroup;

class LoginSystemPanelData : public UIPanelData {};

class LoginSystemPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LoginSystemPanel";
    static constexpr const char* JudgeLineKey = "JUDGE_LINE";
    static constexpr const char* GraphicsConfigKey = "GRAPHICS_CONFIG";
    static constexpr const char* GraphicsFpsKey = "GRAPHICS_FPS";

    // Button handlers (public so the console and tests can reach them like a tap).
    void OngmClick() {}
    void OnbackBtnClick();
    void OndeleteHotfixClick();
    void Onaccount_copyClick();
    void OnQualityConfigChange(int index);
    void OnJudgeLineChange(int index);

    // What this screen and the game's settings screen share: a volume stored and set on its
    // channels (music and ambience; click and other effects; voice and interactive sounds), a
    // graphics quality choice (stored with its frame rate, the engine's level set), and the client
    // repair (the downloaded hot-update files deleted after a confirmation, then the game quit).
    static void ApplyMusicVolume(float value);
    static void ApplyEffectVolume(float value);
    static void ApplySoundVolume(float value);
    static void ApplyQualityConfig(int index);
    static void RepairClient();

    Engine::Slider* musicSlider() const { return music_; }
    Engine::Slider* effectSlider() const { return effect_; }
    Engine::Slider* soundSlider() const { return sound_; }
    TableGroup* qualityGroup() const { return quality_; }
    TableGroup* judgeLineGroup() const { return judgeLine_; }
    // The text of a child text widget ("musicValueText", "uID", ...); empty when there is none.
    std::string TextOf(const std::string& name) const;

    void OnShow(const UIDataPtr& data) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void SetFigure(Engine::Text* text, double value);

    Engine::Slider* music_ = nullptr;
    Engine::Slider* effect_ = nullptr;
    Engine::Slider* sound_ = nullptr;
    Engine::Text* musicText_ = nullptr;
    Engine::Text* effectText_ = nullptr;
    Engine::Text* soundText_ = nullptr;
    TableGroup* quality_ = nullptr;
    TableGroup* judgeLine_ = nullptr;
    int volumeScale_ = 1;
};

}  // namespace Norvane
