#pragma once
// One location of the secrets event: a question-mark page while its secret is not collected,
// else its title, two clues and news with the waiting mark or, once revealed, the answer and a
// button that replays the answer dialogue (a replay: skippable, nothing reported). It shows the
// state it was opened with. The today button closes it and opens today's exploration.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace SprotoType {
class SecretsTask;
}

namespace Norvane {

class ActivitySecretsDetailPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::SecretsTask> secretTask;
};

class ActivitySecretsDetailPanel : public UIPanel {
public:
    static constexpr const char* kDoubtSprite = "ActivitySecrets_txt_doubt";

    // The detail title sprite of a location id (1001 to 1009), empty for any other id.
    static std::string TitleSprite(int locationId);

    void OnReviewClick();
    void OnTodayClick();

    Engine::Image* titleText() const;
    Engine::GameObject* contentView() const;
    Engine::GameObject* nothingtView() const;
    Engine::Text* info1Text() const;
    Engine::Text* info2Text() const;
    Engine::Text* info3Text() const;
    Engine::GameObject* stateWaiting() const;
    Engine::GameObject* stateComplete() const;
    Engine::Text* infoText() const;
    Engine::Button* reviewBtn() const;
    Engine::Button* todayBtn() const;
    Engine::Button* backBtn() const;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ActivitySecretsDetailPanelData> mData;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Image> titleText_;
    Engine::Ref<Engine::GameObject> contentView_;
    Engine::Ref<Engine::Text> info1Text_;
    Engine::Ref<Engine::Text> info2Text_;
    Engine::Ref<Engine::Text> info3Text_;
    Engine::Ref<Engine::GameObject> stateWaiting_;
    Engine::Ref<Engine::GameObject> stateComplete_;
    Engine::Ref<Engine::Text> infoText_;
    Engine::Ref<Engine::Button> reviewBtn_;
    Engine::Ref<Engine::GameObject> nothingtView_;
    Engine::Ref<Engine::Button> todayBtn_;
};

}  // namespace Norvane
