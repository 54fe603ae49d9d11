#pragma once
// Records of the dialogue editor's project files (never created or read by the game): a dialogue
// category of a character and the list of them. JSON as BriefDlgData.
#include "chat/data/DlgFuncType.h"

#include <string>
#include <vector>

namespace Norvane {

struct Category {
    int ID = 0;
    int CharacterID = 0;
    DlgFuncType Type = DlgFuncType::ItemActivate;
    std::string CategoryName;

    bool operator==(const Category&) const = default;
    Category Clone() const;
};

struct CategoryList {
    std::vector<Category> categoryList;
};

}  // namespace Norvane
