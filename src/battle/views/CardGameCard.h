#pragma once
// The view of one battle card, the one view through which every card-battle screen shows a card:
// the face picture, the four side numbers with their lock marks in the colour of the card's
// rarity (or of its kind), the infected and hypnotised glows and the label of a card in the deck
// or not yet healed. Views are always rented from the pool (UObjectPool) and returned to it.
//
// Drawing takes the card's id, the current side values (null: the table's), `infected` (-1
// leaves both glows as they are, 2 infected, 3 hypnotised, anything else plain), `usingState`
// (1 "in the deck", 0 "not yet healed", anything else no label) and the locked sides (null:
// none). Effects are shown under the view at the sorting index of the screen holding it.
//
// Parts by path: card0, card1, card2 (picture slots: 0 a modern card, 2 every other rarity),
// now, people, bloom, redEffect2D, redEffect (the hypnosis glow; its animator plays the
// "Effect_Hypnosis_Red0N" states), number (CardGameCardNum), use, redPoint. The view's own
// animator plays "Effect_HypnoStay" and "Effect_HypnosisHit01".
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

#include <array>
#include <string>

namespace Engine {
class Animator;
class GameObject;
class Image;
class RawImage;
}  // namespace Engine

namespace Norvane {

struct Cards;
class CardGameCardNum;

class CardGameCard : public UIComponent {
public:
    static constexpr const char* kTypeName = "CardGameCard";
    static void RegisterType();

    // Glows and labels.
    static constexpr int kInfected = 2;
    static constexpr int kHypnotised = 3;
    static constexpr int kKeepGlows = -1;
    static constexpr const char* kStayState = "Effect_HypnoStay";
    static constexpr const char* kHitState = "Effect_HypnosisHit01";
    // The rarity glows under redEffect, by rarity 0 to 3.
    static const std::array<const char*, 4> kRarityGlows;
    // Every effect a view may carry under a side image (removed when the view is returned).
    static const std::array<const char*, 14> kSideEffects;

    // Looks the card up, plays the stay state, then draws it (nothing drawn without a row).
    void Init(int cardId, const std::array<int, 4>* numValue, int infected, int usingState,
              const std::array<int, 4>* banState);
    // Draws the card of the row already looked up (cardId is not used for the lookup).
    void Refresh(int cardId, const std::array<int, 4>* numValue, int infected, int usingState,
                 const std::array<int, 4>* banState);
    // Removes every effect and mark (the pool calls it when the view comes back).
    void ClearCardInfo();

    int Id() const;
    const Cards* cardData() const { return _cardData; }

    // ---- parts ----
    std::array<Engine::Ref<Engine::RawImage>, 3> card;
    Engine::Ref<Engine::GameObject> now;
    Engine::Ref<Engine::GameObject> people;
    Engine::Ref<Engine::GameObject> bloom;
    Engine::Ref<Engine::GameObject> redEffect2D;
    Engine::Ref<Engine::GameObject> redEffect;
    Engine::Ref<CardGameCardNum> number;
    Engine::Ref<Engine::Image> use;
    Engine::Ref<Engine::GameObject> redPoint;
    // The view's own animator and the one of the hypnosis glow (either may be missing).
    Engine::Animator* animator() const;
    Engine::Animator* redEffectAnimator() const;

    std::string ComponentName() const override { return kTypeName; }
    void Clear();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    // The sorting index effects of this view take: that of the screen holding it, else 0.
    int SortingOrder() const;

    const Cards* _cardData = nullptr;
    bool bound_ = false;
};

}  // namespace Norvane
