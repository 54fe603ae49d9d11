// The detective tables' schemas, their lookups beyond an id and the sub-word expansion.
#include "core/util/StringHelper2.h"
#include "core/util/StringHelper.h"
#include "tables/TexIconModel.h"
#include "storymodes/detective/DetectiveMysteryModel.h"
#include "storymodes/detective/DetectiveNodeExtension.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveProcessModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"

namespace Norvane {

// The names listed are fields of the row struct and also the keys in the table's JSON rows, so a
// renamed column has to change in the struct, here and in the data together.
NORVANE_TABLE_SCHEMA(DetectiveTheme, DetectiveThemeTable, id, name, nameResource, articleId, themeType, subtheme, sort,
                     award, dialogue, question, SPDialogue)
NORVANE_TABLE_SCHEMA(DetectiveNode, DetectiveNodeTable, id, themeId, type, articleId, eventId, isCheck, name, nodeType,
                     nodeDesc, nodeSource, tag, process, SPDialogue)
NORVANE_TABLE_SCHEMA(DetectiveProcess, DetectiveProcessTable, id, processType, processName, dialogue, subnodeId)
NORVANE_TABLE_SCHEMA(DetectiveMystery, DetectiveMysteryTable, id, precondition, prenode, questionDes, answerDes,
                     clueDes, availableNode, answerNode1, answerNode2, correctDialogue, incorrectDialogue)

std::vector<const DetectiveTheme*> DetectiveThemeModel::GetDetectiveThemesByType(int type) const {
    std::vector<const DetectiveTheme*> out;
    // The result holds addresses of the model's own rows, not copies, so callers must not delete
    // them or keep them longer than the table. No match gives an empty vector.
    for (const DetectiveTheme& row : Rows())
        if (row.themeType == type) out.push_back(&row);
    return out;
}

std::vector<const DetectiveNode*> DetectiveNodeModel::GetDetectiveNodesByThemeId(int id) const {
    std::vector<const DetectiveNode*> out;
    for (const DetectiveNode& row : Rows())
        if (row.themeId == id) out.push_back(&row);
    return out;
}

// Narrows the theme's words by the `type` column, which is separate from `nodeType`. Both
// conditions must hold, and table order is kept.
std::vector<const DetectiveNode*> DetectiveNodeModel::GetDetectiveNodesByThemeId(int id, int type) const {
    std::vector<const DetectiveNode*> out;
    for (const DetectiveNode& row : Rows())
        if (row.themeId == id && row.type == type) out.push_back(&row);
    return out;
}

// Expands in two steps: the node's `process` list names process rows, and each row's `subnodeId`
// list names the words. With process "5;6", where 5 lists "21;22" and 6 lists "22", the result is
// 21, 22, 22: list order is kept and repeats stay. Ids without a row are skipped at either step.
std::vector<const DetectiveNode*> DetectiveNodeExtension::GetSubWords(const DetectiveNode& node) {
    std::vector<const DetectiveNode*> out;
    const DetectiveProcessModel& processes = DetectiveProcessModel::Instance();
    const DetectiveNodeModel& nodes = DetectiveNodeModel::Instance();
    for (int processId : StringHelper::String2IdList(node.process, ';')) {
        const DetectiveProcess* process = processes.GetDetectiveProcessById(processId);
        if (!process) continue;
        for (int wordId : StringHelper::String2IdList(process->subnodeId, ';'))
            if (const DetectiveNode* word = nodes.GetDetectiveNodeById(wordId)) out.push_back(word);
    }
    return out;
}

std::string DetectiveNodeExtension::GetPictureSprite(const DetectiveNode& node) {
    int id = 0;
    // For a picture node `nodeDesc` holds a TexIcon id instead of prose. Text that does not parse
    // as a number, or an id without an icon row, gives an empty string, so callers must check for
    // that before loading a sprite.
    if (!StringHelper2::TryParseInt(node.nodeDesc, id)) return {};
    const TexIcon* icon = TexIconModel::Instance().GetTexIconById(id);
    return icon ? std::string(kPictureFolder) + icon->picName : std::string();
}

}  // namespace Norvane
