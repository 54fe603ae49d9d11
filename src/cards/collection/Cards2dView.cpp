/*
 * Builds 2D card tiles and decides what each one shows. AddTile creates a tile under an anchor,
 * and Init then picks the face by the card's type, lets that face fill itself, and adds effect and
 * badge if the options ask for them. HasBadge and PerfectEffect are static and read the player's
 * data afresh on each call, so a tile reflects the moment of its last Init.
 */
#include "cards/collection/Cards2dView.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/Cards2dItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/ArticleAttrModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

void Cards2dView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    now = PanelParts::Get<Cards2dItemView>(go, "now");
    ancient = PanelParts::Get<Cards2dItemView>(go, "ancient");
    people = PanelParts::Get<Cards2dItemView>(go, "people");
    unlock = PanelParts::Get<Engine::GameObject>(go, "unlock");
    redPoint = PanelParts::Find<Engine::GameObject>(go, "redPoint");
    button = PanelParts::Get<Engine::Button>(go, "button");
}

void Cards2dView::Init(const ArticleAttr* data, UIPanel* panel, std::optional<Config> config) {
    // Without a panel the effect sorts with index 0.
    Init(data, panel ? panel->LayerSortIndex() : 0, config);
}

Cards2dView* Cards2dView::AddTile(Engine::Transform* reference) {
    Engine::Transform* tile = reference ? UIChildren::AddChild(reference, kTemplate) : nullptr;
    if (!tile) return nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(tile)) {
        // The size is copied only from an anchor that has a rectangle; otherwise the tile keeps
        // its template size.
        auto* area = dynamic_cast<Engine::RectTransform*>(reference);
        if (area) rect->SetSizeDelta(area->rect().size());
        rect->SetAnchoredPosition({0, 0});
    }
    // Works whether or not the template already carries the component.
    return tile->gameObject()->GetOrAddComponent<Cards2dView>();
}

bool Cards2dView::HasBadge(const ArticleAttr& data) {
    // The server mark is enough by itself; the rewards are looked up only without it, and a
    // missing service then means no badge.
    if (ServerRedPoints::CheckRedPoint(RedPointModuleType::Article, data.id)) return true;
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    return articles && (articles->HasLevelReward(data.id) || articles->HasAllGetReward(data.id));
}

std::optional<std::string> Cards2dView::PerfectEffect(const ArticleAttr& data) {
    if (data.type != static_cast<int>(ArticleType::PEOPLE)) return std::nullopt;
    auto info = CardProgress::RecordOf(data.id);
    if (!info || info->state() != 3) return std::nullopt;
    // Only the star matching the card's own rarity counts: rarity 3 with stars 1 and 2 earns
    // nothing. A rarity outside 1 to 3 never qualifies.
    const bool reached = (data.rare == 1 && info->star_1() > 0) || (data.rare == 2 && info->star_2() > 0) ||
                         (data.rare == 3 && info->star_3() > 0);
    if (!reached) return std::nullopt;
    // Rarity 2 gives "Effect_Card_Perfect02".
    return std::string(kPerfectEffect) + std::to_string(data.rare);
}

void Cards2dView::Init(const ArticleAttr* data, int sorting, std::optional<Config> config) {
    Bind();
    const Config options = config.value_or(Config{});
    articleAttr = data;
    // With no card each face and the badge are hidden explicitly, because the tile may have shown
    // a card before.
    if (!data) {
        PanelParts::SetShown(now, false);
        PanelParts::SetShown(ancient, false);
        PanelParts::SetShown(people, false);
        PanelParts::SetShown(redPoint, false);
        PanelParts::SetShown(unlock, true);
        return;
    }
    PanelParts::SetShown(unlock, false);
    // A type that matches none of the three leaves this null: all faces are then hidden and no
    // effect is added, but the badge is still decided below.
    Cards2dItemView* face = nullptr;
    if (data->type == static_cast<int>(ArticleType::NOW)) face = now;
    if (data->type == static_cast<int>(ArticleType::ANCIENT)) face = ancient;
    if (data->type == static_cast<int>(ArticleType::PEOPLE)) face = people;
    for (Cards2dItemView* each : {now, ancient, people}) PanelParts::SetShown(each, each == face);
    if (face) {
        face->Init(data);
        if (options.show_effect)
            if (std::optional<std::string> effect = PerfectEffect(*data))
                UIEffects::AddEffect(*effect, transform(), sorting);
    }
    // HasBadge runs only when the option is on; otherwise the badge is hidden, whatever the
    // template's default.
    if (redPoint) PanelParts::SetShown(redPoint, options.show_red_point && HasBadge(*data));
}

}  // namespace Norvane
