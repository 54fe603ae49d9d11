/*
 * Fills the card preview from its opening data and routes its two buttons. InitUI runs with every
 * part looked up before any text is set, and the exchange line starts blank and is filled only for
 * a reward that yields items. The cover doubles as the blurred background, so the part prepared in
 * InitUI is the one InitBlurTexture later paints.
 */
#include "cards/collection/CardsSimpleDetailPanel.h"

#include "cards/collection/CloseFigureDetail.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsDetailPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CardsSimpleDetailPanel)

void CardsSimpleDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Joins the items in the order the reward converts to: 90 of one and 1 of another give
// "金币x90、经验书x1". A reward without items gives an empty string.
std::string CardsSimpleDetailPanel::ExchangeList(int rewardId) {
    std::string text;
    for (const ItemStack& item : RewardModel::Instance().ConvertToItem(rewardId)) {
        const Item* row = ItemModel::Instance().GetItemById(item.item_id);
        if (!text.empty()) text += "、";
        // An item missing from the table keeps its place with a blank name, such as "x3".
        text += (row ? row->name : std::string()) + "x" + std::to_string(item.count);
    }
    return text;
}

void CardsSimpleDetailPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<CardsSimpleDetailPanelData>(uiData);
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    // InitBlurTexture only looks for this component and does not add it, so without this line the
    // blur could be dropped.
    cover->gameObject()->GetOrAddComponent<Engine::RawImage>();
    title = PanelParts::Get<Engine::Text>(this, "title");
    card_reference = PanelParts::Get<Engine::GameObject>(this, "card_reference");
    go_to = PanelParts::Get<Engine::Button>(this, "go_to");
    detail = PanelParts::Get<Engine::Text>(this, "detail");
    exchange_tips = PanelParts::Get<Engine::Text>(this, "exchange_tips");
    const ArticleAttr* card = mData->data;
    // A missing card is logged and the screen still opens, with empty title and description.
    if (!card) Engine::Log::Error("[ {0}:]opened without a card", NAME);
    PanelParts::SetText(title, card ? card->cardName : std::string());
    PanelParts::SetText(detail, card ? card->cardDesc : std::string());
    tile = Cards2dView::AddTile(card_reference->transform());
    if (tile) tile->Init(card, this);
    PanelParts::SetText(exchange_tips, "");
    if (mData->exchangedRewardId > 0) {
        const std::string list = ExchangeList(mData->exchangedRewardId);
        // The text is formatted only around a non-empty list, so the player never sees the
        // sentence with nothing after it.
        if (!list.empty()) PanelParts::SetText(exchange_tips, DocModel::Instance().GetDocFormatById(kExchangeDoc, list));
    }
    PanelParts::SetShown(go_to, mData->showGoto);
}

void CardsSimpleDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover, this, [this] { OnClickCover(); });
    UIInput::AddOnClickEvent(go_to, this, [this] { Ongo_toClick(); });
}

void CardsSimpleDetailPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    // The cover is null until InitUI has run; a texture that arrives earlier reaches the base
    // class only.
    if (!texture || !cover) return;
    if (auto* image = cover->gameObject()->GetComponent<Engine::RawImage>()) image->SetTexture(texture->name());
}

void CardsSimpleDetailPanel::OnClickCover() { CloseSelf(true); }

void CardsSimpleDetailPanel::Ongo_toClick() {
    // The figure detail closes first, then the card's detail opens, and the preview closes last,
    // even when there is no card to open.
    Ports::Call(CloseFigureDetail{});
    if (mData && mData->data) CardsDetailPanel::Reopen(mData->data->id);
    CloseSelf(true);
}

}  // namespace Norvane
