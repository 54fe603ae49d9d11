/*
 * Fills a tag slot's texts and pictures from the lottery tables. Selected and Deselect both go
 * through Fill, which binds the parts first, shows one of the two state objects, and then looks up
 * the tag's row and, through it, the type's row. The picture ids are worked out from the type
 * number and turned into sprite names by the icon table.
 */
#include "cards/lottery/LotteryTagSlot.h"

#include "cards/lottery/CardLotteryTagModel.h"
#include "cards/lottery/CardLotteryTagTypeModel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TexIconModel.h"

namespace Norvane {

// Runs its lookups once; Awake and Fill both call it, so a slot can be filled before it has
// awoken.
void LotteryTagSlot::Bind() {
    if (bound_) return;
    bound_ = true;
    button = PanelParts::Get<Engine::Button>(this, "button");
    if (!button) button = gameObject()->GetOrAddComponent<Engine::Button>();
    active = PanelParts::Get<Engine::GameObject>(this, "active");
    deactive = PanelParts::Get<Engine::GameObject>(this, "deactive");
    typetitle1 = PanelParts::Get<Engine::Text>(this, "typetitle1");
    typetitle2 = PanelParts::Get<Engine::Text>(this, "typetitle2");
    typename_ = PanelParts::Get<Engine::Text>(this, "typename");
    typebg = PanelParts::Get<Engine::Image>(this, "typebg");
    typeicon = PanelParts::Get<Engine::Image>(this, "typeicon");
}

Engine::CanvasGroup* LotteryTagSlot::group() { return gameObject()->GetOrAddComponent<Engine::CanvasGroup>(); }

void LotteryTagSlot::Selected(int tagId) { Fill(tagId, true); }

void LotteryTagSlot::Deselect(int tagId) { Fill(tagId, false); }

void LotteryTagSlot::Fill(int tagId, bool selected) {
    Bind();
    PanelParts::SetShown(active, selected);
    PanelParts::SetShown(deactive, !selected);
    const CardLotteryTag* tag = CardLotteryTagModel::Instance().GetCardLotteryTagById(tagId);
    const CardLotteryTagType* type = tag ? CardLotteryTagTypeModel::Instance().GetCardLotteryTagTypeById(tag->type) : nullptr;
    if (!tag || !type) Engine::Log::Error("LotteryTagSlot: no tag row or type row for tag {}", tagId);
    const std::string typeName = type ? type->typeName : std::string();
    PanelParts::SetText(typetitle1, typeName);
    PanelParts::SetText(typetitle2, typeName);
    PanelParts::SetText(typename_, tag ? tag->name : std::string());
    // A missing tag counts as type 0, while a missing type row still keeps the tag's own number
    // for the pictures. Type 1 gives background 2121 and icon 2112 when selected or 2111 when not.
    const int t = tag ? tag->type : 0;
    auto picture = [](int iconId) {
        const TexIcon* row = TexIconModel::Instance().GetTexIconById(iconId);
        if (!row) Engine::Log::Error("Get Icon Failed {}", iconId);
        return row ? row->picName : std::string();
    };
    PanelParts::SetAtlasSprite(typebg, picture(BackgroundIcon(t)));
    PanelParts::SetAtlasSprite(typeicon, picture(selected ? ActiveIcon(t) : InactiveIcon(t)));
}

}  // namespace Norvane
