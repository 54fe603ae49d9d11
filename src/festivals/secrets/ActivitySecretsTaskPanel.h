#pragma once
// The key tasks of the secrets event: one row per long task, paired with the server's list by
// position (rows beyond the list are hidden). Tapping a claimable row claims it and shows the
// reward box; the new states arrive with the push.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace SprotoType {
class ActivitySecrets;
class SecretsEachTask;
}  // namespace SprotoType

namespace Norvane {

class SecretJMTaskItem;

class ActivitySecretsTaskPanelData : public UIPanelData {};

class ActivitySecretsTaskPanel : public UIPanel {
public:
    // Rows made when the template places none.
    static constexpr int kRows = 5;

    void RefreshData();
    void OnTaskItemClick(const std::shared_ptr<SprotoType::SecretsEachTask>& task);

    SecretJMTaskItem* secretJMTaskItem(int index) const;
    int rowCount() const { return static_cast<int>(secretJMTaskItem_.size()); }
    Engine::Button* backBtn() const;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnSecretsUpdate(int key, const EventArgs& args);

    std::shared_ptr<ActivitySecretsTaskPanelData> mData;
    std::shared_ptr<SprotoType::ActivitySecrets> _secretsData;
    std::vector<Engine::Ref<SecretJMTaskItem>> secretJMTaskItem_;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> backBtn_;
};

}  // namespace Norvane
