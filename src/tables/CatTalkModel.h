#pragma once
// Lines of the cat.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct CatTalk {
    int id = 0;
    std::string content;
};
using CatTalkTable = TableOf<CatTalk>;
NORVANE_DECLARE_TABLE(CatTalk);

class CatTalkModel : public TableModel<CatTalkModel, CatTalk> {
public:
    const CatTalk* GetCatTalkById(int id) const { return FindById(id); }
    // The content of a row drawn uniformly; an empty text for an empty table.
    std::string GetRandomCatTalk() const;
};

}  // namespace Norvane
