#pragma once
// The DIY donut shop: the shop owner walking in, two markers for the waiting customers with the
// event's badge, a help and a start button, and the dialogues that the shop record hands over.
//
// On every show the screen reads the shop record of the grab-bag service (DIYHouse) and plays,
// in this order and each at most once per stored value (it clears the value on the record as it
// starts the dialogue): the opening dialogue (firstSP), then the main view; or the ending
// dialogue (endingSP) and the character dialogue (achievementchr), then a fresh show; or the
// main view at once, after the badge check. The badge (ActivityPoint 13001) is cleared only when
// game_num is 0 or less and no order is being made. Start takes the first waiting order and asks
// the server; without one it shows the toast of Doc 7512 and sends nothing. OnDIYDataUpdate only
// re-reads the record. Dialogues play through RoomsHooks::PlayDialogue.
//
// Parts: backBtn, homeBtn, helpBtn, startBtn (buttons), mask (input catcher while an animation
// runs), mainView (fading group) with guest01, guest02 (marker pictures) and redPoint (badge),
// npcAvatar (the owner's holder), clickTips (the owner's bubble, DIYClickTips), makeView (fading group of the making view).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "rooms/DIYHousePanelData.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace SprotoType {
class DIYActivityData;
class DIYData;
}  // namespace SprotoType

namespace Norvane {

class DIYClickTips;
class DIYHouse;

class DIYHousePanel : public UIPanel {
public:
    static constexpr const char* NAME = "DIYHousePanel";
    static constexpr int kEventId = 13001;
    static constexpr int kNoWaitingOrderDoc = 7512;
    static constexpr int kHelpDoc = 1757;
    static constexpr float kNpcStartX = -750;
    static constexpr float kNpcEndX = 38;
    // The tip button's picture: tips left, none left.
    static constexpr std::array<const char*, 2> tipsiconstr{"DIYStore_btn_prompt", "DIYStore_btn_noprompt"};

    DIYHousePanel();
    ~DIYHousePanel() override;

    void EndingCheck();
    void CheckRedPoint();
    void InitState();

    const std::shared_ptr<SprotoType::DIYData>& diyData() const { return _DIYData; }
    Engine::Image* guest01() const;
    Engine::Image* guest02() const;
    Engine::GameObject* redPoint() const;
    Engine::GameObject* mask() const;
    Engine::CanvasGroup* mainView() const;
    DIYClickTips* clickTips() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void ReadRecord();
    void OnDIYDataUpdate(int key, const EventArgs& args);
    void PlayThen(int dialogue, std::function<void()> ended);
    void OnStartClick();
    void OnHelpClick();
    void Log(const std::string& line) const;

    std::shared_ptr<DIYHousePanelData> mData;
    DIYHouse* proxy = nullptr;
    std::shared_ptr<SprotoType::DIYData> _DIYData;
    std::shared_ptr<SprotoType::DIYActivityData> _CurrentQuestData;
    int _CurrentQuest = 0;  // the DonutQuest id of the order being made, 0 between games

    Engine::Ref<Engine::Button> backBtn_, homeBtn_, helpBtn_, startBtn_;
    Engine::Ref<Engine::GameObject> mask_, redPoint_;
    Engine::Ref<Engine::CanvasGroup> mainView_, makeView_;
    Engine::Ref<Engine::Image> guest01_, guest02_;
    Engine::Ref<Engine::RectTransform> npcAvatar_;
    Engine::Ref<DIYClickTips> clickTips_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Norvane
