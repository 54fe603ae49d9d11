#pragma once
// The full information bar along the top of a screen: head picture and nickname, the goal card of
// the player's level, gold and diamond counts, a back and a home button. A left-edge swipe (a
// touch that starts left of x 50 and ends right of x 250) and the Android back key act as the
// back button while the bar's screen is on top and no guide runs.
//
//   CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { CloseSelf(); }),
//                                    panel->transform());
//
// Parts of the template, by path below the bar's object (made empty when the template lacks them):
//   head/ head_button, name, headRedPoint      goal/ goal_button, goal_detail, goal_level, goal_completed
//   res/ money/money_num, money/money_add, money_recover, diamond/diamond_num, diamond/diamond_add,
//        diamond/icon, diamond_recover, power_recover (opens the energy screen)          back, main
//
// The player and tasks belong to higher layers: the bar reads them through the port InfoBarFacts
// (nothing shown while none is provided), and its diamond shortcut follows the jump entry
// OpenCommonJump. Counts run from the shown to the new value over `time` seconds. Main thread only.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "core/events/EventSubscriptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class ImageNumberView;
class UIPanel;

// Which groups of the bar are shown: a decimal digit mask (thousands: head, hundreds: goal, tens:
// resources, units: back button; any non-zero digit counts).
struct CommonInfoConfig {
    static constexpr int ResOnly = 10;
    static constexpr int ResBack = 11;
    static constexpr int BackOnly = 1;
    static constexpr int Top = 1110;
    static constexpr int GoalOnly = 100;
    static constexpr int None = 0;

    CommonInfoConfig() = default;
    explicit CommonInfoConfig(int s, std::function<void()> back = {}) : state(s), backAction(std::move(back)) {}

    int state = None;
    std::function<void()> backAction;

    bool head() const { return state % 10000 > 999; }
    bool goal() const { return state % 1000 > 99; }
    bool res() const { return state % 100 > 9; }
    bool back() const { return state % 10 > 0; }
};

class CommonInfoView : public Engine::Component {
public:
    static constexpr const char* kTemplate = "Blueprints/UI/Common/CommonInfo";
    static constexpr const char* kObjectName = "common_info";
    static constexpr int AvatarRedPointModule = 13;
    static constexpr int GoalMaxLevelText = 244;
    static constexpr int GoalAllClearText = 196;
    static constexpr int DiamondJumpId = 31002;
    static constexpr const char* FollowTaskKey = "FOLLOW_TASK_ID";
    // Swipe bounds in pixels.
    static constexpr float EdgeStartMax = 50;
    static constexpr float EdgeEndMin = 250;

    static CommonInfoView* CreateCommonInfo(CommonInfoConfig config, Engine::Transform* parent);
    static void RegisterType();

    void Init(CommonInfoConfig config, Engine::Transform* parent);
    void InitRes();
    void UpdateRes();
    void UpdateGoal();

    Engine::TweenRef AddAnim(Engine::TweenRef tween);
    Engine::Sequence AddAnim(Engine::Sequence sequence);
    void ClearAnims(bool complete);

    void OnheadClick();
    void OngoalClick();
    void OnDiamondRecoverClick();
    void OnMainClick();
    void Onpower_recoverClick();

    // ---- state ----
    UIPanel* panel() const;
    std::int64_t moneyNow() const { return moneyNow_; }
    std::int64_t moneyReal() const { return moneyReal_; }
    std::int64_t diamondNow() const { return diamondNow_; }
    std::int64_t diamondReal() const { return diamondReal_; }
    int followTaskId() const { return followTaskId_; }
    float time = 2;

    // ---- parts ----
    Engine::GameObject* res() const;
    Engine::GameObject* head() const;
    Engine::GameObject* goal() const;
    Engine::Button* back() const;
    Engine::Button* main() const;
    Engine::Text* money_num() const;
    Engine::Text* diamond_num() const;
    Engine::Text* nameText() const;
    Engine::Text* goal_detail() const;
    Engine::Image* headImage() const;
    Engine::GameObject* headRedPoint() const;
    Engine::GameObject* goal_completed() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BindParts();
    void StepCount(std::int64_t& now, std::int64_t real, float speed, double& carry, float delta);
    void WriteCounts();
    void HandleBackGestures();
    void InvokeBack();
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnTaskDataUpdate(int key, const EventArgs& args);
    void OnFeedbackRedPoint(int key, const EventArgs& args);

    Engine::Ref<UIPanel> panel_;
    bool hasPlayer_ = false;
    int followTaskId_ = -1;
    std::int64_t moneyNow_ = 0, moneyReal_ = 0, diamondNow_ = 0, diamondReal_ = 0;
    float moneySpeed_ = 0, diamondSpeed_ = 0;
    double moneyCarry_ = 0, diamondCarry_ = 0;
    std::vector<Engine::TweenRef> tweens_;
    std::vector<Engine::Sequence> sequences_;
    bool mouseDown_ = false;

    Engine::Ref<Engine::GameObject> res_, head_, goal_, headRedPoint_, goalCompleted_, diamondIcon_;
    Engine::Ref<Engine::Button> back_, main_, headButton_, goalButton_, moneyRecover_, diamondRecover_, powerRecover_;
    Engine::Ref<Engine::Text> moneyNum_, diamondNum_, name_, goalDetail_;
    Engine::Ref<Engine::Image> headImage_, moneyAdd_, diamondAdd_;
    Engine::Ref<ImageNumberView> goalLevel_;
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
