/*
 * Draws the detail row under a chosen bag cell and carries out its buttons. SetItemData keeps the
 * chosen data and its item row, then picks the button, the jump list and the row's height from
 * them. The same type and subtype that choose the button picture there choose the action in
 * OnUseBtnClick, so the two chains must be changed together. Actions go out through the ItemProxy
 * store, a panel or a port, and FinishUse then tells whoever supplied the data.
 */
#include "items/store/ItemDetailItem.h"
#include "tables/ConstantRows.h"

#include "items/followups/DreamArticlePanelData.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/RPItemPanelData.h"
#include "items/followups/ShowImagePanelData.h"
#include "items/rewards/RewardChoosePanel.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/BagChooseData.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"

#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ConstDataModel.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

// Looks the parts up once. InitItem and SetItemData both call it, so either may come first.
void ItemDetailItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    itemArrow = PanelParts::Get<Engine::RectTransform>(go, "itemArrow");
    itemName = PanelParts::Get<Engine::Text>(go, "itemName");
    itemDesc = PanelParts::Get<Engine::Text>(go, "itemDesc");
    itemValidTime = PanelParts::Get<Engine::Text>(go, "itemValidTime");
    itemUseBtn = PanelParts::Get<Engine::Button>(go, "itemUseBtn");
    itemBtnDesc = PanelParts::Get<Engine::Image>(go, "itemUseBtn/itemBtnDesc");
    itemSpecialReview = PanelParts::Get<Engine::Button>(go, "itemSpecialReview");
    getWay = PanelParts::Get<Engine::GameObject>(go, "getWay");
    jumpWay = PanelParts::Get<Engine::GameObject>(go, "jumpWay");
}

void ItemDetailItem::InitItem() {
    // Must precede the two registrations below, which need the buttons already found.
    Bind();
    ItemDataView::InitItem();
    UIInput::AddOnClickEvent(itemUseBtn, this, [this] { OnUseBtnClick(); }, true);
    UIInput::AddOnClickEvent(itemSpecialReview, this, [this] { OnSpecialReviewClick(); }, true);
}

// Shows the use button with the named picture. It does not touch whether the button can be
// pressed; SetItemData settles that around the call.
void ItemDetailItem::ShowActionButton(const char* picture) {
    if (!itemUseBtn) return;
    itemUseBtn->gameObject()->SetActive(true);
    AtlasManager* atlas = AtlasManager::Instance();
    ItemExtension::SetSprite(itemBtnDesc, atlas ? atlas->GetIconByName(picture) : nullptr, false);
}

void ItemDetailItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    const auto* choose = std::any_cast<std::shared_ptr<BagChooseData>>(&data);
    // Data of another type counts as no choice: texts go blank, buttons and jumps are hidden and
    // the row takes its plain height.
    bagChooseData_ = choose ? *choose : nullptr;
    const auto& entry = bagChooseData_ ? bagChooseData_->itemdata : nullptr;
    item_ = entry ? ItemExtension::FindRow(entry->item_id()) : nullptr;
    // Columns are 165 apart, starting at 90: column 0 puts the arrow at 90, column 1 at 255.
    if (itemArrow && bagChooseData_) itemArrow->SetAnchoredPosition({bagChooseData_->col * 165.0f + 90.0f, -5.0f});
    if (itemName) itemName->SetText(item_ ? item_->name : std::string());
    if (itemDesc) itemDesc->SetText(item_ ? item_->desc : std::string());

    bool content = false;
    std::optional<DateTime> until = item_ ? ItemExtension::ValidUntil(*item_) : std::nullopt;
    if (itemValidTime) itemValidTime->SetText(until ? ItemExtension::ValidUntilText(*until) : std::string());
    // Records whether the row has something beyond name and description, which decides its height
    // below. A validity limit alone is enough.
    content = until.has_value();

    // Rows are refilled, so the button is reset first; otherwise a piece short of its count would
    // leave it disabled for the next item.
    if (itemUseBtn) {
        itemUseBtn->SetInteractable(true);
        itemUseBtn->gameObject()->SetActive(false);
    }
    if (itemSpecialReview) itemSpecialReview->gameObject()->SetActive(false);
    if (item_) {
        // Type 2 composes, type 1 is used, and type 3 offers a review for subtype 3 or a picture
        // for subtype 4. Other items get no button.
        if (item_->type == 2) {
            ShowActionButton("com_txt_hecheng");
            // The button stays visible but cannot be pressed: with numCompose 5, a count of 4
            // disables it and 5 leaves it usable.
            if (itemUseBtn && entry && entry->count() < item_->numCompose) itemUseBtn->SetInteractable(false);
            content = true;
        } else if (item_->type == 1) {
            ShowActionButton("com_txt_use");
            content = true;
        } else if (item_->type == 3 && item_->subtype == 3) {
            if (itemSpecialReview) itemSpecialReview->gameObject()->SetActive(true);
            content = true;
        } else if (item_->type == 3 && item_->subtype == 4) {
            ShowActionButton("com_txt_check");
            content = true;
        }
    }

    // The ways to obtain the item: one jump button per jump id.
    const std::vector<int> jumps = item_ ? StringHelper::String2IdList(item_->skip, ';', -1) : std::vector<int>();
    if (jumpWay) {
        // Buttons of the previous item are removed first, or they would pile up with each refill.
        UIChildren::ClearChilds(jumpWay->transform());
        jumpWay->SetActive(!jumps.empty());
        for (int id : jumps) {
            Engine::Transform* added = UIChildren::AddChild(jumpWay->transform(), JumpButtonTemplate);
            JumpHelp* jump = added ? added->gameObject()->GetOrAddComponent<JumpHelp>() : nullptr;
            if (!jump) continue;
            // A JumpHelp that has just been added has no button yet, so it is given the template's
            // own; one that already has it is not bound again.
            if (!jump->button) {
                jump->button = added->gameObject()->GetComponent<Engine::Button>();
                jump->Bind();
            }
            if (!jump->btnlbl)
                if (Engine::GameObject* label = PanelParts::Find<Engine::GameObject>(added->gameObject(), "btnlbl"))
                    jump->btnlbl = label->GetComponent<Engine::Text>();
            // Comes last, once the button and label it may fill are in place.
            jump->SetData(id, nullptr);
        }
    }
    if (getWay) getWay->SetActive(!jumps.empty());

    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // Jumps outrank content: a usable item with two jump ids gets HeightWithJumps, the same
        // item without any gets HeightWithContent.
        const float height = !jumps.empty() ? HeightWithJumps : content ? HeightWithContent : HeightPlain;
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    }
}

// The callback is optional; data without one simply skips the notice.
void ItemDetailItem::FinishUse() {
    if (bagChooseData_ && bagChooseData_->compCallback) bagChooseData_->compCallback();
}

void ItemDetailItem::OnUseBtnClick() {
    // Plays before the checks, so a press is heard even when there is nothing to act on.
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(UseSound);
    if (!bagChooseData_ || !bagChooseData_->itemdata || !item_) return;
    // The entry handle and the row are copied because the calls below may lead to this object
    // being refilled; the later steps still read the item that was pressed.
    const auto entry = bagChooseData_->itemdata;
    const Item row = *item_;
    ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
    const int uid = entry->item_uid();

    if (row.type == 1 && row.subtype == 11) {
        // One reward of four: the choice panel hands back the slot; the detail row stays open.
        auto data = std::make_shared<RewardChoosePanelData>();
        data->ItemId = row.id;
        // Captures only the uid and fetches the store again when a slot is chosen, so it does not
        // depend on this row still existing by then.
        data->callback = [uid](int slot) {
            ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
            if (!items) return;
            items->Use4In1Item(uid, 1, slot, [](const ItemProxy::Items& rewards) {
                MessageBox::ShowReward("获得奖励", "", RewardExtension::ToDialogItems(rewards));
            });
        };
        UIMgr::OpenPanel<RewardChoosePanel>(UILevel::Level3, data, {}, {}, false, false);
        return;
    }
    if (row.type == 2) {
        // The button is only usable from the count the piece composes at.
        if (store) store->CompositeItem(uid);
    } else if (row.type == 3 && row.subtype == 4) {
        auto data = std::make_shared<ShowImagePanelData>();
        const TexIcon* picture = TexIconModel::Instance().GetTexIconById(row.effect_1);
        // An unknown picture id gives an empty name, and the panel is still requested.
        data->spritename = picture ? picture->picName : std::string();
        data->clickClose = true;
        data->autoClose = false;
        data->entertime = 0.3f;
        data->staytime = 1;
        data->leavetime = 1;
        data->blackBG = true;
        Ports::Call(OpenItemPicture{data});
    } else {
        // The check comes before UseItem so that a refused energy item is not spent. Returning
        // also skips FinishUse. A missing player proxy is treated like full energy.
        if (entry->item_id() == EnergyItemId) {
            PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
            if (!player || !player->CanCoveryHP()) {
                MessageBox::ShowError(EnergyFullError);
                return;
            }
        }
        if (store) store->UseItem(uid, 1);
        if (row.type == 1 && row.subtype == 5) {
            // The gift's character as it is now; its points are read when the panel opens.
            PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
            PlayerInfoProxy::Character character = player ? player->GetCharacterInfoById(row.chr) : nullptr;
            // Copied out of the local row, which is gone by the time the delayed call runs.
            const int chr = row.chr, rare = row.rare;
            Engine::Delay(
                GiftPanelDelay,
                [chr, rare, character] {
                    auto data = std::make_shared<RPItemPanelData>();
                    data->chr = chr;
                    data->rare = rare;
                    // Read inside the delayed call, so it reflects the character at that moment;
                    // without a character the panel gets 0 points.
                    data->rp = character ? character->rp() : 0;
                    Ports::Call(OpenGiftPoints{data});
                },
                Engine::DelayOptions().Unscaled());
        }
    }
    // Reached after composing, showing a picture or an ordinary use, without waiting for any
    // answer. The reward choice and the energy refusal return earlier.
    FinishUse();
}

// Takes the article id from the constant table, not from the chosen entry, so every item with this
// button opens the same article. Nothing is consumed and FinishUse is not called.
void ItemDetailItem::OnSpecialReviewClick() {
    auto data = std::make_shared<DreamArticlePanelData>();
    data->ArticleAttrId = ConstDataModel::Instance().GetIntById(ConstantRows::kSecretArticle);
    data->secret_article = true;
    Ports::Call(OpenSecretArticle{data});
}

void ItemDetailItem::Clear() {
    itemArrow = nullptr;
    itemName = itemDesc = itemValidTime = nullptr;
    itemUseBtn = itemSpecialReview = nullptr;
    itemBtnDesc = nullptr;
    getWay = jumpWay = nullptr;
}

}  // namespace Norvane
