#pragma once
// The list of the player's sweet dreams (the dream-scene service's records, read again at each
// showing): a tap asks for confirmation, and a confirmed episode loads its scene behind the
// loading screen and plays in the dream-scene player. The scene is the one the dream scene's row
// names (sceneRes), else the character's indoor scene of the hour. Opened at Level1 by the dream
// page's sweet-dream button.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace SprotoType {
class DreamData;
}

namespace Norvane {

class SweetDreamPanelData : public UIPanelData {};

class SweetDreamPanel : public UIPanel {
public:
    static constexpr const char* kRow = "SweetDreamItem";
    static constexpr const char* kEnter = "进入";
    static constexpr int kDocCancel = 153;

    void OnItemClick(int index);
    // Opens the dream-scene player for the episode (the loading screen's callback).
    static void PlaySweetDream(std::shared_ptr<SprotoType::DreamData> record);
    // The scene the episode plays in.
    static std::string SceneOf(const SprotoType::DreamData& record, int character);
    const std::vector<std::shared_ptr<SprotoType::DreamData>>& sweetDreamDatas() const { return sweetDreamDatas_; }
    Engine::LoopListView* sweetDreamLoopList() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);

    std::vector<std::shared_ptr<SprotoType::DreamData>> sweetDreamDatas_;
    Engine::Ref<Engine::LoopListView> list_;
};

}  // namespace Norvane
