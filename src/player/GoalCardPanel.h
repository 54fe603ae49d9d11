#pragma once
// The goal board: the goal cards of the player's level with their state, the one the player
// follows (its short text stands on the top bars), the jumps to where a goal is done, and, once
// every goal of the level is done, the claim of the level-up reward: the reward box and the
// unlocked functions come one at a time through the pop-up queue, then the next level's cards
// are revealed one after another. Opened on Level2 with a fade by the top bar's goal button.
//
// Parts (by path below the panel, laid out by its template; code makes any it lacks): cover (the
// full-screen button with the blurred backdrop), content, content/main (the sliding board),
// content/main/back, content/main/cards, content/main/cards/card_content with the card template
// card_temple (GoalCardView), content/main/all_completed_tips, content/main/level_reward_panel
// (the reward area) with the reward template level_reward_temple (GoalRewardView), and
// content/main/level_reward (the claim button). The board has its own goal-only top bar. The
// cards are named card_<task id>, the reward items reward_<item id>.
//
// Main thread only.
#include "engine/Math.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <optional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class CommonInfoView;
class GoalCardView;

class GoalCardPanelData : public UIPanelData {};

class GoalCardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "GoalCardPanel";
    static constexpr int kOpenSound = 2109;
    static constexpr int kCloseSound = 2110;
    static constexpr float kSlideSeconds = 0.5f;
    // A swipe up of more than this many pixels closes the board.
    static constexpr float kSwipeClose = 150;
    // Heights of the reward area for up to two items and for three or more.
    static constexpr float kRewardAreaSmall = 293;
    static constexpr float kRewardAreaLarge = 436;
    // The reveal of the next level's cards: card i starts after kRevealFirst + i x kRevealStep.
    static constexpr float kRevealFirst = 0.1f;
    static constexpr float kRevealStep = 0.2f;
    static constexpr float kRevealSeconds = 0.1f;
    // Guide actions that ask whether a part of a card is shown.
    static constexpr int kGuideCardAction1 = 710001;
    static constexpr int kGuideCardAction2 = 500001;

    // Every goal of the player's level is done: false for a level without goals; a goal without
    // a record counts as done.
    static bool IsGoalAllClear();
    // The followed task of the player (the preference FOLLOW_TASK_ID + open id), 0 when none.
    static int FollowedTaskId();

    // Follows the task when its record is in progress (state 0): stores it and stars exactly its
    // card. Always posts OnTaskDataUpdate.
    void FollowTask(int taskId);
    // Rebuilds the cards and the reward row; with newCards the cards are revealed one by one.
    // Nothing while the board is not open.
    void UpdateData(bool newCards);
    // The close: exit animation, then the board closes.
    void OnbackClick();
    // The claim button.
    void OnLevelRewardClick();
    void OnReceiveLevelUpReward(const RecordPtr& reply);

    // ---- guide hooks ----
    Engine::RectTransform* GetListItemById(int id) override;
    bool HandleGuideStart(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    // ---- parts and state ----
    GoalCardView* CardOf(int taskId) const;
    CommonInfoView* commonInfo() const;
    bool levelRewardShown() const { return levelRewardShown_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;
    void Update() override;

private:
    void BuildParts();
    void EnterAnimation();
    Engine::Button* Button(std::string_view path) const;

    std::shared_ptr<GoalCardPanelData> mData;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::GameObject> rewardEffect_, upgradeEffect_, levelEffect_;
    bool levelRewardShown_ = false;
    std::optional<Engine::Vector2> touchStart_;
};

}  // namespace Norvane
