#pragma once
// The short, fixed loading screen between the section page and the chapter page: the chosen
// character's picture, head icon and name and one random line for the character and section.
// After 1.65 s it darkens over 0.5 s, opens the chapter page behind the black, fades itself out
// over 0.5 s and closes one frame later. It cannot be skipped. Opened by the section page at
// Level2, without fade or blur:
//
//   auto data = std::make_shared<DeepDivingLoadingPanelData>();
//   data->charEnum = 1; data->type = 1;
//   UIMgr::OpenPanel<DeepDivingLoadingPanel>(UILevel::Level2, data, {}, {}, false, false);
//
// Parts: cover (raw image of the rendered stage), bg, head_icon, name, content_text, black.
#include "engine/Ref.h"
#include "storymodes/deepdiving/DeepDivingLoadingPanelData.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Text;
}  // namespace Engine

namespace Norvane {

class DeepDivingLoadingPanel : public UIPanel {
public:
    static constexpr double kDarkenDelay = 1.65;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kFigureLevelConst = 2501;  // the further figure shows from this level
    static constexpr const char* kStagePath = "Prefabs/UI/DeepDriving/DeepDivingLoadingView";

    Engine::RawImage* cover() const;
    Engine::Text* contentText() const;
    Engine::Text* nameText() const;
    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return renderTexture_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void BuildStage();
    void OnDark();
    void OnFadedOut();

    std::shared_ptr<DeepDivingLoadingPanelData> mData;
    std::shared_ptr<Engine::RenderTexture> renderTexture_;
    Engine::Ref<Engine::RawImage> cover_, black_;
    Engine::Ref<Engine::Image> bg_, head_icon_;
    Engine::Ref<Engine::Text> name_, content_text_;
};

}  // namespace Norvane
