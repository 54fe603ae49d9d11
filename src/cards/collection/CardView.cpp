/*
 * Fills one chapter row from a story record and the card's table row. Init binds the parts, has a
 * new 2D tile built under the card_reference anchor, then sets the texts from the table and the
 * read state and badge from the player's data. A click reports to the collection panel, if there
 * is one, and then opens the detail screen.
 */
#include "cards/collection/CardView.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsDetailPanel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void CardView::Bind() {
    // Awake and Init both call this, so the parts are bound whichever runs first.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    card_reference = PanelParts::Get<Engine::GameObject>(go, "card_reference");
    button = PanelParts::Get<Engine::Button>(go, "button");
    title = PanelParts::Get<Engine::Text>(go, "title");
    desc = PanelParts::Get<Engine::Text>(go, "desc");
    unknow = PanelParts::Get<Engine::GameObject>(go, "unknow");
    redPoint = PanelParts::Get<Engine::GameObject>(go, "redPoint");
}

void CardView::Init(const std::shared_ptr<SprotoType::ArticleData>& info, UIPanel* panel) {
    Bind();
    // Without a record the row keeps its template look and gets no click handler.
    if (!info) return;
    const int id = info->id();
    const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(id);
    tile = Cards2dView::AddTile(card_reference ? card_reference->transform() : nullptr);
    if (tile) {
        tile->Init(row, panel);
        // The row's own button, over the whole row, takes the tap: the tile's would lie under it.
        PanelParts::SetShown(tile->button, false);
    }
    // A card missing from the table is titled with chapter 0.
    PanelParts::SetText(title, DocModel::Instance().GetDocFormatById(kChapterTitleDoc,
                                                                     StringHelper::Number2Chinese(row ? row->chp : 0)));
    PanelParts::SetText(desc, row ? row->cardDesc : std::string());
    // State 0 shows the unread mark, state 1 and above the description, so exactly one of the two
    // is visible.
    PanelParts::SetShown(desc, info->state() > 0);
    PanelParts::SetShown(unknow, info->state() < 1);
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    PanelParts::SetShown(redPoint, articles && articles->HasRedPoint(id));
    // The handler copies the id, so it needs neither the record nor the row's fields later.
    UIInput::AddOnClickEvent(button, this, [id] {
        if (UIPanel* collection = UIMgr::GetPanel("CardsPanel"))
            QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{collection->gameObject()->name()});
        CardsDetailPanel::Reopen(id);
    }, true);
}

}  // namespace Norvane
