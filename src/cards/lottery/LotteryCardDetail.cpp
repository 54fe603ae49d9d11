/*
 * Fills the detail view of one card and passes the close tap on to whoever opened it. SetData can
 * come before Awake, so both go through Bind, which does its work once. The close handler reads
 * _Callback when it is tapped, so wiring it once is enough for each later SetData.
 */
#include "cards/lottery/LotteryCardDetail.h"

#include "cards/collection/Cards2dView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void LotteryCardDetail::Bind() {
    if (bound_) return;
    bound_ = true;
    DetailCloseBtn = PanelParts::Get<Engine::Button>(this, "DetailCloseBtn");
    if (!DetailCloseBtn) DetailCloseBtn = PanelParts::Get<Engine::GameObject>(gameObject(), "DetailCloseBtn")->AddComponent<Engine::Button>();
    card2dReference = PanelParts::Get<Engine::GameObject>(this, "card2d");
    cardtitle = PanelParts::Get<Engine::Text>(this, "cardtitle");
    carddesc = PanelParts::Get<Engine::Text>(this, "carddesc");
    UIInput::AddOnClickEvent(DetailCloseBtn, this, [this] {
        if (_Callback) _Callback();
    });
}

void LotteryCardDetail::SetData(const ArticleAttr* data, std::function<void()> callback) {
    Bind();
    _Callback = std::move(callback);
    // The tile is made on the first call that finds none and is refilled after that, so showing
    // another card adds no second tile.
    if (!card2d && card2dReference) card2d = Cards2dView::AddTile(card2dReference->transform());
    if (card2d) card2d->Init(data, kTileSorting);
    // Null data blanks both texts, so nothing of the previous card stays readable.
    PanelParts::SetText(cardtitle, data ? data->cardName : std::string());
    PanelParts::SetText(carddesc, data ? data->cardDesc : std::string());
}

}  // namespace Norvane
