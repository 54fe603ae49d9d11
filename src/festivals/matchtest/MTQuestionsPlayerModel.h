#pragma once
// The questions of the player's own questionnaire; the maker draws them at random.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct MTQuestionsPlayer {
    int id = 0;
    std::string question;
    int choiceNum = 0;  // choices in use, 0 to 4
    std::string choice_1, choice_2, choice_3, choice_4;
    std::string spds_1, spds_2, spds_3, spds_4;
};
using MTQuestionsPlayerTable = TableOf<MTQuestionsPlayer>;
NORVANE_DECLARE_TABLE(MTQuestionsPlayer);

class MTQuestionsPlayerModel : public TableModel<MTQuestionsPlayerModel, MTQuestionsPlayer> {
public:
    static constexpr int kMaxDraws = 100;

    const MTQuestionsPlayer* GetMTQuestionsPlayerById(int id) const { return FindById(id); }
    // A uniformly drawn row whose id is not excluded; after kMaxDraws draws that all hit excluded
    // ids, the first row whatever it is. Null only for an empty table.
    const MTQuestionsPlayer* GetRandomQuestion(const std::vector<int>& exclude) const;
};

struct MTQuestionsPlayerExtension {
    static std::vector<std::string> GetChoices(const MTQuestionsPlayer& row);
};

// The shared cut of the two question tables' four choice columns.
struct MTChoices {
    static std::vector<std::string> Cut(std::vector<std::string> four, int choiceNum);
};

}  // namespace Norvane
