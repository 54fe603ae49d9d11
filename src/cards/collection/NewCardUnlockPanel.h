#pragma once
// The new-card pop-up: a card the player has just obtained, with its name, its character's name
// and description and the new-card mark, or, for a card already held, the items it was
// decomposed into (the card moved aside, the animator's "state" 1). Sparks and a frame play
// while it shows; the cover closes it. Its open data is the reward screens' NewCardUnlockPanelData.
//
// Parts by path below the screen: cover, content, card (card_reference), name, roleName,
// card_lanel, new_reach, tips, decompose (award_temple), effect_Reward_BackSpark_01,
// effect_Reward_BackSpark_02, and the screen's own Animator.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards2dView;
class NewCardUnlockPanelData;
class RewardItemView;
struct ArticleAttr;

class NewCardUnlockPanel : public UIPanel {
public:
    using UIPanel::Close;  // stays callable beside this class's own function of the name
    static constexpr const char* NAME = "NewCardUnlockPanel";
    static constexpr Engine::Vector2 kCardAside{214.67f, 0};

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OncoverClick();
    void Close();

    const ArticleAttr* data = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Button* cover = nullptr;
    Engine::Image* content = nullptr;
    Engine::GameObject* card = nullptr;
    Engine::GameObject* card_reference = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* roleName = nullptr;
    Engine::Text* card_lanel = nullptr;
    Engine::GameObject* new_reach = nullptr;
    Engine::GameObject* tips = nullptr;
    Engine::GameObject* decompose = nullptr;
    RewardItemView* award_temple = nullptr;
    Engine::GameObject* effect_Reward_BackSpark_01 = nullptr;
    Engine::GameObject* effect_Reward_BackSpark_02 = nullptr;
    Engine::Ref<Engine::GameObject> backSpark1;
    Engine::Ref<Engine::GameObject> backSpark2;
    Engine::Ref<Engine::GameObject> showFrame;
    Cards2dView* tile = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;

private:
    void DestroyEffects();
    std::shared_ptr<NewCardUnlockPanelData> mData;
};

}  // namespace Norvane
