/*
 * Drives the lottery scene's animators and effects, and plays the reveal of a drawn card. The
 * Set...State methods put the scene into one fixed look; ExtractFinish starts the Reveal
 * coroutine, which fills the chip and the card from the reply and then walks through numbered
 * steps. Wait and Update work together through _CanJump and _Jump: a wait opens the gate, a press
 * passes it. `step` is shared with callbacks, which move the reveal on by changing it while the
 * loop idles at 0.
 */
#include "cards/lottery/LotteryAnimatorCtrl.h"

#include "cards/collection/Cards3dView.h"
#include "cards/lottery/LotteryPanel.h"
#include "cards/lottery/LotteryTagSlot.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/media/Animator.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardLotteryReward.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UILayers.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {
namespace {

// Set by Awake and cleared by OnDestroy, so Instance gives null while no controller is alive.
Engine::Ref<LotteryAnimatorCtrl> g_instance;

Engine::GameObject* Effect(const char* name, Engine::Transform* parent) {
    Engine::GameObject* effect = UIEffects::AddEffect(name, parent, 0);
    if (!effect) {  // the scene still runs its steps without the effect's content
        effect = PanelParts::Get<Engine::GameObject>(parent->gameObject(), name);
    }
    // Hidden from the start; the scene states and the reveal switch the effects on when their turn
    // comes.
    effect->SetActive(false);
    return effect;
}

// The first animator among the object and its children.
Engine::Animator* AnimatorIn(Engine::GameObject* go) {
    return go ? go->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

}  // namespace

LotteryAnimatorCtrl* LotteryAnimatorCtrl::Instance() { return g_instance.Get(); }

void LotteryAnimatorCtrl::Awake() {
    g_instance = this;
    auto animator = [this](const char* name) {
        return PanelParts::Get<Engine::GameObject>(gameObject(), name)->GetOrAddComponent<Engine::Animator>();
    };
    cameraAnim = animator("cameraAnim");
    eyeAnim = animator("eyeAnim");
    JXBAnim = animator("JXBAnim");
    MHAnim = animator("MHAnim");
    PanelAnim = animator("PanelAnim");
    Engine::Transform* own = transform();
    // A controller at the root of the scene has no parent and then holds the chip and black
    // effects itself.
    Engine::Transform* parent = own->parent() ? own->parent() : own;
    EffectBGAppear = Effect(kBGAppear, own);
    EffectBGAppear->transform()->SetAsFirstSibling();
    EffectSpeedup = Effect(kSpeedUp, own);
    EffectSpeedup->transform()->SetSiblingIndex(3);
    EffectChipAppear = Effect(kChipAppear, parent);
    EffectChipAppear->transform()->SetAsFirstSibling();
    // Created after the chip effect and also moved to the front of the same parent, so the black
    // screen ends up first and the chip second. Swapping the two blocks would swap that order.
    EffectBlack = Effect(kBlackScreen, parent);
    EffectBlack->transform()->SetAsFirstSibling();
}

void LotteryAnimatorCtrl::OnDestroy() {
    // A newer controller may have registered before this one is destroyed; its entry must not be
    // cleared.
    if (g_instance.Get() == this) g_instance = nullptr;
}

// Gives an empty string for an animator on which Play has not been called.
std::string LotteryAnimatorCtrl::LastState(const Engine::Animator* animator) const {
    auto it = lastState_.find(animator);
    return it == lastState_.end() ? std::string() : it->second;
}

void LotteryAnimatorCtrl::Play(Engine::Animator* animator, const char* state) {
    if (!animator) return;
    // Noted even when the animator has no controller, so LastState tells what the scene asked for
    // and not what is visibly playing.
    lastState_[animator] = state;
    if (animator->hasController()) animator->Play(state);
}

// With a null path the search starts at the effect itself, otherwise at the named child. When no
// animator is found, Play gets null and nothing happens.
void LotteryAnimatorCtrl::PlayIn(Engine::GameObject* effect, const char* path, const char* state) {
    Engine::GameObject* at = path ? PanelParts::Find<Engine::GameObject>(effect, path) : effect;
    Play(AnimatorIn(at), state);
}

// The frame's animator sits on the parent object and is added on first use; without a parent the
// result is null, which Play accepts.
Engine::Animator* LotteryAnimatorCtrl::FrameAnimator() {
    Engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetOrAddComponent<Engine::Animator>() : nullptr;
}

// Takes a state for all five animators at once, so a scene state can't leave one of them in the
// pose of the state before.
void LotteryAnimatorCtrl::Look(const char* camera, const char* eye, const char* jxb, const char* mh, const char* panel) {
    Play(cameraAnim, camera);
    Play(eyeAnim, eye);
    Play(JXBAnim, jxb);
    Play(MHAnim, mh);
    Play(PanelAnim, panel);
}

// Sets all three flags together, so naming the wanted effects also hides the others. The black
// screen is not among them: the reveal switches it itself.
void LotteryAnimatorCtrl::Effects(bool bg, bool speed, bool chip) {
    if (EffectBGAppear) EffectBGAppear->SetActive(bg);
    if (EffectSpeedup) EffectSpeedup->SetActive(speed);
    if (EffectChipAppear) EffectChipAppear->SetActive(chip);
}

void LotteryAnimatorCtrl::SetEnterState() {
    Look("Camera_Get into_01", "YQ_CK_Standby_01", "JXB_Get into_01", "MH_Idle", "C_Idle");
    Effects(false, false, false);
}

// Differs from the enter state just in the camera and JXBAnim, which stand by here and move in
// there.
void LotteryAnimatorCtrl::SetIdleState() {
    Look("Camera_Standby_01", "YQ_CK_Standby_01", "JXB_Standby_01", "MH_Idle", "C_Idle");
    Effects(false, false, false);
}

void LotteryAnimatorCtrl::SetStartSelectState() {
    Look("Camera_Standby_01", "YQ_Get into_01", "JXB_Get into_01", "MH_Get into_01", "C_Idle");
    Effects(false, false, false);
}

void LotteryAnimatorCtrl::SetSelectingState() {
    Look("Camera_Standby_01", "YQ_Standby_01", "JXB_Standby_01", "MH_Standby_01", "C_Standby_01");
    Effects(false, false, false);
}

void LotteryAnimatorCtrl::SetExitSelectState() {
    Look("Camera_Standby_01", "YQ_CK_01", "JXB_Standby_01", "MH_CK_01", "C_Idle");
    // The background is switched on before its state is played, here and in the two states below.
    Effects(true, false, false);
    PlayIn(EffectBGAppear, nullptr, "Effect_CardLottery_BGAppear_01");
}

void LotteryAnimatorCtrl::SetExtractingState() {
    Look("Camera_Standby_01", "YQ_CK_Standby_01", "JXB_Pumping card", "MH_Idle", "C_Idle");
    Effects(true, false, false);
    PlayIn(EffectBGAppear, nullptr, "Effect_CardLottery_BGAppear_02");
}

// The five animators stand as in the idle state; what tells the two apart is the background
// effect, which stays on here.
void LotteryAnimatorCtrl::SetFinishState() {
    Look("Camera_Standby_01", "YQ_CK_Standby_01", "JXB_Standby_01", "MH_Idle", "C_Idle");
    Effects(true, false, false);
    PlayIn(EffectBGAppear, nullptr, "Effect_CardLottery_BGIdle");
}

// Touches no animator, so the extracting movement goes on under the speed-up effect.
void LotteryAnimatorCtrl::SetSpeedupEffect() { Effects(true, true, false); }

void LotteryAnimatorCtrl::ExtractFinish(const RecordPtr& response, LotteryPanel* parentPanel,
                                        std::function<void()> callback) {
    _Jump = false;
    _CanJump = false;
    _LotteryPanel = parentPanel;
    // An id of 0 means that no reveal is running. A reveal stopped here never reaches its end, so
    // the callback it was given is not called; the new one takes over.
    if (_CoExtractSequeue.id != 0) {
        StopCoroutine(_CoExtractSequeue);
        _CoExtractSequeue = {};
    }
    revealing_ = true;
    _CoExtractSequeue = StartCoroutine(Reveal(response, std::move(callback)));
}

void LotteryAnimatorCtrl::Update() {
    // Outside a skippable wait presses are ignored and not saved up for the next one.
    if (!_CanJump) return;
    bool down = Engine::Input::GetMouseButtonDown(0);
    for (int i = 0; !down && i < Engine::Input::touchCount(); ++i)
        down = Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began;
    if (down) {
        _Jump = true;
        // Closing the gate at once makes one press count for one wait, even if the finger stays
        // down or a second touch follows.
        _CanJump = false;
    }
}

// Ends when the time is reached or, if skippable, when Update has seen a press. For example,
// Wait(8, true) with a press after 3 seconds ends on the next check and leaves lastWaitJumped_
// true; without a press it runs the 8 seconds and leaves it false.
Engine::Routine LotteryAnimatorCtrl::Wait(double seconds, bool skippable) {
    _Jump = false;
    _CanJump = skippable;
    const double start = Engine::Time::time();
    while (!_Jump && !Engine::Time::Reached(Engine::Time::time(), start + seconds)) co_await Engine::NextFrame();
    // Kept apart because _Jump is reset right after, while the reveal still has to choose its next
    // step by it.
    lastWaitJumped_ = _Jump;
    _Jump = false;
    _CanJump = false;
}

// The cast is unchecked: the record must be a PCardLotteryReward response and not null. Reveal
// sees to that before calling.
void LotteryAnimatorCtrl::PrepareChip(const RecordPtr& record) {
    const auto& reply = *std::static_pointer_cast<SprotoType::PCardLotteryReward::response>(record);
    Effects(false, false, false);
    std::vector<LotteryTagSlot*> slots;
    if (Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(EffectChipAppear, "Anim/UI_test"))
        slots = holder->GetComponentsInChildren<LotteryTagSlot>(true);
    std::vector<int> tags;
    if (reply.tags()) tags.assign(reply.tags()->begin(), reply.tags()->end());
    // Taken before the padding: it tells real tags from the -1 fillers, and slots beyond it are
    // hidden. With tags 15 and 12 and 12 active, the first slot is deselected, the second selected
    // and the third, holding -1, hidden.
    const std::size_t given = tags.size();
    while (tags.size() < 3) tags.push_back(-1);
    std::vector<int> active;
    if (reply.actived_tags()) active.assign(reply.actived_tags()->begin(), reply.actived_tags()->end());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        LotteryTagSlot* slot = slots[i];
        const int tag = i < tags.size() ? tags[i] : -1;
        const bool on = std::find(active.begin(), active.end(), tag) != active.end();
        // The two link marks belong to the slot's parent, so they are set for hidden slots as
        // well; exactly one of the pair is meant to show.
        if (Engine::Transform* parent = slot->transform()->parent()) {
            if (Engine::GameObject* link = PanelParts::Find<Engine::GameObject>(parent->gameObject(), "liantong")) link->SetActive(on);
            if (Engine::GameObject* unlink = PanelParts::Find<Engine::GameObject>(parent->gameObject(), "buliantong")) unlink->SetActive(!on);
        }
        const bool shown = i < given;
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (on) slot->Selected(tag);
        else slot->Deselect(tag);
    }
}

// Builds the 3D card for the first reward and returns its row, or null when that reward is missing
// or is no story card. The view is created in either case but filled just for a card.
const ArticleAttr* LotteryAnimatorCtrl::PrepareCard(const RecordPtr& record) {
    const auto& reply = *std::static_pointer_cast<SprotoType::PCardLotteryReward::response>(record);
    // The view of the previous reveal goes first, otherwise two cards would stand in the same
    // holder.
    if (cards3DView) {
        Engine::Destroy(cards3DView->gameObject());
        cards3DView = nullptr;
    }
    Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(EffectChipAppear, "Anim/Card/Card3D");
    if (!holder) holder = PanelParts::Get<Engine::GameObject>(EffectChipAppear, "Anim/Card/Card3D");
    cards3DView = UIChildren::AddChild<Cards3dView>(holder->transform(), kCardTemplate);
    const ArticleAttr* card = nullptr;
    const auto& data = reply.data();
    const Item* item = data && !data->empty() && data->front() ? ItemModel::Instance().GetItemById(data->front()->item_id())
                                                                : nullptr;
    // For an item of type 1 and subtype 1, effect_1 holds the article id; for other items it is
    // not read as one.
    if (item && item->type == 1 && item->subtype == 1) card = ArticleAttrModel::Instance().GetArticleById(item->effect_1);
    if (card && cards3DView) {
        cards3DView->Init(*card, nullptr);
        cards3DView->LotteryHideSomething();
        UILayers::SetLayer(cards3DView->transform(), "Lottery", true);
    }
    return card;
}

// Both parameters are taken by value because the coroutine goes on after ExtractFinish has
// returned; references would then dangle.
Engine::Routine LotteryAnimatorCtrl::Reveal(RecordPtr response, std::function<void()> callback) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PCardLotteryReward::response>(response);
    Engine::Routine first = Wait(0.2, false);
    co_await std::move(first);
    // A missing or foreign reply is replaced by an empty one, so the two Prepare methods can cast
    // and the scene still plays, with no tags and no card.
    if (!reply) reply = std::make_shared<SprotoType::PCardLotteryReward::response>();
    PrepareChip(reply);
    const ArticleAttr* card = PrepareCard(reply);
    // Stays 0 when there is no known item, which leads to the default branch in step 2.
    int rare = 0;
    if (reply->data() && !reply->data()->empty() && reply->data()->front())
        if (const Item* item = ItemModel::Instance().GetItemById(reply->data()->front()->item_id())) rare = item->rare;
    bool finish = false;
    // The usual path is 1, then 11 after a press or 12 when the 8 seconds run out, then 2, 4, 6
    // and 0. None of the cases sets 5 or -1; those run once `step` is given that value while the
    // loop waits.
    step = 1;
    while (!finish) {
        switch (step) {
            case 1: {
                Play(eyeAnim, "Effect_CardLottery_ChipAppear_02");
                Play(FrameAnimator(), "Effect_CardLottery_ChipAppear_01");
                EffectBGAppear->SetActive(true);
                if (Engine::GameObject* anim = PanelParts::Find<Engine::GameObject>(EffectBGAppear, "Anim")) anim->SetActive(true);
                PlayIn(EffectBGAppear, "Anim", "Effect_CardLottery_BGAppear_03");
                EffectChipAppear->SetActive(true);
                PlayIn(EffectChipAppear, "Anim", "Effect_CardLottery_ChipAppear_03");
                Engine::Routine w = Wait(8, true);
                co_await std::move(w);
                step = lastWaitJumped_ ? 11 : 12;
                break;
            }
            // Reached by a press in the middle of the chip animation: the black screen covers the
            // jump to the resting pose, which would otherwise be seen as a cut.
            case 11: {
                EffectBlack->SetActive(true);
                PlayIn(EffectBlack, nullptr, "Effect_CardLottery_BlackScreen");
                Engine::Routine flash = Wait(0.1, false);
                co_await std::move(flash);
                Play(FrameAnimator(), "Effect_CardLottery_ChipStay_02");
                PlayIn(EffectChipAppear, nullptr, "Effect_CardLottery_ChipStay");
                Engine::Routine stay = Wait(0.2, false);
                co_await std::move(stay);
                // 9999 seconds, over two and a half hours, in effect means waiting for a press.
                // The 0.2 seconds before it can't be skipped, so the press that led here does not
                // also end this wait.
                Engine::Routine tap = Wait(9999, true);
                co_await std::move(tap);
                EffectBlack->SetActive(false);
                step = 2;
                break;
            }
            // The chip animation has run its full length, so no black screen is needed; presses
            // count again after 2 seconds.
            case 12: {
                PlayIn(EffectChipAppear, nullptr, "Effect_CardLottery_ChipStay");
                Engine::Routine stay = Wait(2, false);
                co_await std::move(stay);
                EffectBlack->SetActive(false);
                Engine::Routine tap = Wait(9999, true);
                co_await std::move(tap);
                step = 2;
                break;
            }
            case 2: {
                _CanJump = false;
                // The wait is matched to the rarity's animation: rarity 2 plays ChipDisappear_02
                // and waits 6.5 seconds. A rarity outside 1 to 3 plays none and waits the full 9.
                double wait = 9;
                switch (rare) {
                    case 1: PlayIn(EffectChipAppear, nullptr, "Effect_CardLottery_ChipDisappear_01"); wait = 5.5; break;
                    case 2: PlayIn(EffectChipAppear, nullptr, "Effect_CardLottery_ChipDisappear_02"); wait = 6.5; break;
                    case 3: PlayIn(EffectChipAppear, nullptr, "Effect_CardLottery_ChipDisappear_03"); wait = 7.5; break;
                    default: break;
                }
                Engine::Routine dissolve = Wait(wait, false);
                co_await std::move(dissolve);
                step = 4;
                break;
            }
            case 4: {
                Engine::Routine pause = Wait(0.1, true);
                co_await std::move(pause);
                step = 6;
                break;
            }
            case 6: {
                // The panel is held by a weak reference and may be gone by now; the step is then
                // skipped and the loop idles at 0 all the same.
                if (LotteryPanel* panel = _LotteryPanel.Get()) panel->ShowCardShare(reply, card);
                step = 0;
                co_await Engine::NextFrame();
                break;
            }
            case 5: {
                // With nothing decomposed the box is passed over and the share view comes next.
                if (!reply->decompose_list() || reply->decompose_list()->empty()) {
                    step = 6;
                    break;
                }
                Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(EffectChipAppear, "Anim/Card/Card3D");
                if (holder) holder->SetActive(false);
                // Set before the panel is called: if the callback ran at once, its 6 would
                // otherwise be overwritten by this 0.
                step = 0;
                // The box may be confirmed after the card or this controller has been destroyed,
                // so the callback holds references it can test, not bare pointers.
                Engine::Ref<Engine::GameObject> held = holder;
                Engine::Ref<LotteryAnimatorCtrl> self = this;
                if (LotteryPanel* panel = _LotteryPanel.Get())
                    panel->ShowDecomposeReward(reply->decompose_list(), [self, held] {
                        if (held) held->SetActive(true);
                        if (self) self->step = 6;
                    });
                co_await Engine::NextFrame();
                break;
            }
            // The resting step: it gives up the frame and looks at `step` again, until something
            // outside the loop changes it.
            case 0: {
                co_await Engine::NextFrame();
                co_await Engine::NextFrame();
                break;
            }
            case -1: {
                finish = true;
                co_await Engine::NextFrame();
                break;
            }
            // Without this wait an unknown step number would spin the loop inside a single frame
            // and freeze the game.
            default: co_await Engine::NextFrame(); break;
        }
    }
    Play(FrameAnimator(), "Effect_CardLottery_PanelDefault");
    Effects(false, false, false);
    // The same look as the idle state, so the scene is ready for the next dig.
    Look("Camera_Standby_01", "YQ_CK_Standby_01", "JXB_Standby_01", "MH_Idle", "C_Idle");
    revealing_ = false;
    _CoExtractSequeue = {};
    // Called last, after the flag and the coroutine handle are cleared, so the callback may start
    // another reveal: ExtractFinish then finds id 0 and does not stop the coroutine that is still
    // running this line.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

}  // namespace Norvane
