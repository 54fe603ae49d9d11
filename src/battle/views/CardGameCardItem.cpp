/*
 * Shows one healing stage as a card in a list row. SetItemData takes the stage from the row's
 * data, makes it the click data, rents a card view on first use and redraws that same view for
 * later stages, then updates the badge; OnDestroy gives the view back.
 */
#include "battle/views/CardGameCardItem.h"

#include "battle/data/CardGameProxy.h"
#include "battle/data/MissionModel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/panels/UIPanel.h"
#include "ui/screen/UIEffect.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CardGameCardItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameCardItem>(kTypeName);
}

void CardGameCardItem::Bind() {
    if (bound_) return;
    bound_ = true;
    cardroot = PanelParts::Get<Engine::Transform>(gameObject(), "cardroot");
    redPoint = PanelParts::Get<Engine::GameObject>(gameObject(), "redPoint");
}

void CardGameCardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    // any_cast matches the exact type, so the data must hold a const Mission*; a plain Mission*
    // counts as no stage. ClickData is then null and the row keeps its previous picture.
    const Mission* const* stage = std::any_cast<const Mission*>(&data);
    const Mission* mission = stage ? *stage : nullptr;
    ClickData = mission;
    if (!mission) return;
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardroot.Get());
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    // A missing proxy counts as not healed, so the card then gets the value 2 rather than 0.
    const bool healed = proxy && proxy->GetCardState(mission->cardsId) == 1;
    if (CardGameCard* view = _CardGameCard.Get()) view->Init(mission->cardsId, nullptr, healed ? 0 : 2, -1, nullptr);
    if (Engine::GameObject* badge = redPoint.Get()) {
        UIPanel* panel = _uiPanel.Get();
        // The badge is sorted 9 above its panel: a panel at 100 puts it at 109, and without a
        // panel it gets 9.
        badge->GetOrAddComponent<UIEffect>()->InitDirect((panel ? panel->LayerSortIndex() : 0) + 9);
        badge->SetActive(ServerRedPoints::CheckRedPoint(RedPointModuleType::DeepHypnosis, mission->cardsId));
    }
}

void CardGameCardItem::OnDestroy() {
    if (CardGameCard* view = _CardGameCard.Get(); view && CardGamePool::Instance()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
    ItemDataView::OnDestroy();
}

}  // namespace Norvane
