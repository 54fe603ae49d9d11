/*
 * Shows the effects of one fight and remembers them, so that the animator can remove them together
 * at the end. An animator asks the static helpers where an effect belongs, how it is turned and
 * which number it has, then passes that to Show. The sorting order is read from the board once, in
 * the constructor, so the board must have its final order by then.
 */
#include "battle/views/FightingEffects.h"

#include "battle/data/CardsModel.h"
#include "battle/model/CardGameCardBoardInfo.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardNum.h"
#include "battle/views/CardGameChessBoard.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

FightingEffects::FightingEffects(const CardGameChessBoard& board) : sortingOrder_(board.parentSortingLayer()) {}

float FightingEffects::DirectionAngle(int attackerDir) {
    switch (attackerDir) {
    case 0: return 90;
    case 1: return 0;
    case 2: return -90;
    case 3: return 180;
    default: return 0;
    }
}

Engine::Transform* FightingEffects::SideImage(CardGameCard* view, int side) {
    CardGameCardNum* number = view ? view->number.Get() : nullptr;
    // The range check has to come before the array access; an invalid side gives null, which Show
    // accepts and ignores.
    if (!number || side < 0 || side > 3) return nullptr;
    Engine::Image* image = number->valueImg[static_cast<std::size_t>(side)].Get();
    return image ? image->transform() : nullptr;
}

int FightingEffects::EffectNumber(const CardGameCardBoardInfo& record) {
    if (record.board_type == CardGameCardBoardInfo::kEnemy) return 3;
    const Cards* row = CardsModel::Instance().GetCard(record.cardId());
    // A card id without a row gives 2, the same as a rarity other than 1.
    return row && row->rare == 1 ? 1 : 2;
}

Engine::GameObject* FightingEffects::Show(std::string_view name, Engine::Transform* parent) {
    if (!parent) return nullptr;
    Engine::GameObject* effect = UIEffects::SetEffectActive(name, parent, sortingOrder_, true);
    if (effect) effects_.emplace_back(effect);
    return effect;
}

Engine::GameObject* FightingEffects::Show(std::string_view name, Engine::Transform* parent, float angle) {
    Engine::GameObject* effect = Show(name, parent);
    if (effect) effect->transform()->SetLocalEulerAngles({0, 0, angle});
    return effect;
}

void FightingEffects::DestroyAll() {
    // An effect may have gone earlier together with its parent, so the reference is tested before
    // it is used.
    for (auto& effect : effects_)
        if (Engine::GameObject* go = effect.Get(); go && !go->IsDestroying()) Engine::Destroy(go);
    effects_.clear();
}

}  // namespace Norvane
