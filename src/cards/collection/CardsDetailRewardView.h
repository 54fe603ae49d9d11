#pragma once
// One level or star reward row of a card's reward page: the reward's first item (icon and
// frame; for a currency its icon and count, otherwise a line naming it), the reward's name
// (texts 159 to 162 for keys 2 to 5) and its state: locked, claimable or claimed.
//
// Parts by path below the row: icon, icon_bg, label_1 (label_1_icon, label_1_num), label_2
// (label_2_text), name, get_reward (button), completed, arrive, locked.
#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CardsDetailRewardView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardsDetailRewardView";
    static constexpr int kNameDocBase = 157;   // + the key
    static constexpr int kFlipDoc = 237;       // the card's back can be turned
    static constexpr int kItemTipsDoc = 198;   // {0} the item's name
    static constexpr const char* kEffect = "Effect_TaskCard_Reward";

    void Init(int key, int rewardId, int state);

    Engine::Image* icon = nullptr;
    Engine::Image* icon_bg = nullptr;
    Engine::GameObject* label_1 = nullptr;
    Engine::Image* label_1_icon = nullptr;
    Engine::Text* label_1_num = nullptr;
    Engine::GameObject* label_2 = nullptr;
    Engine::Text* label_2_text = nullptr;
    Engine::Text* name = nullptr;
    Engine::Button* get_reward = nullptr;
    Engine::GameObject* completed = nullptr;
    Engine::GameObject* arrive = nullptr;
    Engine::GameObject* locked = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
