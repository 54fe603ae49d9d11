#pragma once
// The spring festival's stage game: a map of seven stages (complete, in play with the fireworks
// effect, locked behind an unfinished stage) and a stage view of nine cards turned one at a time
// with fireworks, with the stage's reward pop-up once the server marks the stage won.
//
// The seven stages lie on the screen at once (the template places them along a path over the
// map), so the map does not move with the progress.
//
// Parts by path below the screen: cover, help, map/level_content, level_1 ... level_7 (each with
// locked, complete, reward, reward_icon, level_text, button), progress_text, total_progress,
// level (with level_title, level_progress, block_1 ... block_9 each with nothing, beast, button),
// level_reward (with level_reward_title, level_reward_label, level_reward_get, level_reward_next),
// item_1_num, item_2_num, item_3_num. Views switch by the triggers "maptolevel" and "leveltomap";
// without those animations the view is switched at once.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <vector>

namespace Norvane {

struct ActivityNewyearMonster;

class SpringBeastPanelData : public UIPanelData {};

// One stage marker on the map.
struct SpringBeastLevelView {
    Engine::Ref<Engine::GameObject> root, locked, complete, reward;
    Engine::Ref<Engine::Image> reward_icon, level_text;
    Engine::Ref<Engine::Button> button;
    const ActivityNewyearMonster* data = nullptr;
    int id = 0;
};

// One card of the stage view.
struct SpringBeastBlockView {
    Engine::Ref<Engine::GameObject> root, nothing, beast;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;
};

class SpringBeastPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringBeastPanel";
    static constexpr int kStages = 7;
    static constexpr int kCards = 9;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void UpdateInfo();
    void OnBack();
    void ShowMap();
    void ShowLevel(int marker);
    void ShowLevelReward(int marker);
    void OnLevelClick(int marker);
    void OnBlockClick(int card);

    const std::vector<SpringBeastLevelView>& levels() const { return levels_; }
    const std::vector<SpringBeastBlockView>& blocks() const { return blocks_; }
    Engine::GameObject* curEfx() const { return curEfx_.Get(); }
    Engine::RectTransform* level_content() const { return level_content_.Get(); }
    Engine::Text* progress_text() const { return progress_text_.Get(); }
    Engine::Text* total_progress() const { return total_progress_.Get(); }
    Engine::GameObject* level() const { return level_.Get(); }
    Engine::Text* level_title() const { return level_title_.Get(); }
    Engine::Text* level_progress() const { return level_progress_.Get(); }
    Engine::GameObject* level_reward() const { return level_reward_.Get(); }
    Engine::Text* level_reward_label() const { return level_reward_label_.Get(); }
    Engine::Button* level_reward_get() const { return level_reward_get_.Get(); }
    Engine::Button* level_reward_next() const { return level_reward_next_.Get(); }
    Engine::Text* item_num(int i) const { return item_nums_[static_cast<std::size_t>(i)].Get(); }
    int shownLevel() const { return curLevel; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnSpringDataUpdate(int key, const EventArgs& args);
    void OnActivitiesUpdate(int key, const EventArgs& args);
    void SetLevelShown(bool shown, const char* trigger);
    void ShowProgress(int marker);

    std::shared_ptr<SpringBeastPanelData> mData;
    std::vector<SpringBeastLevelView> levels_;
    std::vector<SpringBeastBlockView> blocks_;
    std::vector<int> blockStates;  // the state each card was bound with; 1 once turned here
    int curLevel = -1;              // marker index of the open stage view
    Engine::Ref<Engine::GameObject> curEfx_, level_, level_reward_;
    Engine::Ref<Engine::RectTransform> level_content_;
    Engine::Ref<Engine::Button> cover_, help_, level_reward_get_, level_reward_next_;
    Engine::Ref<Engine::Text> progress_text_, total_progress_, level_title_, level_progress_, level_reward_title_,
        level_reward_label_;
    std::array<Engine::Ref<Engine::Text>, 3> item_nums_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
