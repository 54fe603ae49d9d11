// The lottery screen's selecting view: the intro after a dig is granted, the six offered tags and
// the three chosen slots, the refresh of the offer, the enhancer and the start of the dig.
#include "cards/lottery/LotteryPanel.h"
#include "tables/ConstantRows.h"

#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryGoods.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryTagSlot.h"
#include "cards/lottery/LotteryTimeSetting.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

// Lets the player pick up to three of six offered tags, then sends them with the enhancer flag and
// duration to start the dig. StartExtract plays the intro and SelectingState opens the same view
// without it; both reset the picks. The offer lives in cardLotteryData and is read through TagAt,
// while chooseTagSlotsData records which offer position fills each chosen slot. A refresh
// overwrites the offer in the record, drops the picks and replays the tag fades. Dialogs and
// requests answer later, so their callbacks test the panel before using it.
constexpr const char* kFadeId = "LotteryPanel.tags";

// The tween holds the group through a Ref, so if the group is destroyed midway the getter reads 0
// and the setter does nothing. SizeTo below works the same way.
Engine::TweenRef FadeTo(Engine::CanvasGroup* group, float end, float duration) {
    Engine::Ref<Engine::CanvasGroup> g = group;
    return Engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; }, [g](float v) {
               if (g) g->SetAlpha(v);
           }, end, duration).SetTarget(group);
}

Engine::TweenRef SizeTo(Engine::RectTransform* rect, Engine::Vector2 end, float duration) {
    Engine::Ref<Engine::RectTransform> r = rect;
    return Engine::Tweens::To([r] { return r ? r->sizeDelta() : Engine::Vector2{}; }, [r](Engine::Vector2 v) {
               if (r) r->SetSizeDelta(v);
           }, end, duration).SetTarget(rect);
}

}  // namespace

// Positions 0 to 5 map to tag1 to tag6. No record or a position outside that range gives 0, which
// the click and start code treats as no tag.
int LotteryPanel::TagAt(int position) const {
    if (!cardLotteryData) return 0;
    switch (position) {
        case 0: return cardLotteryData->tag1();
        case 1: return cardLotteryData->tag2();
        case 2: return cardLotteryData->tag3();
        case 3: return cardLotteryData->tag4();
        case 4: return cardLotteryData->tag5();
        case 5: return cardLotteryData->tag6();
        default: return 0;
    }
}

// Gives each offered slot its current tag id in the unpicked look. It leaves chooseTagSlotsData
// alone, so callers pair it with InitSelect to drop the picks as well.
void LotteryPanel::InitTag() {
    for (int i = 0; i < 6; ++i) tagSlots[static_cast<std::size_t>(i)]->Deselect(TagAt(i));
    PanelParts::SetText(RefreshDesc, fmt::format(fmt::runtime(std::string(kRefreshLeft)),
                                                 cardLotteryData ? cardLotteryData->left_refresh_count() : 0));
}

// The view is reset in full first, then covered by topmask while the sequence plays. The
// background opens after 4 seconds, the mask grows over it and flashes, and the tags fade in one
// by one.
void LotteryPanel::StartExtract() {
    PanelParts::SetShown(ChooseStateRoot, true);
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetStartSelectState();
    is_enhancer = false;
    InitTag();
    InitSelect();
    RefreshTimeBtnState();
    RefreshEnhancerState(false);
    InitTimeWheel();
    EnhancerBtn->SetInteractable(true);
    PanelParts::SetShown(EnhancerBtn, true);
    bg->SetSizeDelta({0, 0});
    PanelParts::SetShown(bgAnimMask, false);
    PanelParts::SetShown(topmask, true);
    // The tags start invisible because the sequence raises them later. SelectingState, which has
    // no intro, sets them to 1 itself.
    for (LotteryTagSlot* slot : tagSlots) slot->group()->SetAlpha(0);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.AppendInterval(4);
    s.Append(SizeTo(bg, {823.53f, 583}, 0.5f));
    Engine::Ref<LotteryPanel> self = this;
    s.AppendCallback([self] {
        if (!self) return;
        self->animMask->SetSizeDelta({230, 218});
        PanelParts::SetShown(self->animMask, true);
        PanelParts::SetShown(self->bgAnimMask, true);
    });
    s.Append(SizeTo(animMask, {715, 510}, 0.5f));
    s.AppendCallback([self] {
        if (self) self->animCanvasGroup->SetAlpha(0);
    });
    s.Append(FadeTo(animCanvasGroup, 1, 0.2f).SetEase(Engine::Ease::Flash).SetLoops(2));
    s.AppendInterval(0.1f);
    // The tags are placed relative to the end of the appended steps, so changing an earlier
    // duration moves them along. They start at start + 0, 0.1 and so on to 0.5, each lasting 0.2,
    // and the mask goes away at start + 0.5, as the sixth begins to fade in.
    const float start = s.Duration();
    for (int i = 0; i < 6; ++i) s.Insert(start + 0.1f * static_cast<float>(i), FadeTo(tagSlots[static_cast<std::size_t>(i)]->group(), 1, 0.2f));
    s.InsertCallback(start + 0.5f, [self] {
        if (!self) return;
        PanelParts::SetShown(self->topmask, false);
        if (LotteryAnimatorCtrl* ctrl = self->Ctrl()) ctrl->SetSelectingState();
    });
    s.SetId(kFadeId).SetTarget(this);
}

// Binding, data and buttons must come before StartExtract, which uses the bound widgets and the
// record without setting them up.
void LotteryPanel::CalledByEditor() {
    Bind();
    InitData();
    PanelParts::SetShown(ChooseStateRoot, false);
    BindButtons();
    StartExtract();
}

void LotteryPanel::SelectingState() {
    PanelParts::SetShown(ChooseStateRoot, true);
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetSelectingState();
    for (LotteryTagSlot* slot : tagSlots) slot->group()->SetAlpha(1);
    is_enhancer = false;
    InitTag();
    InitSelect();
    InitTimeWheel();
    RefreshTimeBtnState();
    RefreshEnhancerState(false);
    InitTimeWheel();
    EnhancerBtn->SetInteractable(true);
    PanelParts::SetShown(EnhancerBtn, true);
}

// chooseTagSlotsData holds offer positions, with -1 for a free slot. Tapping 4 and then 1 gives
// {4, 1, -1}; tapping 4 again gives {-1, 1, -1}, and tapping 5 then fills the first gap: {5, 1,
// -1}. Later picks do not move up when one is removed.
void LotteryPanel::OnTagSlotClick(int position) {
    Engine::Log::Debug("click {}", position);
    if (position < 0 || position > 5) return;
    auto placed = std::find(chooseTagSlotsData.begin(), chooseTagSlotsData.end(), position);
    if (placed != chooseTagSlotsData.end()) {
        const auto k = static_cast<std::size_t>(placed - chooseTagSlotsData.begin());
        PlaySound(kTagOffSound);
        tagSlots[static_cast<std::size_t>(position)]->Deselect(TagAt(position));
        chooseTagSlots[k]->Deselect();
        chooseTagSlotsData[k] = -1;
        return;
    }
    auto free = std::find(chooseTagSlotsData.begin(), chooseTagSlotsData.end(), -1);
    if (free == chooseTagSlotsData.end()) {
        MessageTips::Show(2024);
        return;
    }
    const auto k = static_cast<std::size_t>(free - chooseTagSlotsData.begin());
    PlaySound(kTagOnSound);
    chooseTagSlotsData[k] = position;
    chooseTagSlots[k]->Selected(TagAt(position));
    tagSlots[static_cast<std::size_t>(position)]->Selected(TagAt(position));
}

// Works only while the record's state is 1, as the same slots also show the locked picks of a
// running dig. The slot gives a tag id, so the offer is searched for its position and
// OnTagSlotClick does the removal, which keeps both rows in step.
void LotteryPanel::OnDeselectSlotClick(int slot) {
    if (!cardLotteryData || cardLotteryData->state() != 1 || slot < 0 || slot > 2) return;
    const int tag = chooseTagSlots[static_cast<std::size_t>(slot)]->TagId();
    if (tag == 0 || tag == -1) return;
    for (int position = 0; position < 6; ++position)
        if (TagAt(position) == tag) {
            OnTagSlotClick(position);
            return;
        }
}

void LotteryPanel::OnRefreshTagBtnClick() {
    const int left = cardLotteryData ? cardLotteryData->left_refresh_count() : 0;
    if (left < 1) {
        MessageTips::Show(std::string("剩余刷新次数不足"));
        return;
    }
    PlaySound(kClickSound);
    // The view is made transparent, not deactivated, while the box is open. The callback restores
    // the alpha before it looks at the answer, so cancelling brings the view back too.
    auto* group = ChooseStateRoot->GetOrAddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    const DocModel& docs = DocModel::Instance();
    Engine::Ref<LotteryPanel> self = this;
    MsgBox()->Show("刷新词条", docs.GetDocFormatById(2015, ConstInt(ConstantRows::kLotteryRefreshPrice), left),
                   docs.GetDocFormatById(2020, Diamonds()), -1, [self](MsgBoxBtnType answer) {
                       if (!self) return;
                       self->ChooseStateRoot->GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(1);
                       if (answer != MsgBoxBtnType::OK) return;
                       CommonCardLottery::RequestRefreshCardTag([self](const std::vector<int>& tags) {
                           if (!self || !self->cardLotteryData) return;
                           auto& r = *self->cardLotteryData;
                           // A short reply is padded with 0: four tags leave tag5 and tag6 at 0.
                           // Writing into the record makes TagAt return the new offer.
                           auto at = [&tags](std::size_t i) { return i < tags.size() ? tags[i] : 0; };
                           r.set_tag1(at(0));
                           r.set_tag2(at(1));
                           r.set_tag3(at(2));
                           r.set_tag4(at(3));
                           r.set_tag5(at(4));
                           r.set_tag6(at(5));
                           // The picks are positions in the old offer and would point at different
                           // tags now, so they are dropped first. InitTag is left to the
                           // animation, which lets the old tags fade out.
                           self->InitSelect();
                           self->RefreshTagsAnim();
                       });
                   });
}

void LotteryPanel::RefreshTagsAnim() {
    PanelParts::SetShown(topmask, true);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    for (int i = 0; i < 6; ++i) s.Insert(0.1f * static_cast<float>(i), FadeTo(tagSlots[static_cast<std::size_t>(i)]->group(), 0, 0.2f));
    Engine::Ref<LotteryPanel> self = this;
    // The sixth fade-out starts at 0.5 and lasts 0.2, so the fade-in begins at 0.7, when the last
    // one is done. The sixth tag starts to return at 1.2, when the mask is hidden.
    const float back = 0.5f + 0.2f;
    s.InsertCallback(0.5f, [self] {
        if (self) self->InitTag();
    });
    for (int i = 0; i < 6; ++i)
        s.Insert(back + 0.1f * static_cast<float>(i), FadeTo(tagSlots[static_cast<std::size_t>(i)]->group(), 1, 0.2f));
    s.InsertCallback(back + 0.5f, [self] {
        if (self) PanelParts::SetShown(self->topmask, false);
    });
    s.SetId(kFadeId).SetTarget(this);
}

// The flag is flipped first and then confirmed or put back by the path taken: a purchase, a plain
// toggle, or the first confirmation.
void LotteryPanel::OnEnhancerBtnClick() {
    is_enhancer = !is_enhancer;
    const int owned = ItemCount(ConstInt(kEnhancerItemConst));
    PlaySound(kClickSound);
    const DocModel& docs = DocModel::Instance();
    Engine::Ref<LotteryPanel> self = this;
    if (owned <= 0) {
        // Without an enhancer in the bag the flag goes on only once the purchase succeeds, so a
        // refused purchase never leaves the dig with an enhancer the player does not have.
        is_enhancer = false;
        PanelParts::SetShown(ChooseStateRoot, false);
        MsgBox()->Show("使用强化剂", docs.GetDocFormatById(2013, LotteryGoods::Price(ConstInt(ConstantRows::kLotteryEnhancerGoods))),
                       docs.GetDocFormatById(2020, Diamonds()), kEnhancerItem, [self](MsgBoxBtnType answer) {
                           if (!self) return;
                           self->PlaySound(kClickSound);
                           if (answer == MsgBoxBtnType::OK) {
                               // Accepting here also counts as having seen the tip, so later taps
                               // with an enhancer in the bag toggle without a box.
                               self->hadShowEnhancerTips = true;
                               self->PlaySound(kEnhancerOnSound);
                               CommonCardLottery::RequestBuyLotteryItem(CommonCardLottery::kEnhancer, [self] {
                                   if (!self) return;
                                   self->is_enhancer = true;
                                   self->RefreshEnhancerState(false);
                               });
                           } else {
                               self->is_enhancer = false;
                               self->RefreshEnhancerState(false);
                               self->PlaySound(kEnhancerOffSound);
                           }
                           PanelParts::SetShown(self->ChooseStateRoot, true);
                       });
        return;
    }
    if (hadShowEnhancerTips) {
        PlaySound(is_enhancer ? kEnhancerOnSound : kEnhancerOffSound);
        RefreshEnhancerState(false);
        return;
    }
    // The choosing view is hidden under the box, and both answers show it again. Each answer sets
    // the flag outright, so declining leaves it off whatever the flip above produced.
    PanelParts::SetShown(ChooseStateRoot, false);
    MsgBox()->Show("使用强化剂", Doc(2016), docs.GetDocFormatById(2017, owned), kEnhancerItem, [self](MsgBoxBtnType answer) {
        if (!self) return;
        self->PlaySound(kClickSound);
        if (answer == MsgBoxBtnType::OK) {
            self->hadShowEnhancerTips = true;
            self->is_enhancer = true;
            self->PlaySound(kEnhancerOnSound);
        } else {
            self->is_enhancer = false;
            self->PlaySound(kEnhancerOffSound);
        }
        self->RefreshEnhancerState(false);
        PanelParts::SetShown(self->ChooseStateRoot, true);
    });
}

void LotteryPanel::OnStartBtnClick() {
    // A start already on its way: another tap would only earn the server's refusal.
    if (startSession_ != 0 && NetSender::HasPending(startSession_)) return;
    // Tags are gathered in slot order and empty slots (-1 or 0) are skipped, so one pick is enough
    // to start and a gap between picks does no harm.
    std::vector<int> tags;
    for (LotteryChooseSlot* slot : chooseTagSlots)
        if (slot->TagId() != -1 && slot->TagId() != 0) tags.push_back(slot->TagId());
    if (tags.empty()) {
        MessageTips::Show(2022);
        return;
    }
    if (cardLotteryData && cardLotteryData->is_event() == 1) {
        PlaySound(kClickSound);
        PanelParts::SetShown(ChooseStateRoot, false);
        Engine::Ref<LotteryPanel> self = this;
        // The box has three outcomes: Nothing returns to the choosing view without digging, OK
        // digs with the event flag 1, and another answer digs with 0. The tags are captured by
        // copy because the local list is gone when the answer comes.
        MsgBox()->ShowSpecial("特殊事件", DocModel::Instance().GetDocFormatById(2014, ConstInt(ConstantRows::kLotterySpecialEvent)), "",
                              "Drawk_img_Problemgene", [self, tags](MsgBoxBtnType answer) {
                                  if (!self) return;
                                  PanelParts::SetShown(self->ChooseStateRoot, true);
                                  if (answer == MsgBoxBtnType::Nothing) return;
                                  self->PlaySound(kClickSound);
                                  self->StartDig(tags, answer == MsgBoxBtnType::OK ? 1 : 0);
                              });
        return;
    }
    PlaySound(kClickSound);
    StartDig(tags, 0);
}

// The enhancer flag and duration are read when the request is made, which for a special event is
// after the box is answered. The mask waits for the request's callback.
void LotteryPanel::StartDig(const std::vector<int>& tags, int isEvent) {
    Engine::Ref<LotteryPanel> self = this;
    CommonCardLottery::RequestStartCardLottery(tags, is_enhancer ? 1 : 0, isEvent, time_setting->GetDuration(), [self] {
        if (!self) return;
        PanelParts::SetShown(self->topmask, true);
        self->StartCoroutine(self->HideAfter(self->topmask, 1.5, {}));
    });
    // Read straight after the request, before another send can change the current session.
    // OnStartBtnClick uses it to ignore taps while this start is pending; 0 means none was sent.
    startSession_ = NetSender::CurrentSession();
}

}  // namespace Norvane
