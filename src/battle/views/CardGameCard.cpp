/*
 * Draws one battle card from its table row onto parts found by path under the view's root. Init
 * looks the row up and keeps a pointer to it, and Refresh redraws from that pointer, so a Refresh
 * without a found row draws nothing. Init, Refresh and ClearCardInfo bind the parts first, so they
 * also work before Awake has run. ClearCardInfo strips marks and effects but keeps the row and the
 * parts, while Clear drops the parts so that the next Bind looks them up again.
 */
#include "battle/views/CardGameCard.h"

#include "battle/data/CardsModel.h"
#include "battle/views/CardGameCardNum.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "mail/AtlasIcon.h"
#include "tables/TexIconModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

constexpr const char* kPictureGroup = "Cards";
constexpr const char* kLabelInDeck = "Healing_txt_label_use";
constexpr const char* kLabelNotHealed = "Healing_txt_label_undone";
constexpr const char* kFrameHighlight = "Effect_HypnosisFrame";

// A part missing from the layout is skipped, so callers need no check of their own.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

Engine::Transform* TransformOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* go = object.Get();
    return go ? go->transform() : nullptr;
}

}  // namespace

// Refresh indexes this array with the row's rare value, so the order is fixed: rare 2 lights
// Effect_HypnosisRedSR.
const std::array<const char*, 4> CardGameCard::kRarityGlows = {"Effect_HypnosisRedModern", "Effect_HypnosisRedR",
                                                               "Effect_HypnosisRedSR", "Effect_HypnosisRedSSR"};
// The size is written out, so removing a name without lowering the 14 would leave a null pointer
// at the end for ClearCardInfo to pass on.
const std::array<const char*, 14> CardGameCard::kSideEffects = {
    "Effect_Value01_Appear", "Effect_Value02_Appear", "Effect_Value03_Appear", "Effect_Value01_Hit",
    "Effect_Value02_Hit",    "Effect_Value03_Hit",    "Effect_Value_Rotation", "Effect_ValueBlueHit01",
    "Effect_ValueBlueHit02", "Effect_ValueBlueHit03", "Effect_ValueBlueHit_Rotation", "Effect_ValueRedHit01",
    "Effect_ValueRedHit02",  "Effect_RedBroken"};

void CardGameCard::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameCard>(kTypeName);
}

// The flag is set before the lookups, so a part that is not found stays null and is not searched
// for again until Clear resets the flag.
void CardGameCard::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    for (std::size_t i = 0; i < card.size(); ++i) card[i] = PanelParts::Get<Engine::RawImage>(root, "card" + std::to_string(i));
    now = PanelParts::Get<Engine::GameObject>(root, "now");
    people = PanelParts::Get<Engine::GameObject>(root, "people");
    bloom = PanelParts::Get<Engine::GameObject>(root, "bloom");
    redEffect2D = PanelParts::Get<Engine::GameObject>(root, "redEffect2D");
    redEffect = PanelParts::Get<Engine::GameObject>(root, "redEffect");
    number = PanelParts::Get<CardGameCardNum>(root, "number");
    use = PanelParts::Get<Engine::Image>(root, "use");
    redPoint = PanelParts::Get<Engine::GameObject>(root, "redPoint");
}

Engine::Animator* CardGameCard::animator() const {
    Engine::GameObject* go = gameObject();
    return go ? go->GetComponent<Engine::Animator>() : nullptr;
}

Engine::Animator* CardGameCard::redEffectAnimator() const {
    Engine::GameObject* glow = redEffect.Get();
    return glow ? glow->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

int CardGameCard::Id() const { return _cardData ? _cardData->id : -1; }

int CardGameCard::SortingOrder() const {
    UIPanel* panel = UIChildren::GetSelfUIPanel(transform());
    return panel ? panel->LayerSortIndex() : 0;
}

// The stay state restarts from time 0 even for an unknown id. In that case the row pointer becomes
// null, Id() gives -1, and whatever was drawn before is left as it was.
void CardGameCard::Init(int cardId, const std::array<int, 4>* numValue, int infected, int usingState,
                        const std::array<int, 4>* banState) {
    Bind();
    _cardData = CardsModel::Instance().GetCard(cardId);
    if (Engine::Animator* a = animator()) a->Play(kStayState, -1, 0);
    if (!_cardData) {
        Engine::Log::Error("can not find card ({})", cardId);
        return;
    }
    Refresh(cardId, numValue, infected, usingState, banState);
}

void CardGameCard::Refresh(int /*cardId*/, const std::array<int, 4>* numValue, int infected, int usingState,
                           const std::array<int, 4>* banState) {
    Bind();
    const Cards* row = _cardData;
    if (!row) return;
    // The order is up, right, down, left, and numValue has to follow it too.
    const std::array<int, 4> sides = numValue ? *numValue : std::array<int, 4>{row->up, row->right, row->down, row->left};
    SetShown(redPoint, false);
    // Types 2 to 5 share colour 4 whatever their rarity: type 3 with rare 1 gives 4, while type 1
    // with rare 1 gives 1.
    const int colour = row->type >= 2 && row->type <= 5 ? 4 : row->rare;
    // The number view takes up, down, left, right, hence the changed indexes: sides {1, 2, 3, 4}
    // are passed as 1, 3, 4, 2.
    if (CardGameCardNum* n = number.Get()) n->Init(sides[0], sides[2], sides[3], sides[1], colour, banState);
    SetShown(now, row->rare == 0);
    SetShown(people, row->rare != 0);

    if (infected != kKeepGlows) {
        if (infected == kInfected) Engine::Log::Info("infected : {} {}", infected, row->id);
        SetShown(redEffect2D, infected == kInfected);
        SetShown(redEffect, infected == kHypnotised);
        Engine::Transform* glows = TransformOf(redEffect);
        const int order = SortingOrder();
        // All four glows go off before one goes on, because the view may still show the glow of a
        // card with another rarity.
        for (const char* glow : kRarityGlows) UIEffects::SetEffectActive(glow, glows, order, false);
        if (infected == kHypnotised) {
            // The range check keeps an unexpected rarity from indexing past the four glows.
            const char* glow = row->rare >= 0 && row->rare < 4 ? kRarityGlows[static_cast<std::size_t>(row->rare)] : "";
            UIEffects::SetEffectActive(glow, glows, order, true);
        }
    }

    // A modern card (rare 0) draws into slot 0 and the others into slot 2. Slot 1 is bound but not
    // drawn here.
    if (Engine::RawImage* slot = card[row->rare == 0 ? 0 : 2].Get()) {
        auto texture = TexIconModel::Instance().GetTextureById(row->picture, kPictureGroup);
        slot->SetTexture(texture ? texture->name() : std::string());
    }

    if (Engine::Image* label = use.Get()) {
        if (usingState == 1 || usingState == 0) {
            label->gameObject()->SetActive(true);
            SetAtlasIcon(label, usingState == 1 ? kLabelInDeck : kLabelNotHealed);
        } else {
            label->gameObject()->SetActive(false);
        }
    }
}

// The row pointer is kept, so Id() still reports the last card until the next Init.
void CardGameCard::ClearCardInfo() {
    Bind();
    if (Engine::Image* label = use.Get()) label->gameObject()->SetActive(false);
    SetShown(bloom, false);
    SetShown(redEffect2D, false);
    SetShown(redEffect, false);
    Engine::Transform* glows = TransformOf(redEffect);
    UIEffects::ClearEffect(kFrameHighlight, glows);
    for (const char* glow : kRarityGlows) UIEffects::ClearEffect(glow, glows);
    if (CardGameCardNum* n = number.Get()) {
        // Side effects hang under each side's image, so every image that exists is cleared of the
        // whole list.
        for (const auto& side : n->valueImg) {
            Engine::Image* image = side.Get();
            if (!image) continue;
            for (const char* effect : kSideEffects) UIEffects::ClearEffect(effect, image->transform());
        }
    }
    // These two sit under the view itself, not under the glow object, and need their own calls.
    UIEffects::ClearEffect("Effect_RedToBlue", transform());
    UIEffects::ClearEffect("Effect_BlueToRed", transform());
    SetShown(redPoint, false);
}

// Only forgets the references: effects still showing are not removed, which is the work of
// ClearCardInfo.
void CardGameCard::Clear() {
    for (auto& slot : card) slot = nullptr;
    now = people = bloom = redEffect2D = redEffect = redPoint = nullptr;
    number = nullptr;
    use = nullptr;
    bound_ = false;
}

}  // namespace Norvane
