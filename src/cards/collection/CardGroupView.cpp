/*
 * Fills one time group with tiles and a year title. Init binds the parts, measures the year span,
 * then makes each tile and wires its click by whether the player has a record of the card.
 * GetCardById later searches the same container through the card each tile holds. Bind is reached
 * from both Awake and Init, so either may run first.
 */
#include "cards/collection/CardGroupView.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardsDetailPanel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "navigation/SkipModel.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <climits>

namespace Norvane {

void CardGroupView::Bind() {
    // The parts are looked up once; later calls keep the pointers found.
    if (bound_) return;
    bound_ = true;
    title = PanelParts::Get<Engine::Text>(gameObject(), "title");
    card_content = PanelParts::Get<Engine::GameObject>(gameObject(), "card_content");
}

std::string CardGroupView::YearLabel(int year) {
    if (year >= 0) return DocModel::Instance().GetDocFormatById(kEraDoc, year);
    // The year is widened before negation because the lowest int has no positive int counterpart;
    // -300 passes 300 to the text.
    return DocModel::Instance().GetDocFormatById(kBeforeEraDoc, -static_cast<long long>(year));
}

int CardGroupView::Init(const std::vector<const ArticleAttr*>& cards, UIPanel* panel, int filter) {
    Bind();
    // The span starts inverted (low above high), which marks that no card has been seen yet.
    int low = INT_MAX, high = INT_MIN;
    for (const ArticleAttr* card : cards) {
        if (!card) continue;
        // Cards the filter leaves out below still count here, so the title's years do not depend
        // on the filter.
        low = std::min(low, card->timeTag);
        high = std::max(high, card->timeTag);
    }
    int made = 0;
    Engine::Transform* content = card_content->transform();
    for (const ArticleAttr* card : cards) {
        if (!card) continue;
        const bool owned = CardProgress::RecordOf(card->id) != nullptr;
        if (!owned && filter != 0) continue;
        Cards2dView* tile = Cards2dView::AddTile(content);
        if (!tile) continue;
        tile->gameObject()->SetName(std::to_string(card->id));
        tile->gameObject()->SetActive(true);
        ++made;
        // The click handlers outlive this loop, so they capture plain numbers by value instead of
        // the card pointer.
        const int id = card->id;
        if (owned) {
            tile->Init(card, panel, Cards2dView::Config{true, true});
            if (Engine::GameObject* badge = PanelParts::Find<Engine::GameObject>(tile->gameObject(), "redPoint"))
                badge->SetActive(Cards2dView::HasBadge(*card));
            UIInput::AddOnClickEvent(tile->button, this, [id] {
                if (AudioManager* audio = AudioManager::Instance()) audio->Play(kClickSound);
                // The red point click goes out before the panel update event, and the detail panel
                // opens last.
                ServerRedPoints::ClickRedPoint(RedPointModuleType::Article, id);
                QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("CardsPanel")});
                CardsDetailPanel::Reopen(id);
            }, true);
        } else {
            // The tile gets no card, so GetCardById passes over it; only the object name still
            // carries the id.
            tile->Init(nullptr, panel);
            const int skipId = card->skipId;
            UIInput::AddOnClickEvent(tile->button, this, [skipId] {
                // A card without a positive skip id, or whose skip row is not found, ignores the
                // tap.
                if (skipId < 1) return;
                const Skip* row = SkipModel::Instance().GetSkipById(skipId);
                if (!row) return;
                const DocModel& doc = DocModel::Instance();
                MessageBox::Show(doc.GetDocContentById(kSkipTitleDoc), doc.GetDocFormatById(kSkipTextDoc, row->tipName));
            }, true);
        }
    }
    // Without a single non-null card the span is still inverted and the title keeps its text.
    if (low <= high) PanelParts::SetText(title, YearLabel(low) + "-" + YearLabel(high));
    // The layout is fixed up only after the last tile is in the container.
    UIChildren::FixLayoutGroup(card_content);
    return made;
}

Engine::Transform* CardGroupView::GetCardById(int id) const {
    // The container is null until Bind has run, so an early search finds nothing.
    if (!card_content) return nullptr;
    Engine::Transform* content = card_content->transform();
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::Transform* child = content->GetChild(i);
        auto* tile = child ? child->gameObject()->GetComponent<Cards2dView>() : nullptr;
        if (tile && tile->articleAttr && tile->articleAttr->id == id) return child;
    }
    return nullptr;
}

}  // namespace Norvane
