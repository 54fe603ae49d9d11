#pragma once
// The milestone rewards of the secrets event: the counts of collected and revealed secrets and a
// list of numbered rows, each pairing the collect and the reveal milestone of its position. The
// rows are built once from the task table (none, with an error line, when the two kinds differ
// in number); the counts and the cells' states follow the server's pushes.
#include "engine/Ref.h"
#include "festivals/secrets/SecretsRewardInfo.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class LoopListView;
class LoopListViewItem;
class RawImage;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivitySecrets;
}

namespace Norvane {

class ActivitySecretsRewardPanelData : public UIPanelData {};

class ActivitySecretsRewardPanel : public UIPanel {
public:
    static constexpr const char* kRow = "rewardsItem";

    void RefreshData(bool repositioning);

    const std::vector<SecretsRewardInfo>& rewardInfo() const { return _rewardInfo; }
    Engine::Text* num1Text() const;
    Engine::Text* num2Text() const;
    Engine::LoopListView* looplist() const;
    Engine::Button* backBtn() const;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    void OnSecretsUpdate(int key, const EventArgs& args);

    std::shared_ptr<ActivitySecretsRewardPanelData> mData;
    std::shared_ptr<SprotoType::ActivitySecrets> _secretsData;
    std::vector<SecretsRewardInfo> _rewardInfo;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Text> num1Text_;
    Engine::Ref<Engine::Text> num2Text_;
    Engine::Ref<Engine::LoopListView> looplist_;
};

}  // namespace Norvane
