// The lottery screen's digging and finished views, the speed-up, the collection of the card and
// the result the animation controller plays and calls back into.
#include "cards/lottery/LotteryPanel.h"
#include "tables/ConstantRows.h"

#include "cards/collection/Cards3dView.h"
#include "cards/lottery/CardLotteryTagModel.h"
#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/DecomposeRewardBox.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryCardDetail.h"
#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryGoods.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryShareTo.h"
#include "cards/lottery/LotteryTimeSetting.h"

#include "ui/panels/PanelParts.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardLotteryReward.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageBox.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Takes a granted dig from the countdown to the shown card. ExtractingState and
// SetExtractFinishStateImmediate rebuild the locked view from cardLotteryData, and a speed-up ends
// in SpeedCallback, which brings up ExtractFinishBtn. That button requests the reward;
// ExtractFinishShow passes the reply to the animation controller, or to ShowCardShare when there
// is none. ShowCardShare stores the card in rewardArticle, so it has to run before the detail view
// opens. Callbacks reach the panel through a Ref and test it first, since it may be gone by then.
std::string CharacterPicture(int chr) {
    switch (chr) {
        case 1: return "Drawk_img_Tavin";
        case 2: return "Drawk_img_Quen";
        case 3: return "Drawk_img_Mirel";
        case 4: return "Drawk_img_Sorra";
        default: return "";
    }
}

}  // namespace

// The flag decides just when the controller changes state: at once, or from the HideAfter callback
// after the mask's 1.5 seconds. The panel's own widgets are filled right away in both cases.
void LotteryPanel::ExtractingState(bool immediately) {
    if (immediately) {
        if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetExtractingState();
    } else {
        PanelParts::SetShown(topmask, true);
        Engine::Ref<LotteryPanel> self = this;
        StartCoroutine(HideAfter(topmask, 1.5, [self] {
            if (!self) return;
            if (LotteryAnimatorCtrl* ctrl = self->Ctrl()) ctrl->SetExtractingState();
        }));
    }
    PanelParts::SetShown(ChooseStateRoot, false);
    is_enhancer = cardLotteryData && cardLotteryData->is_special() == 1;
    InitSelect();
    InitTimeWheel();
    if (cardLotteryData) {
        // The recorded tags go in after InitSelect, so they replace whatever it leaves in the
        // slots. They are tag ids, not positions in the offer.
        chooseTagSlots[0]->Selected(cardLotteryData->select1());
        chooseTagSlots[1]->Selected(cardLotteryData->select2());
        chooseTagSlots[2]->Selected(cardLotteryData->select3());
        time_setting->Init(cardLotteryData->lottery_start_dt(), cardLotteryData->lottery_cd(), true, this);
    }
    RefreshTimeBtnState();
    RefreshEnhancerState(true);
    EnhancerBtn->SetInteractable(false);
    PanelParts::SetShown(EnhancerBtn, false);
}

// Restores the same picks as ExtractingState, but the controller goes straight to its finish state
// without a mask, and time_setting is hidden instead of being given a start time and duration.
void LotteryPanel::SetExtractFinishStateImmediate() {
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetFinishState();
    PanelParts::SetShown(ChooseStateRoot, false);
    is_enhancer = cardLotteryData && cardLotteryData->is_special() == 1;
    InitSelect();
    InitTimeWheel();
    if (cardLotteryData) {
        ShowLog(fmt::format("select1 {}", cardLotteryData->select1()));
        chooseTagSlots[0]->Selected(cardLotteryData->select1());
        chooseTagSlots[1]->Selected(cardLotteryData->select2());
        chooseTagSlots[2]->Selected(cardLotteryData->select3());
    }
    RefreshTimeBtnState();
    RefreshEnhancerState(true);
    EnhancerBtn->SetInteractable(false);
    PanelParts::SetShown(EnhancerBtn, false);
    PanelParts::SetShown(time_setting, false);
    PanelParts::SetShown(HelpBtn, true);
}

// With no accelerator owned the box offers the purchase at its price; otherwise it confirms the
// use and shows the owned count. Answers other than OK change nothing.
void LotteryPanel::OnSpeedUpBtnClick() {
    const int owned = ItemCount(ConstInt(kAcceleratorItemConst));
    PlaySound(kClickSound);
    const DocModel& docs = DocModel::Instance();
    Engine::Ref<LotteryPanel> self = this;
    if (owned <= 0) {
        MsgBox()->Show("加速挖掘", docs.GetDocFormatById(2012, LotteryGoods::Price(ConstInt(ConstantRows::kLotteryAcceleratorGoods))),
                       docs.GetDocFormatById(2020, Diamonds()), kAcceleratorItem, [self](MsgBoxBtnType answer) {
                           if (!self || answer != MsgBoxBtnType::OK) return;
                           self->PlaySound(kClickSound);
                           // The requests are chained: the speed-up goes out from the purchase's
                           // callback, since there is no accelerator to spend before that. This
                           // step does not test the panel, so the speed-up is still requested if
                           // the panel closes meanwhile; just SpeedCallback is skipped.
                           CommonCardLottery::RequestBuyLotteryItem(CommonCardLottery::kAccelerator, [self] {
                               CommonCardLottery::RequestSpeedUpLottery([self] {
                                   if (self) self->SpeedCallback();
                               });
                           });
                       });
        return;
    }
    MsgBox()->Show("加速挖掘", Doc(2018), docs.GetDocFormatById(2019, owned), kAcceleratorItem, [self](MsgBoxBtnType answer) {
        if (!self || answer != MsgBoxBtnType::OK) return;
        CommonCardLottery::RequestSpeedUpLottery([self] {
            if (self) self->SpeedCallback();
        });
    });
}

// The finish button stays hidden and not interactable for the 2 seconds given to the effect, so
// the reward cannot be requested from it while time_setting is still on screen.
void LotteryPanel::SpeedCallback() {
    time_setting->SpeedUpTime();
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetSpeedupEffect();
    PanelParts::SetShown(ExtractFinishBtn, false);
    ExtractFinishBtn->SetInteractable(false);
    PanelParts::SetShown(topmask, true);
    Engine::Ref<LotteryPanel> self = this;
    StartCoroutine(HideAfter(topmask, 2, [self] {
        if (!self) return;
        PanelParts::SetShown(self->time_setting, false);
        PanelParts::SetShown(self->ExtractFinishBtn, true);
        self->ExtractFinishBtn->SetInteractable(true);
    }));
}

void LotteryPanel::OnExtractFinishBtnClick() {
    PlaySound(kClickSound);
    Engine::Ref<LotteryPanel> self = this;
    CommonCardLottery::RequestGetLotteryReward([self](const RecordPtr& reply) {
        if (self) self->ExtractFinishShow(reply);
    });
}

// The mask goes up before the reveal and has two ways down: the controller's end callback, or
// OnJumpOverBtnClick when there is no controller. The red point call is made on both paths.
void LotteryPanel::ExtractFinishShow(const RecordPtr& reply) {
    PanelParts::SetShown(topmask, true);
    Engine::Ref<LotteryPanel> self = this;
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) {
        ctrl->ExtractFinish(reply, this, [self] {
            if (!self) return;
            PanelParts::SetShown(self->topmask, false);
            self->SetIdleState(false);
        });
    } else {
        // Without the scene's controller the card is shown at once and skipping ends the result.
        Engine::Log::Warn("[ LotteryPanel:]no animation controller in the scene");
        ShowCardShare(std::dynamic_pointer_cast<SprotoType::PCardLotteryReward::response>(reply), nullptr);
    }
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Lottery, 1);
}

// The box is hidden before the callback runs, so the callback may open another view. It is called
// even when the panel has gone, so it must check what it uses.
void LotteryPanel::ShowDecomposeReward(const sproto::RecordList<SprotoType::ItemData>& list, std::function<void()> callback) {
    PanelParts::SetShown(decomposeRewardBox, true);
    Engine::Ref<LotteryPanel> self = this;
    decomposeRewardBox->SetData(list, [self, callback = std::move(callback)] {
        if (self) PanelParts::SetShown(self->decomposeRewardBox, false);
        if (callback) callback();
    });
}

void LotteryPanel::ShowCardShare(const RecordPtr& replyRecord, const ArticleAttr* card) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PCardLotteryReward::response>(replyRecord);
    if (!reply) reply = std::make_shared<SprotoType::PCardLotteryReward::response>();
    // Just the pointer is kept, for OnCardViewClickAreaClick, so the card has to outlive the
    // result view. Null is allowed and clears the previous card.
    rewardArticle = card;
    const auto& decomposed = reply->decompose_list();
    const std::size_t n = decomposed ? decomposed->size() : 0;
    PanelParts::SetShown(decomposeRewardBox, n > 0);
    if (n > 0) {
        // Both branches set the position, -100 with the decomposition box and 24 without, so one
        // from an earlier result does not linger.
        CommonRoot->SetAnchoredPosition({0, -100});
        decomposeRewardBox->SetData(decomposed, {});
    } else {
        CommonRoot->SetAnchoredPosition({0, 24});
    }
    PanelParts::SetShown(CardShareRoot, true);
    std::vector<int> active;
    if (reply->actived_tags()) active.assign(reply->actived_tags()->begin(), reply->actived_tags()->end());
    PanelParts::SetShown(TagMainRoot, !active.empty());
    // Tags and descs are walked at indexes 0 to 2. With two active tags the first two are filled
    // and the third is hidden, which clears one left over from an earlier result.
    if (!active.empty() && active.size() <= 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            const bool shown = i < active.size();
            PanelParts::SetShown(Tags[i], shown);
            if (!shown) continue;
            const CardLotteryTag* tag = CardLotteryTagModel::Instance().GetCardLotteryTagById(active[i]);
            PanelParts::SetText(descs[i], tag ? tag->name : std::string());
            // The text is set first because the width is measured from it: a name measuring 80
            // gives a tag 120 wide. The height is kept.
            Tags[i]->SetSizeDelta({descs[i]->preferredWidth() + 40, Tags[i]->sizeDelta().y});
        }
    }
    PanelParts::SetAtlasSprite(chrIcon, CharacterPicture(card ? card->chr : 0));
    PanelParts::SetText(cardDesc, card ? card->cardDesc : std::string());
    auto* group = CardShareRoot->GetOrAddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    Engine::Ref<Engine::CanvasGroup> g = group;
    // Once the group is destroyed the getter gives 1, the end value, and the setter does nothing,
    // so a panel closed during the one-second fade is not touched.
    Engine::Tweens::To([g] { return g ? g->alpha() : 1.0f; }, [g](float v) {
        if (g) g->SetAlpha(v);
    }, 1.0f, 1.0f).SetTarget(group);
    PanelParts::SetShown(NewCard, n == 0);
}

namespace {
// The object above the 3D card of the current result, which the detail and share views cover.
Engine::GameObject* CardHolder() {
    LotteryAnimatorCtrl* ctrl = LotteryAnimatorCtrl::Instance();
    // Null comes back without a controller, its 3D view or a parent. The callers look the object
    // up again in their closing callbacks instead of keeping this pointer.
    if (!ctrl || !ctrl->cards3DView) return nullptr;
    Engine::Transform* parent = ctrl->cards3DView->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}
}  // namespace

// Swaps the result for the detail of rewardArticle. The 3D card's holder is switched separately
// from CardShareRoot, and the closing callback reverses all three switches.
void LotteryPanel::OnCardViewClickAreaClick() {
    PanelParts::SetShown(CardShareRoot, false);
    PanelParts::SetShown(CardDetailInfo, true);
    PanelParts::SetShown(CardHolder(), false);
    Engine::Ref<LotteryPanel> self = this;
    CardDetailInfo->SetData(rewardArticle, [self] {
        if (!self) return;
        PanelParts::SetShown(CardHolder(), true);
        PanelParts::SetShown(self->CardShareRoot, true);
        PanelParts::SetShown(self->CardDetailInfo, false);
    });
}

void LotteryPanel::OnShareBtnClick() {
    PanelParts::SetShown(CardShareRoot, false);
    PanelParts::SetShown(lotteryShareTo, true);
    PanelParts::SetShown(CardHolder(), false);
    Engine::Ref<LotteryPanel> self = this;
    lotteryShareTo->SetData([self] {
        if (!self) return;
        PanelParts::SetShown(CardHolder(), true);
        PanelParts::SetShown(self->CardShareRoot, true);
        PanelParts::SetShown(self->lotteryShareTo, false);
    });
}

void LotteryPanel::OnJumpOverBtnClick() {
    // During a reveal the controller gets step -1, and the mask and idle state are left to the
    // callback that ExtractFinishShow gave it.
    if (LotteryAnimatorCtrl* ctrl = Ctrl(); ctrl && ctrl->IsRevealing()) {
        ctrl->SetStep(-1);
    } else {
        // No reveal runs (no controller in the scene): the result ends here.
        PanelParts::SetShown(topmask, false);
        SetIdleState(false);
    }
    PanelParts::SetShown(CardShareRoot, false);
}

std::string LotteryPanel::TestRewardText(const RecordPtr& replyRecord) {
    auto reply = std::dynamic_pointer_cast<SprotoType::PCardLotteryReward::response>(replyRecord);
    std::string text = "获得： ";
    if (!reply) return text;
    // Appends one line per item as name*count, such as Stone*3. Null lists and entries are
    // skipped; an item missing from the table still prints, as *3.
    auto items = [&text](const sproto::RecordList<SprotoType::ItemData>& list) {
        if (!list) return;
        for (const auto& item : *list) {
            if (!item) continue;
            const Item* row = ItemModel::Instance().GetItemById(item->item_id());
            text += fmt::format("{0}*{1}\r\n", row ? row->name : std::string(), item->count());
        }
    };
    items(reply->data());
    text += "分解获得:  ";
    items(reply->decompose_list());
    text += "有效标签:  ";
    if (reply->actived_tags())
        for (int id : *reply->actived_tags()) {
            const CardLotteryTag* tag = CardLotteryTagModel::Instance().GetCardLotteryTagById(id);
            text += fmt::format("{0}, ", tag ? tag->name : std::string());
        }
    return text;
}

void LotteryPanel::ShowTestReward(const RecordPtr& reply) { MessageBox::Show(std::string(), TestRewardText(reply)); }

}  // namespace Norvane
