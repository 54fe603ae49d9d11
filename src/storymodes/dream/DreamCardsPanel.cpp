/*
 * Shows one character's cards as previews in two groups, split by how they are obtained. InitUI
 * binds the two templates, measures the full cover height and calls Fill once per group. Fill
 * draws each preview from the table row and the player's record, with a cover that shrinks as
 * chapters are unlocked. A tap passes the card id to the open dream page and then closes the
 * album.
 */
#include "storymodes/dream/DreamCardsPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamMainPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamCardsPanel)

void DreamCardsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamCardsPanelData>(data);
    if (!mData) mData = std::make_shared<DreamCardsPanelData>();
    Engine::GameObject* root = gameObject();
    BindPopup();
    temple1_ = PanelParts::Get<DreamCardPreviewView>(root, "content/group_1/card_temple_1");
    temple2_ = PanelParts::Get<DreamCardPreviewView>(root, "content/group_2/card_temple_2");
    if (auto* t = temple1_.Get()) {
        // Bound by hand because the cover is needed at once, whether or not the template's Awake
        // has run.
        t->Bind();
        // Has to be measured before the first Fill, which resizes covers; a later reading could
        // give an already shortened one. Both groups use this height, and if the first template
        // has no cover it stays 0.
        if (t->cover) fullCoverHeight_ = t->cover->sizeDelta().y;
    }
    if (auto* title = PanelParts::Get<Engine::Text>(root, "content/title")) title->SetText(kTitle);
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(root, "content/menu"), this, [this] { CloseSelf(false); }, true);
    Fill(temple1_.Get(), 1);
    Fill(temple2_.Get(), 2);
}

void DreamCardsPanel::Fill(DreamCardPreviewView* templ, int acquireType) {
    std::vector<const DreamCard*> cards;
    for (const DreamCard* card : DreamCardModel::Instance().GetDreamCardsByCharacter(mData->chr))
        if (card->acquireType == acquireType) cards.push_back(card);
    UIRows::FillGroupView<DreamCardPreviewView>(templ, static_cast<int>(cards.size()), [&](int i, DreamCardPreviewView* view) {
        view->Bind();
        const DreamCard& card = *cards[static_cast<std::size_t>(i)];
        // A card the player does not have gets a placeholder record, so the code below needs no
        // null check.
        const auto record = CommonDreamCard::RecordOrPlaceholder(card.id, card.character);
        if (auto* image = view->card.Get()) image->SetSprite("Textures/Texture/DreamCards/" + card.thumbnail);
        // Compared for equality, so a complete card, which is past this stage, does not carry the
        // mark.
        if (auto* tag = view->tag.Get()) tag->SetActive(record->stage() == CommonDreamCard::kObtained);
        if (auto* cover = view->cover.Get()) {
            // A card without chapters has no share to show: no cover.
            const bool shown = record->stage() != CommonDreamCard::kComplete && card.chapterNum > 0;
            cover->gameObject()->SetActive(shown);
            if (shown) {
                Engine::Vector2 size = cover->sizeDelta();
                // The height is the locked share of the full cover: with 5 chapters, schedule 2
                // and a full height of 200 it is 200 * 3 / 5 = 120. The casts keep the division in
                // floating point, and the check on chapterNum above keeps it from dividing by
                // zero.
                size.y = fullCoverHeight_ * static_cast<float>(card.chapterNum - record->schedule()) /
                         static_cast<float>(card.chapterNum);
                cover->SetSizeDelta(size);
            }
        }
        if (auto* selected = view->selected.Get()) selected->SetActive(false);
        // Copied for the click handler, which outlives this call and the local cards vector.
        const int id = card.id;
        UIInput::AddOnClickEvent(view->button.Get(), this, [this, id] {
            // If the dream page is no longer open, the tap just closes the album.
            if (auto* page = UIMgr::GetPanel<DreamMainPanel>()) page->SwitchToCard(id);
            CloseSelf(false);
        }, true);
    });
}

std::vector<DreamCardPreviewView*> DreamCardsPanel::Previews(int group) const {
    // Any group other than 1 reads as the second.
    return RowsBeside(group == 1 ? temple1_.Get() : temple2_.Get());
}

void DreamCardsPanel::ClearUIComponents() {
    DreamPopupPanel::ClearUIComponents();
    temple1_ = nullptr;
    temple2_ = nullptr;
}

}  // namespace Norvane
