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
// re-reads the record. Dialogues play through RoomDialogue::Play.
//
// Parts: backBtn, homeBtn, helpBtn, startBtn (buttons), mask (input catcher while an animation
// runs), mainView (fading group) with guest01, guest02 (marker pictures) and redPoint (badge),
// npcAvatar (the owner's holder), clickTips (the owner's bubble, DIYClickTips), makeView (fading group of the making view).
//
// The donut game (making view): the started or resumed order's customer walks in (a resumed one
// stands there already), states the order (tab: headicon, nameicon, question) and offers a tip
// (tips: tipsstate1, tipsstate2 with their icons and counts, tipsdesc, showTipsBtn). Three picks
// from the four food slots of the tray (box) stack the layers foodlevel1..3 on the plate
// (foodroot/foodplate); step 2 offers the ingredients that follow the step-1 pick's subType,
// step 3 those that follow the step-2 pick's. Each step change keeps input blocked (mask) 5 s.
// Then the plate (Dragable on foodroot) is dragged into the gift box (Dropable on giftbox); a
// release elsewhere puts it back and sends nothing. The score counts the picks whose id is one
// of the ids listed in the order's type1..type3 (whole ids, ';'-separated), is sent with the
// finish request, and the customer reacts (an emoji effect, a dialogue chosen by the score),
// then the reward box and the ending check. remakeBtn starts the picks again from step 1.
#include "core/events/EventArgs.h"
#include "engine/Liveness.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "rooms/DIYHousePanelData.h"
#include "rooms/DonutQuestModel.h"
#include "ui/panels/UIPanel.h"
#include "sproto/Types.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Transform;
}  // namespace Engine

namespace SprotoType {
class DIYActivityData;
class DIYData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class AvatarSystem;
class CharacterSkeleton;
class DIYClickTips;
class DIYHouse;
class DIYHouseFoodSlot;
class Dragable;
class Dropable;
class SPDRoleContentView;
struct DonutMaking;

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
    static constexpr int kTipCountDoc = 7510;
    static constexpr int kNoTipsLeftDoc = 7511;
    static constexpr int kOwnerChr = 9;
    static constexpr const char* kDragHint = "Effect_Guide_Slide_03";
    static constexpr const char* kEmojiName = "effect_emoji";
    // Where the reaction effect stands, by the customer's character id.
    static const std::map<int, Engine::Vector2> roleEmojiPos;

    // Number of picks that match the order: position k counts when the k-th pick's id is one of
    // the ids listed in the k-th of type1, type2, type3.
    static int Score(const DonutQuest& quest, const std::vector<int>& choose);
    // The reaction effect of a score.
    static const char* EmojiOf(int result);
    // The dialogue of a score: SPDlgPerfect for 3, else one id drawn from the score's list; -1
    // when that list holds no id.
    static int DialogueOf(const DonutQuest& quest, int result);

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

    // The donut game.
    bool checkHasQuesting();
    void OnFoodSlotClick(int index);
    void OnremakeBtnClick();
    void OnShowTipsBtnClick();
    int makeStep() const { return makeStep_; }
    const std::vector<int>& choose() const { return choose_; }
    const std::shared_ptr<SprotoType::DIYActivityData>& currentQuestData() const { return _CurrentQuestData; }
    DIYHouseFoodSlot* foodSlot(int index) const;
    Dragable* dragablePlate() const;
    Dropable* dropableGiftbox() const;
    Engine::Image* foodlevel(int index) const;
    Engine::CanvasGroup* makeView() const;
    Engine::GameObject* tipsstate1() const;
    Engine::GameObject* tipsstate2() const;
    Engine::Text* tipsdesc() const;
    Engine::Text* question() const;
    Engine::GameObject* npcGo() const;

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
    int SortIndex() const;

    // The donut game (DIYHousePanel.Game.cpp).
    void InitNPC();
    void BindMakeView();
    void OpenDonutGame(const std::shared_ptr<SprotoType::DIYActivityData>& order, int questId);
    bool TakeOrder(const std::shared_ptr<SprotoType::DIYActivityData>& order);
    void SetUpCustomer();
    void FillHeader();
    std::string TipCountText() const;
    const char* TipIcon() const;
    void Step1();
    void FillSlots(int type, int subType);
    void HideLayers();
    void StepChange(int step, int layer, const DonutMaking& pick);
    void GiftBoxStage(const DonutMaking& pick);
    void AppendPlateMoves(Engine::Sequence& seq, int layer, const std::string& resource);
    bool OnPlateDropped(bool dropped, Dropable* target);
    void OnFinished(int result, const sproto::RecordList<SprotoType::ItemData>& items);
    void SetMask(bool on);
    void KillGameTweens();

    std::shared_ptr<DIYHousePanelData> mData;

    DIYHouse* proxy = nullptr;
    std::shared_ptr<SprotoType::DIYData> _DIYData;
    std::shared_ptr<SprotoType::DIYActivityData> _CurrentQuestData;
    DonutQuest _CurrentQuest;  // the row of the order being made; id 0 between games
    int makeStep_ = 1;
    std::vector<int> choose_;

    Engine::Ref<Engine::Button> backBtn_, homeBtn_, helpBtn_, startBtn_;
    Engine::Ref<Engine::GameObject> mask_, redPoint_;
    Engine::Ref<Engine::CanvasGroup> mainView_, makeView_;
    Engine::Ref<Engine::Image> guest01_, guest02_;
    Engine::Ref<Engine::RectTransform> npcAvatar_;
    Engine::Ref<DIYClickTips> clickTips_;
    Engine::Ref<Engine::GameObject> npcGo_;
    Engine::Ref<SPDRoleContentView> spdRoleContent_;
    Engine::Ref<AvatarSystem> chrAvatar_;
    Engine::Ref<Engine::CanvasGroup> tab_, tips_;
    Engine::Ref<Engine::RectTransform> tipsstate1_, tipsstate2_, box_, giftbox_, foodroot_, foodplate_, finalGift_;
    Engine::Ref<Engine::Image> tipsicon1_, tipsicon2_, headicon_, nameicon_, finalGiftImage_;
    Engine::Ref<Engine::Text> tipsleft1_, tipsleft2_, tipsdesc_, question_;
    Engine::Ref<Engine::Button> showTipsBtn_, remakeBtn_;
    std::array<Engine::Ref<DIYHouseFoodSlot>, 4> foodSlots;
    std::array<Engine::Ref<Engine::Image>, 3> foodlevels_;
    Engine::Ref<Dragable> dragablePlate_;
    Engine::Ref<Dropable> dropableGiftbox_;
    Engine::Liveness liveness_;
};

}  // namespace Norvane
