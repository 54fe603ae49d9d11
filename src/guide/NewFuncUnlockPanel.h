#pragma once
// The pop-up that announces a newly reached road-map node (an RPdiagram row): a function
// unlock (Type 1: its icon, the character's name when the row has one) or a content unlock
// (Type 2: the story card's tile and the character's mark). The pop-up queue opens it by name on
// Level3 with a NewFuncUnlockPanelData; it fades in over 0.5 s, during which its back button does
// nothing, and closes itself through that button (then running the data's callback). The guide
// closes it when a guide starts.
//
// Parts: bg_Blur, backBtn, title, unlocktips, iconbg, icon, itemRoleName (inside its name group),
// cards_2D, cardroleicon, effect_Reward_BackSpark_01 and _02 (effect anchors); its animator's
// integer "state" is 1 for a function and 2 for content.
#include "ui/dialogs/NewFuncUnlockPanelData.h"
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct RPdiagram;

class NewFuncUnlockPanel : public UIPanel {
public:
    static constexpr const char* NAME = "NewFuncUnlockPanel";
    static constexpr const char* FadeId = "NewFuncUnlockPanel_Fade";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr int OpenSound = 4514;

    void OnShow(const UIDataPtr& data) override;
    void OnBackBtnClick();

    Engine::Button* backButton() const { return backBtn.Get(); }
    const RPdiagram* rpReward = nullptr;
    std::shared_ptr<NewFuncUnlockPanelData> mData;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;

private:
    void ShowFunction(const RPdiagram& row);
    void ShowContent(const RPdiagram& row);

    Engine::Ref<Engine::Image> bg_Blur;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Image> title;
    Engine::Ref<Engine::Text> unlocktips;
    Engine::Ref<Engine::Image> iconbg;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> itemRoleName;
    Engine::Ref<Engine::GameObject> cards_2D;
    Engine::Ref<Engine::Image> cardroleicon;
    Engine::Ref<Engine::GameObject> effect_Reward_BackSpark_01;
    Engine::Ref<Engine::GameObject> effect_Reward_BackSpark_02;
    std::vector<Engine::Ref<Engine::GameObject>> effects_;
};

}  // namespace Norvane
