/*
 * Lets the player pick a gift for one character and plays the sending of it. The menu and the gift
 * panel trade places by sliding, and opening the gift panel reloads giftItems and resets the
 * choice. ChooseItemIdx and clickTransform hold that choice; the grid, the detail texts and the
 * send button all follow from them. A successful reply runs a fixed chain: the panel slides out,
 * the gift is wrapped, rewards are shown, then a dialogue may play before Finish closes the
 * screen.
 */
#include "dating/gifts/GivingPresentsPanel.h"

#include "dating/CommonGifts.h"
#include "dating/gifts/GivingGiftItem.h"
#include "dating/gifts/GivingPresentsPanelData.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/store/BagGridLine.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PSendGift.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/CharacterModel.h"
#include "tables/ItemModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr const char* kGridRow = BagGridLine::kTemplate;
constexpr float kRowHeight = 180.f;

// Returns the object's RectTransform and adds one if its transform is of another kind. Null in
// gives null out.
Engine::RectTransform* Rect(Engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) return rect;
    return go->AddComponent<Engine::RectTransform>();
}

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Silent when there is no audio manager.
void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

}  // namespace

// 0 until InitUI has set mData, and also when the panel was opened without its data.
int GivingPresentsPanel::chrId() const { return mData ? mData->chrId : 0; }

void GivingPresentsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<GivingPresentsPanelData>(data);
    if (!mData) mData = std::make_shared<GivingPresentsPanelData>();
    menuRoot_ = Rect(PanelParts::Get<Engine::GameObject>(gameObject(), "menuRoot"));
    giftPanel_ = Rect(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot/giftItemPanel"));
    // Kept as a member because OnGiftSent locks this button while the gift is wrapped.
    panelBackBtn_ = PanelParts::Get<Engine::Button>(gameObject(), "giftItemPanelRoot/giftItemPanel/giftItemPanelBackBtn");
    giftList_ = PanelParts::Get<Engine::LoopListView>(gameObject(), "giftItemPanelRoot/giftItemPanel/giftList");
    // The row template has to be registered before the list asks for lines by its name.
    BuildRowTemplate();
    // Starts with no lines; ShowGivingPresentsPanel sets the count when the gifts are loaded.
    giftList_->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
}

// The grid line below the list: the screen template's when it has one, made here otherwise
// (four cells named 0 to 3, each a gift cell over a bag cell).
void GivingPresentsPanel::BuildRowTemplate() {
    if (giftList_->HasItemTemplate(kGridRow)) return;
    Engine::GameObject* view = giftList_->gameObject();
    Engine::GameObject* row = PanelParts::Find<Engine::GameObject>(view, kGridRow);
    // A line found below the list is registered as it is; the layout here is for a line made from
    // nothing.
    if (!row) {
        row = PanelParts::Get<Engine::GameObject>(view, kGridRow);
        Rect(row)->SetSizeDelta({600, kRowHeight});
        row->AddComponent<MultiDataItem>();
        for (int c = 0; c < ItemCountPerRow; ++c) {
            Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(row, std::to_string(c));
            Engine::RectTransform* rect = Rect(cell);
            // Anchored at the line's left edge, half way up, so x counts from the left: the
            // centres are 75, 225, 375 and 525, and four cells of 150 fill the width of 600.
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetSizeDelta({150, 150});
            rect->SetAnchoredPosition({c * 150.0f + 75.0f, 0});
            Engine::GameObject* bag = PanelParts::Get<Engine::GameObject>(cell, "bagItem");
            Rect(bag)->SetSizeDelta({150, 150});
            PanelParts::Get<Engine::Image>(bag, "choose")->gameObject()->SetActive(false);
            // The press area: the whole cell, above its pictures.
            auto* press = PanelParts::Get<Engine::Button>(bag, "btn");
            Rect(press->gameObject())->SetSizeDelta({150, 150});
            // Alpha 0 keeps the press area from covering the pictures below it.
            press->gameObject()->GetOrAddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0));
            bag->AddComponent<BagPanelBagItem>();
            // GivingGiftItem looks up "bagItem" and the "btn" below it by these names, so both
            // have to keep them.
            cell->AddComponent<GivingGiftItem>();
        }
    }
    giftList_->AddItemTemplate(row);
}

void GivingPresentsPanel::RegisterUIEvent() {
    auto bind = [this](const char* path, std::function<void()> action) {
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, std::move(action));
    };
    bind("menuRoot/givingPresentsBtn", [this] { OnGivingPresentsBtnClick(); });
    bind("menuRoot/backBtn", [this] { OnbackBtnClick(); });
    bind("giftItemPanelRoot/giftItemPanel/sendGiftBtn", [this] { OnSendGiftBtnClick(); });
    bind("giftItemPanelRoot/giftItemPanel/giftItemPanelBackBtn", [this] { OnGiftItemPanelBackBtnClick(); });
}

// Puts the screen back to its start, with the menu in place and the gift panel hidden, since an
// earlier use may have left the menu slid aside.
void GivingPresentsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    characterData = player ? player->GetCharacterInfoById(chrId()) : nullptr;
    if (menuRoot_) menuRoot_->SetAnchoredPosition({0, menuRoot_->anchoredPosition().y});
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot"), false);
}

// Methods that can run later from a tween or a reply test these pointers for null, so they must be
// cleared here and not left dangling.
void GivingPresentsPanel::ClearUIComponents() {
    giftList_ = nullptr;
    menuRoot_ = giftPanel_ = nullptr;
    panelBackBtn_ = nullptr;
}

Engine::LoopListViewItem* GivingPresentsPanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    if (index < 0) return nullptr;
    return BagGridLine::Show(listView, index, index * ItemCountPerRow, giftItems, ItemCountPerRow, ChooseItemIdx,
                             [this](int i, const std::any& clickData) { OnGiftItemClick(i, clickData); });
}

void GivingPresentsPanel::OnGiftItemClick(int index, const std::any& clickData) {
    // The pointer form of any_cast gives null on another type where the reference form would
    // throw. The choice then has no transform, and sending is refused.
    const auto* mark = std::any_cast<Engine::Transform*>(&clickData);
    clickTransform = mark ? *mark : nullptr;
    // Compared before ChooseItemIdx changes, so pressing the chosen gift again does not restart
    // the effect.
    if (index != ChooseItemIdx && clickTransform.Get()) {
        // Clearing first keeps the effect from piling up on a mark that already carries one.
        UIEffects::ClearEffect(kChooseEffect, clickTransform.Get());
        UIEffects::AddEffect(kChooseEffect, clickTransform.Get(), this);
    }
    ChooseItemIdx = index;
    // Redraws the lines with the new index, which moves the mark from the old cell to the new one.
    UpdateGiftItemData();
    UpdateGiftItemDetail();
}

void GivingPresentsPanel::UpdateGiftItemList() {
    const int n = static_cast<int>(giftItems.size());
    SetBagViewListCount(BagGridLine::Lines(n, ItemCountPerRow), true);
    // An empty list shows the hint in place of the grid's content.
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot/giftItemPanel/noGiftTips"), n == 0);
}

void GivingPresentsPanel::SetBagViewListCount(int count, bool repos) {
    if (!giftList_) return;
    giftList_->SetListItemCount(count, repos);
    giftList_->RefreshAllShownItem();
}

void GivingPresentsPanel::UpdateGiftItemData() {
    if (giftList_) giftList_->RefreshAllShownItem();
}

// Blanks the texts and hides the send button when nothing is chosen (-1), when the index is past
// the end, or when the gift or its table row is missing.
void GivingPresentsPanel::UpdateGiftItemDetail() {
    auto* name = PanelParts::Get<Engine::Text>(gameObject(), "giftItemPanelRoot/giftItemPanel/giftName");
    auto* desc = PanelParts::Get<Engine::Text>(gameObject(), "giftItemPanelRoot/giftItemPanel/giftDesc");
    const Item* row = nullptr;
    if (ChooseItemIdx >= 0 && ChooseItemIdx < static_cast<int>(giftItems.size()) && giftItems[ChooseItemIdx])
        row = ItemModel::Instance().GetItemByIdFast(giftItems[static_cast<std::size_t>(ChooseItemIdx)]->item_id());
    name->SetText(row ? row->name : std::string());
    desc->SetText(row ? row->desc : std::string());
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot/giftItemPanel/sendGiftBtn"),
             row != nullptr);
}

void GivingPresentsPanel::OnGivingPresentsBtnClick() {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Read again at the press, because the cooldown may have changed since the screen was shown.
    if (player) characterData = player->GetCharacterInfoById(chrId());
    // The cooldown ends at gift_cd itself: with 1000, a press at 999 shows the tip and one at 1000
    // opens the panel. Without character data the check is passed over.
    if (characterData && TimeManager::CurrentTime() < characterData->gift_cd()) {
        MessageTips::Show(kCooldownDoc);
        return;
    }
    HideMenuPanel();
    ShowGivingPresentsPanel();
}

// Slides sideways and keeps the height; ShowMenuPanel brings x back to 0.
void GivingPresentsPanel::HideMenuPanel() {
    if (menuRoot_) Engine::UiTweens::AnchorPos(menuRoot_, {kMenuAsideX, menuRoot_->anchoredPosition().y}, kSlideSeconds)
        .SetTarget(this);
}

void GivingPresentsPanel::ShowMenuPanel() {
    if (menuRoot_) Engine::UiTweens::AnchorPos(menuRoot_, {0, menuRoot_->anchoredPosition().y}, kSlideSeconds)
        .SetTarget(this);
}

void GivingPresentsPanel::ShowGivingPresentsPanel() {
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot"), true);
    if (giftPanel_) {
        // Placed at the hidden height first, so the slide starts there wherever the last one
        // ended.
        giftPanel_->SetAnchoredPosition({giftPanel_->anchoredPosition().x, kPanelHiddenY});
        Engine::UiTweens::AnchorPos(giftPanel_, {giftPanel_->anchoredPosition().x, 0}, kSlideSeconds).SetTarget(this);
    }
    // The choice is reset before the list is filled, since lines are drawn from ChooseItemIdx and
    // an old index could mark a different gift in the new list.
    ChooseItemIdx = -1;
    clickTransform = nullptr;
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    // Without the item proxy the list is empty and the no-gift hint appears.
    giftItems = items ? items->GetGiftItems() : std::vector<std::shared_ptr<SprotoType::ItemData>>{};
    UpdateGiftItemList();
    UpdateGiftItemDetail();
    // The wrapping box belongs to DoGivingPresents and stays hidden while a gift is being picked.
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot/wrapGift"), false);
}

void GivingPresentsPanel::HideGivingPresentsPanel() {
    if (!giftPanel_) return;
    Engine::Ref<GivingPresentsPanel> self(this);
    Engine::UiTweens::AnchorPos(giftPanel_, {giftPanel_->anchoredPosition().x, kPanelHiddenY}, kSlideSeconds)
        .SetTarget(this)
        .OnComplete([self] {
            if (GivingPresentsPanel* p = self.Get())
                SetShown(PanelParts::Get<Engine::GameObject>(p, "giftItemPanelRoot"), false);
        });
}

void GivingPresentsPanel::OnbackBtnClick() { Finish(); }

// Both slides start together, so the menu comes in while the gift panel leaves.
void GivingPresentsPanel::OnGiftItemPanelBackBtnClick() {
    HideGivingPresentsPanel();
    ShowMenuPanel();
}

// Needs a choice whose mark still exists and an index inside giftItems; otherwise the press does
// nothing.
void GivingPresentsPanel::OnSendGiftBtnClick() {
    if (!clickTransform.Get() || ChooseItemIdx < 0 || ChooseItemIdx >= static_cast<int>(giftItems.size())) return;
    const auto& gift = giftItems[static_cast<std::size_t>(ChooseItemIdx)];
    if (!gift) return;
    const Item* row = ItemModel::Instance().GetItemByIdFast(gift->item_id());
    // A gift with chr 0 suits everyone. One with chr 2 offered to character 1 is refused before a
    // request is sent, and the tip names character 2.
    if (row && row->chr != 0 && row->chr != chrId()) {
        const Character* owner = CharacterModel::Instance().GetCharacterById(row->chr);
        MessageTips::Show(fmt::format(fmt::runtime(kOtherCharacterTips), owner ? owner->name : std::string()));
        return;
    }
    Engine::Ref<GivingPresentsPanel> self(this);
    // The reply may come after the screen has closed, so the panel is looked up again and tested
    // before it is used.
    CommonGifts::RequestSendGift(chrId(), gift->item_id(), [self](const RecordPtr& reply) {
        if (GivingPresentsPanel* p = self.Get(); p && !p->IsDestroyed()) p->OnGiftSent(reply);
    });
}

void GivingPresentsPanel::OnGiftSent(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PSendGift::response>(reply);
    // A missing reply or one of another type ends here, with the gift panel still open and its
    // back button usable.
    if (!rsp) return;
    // Locked until afterWrapping runs, so the player cannot slide the panel away in the middle of
    // the sequence.
    if (panelBackBtn_) panelBackBtn_->SetInteractable(false);
    Engine::Ref<GivingPresentsPanel> self(this);
    // Runs at the end of the wrapping. It shares ownership of the reply, which is still needed
    // long after this method has returned.
    auto afterWrapping = [self, rsp] {
        GivingPresentsPanel* p = self.Get();
        if (!p || p->IsDestroyed()) return;
        if (p->panelBackBtn_) p->panelBackBtn_->SetInteractable(true);
        // The items may be absent altogether, and null entries are left out of the reward list.
        if (const auto& items = rsp->items(); items && !items->empty()) {
            std::vector<DialogItem> granted;
            for (const auto& i : *items)
                if (i) granted.push_back(DialogItem{i->item_uid(), i->item_id(), static_cast<int>(i->count()), 0});
            MessageTips::ShowReward(granted);
        }
        // -1 means that no dialogue follows, so the screen finishes at once. Otherwise the
        // dialogue opens and its ending callback finishes the screen.
        if (rsp->sp_id() == -1) {
            p->Finish();
            return;
        }
        auto data = std::make_shared<StandingPicDialogPanelData>();
        data->m_SPDialogMsgBody.Id = rsp->sp_id();
        data->EndingCallback = [self](int) {
            if (GivingPresentsPanel* q = self.Get(); q && !q->IsDestroyed()) q->Finish();
        };
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
    };
    // Without a panel to slide out, the wrapping starts directly.
    if (!giftPanel_) {
        DoGivingPresents(afterWrapping);
        return;
    }
    Engine::UiTweens::AnchorPos(giftPanel_, {giftPanel_->anchoredPosition().x, kPanelHiddenY}, kSlideSeconds)
        .SetTarget(this)
        .OnComplete([self, afterWrapping] {
            if (GivingPresentsPanel* p = self.Get()) p->DoGivingPresents(afterWrapping);
        });
}

// Plays the box: it grows for 1 second, its two lines appear one after the other for 1 second
// each, and it shrinks for 1 second. After these 4 seconds come the fade and the sound, and one
// second later the callback, at 5 seconds.
void GivingPresentsPanel::DoGivingPresents(std::function<void()> callback) {
    Engine::GameObject* box = PanelParts::Get<Engine::GameObject>(gameObject(), "giftItemPanelRoot/wrapGift");
    auto* line1 = PanelParts::Get<Engine::Image>(box, "boxline1");
    auto* line2 = PanelParts::Get<Engine::Image>(box, "boxline2");
    // The lines are made transparent and the box scaled to nothing before it is switched on, so a
    // box left over from an earlier gift does not flash up.
    for (Engine::Image* line : {line1, line2}) {
        Engine::Color c = line->color();
        c.a = 0;
        line->SetColor(c);
    }
    box->transform()->SetLocalScale({0, 0, 0});
    box->SetActive(true);
    Engine::Ref<GivingPresentsPanel> self(this);
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    seq.Append(Engine::Tweens::LocalScale(box->transform(), 1.f, 1.f));
    seq.Append(Engine::UiTweens::Fade(line1, 1.f, 1.f));
    seq.Append(Engine::UiTweens::Fade(line2, 1.f, 1.f));
    seq.Append(Engine::Tweens::LocalScale(box->transform(), 0.f, 1.f));
    // Hides the box at the moment the black fade opens. A panel that is gone by then gets neither
    // the fade nor the sound.
    seq.AppendCallback([self] {
        GivingPresentsPanel* p = self.Get();
        if (!p) return;
        SetShown(PanelParts::Get<Engine::GameObject>(p, "giftItemPanelRoot/wrapGift"), false);
        auto fade = std::make_shared<SpecialEffectPanelData>();
        fade->color = Engine::Color{0, 0, 0, 1};
        fade->autoClose = true;
        fade->entertime = 0.2f;
        fade->staytime = 1.f;
        fade->leavetime = 0.3f;
        UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level3, fade);
        PlaySound(kWrapSound);
    });
    // The fade takes 0.2 to come in and holds for 1, so waiting 1 puts the callback's rewards and
    // dialogue behind the black, before it starts to lift at 1.2.
    seq.AppendInterval(1.f);
    seq.AppendCallback(std::move(callback));
    seq.SetTarget(this);
}

// The common way out for the menu's back button, a gift without a dialogue and the end of a gift's
// dialogue.
void GivingPresentsPanel::Finish() {
    // The room's callback first: it may open what follows before this screen is gone.
    if (mData && mData->callback) {
        // Called through a copy, so the function stays alive even if the call replaces mData or
        // its callback.
        auto callback = mData->callback;
        callback();
    }
    CloseSelf(false);
}

NORVANE_REGISTER_PANEL(GivingPresentsPanel)

}  // namespace Norvane
