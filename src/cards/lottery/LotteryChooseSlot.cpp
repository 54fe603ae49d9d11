/*
 * Switches one slot between its empty look (bg) and its filled look (fg), of which one is shown
 * after each Selected or Deselect. Selected resolves the tag row, then its type row, then the
 * icon, and hands the two empty ids to Deselect. Both bind the parts first, so they work before
 * Awake.
 */
#include "cards/lottery/LotteryChooseSlot.h"

#include "cards/lottery/CardLotteryTagModel.h"
#include "cards/lottery/CardLotteryTagTypeModel.h"
#include "cards/lottery/LotteryTagSlot.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TexIconModel.h"

namespace Norvane {

void LotteryChooseSlot::Bind() {
    if (bound_) return;
    bound_ = true;
    bg = PanelParts::Get<Engine::GameObject>(this, "bg");
    fg = PanelParts::Get<Engine::GameObject>(this, "fg", PanelParts::kHidden);
    tagIcon = PanelParts::Get<Engine::Image>(this, "fg/tagIcon");
    tagTypeName = PanelParts::Get<Engine::Text>(this, "fg/tagTypeName");
    tagName = PanelParts::Get<Engine::Text>(this, "fg/tagName");
}

void LotteryChooseSlot::Selected(int tagId) {
    Bind();
    Engine::Log::Debug("Selected {}", tagId);
    _TagId = tagId;
    // Deselect resets _TagId, so Selected(0) reads back as -1 from TagId().
    if (tagId == -1 || tagId == 0) {
        Deselect();
        return;
    }
    const CardLotteryTag* tag = CardLotteryTagModel::Instance().GetCardLotteryTagById(tagId);
    // The type is looked up through the tag, so a missing tag leaves both null. The slot is still
    // filled then: blank texts, the icon for type 0, and _TagId keeping the requested id.
    const CardLotteryTagType* type = tag ? CardLotteryTagTypeModel::Instance().GetCardLotteryTagTypeById(tag->type) : nullptr;
    if (!tag || !type) Engine::Log::Error("LotteryChooseSlot: no tag row or type row for tag {}", tagId);
    PanelParts::SetText(tagTypeName, type ? type->typeName : std::string());
    PanelParts::SetText(tagName, tag ? tag->name : std::string());
    const TexIcon* icon = TexIconModel::Instance().GetTexIconById(LotteryTagSlot::ActiveIcon(tag ? tag->type : 0));
    PanelParts::SetAtlasSprite(tagIcon, icon ? icon->picName : std::string());
    PanelParts::SetShown(bg, false);
    PanelParts::SetShown(fg, true);
}

void LotteryChooseSlot::Deselect() {
    Bind();
    _TagId = -1;
    Engine::Log::Debug("Deselect ");
    PanelParts::SetShown(bg, true);
    PanelParts::SetShown(fg, false);
}

}  // namespace Norvane
