/*
 * Pairs a cell's card with side values that are copied from the Cards table when first needed.
 * Fights can then lower them without touching the table. They stay until card -1, set_fightingInfo
 * or EmptyIfUsedUp clears them; a copied record starts without them.
 */
#include "battle/model/CardGameCardBoardInfo.h"

#include "battle/data/CardsModel.h"
#include "battle/model/CardGameCardHelper.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

CardGameFightInfo FromRow(int cardId) {
    CardGameFightInfo info;
    // The order up, right, down, left is the side index used in fights. Without a row the sides
    // stay 0, which makes the card count as used up.
    if (const Cards* row = CardsModel::Instance().GetCardsById(cardId)) {
        info.fightingData = {row->up, row->right, row->down, row->left};
    } else {
        Engine::Log::Error("CardGameCardBoardInfo: no Cards row for card {}; its sides are 0", cardId);
    }
    return info;
}

}  // namespace

CardGameCardBoardInfo::CardGameCardBoardInfo(const CardGameCardBoardInfo& other)
    : boardId(other.boardId),
      board_state(other.board_state),
      missionId(other.missionId),
      board_type(other.board_type),
      cardId_(other.cardId_) {}  // the side values are made from the row when first read

void CardGameCardBoardInfo::set_cardId(int id) {
    cardId_ = id;
    if (id == -1) {
        fightingInfo_.reset();
    } else if (!fightingInfo_) {
        fightingInfo_ = FromRow(id);
    }
}

CardGameFightInfo& CardGameCardBoardInfo::fightingInfo() {
    if (!fightingInfo_) fightingInfo_ = FromRow(cardId_);
    return *fightingInfo_;
}

const CardGameFightInfo& CardGameCardBoardInfo::fightingInfo() const {
    // Even a read through a const record can fill the values.
    if (!fightingInfo_) fightingInfo_ = FromRow(cardId_);
    return *fightingInfo_;
}

void CardGameCardBoardInfo::set_fightingInfo(const CardGameFightInfo* value) {
    if (value) Engine::Log::Error("Must be set to null");
    fightingInfo_.reset();
}

bool CardGameCardBoardInfo::EmptyIfUsedUp() {
    // The -1 test comes first, because reading the sides of an empty cell would look up a row for
    // card -1.
    if (cardId_ == -1 || !CardGameCardHelper::HasInvalidValue(&fightingInfo().fightingData)) return false;
    set_cardId(-1);
    board_type = kNone;
    board_state = kEmpty;
    return true;
}

std::string CardGameCardBoardInfo::ToJson() const {
    std::string out = fmt::format("{{\n  \"boardId\": {},\n  \"cardId\": {},\n  \"board_state\": {},\n  \"board_type\": {},\n  \"missionId\": {}",
                                  boardId, cardId_, board_state, board_type, missionId);
    // Tests the member instead of calling fightingInfo(), so that writing the record out does not
    // load its values.
    if (fightingInfo_) {
        const auto& v = fightingInfo_->fightingData;
        out += fmt::format(",\n  \"fightingInfo\": {{\n    \"fightingData\": [{}, {}, {}, {}]\n  }}", v[0], v[1], v[2], v[3]);
    }
    return out + "\n}";
}

}  // namespace Norvane
