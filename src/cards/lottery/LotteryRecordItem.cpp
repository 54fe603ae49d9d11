/*
 * Fills one history row from a server entry, looking the card up in the article table and turning
 * its rarity and character number into a sprite name and a display name. The parts are bound once,
 * by whichever of Awake and SetData runs first, so a row that has not woken yet can already take
 * data.
 */
#include "cards/lottery/LotteryRecordItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "tables/ArticleAttrModel.h"

namespace Norvane {

void LotteryRecordItem::Bind() {
    if (bound_) return;
    bound_ = true;
    tagImage = PanelParts::Get<Engine::Image>(this, "tagImage");
    titleText = PanelParts::Get<Engine::Text>(this, "titleText");
    roleText = PanelParts::Get<Engine::Text>(this, "roleText");
    timeText = PanelParts::Get<Engine::Text>(this, "timeText");
}

std::string LotteryRecordItem::RarityMark(int rare) {
    switch (rare) {
        case 1: return "Drawk_img_r";
        case 2: return "Drawk_img_sr";
        case 3: return "Drawk_img_ssr";
        default: return "";
    }
}

std::string LotteryRecordItem::RoleName(int chr) {
    switch (chr) {
        case 1: return "Tavin";
        case 2: return "Quen";
        case 3: return "Mirel";
        case 4: return "Sorra";
        default: return "";
    }
}

void LotteryRecordItem::SetData(const SprotoType::CardLotteryHistoryData& data) {
    Bind();
    const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleById(data.card_id());
    // A card id the table does not know counts as rarity 0 and character 0: the mark, title and
    // role come out empty, while the time is still shown.
    PanelParts::SetAtlasSprite(tagImage, RarityMark(card ? card->rare : 0));
    PanelParts::SetText(titleText, card ? card->cardName : std::string());
    PanelParts::SetText(roleText, RoleName(card ? card->chr : 0));
    PanelParts::SetText(timeText, data.time_dt());
}

}  // namespace Norvane
