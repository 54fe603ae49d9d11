#pragma once
// The result screen after a battle or a quick finish, on Level2: a victory, failure or
// cards-exhausted title with its effect and animation, the stage card with its count, up to four
// rewards (or the no-reward text), and a close button that accepts taps 1 s after the screen was
// shown and then hands control back to the opener (callback).
//
//   result  cardId   title                                    effect                   state
//   1       -1       "Healing_txt_victory"                    "Effect_CardGame_Win01"  "CardGame_Win01"
//   1       other    "Healing_txt_victory"                    "Effect_CardGame_Win02"  "CardGame_Win02"
//   other   -1       "Healing_txt_failure"                    "Effect_CardGame_Lose"   "CardGame_Lose"
//   other   other    "Healing_txt_Cardexhaustion" (on start)  "Effect_CardGame_RunOut" "CardGame_RunOut"
//
// Parts by path: title, titlebg, panel, cardroot, rewardscount, rewardroot (with the cells
// rewardroot/RewardItem0 to 3), noRewardTips, closeBtn; the screen's own animator.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CardGameCard;
class CardGameCombatSettlementPanelData;

class CardGameCombatSettlementPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameCombatSettlementPanel";
    static constexpr float kCloseLock = 1.0f;

    struct Outcome {
        const char* title;
        const char* effect;
        const char* state;
    };
    static Outcome OutcomeOf(int result, int cardId);

    void OnCloseBtnClick();

    std::shared_ptr<CardGameCombatSettlementPanelData> mData;
    CardGameCard* cardView() const;
    Engine::Image* titleImage() const;
    Engine::Transform* titleBg() const;
    Engine::Text* rewardsCountText() const;
    Engine::Text* noRewardText() const;
    Engine::GameObject* rewardRoot() const;
    Engine::GameObject* rewardCell(int k) const;
    Engine::Button* closeButton() const;
    Engine::RectTransform* panelRect() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void BindParts();
    // Draws one reward into a cell (an item cell of the bag, without its selection mark).
    static void FillRewardCell(Engine::GameObject* cell, const std::shared_ptr<SprotoType::ItemData>& item);

    Engine::Ref<CardGameCard> _CardGameCard;
    std::array<Engine::Ref<Engine::GameObject>, 4> RewardItem;
    Engine::Ref<Engine::Image> title;
    Engine::Ref<Engine::Transform> titlebg;
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<Engine::Transform> cardroot;
    Engine::Ref<Engine::Text> rewardscount;
    Engine::Ref<Engine::GameObject> rewardroot;
    Engine::Ref<Engine::Text> noRewardTips;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Sequence sequence_;
};

}  // namespace Norvane
