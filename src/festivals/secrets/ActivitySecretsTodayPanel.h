#pragma once
// Today's exploration of the secrets event. Page one explores a location for the day: free while
// free explorations are left, else for diamonds (at least kPrice); the server picks the place.
// Page two shows the location's description and today's two clue tasks; once the secret can be
// collected the player collects it, which closes the screen (the hub then shows it appear).
//
// While an exploration or a collection waits for its answer, pushed records do not redraw the
// screen (the page switch redraws it); a refused request lets them redraw it again.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivitySecrets;
class AllDayTask;
}  // namespace SprotoType

namespace Norvane {

class ActivitySecretTaskItem;

class ActivitySecretsTodayPanelData : public UIPanelData {};

class ActivitySecretsTodayPanel : public UIPanel {
public:
    static constexpr int kPrice = 30;
    static constexpr int kShareId = 1008;
    static constexpr int kShareDoc = 327;
    static constexpr int kAllCollectedDoc = 1814, kNoPaidLeftDoc = 1813, kFreeDoc = 1811, kPaidDoc = 1812;
    static constexpr float kSwitchSeconds = 0.18f;
    static constexpr float kCollectSeconds = 0.4f;

    void RefreshData();
    void OngetBtnClick();
    void OnincomBtnClick();
    void OnTaskClick(const std::shared_ptr<SprotoType::AllDayTask>& task);
    void OnShareClick(const std::shared_ptr<SprotoType::AllDayTask>& task);

    bool nextFresh() const { return _nextFresh; }
    Engine::Button* backBtn() const;
    Engine::GameObject* contentView1() const;
    Engine::Text* bubbleText() const;
    Engine::Button* getBtn() const;
    Engine::GameObject* freeImg() const;
    Engine::Text* priceText() const;
    Engine::Button* diamondBtn() const;
    Engine::Text* diamondNum() const;
    Engine::GameObject* contentView2() const;
    Engine::Text* bubbleInfoText() const;
    Engine::Button* incomBtn() const;
    ActivitySecretTaskItem* taskItem1() const;
    ActivitySecretTaskItem* taskItem2() const;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void RefreshDiamond();
    void ColorPrice();
    void SetCollect(bool on);
    void SetGetBadge(bool shown);
    void OnSecretsUpdate(int key, const EventArgs& args);
    void OnPlayerUpdate(int key, const EventArgs& args);
    Engine::Routine switchPage();
    Engine::Routine PlayIncomAnim();

    std::shared_ptr<ActivitySecretsTodayPanelData> mData;
    std::shared_ptr<SprotoType::ActivitySecrets> _ActivitySecrets;
    bool _nextFresh = true;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::GameObject> contentView1_;
    Engine::Ref<Engine::Text> bubbleText_;
    Engine::Ref<Engine::Button> getBtn_;
    Engine::Ref<Engine::GameObject> freeImg_;
    Engine::Ref<Engine::Text> priceText_;
    Engine::Ref<Engine::Button> diamondBtn_;
    Engine::Ref<Engine::Text> diamondNum_;
    Engine::Ref<Engine::GameObject> contentView2_;
    Engine::Ref<Engine::Text> bubbleInfoText_;
    Engine::Ref<Engine::Button> incomBtn_;
    Engine::Ref<ActivitySecretTaskItem> taskItem1_;
    Engine::Ref<ActivitySecretTaskItem> taskItem2_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
