/*
 * Runs a tapped room object from the click event to the end of its steps. OnRoomItemClick stores
 * the object and takes the lock, HandleRoomItemClick asks the server, and the reply enters
 * ProcessItemInteraction, which picks a result for Present. Present comes back to
 * ProcessItemInteraction with the next step id, directly or from a callback of a panel, dialogue,
 * tween or delay, so the chain is a loop spread over callbacks. ClickItem, extraId_ and
 * receiveRewards carry its state between these calls, and the exits of ProcessItemInteraction
 * release both the lock and the paused pop-up queue.
 */
#include "rooms/RoomPanelBase.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "mail/DialogItems.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "navigation/BackgroundDragUI.h"
#include "rooms/NRoomNotePanel.h"
#include "rooms/PlayerDoor.h"
#include "rooms/QuestionAnswerPanel.h"
#include "rooms/ReadBookPanel.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomInteractionItem.h"
#include "rooms/RoomProcessModel.h"
#include "rooms/RoomProcessResModel.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomDialogue.h"
#include "rooms/ShowImagePanel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/UIMgr.h"

#include <string_view>
#include <vector>

namespace Norvane {
namespace {

// Shared by the fades of cover and picture and by the waits between them, so that the steps of
// result type 6 stay in time with each other.
constexpr float kCoverSeconds = 0.8f;
constexpr int kRollBound = 1000;

// Every ';'-separated part, empty ones kept.
std::vector<std::string> Parts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        // "a;;b" gives "a", an empty part and "b", so callers can rely on a part's position. Text
        // without a separator comes back as a single part.
        const std::size_t at = text.find(';', from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

int IntOr(std::string_view text, int fallback) {
    int value = 0;
    return StringHelper2::TryParseInt(text, value) ? value : fallback;
}

void PausePop(bool pause) {
    if (PopWndManager* queue = PopWndManager::Instance()) queue->PausePop(pause);
}

}  // namespace

void RoomPanelBase::OnRoomItemClick(int, const EventArgs& args) {
    // StartInteraction() only reads the lock here, despite its name; SetStartInteraction changes
    // it.
    if (CharacterAway() || StartInteraction()) return;
    // The event carries a weak reference, so an object destroyed before delivery gives null and
    // the tap is dropped.
    const auto* tapped = EventArg::Get<Engine::Ref<RoomInteractionItem>>(args, 0);
    RoomInteractionItem* item = tapped ? tapped->Get() : nullptr;
    if (!item) return;
    if (IsTwin()) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(kClickSound);
        SetStartInteraction(true);
    }
    ClickItem = item;
    Engine::Log::Debug("ItemId : {0}", item->ItemId);
    const RoomGoods* row = RoomGoodsModel::Instance().GetRoomGoodsById(item->ItemId);
    if (!row) {
        // Matters for the twin, which has already locked above; without this release its later
        // taps would be ignored.
        SetStartInteraction(false);
        return;
    }
    // Returns without unlocking because this branch excludes the twin, and for the other screen
    // the lock is not taken until the next line.
    if (!IsTwin() && row->stateCond != -1 && !RoomProxy::ConditionHolds(row->stateCond, row->character)) return;
    SetStartInteraction(true);
    HandleRoomItemClick();
}

// The lock is already held when OnRoomItemClick calls this, so each early return has to release
// it. Once the request is sent, the lock stays until the reply or the chain releases it.
void RoomPanelBase::HandleRoomItemClick() {
    RoomInteractionItem* item = ClickItem.Get();
    if (!item) {
        SetStartInteraction(false);
        return;
    }
    if (item->status == -1) {
        MessageTips::Show(std::string("这里有点令人在意..将来可能会知道是什么东西。"));
        SetStartInteraction(false);
        return;
    }
    if (item->status == 0) {
        MessageTips::Show(std::string("物品冷却中~"));
        SetStartInteraction(false);
        return;
    }
    auto* rooms = ProxyManager::GetProxy<RoomProxy>();
    const RoomGoods* row = RoomGoodsModel::Instance().GetRoomGoodsById(item->ItemId);
    RoomProxy::RoomGoodsPtr record = rooms ? rooms->GetRoomDataById(item->ItemId) : nullptr;
    if (!row || !record) {
        SetStartInteraction(false);
        return;
    }
    // Read before the request goes out, so the chain starts from the record as it stood at the
    // tap. It is an offset to the object's first step: firstProcess 100 with state_data 2 starts
    // at step 102, and a negative state_data counts as 0.
    extraId_ = record->state_data() < 0 ? 0 : record->state_data();
    const int itemId = item->ItemId;
    rooms->RequestFinishInteraction(itemId, [self = Self(), itemId](const RoomProxy::ItemList* items) {
        RoomPanelBase* panel = self.Get();
        // Placed before the checks on panel and items, so the badge click is reported even when
        // the screen has closed or the request has failed.
        if (itemId == kBadgeItemId)
            if (auto* common = ProxyManager::GetProxy<CommonProxy>())
                ServerRedPoints::ClickRedPoint(*common, RedPointModuleType::RoomItems, kBadgeItemId);
        if (!panel) return;
        // Null means the request failed. A success without rewards arrives as a pointer to an
        // empty list and still runs the chain.
        if (!items) {
            panel->SetStartInteraction(false);
            return;
        }
        // Copied because the pointer refers to a local variable of RoomProxy::OnReceiveFinish and
        // is valid only during this callback.
        panel->receiveRewards = *items;
        PausePop(true);
        const RoomGoods* goods = RoomGoodsModel::Instance().GetRoomGoodsById(itemId);
        // An object without a table row passes -1, which ends the chain at once but still resumes
        // the queue and shows the rewards.
        panel->ProcessItemInteraction(goods ? goods->firstProcess + panel->extraId_ : -1);
    });
}

// Entry point for every step, including the first. The id -1 is the regular end; callbacks pass a
// result's next id straight in without testing it themselves.
void RoomPanelBase::ProcessItemInteraction(int processId) {
    if (processId == -1) {
        SetStartInteraction(false);
        OnProcessEnd();
        return;
    }
    SetStartInteraction(true);
    Engine::Log::Debug("ProcessItemInteraction {0}", processId);
    const RoomProcess* step = RoomProcessModel::Instance().GetRoomProcessById(processId);
    // ClickItem is weak, so an object destroyed in mid-chain stops it here just as an unknown step
    // id does.
    if (!ClickItem || !step) {
        SetStartInteraction(false);
        PausePop(false);
        return;
    }
    const int roll = Engine::Random::Range(0, kRollBound);
    Engine::Log::Debug("随机概率 ({0}/{1})", roll, step->prob);
    // With rolls from 0 to 999, prob 250 passes for 0 to 249, prob 1000 passes every time and prob
    // 0 never does. A failed roll ends the whole chain; it does not skip to a following step.
    if (roll >= step->prob) {
        SetStartInteraction(false);
        OnProcessEnd();
        return;
    }
    auto character = Character();
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Without a player service the level is 0, which leaves only result rows whose minLv is 0 or
    // less.
    const int level = player ? player->GetLevel() : 0;
    const RoomProcessRes* result = RoomProcessResModel::Instance().GetRoomProcessResByGroupId(
        step->resGroup, character->rp(), level, character->cp_state(), character->cp_rp());
    Engine::Log::Debug("<color=red>resType : {0} {1} {2} {3} {4}</color>", step->resType, result ? result->id : -1,
                       level, character->cp_state(), character->cp_rp());
    if (!result) {
        SetStartInteraction(false);
        OnProcessEnd();
        return;
    }
    Present(step->resType, *result);
}

void RoomPanelBase::ConfigError(const RoomProcessRes& result) {
    Engine::Log::Error("RoomProcessRes config error {0}", result.id);
    ProcessItemInteraction(-1);
}

// Ending 1 continues with next1 and any other ending with next2. Result types 5 and 6 follow the
// same rule in their own callbacks.
void RoomPanelBase::PlayDialogue(int dialogueId, int next1, int next2) {
    RoomDialogue dialogue;
    dialogue.id = dialogueId;
    RoomDialogue::Play(UILevel::Level2, dialogue, [self = Self(), next1, next2](int ending) {
        if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(ending == 1 ? next1 : next2);
    });
}

void RoomPanelBase::Present(int resType, const RoomProcessRes& result) {
    // Copied out of the row so that the callbacks below capture plain numbers and no reference to
    // the result.
    const int next1 = result.nextId_1;
    const int next2 = result.nextId_2;
    auto self = Self();
    switch (resType) {
    case 1:
        PlayDialogue(IntOr(result.value, -1), next1, next2);
        return;
    case 2: {
        auto data = std::make_shared<ReadBookPanelData>();
        data->chrId = Character()->id();
        data->content = result.value;
        data->callback = [self, next1] {
            if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(next1);
        };
        UIMgr::OpenPanel<ReadBookPanel>(UILevel::Level1, data);
        return;
    }
    case 3:
        // Calls back directly, so a run of such steps is worked off within one call, without
        // waiting a frame.
        ProcessItemInteraction(next1);
        return;
    case 4: {
        // "2115;1.5" plays sound 2115 and goes on after 1.5 seconds. The wait comes from the table
        // value, not from the length of the sound.
        const std::vector<std::string> parts = Parts(result.value);
        if (parts.size() < 2) {
            ConfigError(result);
            return;
        }
        float delay = 0.1f;
        // Set again because a failed parse may have overwritten the variable.
        if (!StringHelper2::TryParseFloat(parts[1], delay)) delay = 0.1f;
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(IntOr(parts[0], 0));
        // Runs on unscaled time, so the chain goes on even if game time is stopped.
        Engine::Delay(delay, [self, next1] {
            if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(next1);
        }, Engine::DelayOptions().Unscaled().Target(this));
        return;
    }
    case 5: {
        const int dialogueId = IntOr(result.value, -1);
        PlayerDoor* door = PlayerDoor::Instance();
        RoomInteractionItem* item = ClickItem.Get();
        if (!door || !door->dragUI || !item) {  // nothing to zoom with: the dialogue alone
            PlayDialogue(dialogueId, next1, next2);
            return;
        }
        Engine::Ref<Engine::GameObject> target(item->gameObject());
        door->ZoomToTargetArea(item->gameObject(), [self, dialogueId, next1, next2] {
            RoomDialogue dialogue;
            dialogue.id = dialogueId;
            RoomDialogue::Play(UILevel::Level2, dialogue, [self, next1, next2](int ending) {
                auto next = [self, ending, next1, next2] {
                    if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(ending == 1 ? next1 : next2);
                };
                // The door is looked up afresh, as it may have gone while the dialogue played.
                // With a door, the next step waits for the camera to return; without one it runs
                // at once, since nothing else would continue the chain.
                if (PlayerDoor* d = PlayerDoor::Instance(); d && d->dragUI) d->RecoveryCameraArea(next);
                else next();
            });
        });
        return;
    }
    case 6: {
        const std::vector<int> values = StringHelper::String2IdList(result.value, ';');
        if (values.size() < 2) {
            ConfigError(result);
            return;
        }
        const int dialogueId = values[0];
        // The picture's sprite name is the second number as text: "31;7" plays dialogue 31 over
        // the picture named "7".
        const std::string picture = std::to_string(values[1]);
        auto cover = std::make_shared<SpecialEffectPanelData>();
        cover->color = Engine::Color{0, 0, 0, 1};
        // The cover has to stay up behind picture and dialogue; the dialogue's ending callback
        // closes it.
        cover->autoClose = false;
        cover->entertime = kCoverSeconds;
        cover->leavetime = kCoverSeconds;
        UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level2, cover);
        // Counted from the opening of the cover, the picture opens at 0.8 seconds, when the
        // fade-in is over, and the dialogue starts at 1.6, when the picture has faded in too.
        Engine::Tweens::NewSequence()
            .AppendInterval(kCoverSeconds)
            .AppendCallback([picture] {
                auto image = std::make_shared<ShowImagePanelData>();
                image->spritename = picture;
                image->entertime = kCoverSeconds;
                image->leavetime = kCoverSeconds;
                UIMgr::OpenPanel<ShowImagePanel>(UILevel::Level2, image);
            })
            .AppendInterval(kCoverSeconds)
            .AppendCallback([self, dialogueId, next1, next2] {
                RoomDialogue dialogue;
                dialogue.id = dialogueId;
                RoomDialogue::Play(UILevel::Level2, dialogue, [self, next1, next2](int ending) {
                    // Both are closed before the check on the screen, because they are separate
                    // panels and would stay up if the room screen had closed meanwhile.
                    if (auto* c = UIMgr::GetPanel<SpecialEffectPanel>()) c->FadeClose();
                    if (auto* p = UIMgr::GetPanel<ShowImagePanel>()) p->FadeClose();
                    RoomPanelBase* panel = self.Get();
                    if (!panel) return;
                    const int next = ending == 1 ? next1 : next2;
                    // Holds the next step back until the two fades, which take the same time, have
                    // ended.
                    Engine::Delay(kCoverSeconds, [self, next] {
                        if (RoomPanelBase* p = self.Get()) p->ProcessItemInteraction(next);
                    }, Engine::DelayOptions().Target(panel));
                });
            })
            .SetTarget(this);
        return;
    }
    case 7:
        if (RoomInteractionItem* item = ClickItem.Get()) item->SetState(IntOr(result.value, 0));
        ProcessItemInteraction(next1);
        return;
    case 8: {
        const std::vector<std::string> parts = Parts(result.value);
        if (parts.size() < 3) {
            ConfigError(result);
            return;
        }
        const int count = IntOr(parts[1], 0);
        // The layout is question, count, right answer, then the answers. "Q;2;1;A;B" has 5 parts,
        // exactly 3 + 2, and passes; with count 3 it would need 6 and is rejected before the loop
        // could read past the end. A count of 0 or less adds no answers.
        if (count > 0 && static_cast<int>(parts.size()) < 3 + count) {
            ConfigError(result);
            return;
        }
        auto data = std::make_shared<QuestionAnswerPanelData>();
        data->question = parts[0];
        data->answer = IntOr(parts[2], 0);
        for (int i = 0; i < count; ++i) data->answers.push_back(parts[static_cast<std::size_t>(3 + i)]);
        data->callback = [self, next1, next2](bool right) {
            if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(right ? next1 : next2);
        };
        UIMgr::OpenPanel<QuestionAnswerPanel>(UILevel::Level2, data);
        return;
    }
    case 9: {
        auto data = std::make_shared<NRoomNotePanelData>();
        data->iconId = IntOr(result.value, 0);
        data->callback = [self, next1] {
            if (RoomPanelBase* panel = self.Get()) panel->ProcessItemInteraction(next1);
        };
        UIMgr::OpenPanel<NRoomNotePanel>(UILevel::Level2, data);
        return;
    }
    default:
        ConfigError(result);
        return;
    }
}

// The callers in this class release the lock first, so the screen is free again before the toasts
// appear.
void RoomPanelBase::OnProcessEnd() {
    Engine::Log::Debug("<color=red>Process End</color>");
    PausePop(false);
    // Null until a first successful reply has stored a list. The list stays set afterwards and is
    // replaced by the next successful reply before its chain starts.
    if (!receiveRewards) return;
    for (const auto& item : *receiveRewards)
        if (item) MessageTips::Show(DialogItemOf(*item));
}

}  // namespace Norvane
