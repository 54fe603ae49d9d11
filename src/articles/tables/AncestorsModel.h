#pragma once
// The entries of the characters' family trees; story cards name theirs in ArticleAttr.ancestor.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct Ancestors {
    int id = 0;
    std::string name;
    int chr = 0;
    int type = 0;  // 1 the tree's root, 2 a key entry, other values an ordinary entry
    int generation = 0;
    std::string status;
    std::string desc;
};
using AncestorsTable = TableOf<Ancestors>;
NORVANE_DECLARE_TABLE(Ancestors);

class AncestorsModel : public TableModel<AncestorsModel, Ancestors> {
public:
    const std::vector<Ancestors>& GetTable() const { return Rows(); }
    // The rows of that character in table order.
    std::vector<const Ancestors*> GetAncestorsByCharacterId(int chr) const;
    // The first row with that id, or none.
    const Ancestors* GetAncestorsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
