#pragma once
// The lottery scene's animation controller: the scene's look for each lottery state (five
// animators and three of its four effects), and the reward reveal after a dig, a step machine run
// as one routine: the chip comes up with the dig's tags (a tap flashes it), waits for a tap,
// dissolves by the card's rarity, hands over to the screen's card share view and waits there
// until SetStep(-1) finishes it, back in the idle look, with the screen's end action called once.
//
// Steps: 1 chip comes up (skippable, 8 s) → 11 flash (a tap) or 12 stay → 2 dissolve (5.5, 6.5,
// 7.5 s by rarity 1 to 3, 9 s otherwise) → 4 (0.1 s) → 6 share → 0 wait; 5 the decomposition box
// (only through SetStep); -1 finish. A value written into `step` while a wait runs is lost.
//
// Animators without a controller take no state; the last state asked of each is kept
// (LastState), so the looks can be read without the scene's animations.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/RpcHandlers.h"

#include <functional>
#include <map>
#include <string>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Norvane {

class Cards3dView;
class LotteryPanel;
struct ArticleAttr;

class LotteryAnimatorCtrl : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryAnimatorCtrl";
    static constexpr const char* kBGAppear = "Effect_CardLottery_BGAppear";
    static constexpr const char* kSpeedUp = "Effect_CardLottery_SpeedUp";
    static constexpr const char* kChipAppear = "Effect_CardLottery_ChipAppear";
    static constexpr const char* kBlackScreen = "Effect_CardLottery_BlackScreen";
    static constexpr const char* kCardTemplate = "Prefabs/UI/Cards/Cards_3D";

    static LotteryAnimatorCtrl* Instance();

    void SetEnterState();
    void SetIdleState();
    void SetStartSelectState();
    void SetSelectingState();
    void SetExitSelectState();
    void SetExtractingState();
    void SetFinishState();
    void SetSpeedupEffect();

    // Starts the reveal of a reward reply (a PCardLotteryReward::response); a running reveal is
    // dropped without its callback.
    void ExtractFinish(const RecordPtr& response, LotteryPanel* parentPanel, std::function<void()> callback);
    void SetStep(int s) { step = s; }
    int Step() const { return step; }
    bool IsRevealing() const { return revealing_; }

    // The state last asked of an animator ("" when none).
    std::string LastState(const Engine::Animator* animator) const;

    Engine::Animator* cameraAnim = nullptr;
    Engine::Animator* eyeAnim = nullptr;
    Engine::Animator* JXBAnim = nullptr;
    Engine::Animator* MHAnim = nullptr;
    Engine::Animator* PanelAnim = nullptr;
    Engine::GameObject* EffectBGAppear = nullptr;
    Engine::GameObject* EffectSpeedup = nullptr;
    Engine::GameObject* EffectChipAppear = nullptr;
    Engine::GameObject* EffectBlack = nullptr;
    Cards3dView* cards3DView = nullptr;

    int step = 1;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(Engine::Animator* animator, const char* state);
    void PlayIn(Engine::GameObject* effect, const char* path, const char* state);
    void Look(const char* camera, const char* eye, const char* jxb, const char* mh, const char* panel);
    void Effects(bool bg, bool speed, bool chip);
    Engine::Animator* FrameAnimator();
    // Both take the PCardLotteryReward::response.
    void PrepareChip(const RecordPtr& reply);
    const ArticleAttr* PrepareCard(const RecordPtr& reply);
    Engine::Routine Reveal(RecordPtr response, std::function<void()> callback);
    Engine::Routine Wait(double seconds, bool skippable);

    Engine::Ref<LotteryPanel> _LotteryPanel;
    Engine::RoutineHandle _CoExtractSequeue;
    bool _Jump = false;
    bool _CanJump = false;
    bool lastWaitJumped_ = false;
    bool revealing_ = false;
    std::map<const Engine::Animator*, std::string> lastState_;
};

}  // namespace Norvane
