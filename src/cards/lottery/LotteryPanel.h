#pragma once
// The timed lottery's screen, an object of the scene "Pumping card" (not made by the panel
// manager): it registers itself under its object name when it starts, follows the lottery record
// of CommonProxy (CommonCardLottery) and shows one view per record state: the closed face when
// the lottery is switched off for the player, idle (free or paid dig, the free-dig countdown, the
// rate-up tabs, the history, the help), selecting (six offered tags, three chosen slots, refresh,
// enhancer, the time dial, start), digging (the countdown, speed-up), finished (collect) and the
// result (the card with the tags that took effect, its detail, the share view, back to idle).
// The panel manager opens only the empty companion LotteryUIPanel on Level1, so the stack counts
// the lottery as the top screen.
//
// The views change only through OpenPanel, the record's pushes (OnCardLotteryUpdate), the
// free-dig countdown and the end of the result. The screen keeps no copy of the record: it holds
// the stored record object itself and writes refreshed tags into it.
//
// Split over LotteryPanel.cpp (frame, idle, history, help), LotteryPanel.Select.cpp (the tag
// choice and the start) and LotteryPanel.Dig.cpp (digging, collection, result).
//
// Parts by path below the screen's object (made plain when the scene lacks them):
//   frame      backBtn, HelpBtn, LotteryMsgBox, topmask, bg, animMask, bgAnimMask, animCanvasGroup
//   closed     CloseStateRoot, CloseStateRoot/closeTipBtn, CloseStateRoot/closeTipsBox(/closeTipBoxBtn)
//   idle       IdleStateRoot with StartFreeExtractBtn, StartExtractBtn, StartTips, own_currency,
//              consumeTips, AllGet, RecordBtn, tableGroup (tab0, tab1), up_tips_label,
//              up_basicbtn_label, up_btn_label; RecordMsgInfo
//   selecting  ChooseStateRoot (tagSlot0 … tagSlot5, RefreshTagBtn, RefreshDesc, EnhancerBtn),
//              TagSlotRoot (TagSlot1 … TagSlot3, each a chosen slot and its button),
//              ExtractingStateRoot (time_setting, StartBtn, SpeedUpBtn, ExtractFinishBtn)
//   result     CardShareRoot (CardParent, CommonRoot, chrIcon, cardDesc, NewCard, TagMainRoot with
//              Tag1 … Tag3 and desc1 … desc3, ShareBtn, JumpOverBtn, CardViewClickArea),
//              CardDetailInfo, LotteryShareTo, decomposeRewardBox
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class CardLotteryData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class DecomposeRewardBox;
class LotteryAnimatorCtrl;
class LotteryCardDetail;
class LotteryChooseSlot;
class LotteryMsgBox;
class LotteryRecordMsgInfo;
class LotteryShareTo;
class LotteryTagSlot;
class LotteryTimeSetting;
class TableGroup;
struct ArticleAttr;

class LotteryPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LotteryPanel";
    static constexpr const char* kScene = "Pumping card";

    // Constants, items and texts the screen reads.
    static constexpr int kRateUpStart = 1203, kRateUpEnd = 1204;
    static constexpr int kChipItemConst = 6005, kEnhancerItemConst = 6006, kAcceleratorItemConst = 6007;
    static constexpr int kChipItem = 999401, kEnhancerItem = 999501, kAcceleratorItem = 999601;
    static constexpr int kClickSound = 2121, kTagOnSound = 2122, kTagOffSound = 2123;
    static constexpr int kEnhancerOnSound = 2124, kEnhancerOffSound = 2125;
    static constexpr const char* kRefreshLeft = "剩余次数:{0}";

    static LotteryPanel* Instance();

    // ---- frame (LotteryPanel.cpp) ----
    void OpenPanel(std::function<void()> backCallback);
    bool IsTop() override;
    Engine::Canvas* RootCanvas() override;
    Engine::Camera* RootCamera() override;
    void OnBackBtnClick();
    void OnHelpBtnClick();
    void OnRecordBtnClick();
    void OnStartFreeExtractBtnClick();
    void OnStartExtractBtnClick();
    void OnCloseTipBtnClick();
    void OnCloseTipBoxBtnClick();
    void OnTableClick(int index);
    void OnCardLotteryUpdate(int key, const EventArgs& args);

    void InitData();
    void InitSelect();
    void InitTimeWheel();
    void RefreshTimeBtnState();
    void RefreshEnhancerState(bool immediately);
    void SetIdleState(bool isEnter);

    // ---- selecting (LotteryPanel.Select.cpp) ----
    void StartExtract();
    void SelectingState();
    void InitTag();
    void OnTagSlotClick(int position);
    void OnDeselectSlotClick(int slot);
    void OnRefreshTagBtnClick();
    void RefreshTagsAnim();
    void OnEnhancerBtnClick();
    void OnStartBtnClick();
    // For the scene editor: the intro over the current record, to preview it.
    void CalledByEditor();
    // The offered tag at a position (0 to 5); 0 for any other position.
    int TagAt(int position) const;

    // ---- digging and result (LotteryPanel.Dig.cpp) ----
    void ExtractingState(bool immediately);
    void SetExtractFinishStateImmediate();
    void ExtractFinishStateAnim() { SetExtractFinishStateImmediate(); }
    void OnSpeedUpBtnClick();
    void OnExtractFinishBtnClick();
    void ExtractFinishShow(const RecordPtr& reply);
    // `reply` is the PCardLotteryReward::response; `card` none when its first item is no card.
    void ShowCardShare(const RecordPtr& reply, const ArticleAttr* card);
    void ShowDecomposeReward(const sproto::RecordList<SprotoType::ItemData>& list, std::function<void()> callback);
    void OnCardViewClickAreaClick();
    void OnShareBtnClick();
    void OnJumpOverBtnClick();
    // A developer aid: the reply's items, decomposition and active tags in the shared box.
    static std::string TestRewardText(const RecordPtr& reply);
    void ShowTestReward(const RecordPtr& reply);

    // ---- working state ----
    std::shared_ptr<SprotoType::CardLotteryData> cardLotteryData;
    std::vector<int> chooseTagSlotsData{-1, -1, -1};
    int is_up = 0;
    bool is_enhancer = false;
    bool hadShowEnhancerTips = false;
    bool helpShowing = false;
    const ArticleAttr* rewardArticle = nullptr;

    // ---- parts ----
    Engine::Canvas* ParentCanvas = nullptr;
    Engine::Camera* ParentCamera = nullptr;
    Engine::Button* backBtn = nullptr;
    Engine::Button* HelpBtn = nullptr;
    LotteryMsgBox* lotteryMsgBox = nullptr;
    Engine::GameObject* topmask = nullptr;
    Engine::RectTransform* bg = nullptr;
    Engine::RectTransform* animMask = nullptr;
    Engine::GameObject* bgAnimMask = nullptr;
    Engine::CanvasGroup* animCanvasGroup = nullptr;

    Engine::GameObject* CloseStateRoot = nullptr;
    Engine::GameObject* closeTipsBox = nullptr;
    Engine::Button* closeTipBtn = nullptr;
    Engine::Button* closeTipBoxBtn = nullptr;

    Engine::GameObject* IdleStateRoot = nullptr;
    Engine::Button* StartFreeExtractBtn = nullptr;
    Engine::Button* StartExtractBtn = nullptr;
    Engine::Text* StartTips = nullptr;
    Engine::Text* own_currency = nullptr;
    Engine::Text* consumeTips = nullptr;
    Engine::GameObject* AllGet = nullptr;
    Engine::Button* RecordBtn = nullptr;
    LotteryRecordMsgInfo* RecordMsgInfo = nullptr;
    TableGroup* tableGroup = nullptr;
    Engine::Text* up_tips_label = nullptr;
    Engine::Text* up_basicbtn_label = nullptr;
    Engine::Text* up_btn_label = nullptr;

    Engine::GameObject* ChooseStateRoot = nullptr;
    Engine::GameObject* TagSlotRoot = nullptr;
    std::array<LotteryTagSlot*, 6> tagSlots{};
    std::array<LotteryChooseSlot*, 3> chooseTagSlots{};
    std::array<Engine::Button*, 3> SlotBtns{};
    Engine::Button* RefreshTagBtn = nullptr;
    Engine::Text* RefreshDesc = nullptr;
    Engine::Button* EnhancerBtn = nullptr;
    Engine::GameObject* ExtractingStateRoot = nullptr;
    LotteryTimeSetting* time_setting = nullptr;
    Engine::Button* StartBtn = nullptr;
    Engine::Button* SpeedUpBtn = nullptr;
    Engine::Button* ExtractFinishBtn = nullptr;

    Engine::GameObject* CardShareRoot = nullptr;
    Engine::GameObject* CardParent = nullptr;
    Engine::RectTransform* CommonRoot = nullptr;
    Engine::Image* chrIcon = nullptr;
    Engine::Text* cardDesc = nullptr;
    Engine::GameObject* NewCard = nullptr;
    Engine::GameObject* TagMainRoot = nullptr;
    std::array<Engine::RectTransform*, 3> Tags{};
    std::array<Engine::Text*, 3> descs{};
    Engine::Button* ShareBtn = nullptr;
    Engine::Button* JumpOverBtn = nullptr;
    Engine::Button* CardViewClickArea = nullptr;
    LotteryCardDetail* CardDetailInfo = nullptr;
    LotteryShareTo* lotteryShareTo = nullptr;
    DecomposeRewardBox* decomposeRewardBox = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnBeforeDestroy() override;

private:
    void Bind();
    void BindButtons();
    Engine::Routine FreeDigCountdown();
    Engine::Routine HideAfter(Engine::GameObject* target, double seconds, std::function<void()> then);
    void PlaySound(int id) const;
    LotteryAnimatorCtrl* Ctrl() const;
    LotteryMsgBox* MsgBox() const { return lotteryMsgBox; }
    void SpeedCallback();
    std::string Doc(int id) const;
    int ConstInt(int id) const;
    int Diamonds() const;
    int ItemCount(int itemId) const;
    // Sends the start; one start request is out at a time (startSession_).
    void StartDig(const std::vector<int>& tags, int isEvent);
    std::int64_t startSession_ = 0;

    std::function<void()> _backCallback;
    Engine::RoutineHandle countdown_;
    bool bound_ = false;
    bool registered_ = false;
};

}  // namespace Norvane
