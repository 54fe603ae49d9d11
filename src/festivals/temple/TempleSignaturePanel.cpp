/*
 * Runs the fortune stick draw and shows its state from the proxy's temple record. UpdateInfo
 * writes the ticket count, the prize line, the slots and the card of the latest stick. A draw goes
 * from OnbucketClick through the reply to OnDrawn, which redraws and arms the card, then by a
 * press to OnCardPressed, the reward box and AfterReward. The bucket stays disabled along that
 * path and is released at its end or when the request fails. FillSlot leaves the newest drawn slot
 * in last_, where OnDrawn finds it for the stick effect.
 */
#include "festivals/temple/TempleSignaturePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/ActivityTempleSignRewardModel.h"
#include "festivals/temple/ActivityTempleSignWordModel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleSignTimeView.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleSignaturePanel)

namespace {

// Gives null for a missing list, an index past its end or an id without a word row, so callers
// have to handle null.
const ActivityTempleSignWord* StickAt(const SprotoType::ActivityTempleData& d, std::size_t i) {
    const auto& ids = d.signin_data();
    if (!ids || i >= ids->size()) return nullptr;
    return ActivityTempleSignWordModel::Instance().GetActivityTempleSignWordById(static_cast<int>((*ids)[i]));
}

std::size_t Drawn(const SprotoType::ActivityTempleData& d) { return d.signin_data() ? d.signin_data()->size() : 0; }

// The picture of a luck grade, none for a grade outside the three.
const std::string* Picture(const std::map<int, std::string>& images, const ActivityTempleSignWord* stick) {
    // Passes a null stick through as no picture, so the result of StickAt can be handed in
    // unchecked.
    if (!stick) return nullptr;
    const auto it = images.find(stick->lucky);
    return it == images.end() ? nullptr : &it->second;
}

// The first showing after a draw passes just the dialogue's id. A replay from a slot also hands
// over a record made here, marks it as a replay and turns on the back button.
void OpenDialogue(int id, bool replay) {
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = id;
    if (replay) {
        data->isRecord = true;
        auto record = std::make_shared<SprotoType::SPDialogData>();
        record->set_fashion(std::string());
        record->set_data(std::string());
        record->set_bg_id(-1);
        data->record = record;
        data->showBack = true;
    }
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
}

}  // namespace

void TempleSignaturePanel::InitUI(const UIDataPtr&) {
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    // Three picture sets keyed by the stick's luck grade, 1 to 3: the first for the slots, the
    // second for the card's result, the third for the small sign on the card.
    sign_1_Images = {{1, "Temple_img_Luck_03"}, {2, "Temple_img_Luck_02"}, {3, "Temple_img_Luck_01"}};
    sign_2_Images = {{1, "Temple_img_Signaturebg_Luck_03"}, {2, "Temple_img_Signaturebg_Luck_02"}, {3, "Temple_img_Signaturebg_Luck_01"}};
    sign_3_Images = {{1, "Temple_img_sign_upper"}, {2, "Temple_img_sign_in"}, {3, "Temple_img_sign_lower"}};
    animator = gameObject()->GetComponent<Engine::Animator>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    bucket_ = PanelParts::Get<Engine::Button>(this, "bucket");
    sign_bg_ = PanelParts::Get<Engine::Button>(this, "sign_bg");
    sign_num_ = PanelParts::Get<Engine::Text>(this, "sign_num");
    reward_label_ = PanelParts::Get<Engine::Text>(this, "reward_label", PanelParts::kHidden);
    reward_icon_ = PanelParts::Get<Engine::Image>(this, "reward_label/reward_icon");
    reward_num_ = PanelParts::Get<Engine::Text>(this, "reward_label/reward_num");
    sign_ = PanelParts::Get<Engine::Image>(this, "sign");
    sign_result_ = PanelParts::Get<Engine::Image>(this, "sign_bg/sign_result");
    sign_desc_ = PanelParts::Get<Engine::Text>(this, "sign_bg/sign_desc");
    sign_6_ = PanelParts::Get<Engine::Image>(this, "sign_bg/sign_6");
    // The type has to be registered before the template is fetched, since the slots are copied
    // from that template.
    TempleSignTimeView::RegisterType();
    sign_temple_ = PanelParts::Get<TempleSignTimeView>(this, "signs/sign_temple", PanelParts::kHidden);
    if (TempleSignTimeView* t = sign_temple_.Get()) t->Bind();
    UIEffects::AddEffect(kBucketEffect, bucket_.Get() ? bucket_->transform() : nullptr, this);
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    // Comes last because it writes into the parts, the maps and the template prepared above.
    UpdateInfo();
}

void TempleSignaturePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
    UIInput::AddOnClickEvent(bucket_.Get(), this, [this] { OnbucketClick(); });
}

void TempleSignaturePanel::UpdateInfo() {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    // Without a record the panel keeps what it showed before. FillSlot relies on this return, as
    // it reads the record unchecked.
    if (!d) {
        ShowLog("no temple record");
        return;
    }
    PanelParts::SetText(sign_num_.Get(), std::to_string(d->signin_ticket()));
    // Hidden first and shown again only when the prize item has a table row, so an unknown item
    // leaves no prize line at all.
    PanelParts::SetShown(reward_label_.Get(), false);
    std::string prize = fmt::format(fmt::runtime(kPrize), d->signin_reward_num());
    // With a prize at 7 draws, the sixth draw leaves the line plain and the seventh adds the mark
    // that it was won. The cast avoids comparing an unsigned size with a signed number.
    if (static_cast<int64_t>(Drawn(*d)) >= d->signin_reward_num()) prize += kPrizeGot;
    PanelParts::SetText(reward_label_.Get(), prize);
    if (const Item* item = ItemModel::Instance().GetItemById(static_cast<int>(d->signin_item()))) {
        ItemExtension::SetSprite(reward_icon_.Get(), ItemExtension::GetItemIcon(*item), true);
        PanelParts::SetShown(reward_num_.Get(), false);
        PanelParts::SetShown(reward_label_.Get(), true);
    }
    // Cleared before the refill, so that with no draw made there is no slot left over from an
    // earlier fill.
    last_.Reset();
    UIRows::FillGroupView<TempleSignTimeView>(sign_temple_.Get(), kSlots, [this](int i, TempleSignTimeView* slot) {
        slot->Bind();
        FillSlot(i, *slot);
    });
    if (Drawn(*d) > 0) {
        // The list is in draw order, so the last entry is the latest stick: after 3 draws it is
        // index 2.
        const ActivityTempleSignWord* stick = StickAt(*d, Drawn(*d) - 1);
        if (!stick) {
            // Without a word row the card keeps its earlier text and pictures, and only the log
            // tells.
            ShowLog("no word for the latest stick " + std::to_string((*d->signin_data()).back()));
        } else {
            if (const std::string* s = Picture(sign_2_Images, stick)) PanelParts::SetAtlasSprite(sign_result_.Get(), *s);
            PanelParts::SetText(sign_desc_.Get(), stick->word);
            if (const std::string* s = Picture(sign_3_Images, stick)) PanelParts::SetAtlasSprite(sign_6_.Get(), *s);
        }
    }
}

void TempleSignaturePanel::FillSlot(int i, TempleSignTimeView& slot) {
    const SprotoType::ActivityTempleData& d = *proxy->GetTempleData();
    // Slots count from 0 and reward rows from 1: slot 0 is draw 1. The sticks are looked up by i,
    // the reward row and the number shown by n.
    const int n = i + 1;
    const ActivityTempleSignReward* row = ActivityTempleSignRewardModel::Instance().GetActivityTempleSignRewardByTime(n);
    // A draw number without a reward row has nothing to show, so just the dimmed empty background
    // remains.
    if (!row) {
        PanelParts::SetAtlasSprite(slot.bg.Get(), kSlotBgEmpty);
        if (Engine::Image* bg = slot.bg.Get()) bg->SetColor(Engine::Color(1, 1, 1, kDimmedAlpha));
        PanelParts::SetShown(slot.time.Get(), false);
        PanelParts::SetShown(slot.sign.Get(), false);
        PanelParts::SetShown(slot.sign_event.Get(), false);
        PanelParts::SetShown(slot.sign_event_disable.Get(), false);
        return;
    }
    // In the reward row an sp_id of -1 means that the draw has no dialogue.
    const bool dialogue = row->sp_id != -1;
    // With 3 sticks drawn, slots 0 to 2 are made and slot 3 is the next.
    const bool made = static_cast<std::size_t>(i) < Drawn(d);
    Engine::Color enabled = Engine::Color::white();
    // The full colour is taken from the template, not from the slot, because an earlier fill may
    // have dimmed the slot's own text. Reading it back from there would leave the number dimmed
    // after the draw.
    if (TempleSignTimeView* t = sign_temple_.Get())
        if (Engine::Text* time = t->time.Get()) enabled = time->color();
    Engine::Color disabled = enabled;
    disabled.a = kDimmedAlpha;
    PanelParts::SetAtlasSprite(slot.bg.Get(), made ? kSlotBg : kSlotBgEmpty);
    PanelParts::SetText(slot.time.Get(), std::to_string(n));
    // A slot with a dialogue shows its dimmed mark until it is drawn, and its number only
    // afterwards. A plain slot shows its number throughout, dimmed until then.
    PanelParts::SetShown(slot.time.Get(), !dialogue || made);
    if (!dialogue)
        if (Engine::Text* time = slot.time.Get()) time->SetColor(made ? enabled : disabled);
    PanelParts::SetShown(slot.sign.Get(), false);
    PanelParts::SetShown(slot.sign_event.Get(), made && dialogue);
    if (!made || !dialogue) PanelParts::SetShown(slot.sign_event_disable.Get(), !made && dialogue);
    if (!made) return;
    const ActivityTempleSignWord* stick = StickAt(d, static_cast<std::size_t>(i));
    if (const std::string* s = Picture(sign_1_Images, stick)) {
        PanelParts::SetAtlasSprite(slot.sign.Get(), *s);
        PanelParts::SetShown(slot.sign.Get(), true);
    } else {
        // A stick without its word row keeps the slot made, without a picture.
        ShowLog("no word for the stick of draw " + std::to_string(n));
    }
    if (dialogue) {
        // The id is copied out so that the click handler does not depend on the table row.
        const int spId = row->sp_id;
        UIInput::AddOnClickEvent(slot.sign_event.Get(), this, [spId] { OpenDialogue(spId, true); }, true);
    }
    // Each made slot overwrites this, so filling in slot order leaves the newest one: after 3
    // draws it is slot 2. Slots not yet drawn have returned above and do not touch it.
    last_ = &slot;
}

void TempleSignaturePanel::OnbucketClick() {
    if (!proxy) return;
    // Keeps a second press from starting another draw while this one runs. The failure callback
    // below or AfterReward switches the bucket on again.
    if (Engine::Button* b = bucket_.Get()) b->SetInteractable(false);
    Engine::Ref<TempleSignaturePanel> self(this);
    // The panel may be closed before the reply comes, so both callbacks go through the Ref and do
    // nothing once it is gone.
    proxy->RequestActivityTempleSignIn(
        [self](const ActivityProxy::Items& items, int dialogueId) {
            if (TempleSignaturePanel* p = self.Get()) p->OnDrawn(items, dialogueId);
        },
        [self] {
            // A refused draw (the network layer shows why) leaves the bucket to try again.
            if (TempleSignaturePanel* p = self.Get())
                if (Engine::Button* b = p->bucket_.Get()) b->SetInteractable(true);
        });
}

void TempleSignaturePanel::OnDrawn(const Items& items, int dialogueId) {
    // Has to come first: it sets last_ for the effect and writes the new stick on the card before
    // the animation is triggered.
    UpdateInfo();
    if (TempleSignTimeView* slot = last_.Get()) UIEffects::AddEffect(kStickEffect, slot->transform(), this);
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("sign");
    // The card gets its handler here and not in RegisterUIEvent, because each draw brings its own
    // items and dialogue. They are captured by value, as the press comes later.
    UIInput::AddOnClickEvent(sign_bg_.Get(), this, [this, items, dialogueId] { OnCardPressed(items, dialogueId); }, true);
}

void TempleSignaturePanel::OnCardPressed(const Items& items, int dialogueId) {
    // Stops a second press from queueing the same reward again; AfterReward enables the card for
    // the next draw.
    if (Engine::Button* b = sign_bg_.Get()) b->SetInteractable(false);
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("back");
    Engine::Ref<TempleSignaturePanel> self(this);
    Engine::Delay(
        kRewardSeconds,
        [self, items, dialogueId] {
            TempleSignaturePanel* p = self.Get();
            if (!p) return;
            std::vector<DialogItem> shown = RewardExtension::ToDialogItems(items);
            // With no visible item no box is opened, and so no box button could lead on. Going
            // straight to AfterReward keeps the bucket and the card from staying disabled.
            if (!DialogTables::HasVisible(shown)) {
                // Nothing to show: the draw still goes on to its dialogue.
                p->AfterReward(dialogueId);
                return;
            }
            // The dialogue waits until the player has answered the reward box, so the two do not
            // open together.
            MessageBox::ShowReward(std::string(), std::string(), std::move(shown), [self, dialogueId](MsgBoxBtnType) {
                if (TempleSignaturePanel* q = self.Get()) q->AfterReward(dialogueId);
            });
        },
        Engine::DelayOptions().Target(this));
}

void TempleSignaturePanel::AfterReward(int dialogueId) {
    // An id of 0 or less means the draw has no dialogue. The buttons are released either way.
    if (dialogueId > 0) OpenDialogue(dialogueId, false);
    SetDrawable(true);
}

void TempleSignaturePanel::SetDrawable(bool on) {
    if (Engine::Button* b = bucket_.Get()) b->SetInteractable(on);
    if (Engine::Button* b = sign_bg_.Get()) b->SetInteractable(on);
}

void TempleSignaturePanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kSignatureHelp); }

void TempleSignaturePanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // Waits for the exit animation before closing. OnClose cancels this call by its target if the
    // panel closes sooner.
    Engine::Delay(kCloseSeconds, [this] { CloseSelf(true); }, Engine::DelayOptions().Target(this));
}

// Tells the hub, then cancels the delayed reward or close and the tweens on the panel's object,
// which would otherwise run on a closed panel.
void TempleSignaturePanel::OnClose() {
    UIPanel::OnClose();
    TemplePanel::NotifySubPanelClosed();
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject());
}

void TempleSignaturePanel::ClearUIComponents() {
    animator.Reset();
    cover_.Reset();
    help_.Reset();
    bucket_.Reset();
    sign_bg_.Reset();
    sign_num_.Reset();
    reward_label_.Reset();
    reward_num_.Reset();
    sign_desc_.Reset();
    reward_icon_.Reset();
    sign_.Reset();
    sign_result_.Reset();
    sign_6_.Reset();
    sign_temple_.Reset();
    last_.Reset();
}

// The slots are siblings of their template, so they are searched for below its parent. The
// template itself is left out, as are slots already being destroyed. Without a template or a
// parent the list is empty.
std::vector<TempleSignTimeView*> TempleSignaturePanel::slots() const {
    std::vector<TempleSignTimeView*> out;
    TempleSignTimeView* t = sign_temple_.Get();
    Engine::GameObject* parent = t ? t->gameObject()->parent() : nullptr;
    if (!parent) return out;
    for (TempleSignTimeView* s : parent->GetComponentsInChildren<TempleSignTimeView>(false))
        if (s != t && !s->IsDestroying()) out.push_back(s);
    return out;
}
Engine::Button* TempleSignaturePanel::bucket() const { return bucket_.Get(); }
Engine::Button* TempleSignaturePanel::sign_bg() const { return sign_bg_.Get(); }
Engine::Button* TempleSignaturePanel::cover() const { return cover_.Get(); }
Engine::Text* TempleSignaturePanel::sign_num() const { return sign_num_.Get(); }
Engine::Text* TempleSignaturePanel::reward_label() const { return reward_label_.Get(); }
Engine::Text* TempleSignaturePanel::reward_num() const { return reward_num_.Get(); }
Engine::Text* TempleSignaturePanel::sign_desc() const { return sign_desc_.Get(); }
Engine::Image* TempleSignaturePanel::reward_icon() const { return reward_icon_.Get(); }
Engine::Image* TempleSignaturePanel::sign_result() const { return sign_result_.Get(); }
Engine::Image* TempleSignaturePanel::sign_6() const { return sign_6_.Get(); }

// No message is expected here; one that arrives is logged as an error and otherwise ignored.
void TempleSignaturePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
