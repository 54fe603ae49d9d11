/*
 * Maps the player question columns, holds the choice cut shared with the character questions, and
 * draws random questions that avoid a list of ids.
 */
#include "festivals/matchtest/MTQuestionsPlayerModel.h"

#include "core/util/RandomHelper.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(MTQuestionsPlayer, MTQuestionsPlayerTable, id, question, choiceNum, choice_1, choice_2, choice_3,
                     choice_4, spds_1, spds_2, spds_3, spds_4)

std::vector<std::string> MTChoices::Cut(std::vector<std::string> four, int choiceNum) {
    // Content is untrusted: a count outside 0..4 is held to that range.
    four.resize(static_cast<std::size_t>(std::clamp(choiceNum, 0, static_cast<int>(four.size()))));
    // With four texts, a count of 2 keeps the first two, 7 is held to 4 and keeps them all, and -1
    // gives an empty list.
    return four;
}

std::vector<std::string> MTQuestionsPlayerExtension::GetChoices(const MTQuestionsPlayer& row) {
    return MTChoices::Cut({row.choice_1, row.choice_2, row.choice_3, row.choice_4}, row.choiceNum);
}

const MTQuestionsPlayer* MTQuestionsPlayerModel::GetRandomQuestion(const std::vector<int>& exclude) const {
    const std::vector<MTQuestionsPlayer>& rows = Rows();
    if (rows.empty()) return nullptr;
    // The limit makes the loop end even when exclude covers the whole table.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const MTQuestionsPlayer& row = rows[static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(rows.size())))];
        if (std::find(exclude.begin(), exclude.end(), row.id) == exclude.end()) return &row;
    }
    return &rows.front();
}

}  // namespace Norvane
