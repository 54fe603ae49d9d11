#pragma once
// The detective words, "Data/Table/DetectiveNodeTable": a main word (type 1) with its deduction
// steps, or a sub-word (type 2) that a step reveals. A word is unlocked when the player holds the
// note item of the same id.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct DetectiveNode {
    int id = 0;
    int themeId = 0;    // the case chapter it belongs to
    int type = 0;       // 1 main word, 2 sub-word
    int articleId = 0;  // of a main word: the story card that reveals it
    int eventId = 0;
    int isCheck = 0;
    std::string name;
    int nodeType = 0;          // 2 = picture (nodeDesc is a TexIcon id), otherwise text
    std::string nodeDesc;
    std::string nodeSource;
    std::string tag;           // "-1" = none
    std::string process;       // of a main word: ';' list of DetectiveProcess ids
    int SPDialogue = 0;        // above 0: the detail can replay it
};
using DetectiveNodeTable = TableOf<DetectiveNode>;
NORVANE_DECLARE_TABLE(DetectiveNode);

class DetectiveNodeModel : public TableModel<DetectiveNodeModel, DetectiveNode> {
public:
    static constexpr int kMainWord = 1;
    static constexpr int kSubWord = 2;
    static constexpr int kPicture = 2;

    const DetectiveNode* GetDetectiveNodeById(int id) const { return FindById(id); }
    // The words of a case chapter, in table order (a new list each call).
    std::vector<const DetectiveNode*> GetDetectiveNodesByThemeId(int id) const;
    std::vector<const DetectiveNode*> GetDetectiveNodesByThemeId(int id, int type) const;
};

}  // namespace Norvane
