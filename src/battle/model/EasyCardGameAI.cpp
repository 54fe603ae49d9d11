/*
 * Chooses the opponent's move by scoring each card of the hand in each open cell. Do stores the
 * board through Keep, asks CalcNeedAttack once for the mood of the turn, then lets GetBoardWeight
 * score the pairs. The best pair of each cell becomes a candidate, and a random draw settles ties
 * between cells.
 */
#include "battle/model/EasyCardGameAI.h"

#include "battle/model/CardGameCardHelper.h"
#include "core/util/IEnumerableExtension.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace Norvane {
namespace {

// The candidates as indented JSON, for the log.
std::string CandidatesJson(const std::vector<BoardWeightInfo>& candidates) {
    std::string out = "[";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const BoardWeightInfo& c = candidates[i];
        // The comma is written before each entry but the first, so none trails; doubled braces are
        // fmt's escape for one brace.
        fmt::format_to(std::back_inserter(out), "{}\n  {{\n    \"posId\": {},\n    \"cardId\": {},\n    \"weight\": {}\n  }}",
                       i ? "," : "", c.posId, c.cardId, c.weight);
    }
    out += candidates.empty() ? "]" : "\n]";
    return out;
}

}  // namespace

EasyCardGameAI::EasyCardGameAI(std::shared_ptr<ICardGameRule> rule) : _ICardGameRule(std::move(rule)) {}

void EasyCardGameAI::Keep(CardGameBoard& chessBoardInfos, std::vector<int>& handCards) {
    // Only addresses are kept, so both containers must outlive the calls that read them.
    _chessBoardInfos = &chessBoardInfos;
    _handCards = &handCards;
}

bool EasyCardGameAI::CalcNeedAttack() const {
    if (!_chessBoardInfos) return false;
    int p = 0, e = 0;
    for (const CardGameCardBoardInfo& cell : *_chessBoardInfos) {
        p += cell.board_type == CardGameCardBoardInfo::kPlayer;
        e += cell.board_type == CardGameCardBoardInfo::kEnemy;
    }
    // With 4 player cells, 2 enemy cells attack (2 < 3), 4 defend and 3 leave it to the draw.
    if (e < p - 1) return true;
    if (e > p - 1) return false;
    return Engine::Random::Range(0, 2) == 1;
}

int EasyCardGameAI::GetBoardWeight(int posId, int cardId, bool needAttack) const {
    if (!_chessBoardInfos || posId < 0 || static_cast<std::size_t>(posId) >= _chessBoardInfos->size()) return 0;
    const CardGameBoard& board = *_chessBoardInfos;
    int w4 = kNoSideFacesAFreeCell;
    int c = 0;
    std::array<CardGameNeighbour, 4> neighbours;
    const int count = CardGameCardHelper::GetNeighbours(posId, neighbours);
    for (int i = 0; i < count; ++i) {
        const CardGameNeighbour& n = neighbours[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(n.boardId) >= board.size()) continue;
        // The trial card is put into a copy of the cell, so weighing leaves the real board as it
        // was.
        CardGameCardBoardInfo source(board[static_cast<std::size_t>(posId)]);
        source.board_type = CardGameCardBoardInfo::kEnemy;
        source.set_cardId(cardId);
        const CardGameCardBoardInfo target(board[static_cast<std::size_t>(n.boardId)]);
        // Any state other than occupied counts as an open side here, not just an empty cell.
        if (target.board_state != CardGameCardBoardInfo::kOccupied) {
            w4 = std::min(w4, weight4Base * source.fightingInfo().fightingData[static_cast<std::size_t>(n.side)]);
            Engine::Log::Info("weight4 : {}", w4);
        } else if (_ICardGameRule && _ICardGameRule->CheckRule(source, n.side, target, n.facingSide) == 1) {
            ++c;
        }
    }
    // One capture with a weakest open side of 3 gives 10 + 30 + 50 = 90 when attacking and 10 + 30
    // + 40 = 80 when defending. With a weakest side of 2 the defender gets no bonus: 10 + 20 = 30.
    const WeightRow& row = cfg[static_cast<std::size_t>(std::min(c, 4))];
    const int attack = needAttack ? row.attack : 0;
    const int defence = !needAttack && w4 >= weight4Base * defendsX ? row.defence : 0;
    const int weight = row.base + w4 + attack + defence;
    Engine::Log::Info("Calc {} {} {} {} {} {} {} {} {}", posId, cardId, needAttack, c, weight, row.base, attack,
                      defence, w4);
    return weight;
}

void EasyCardGameAI::Do(CardGameBoard& chessBoardInfos, std::vector<int>& handCards, int& pos, int& cardId) {
    // Must come first: the two calls below read the board through the kept pointer.
    Keep(chessBoardInfos, handCards);
    const bool needAttack = CalcNeedAttack();
    BoardWeightInfo best{0, -1, -1};
    std::vector<BoardWeightInfo> candidates;
    for (const CardGameCardBoardInfo& cell : chessBoardInfos) {
        if (cell.board_type != CardGameCardBoardInfo::kNone) continue;
        BoardWeightInfo cellBest{0, -1, 0};
        for (int card : handCards) {
            const int w = GetBoardWeight(cell.boardId, card, needAttack);
            // The strict comparison against a start of 0 keeps the earlier card on a tie and
            // leaves cardId at -1 when no weight is positive.
            if (w > cellBest.weight) cellBest = BoardWeightInfo{cell.boardId, card, w};
        }
        if (cellBest.weight > best.weight) best = cellBest;
        candidates.push_back(cellBest);
    }
    // The level is tested first so that the text is not built when nobody logs it.
    if (Engine::Log::Enabled(Engine::LogLevel::Info)) Engine::Log::Info("{}", CandidatesJson(candidates));

    std::vector<BoardWeightInfo> ties;
    for (const BoardWeightInfo& c : candidates)
        if (c.weight == best.weight) ties.push_back(c);
    if (!ties.empty()) best = IEnumerableExtension::GetRandomItem(ties);

    const bool free = std::any_of(chessBoardInfos.begin(), chessBoardInfos.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_state == CardGameCardBoardInfo::kEmpty;
    });
    if (!free) {
        Engine::Log::Error("错误：棋盘已满， AI无法下子");
        pos = -1;
        cardId = -1;
        return;
    }
    // An empty hand ends here too, as no card was weighed.
    if (best.cardId == -1) {
        // No card gives any cell a positive weight (side values below 1): nothing worth placing.
        Engine::Log::Warn("EasyCardGameAI: no move of the hand has a weight; the turn is skipped");
        pos = -1;
        cardId = -1;
        return;
    }
    pos = best.posId;
    cardId = best.cardId;
    handCards.erase(std::find(handCards.begin(), handCards.end(), cardId));
    Engine::Log::Info("Do Board {} {} {}", pos, cardId, best.weight);
}

}  // namespace Norvane
