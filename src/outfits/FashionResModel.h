#pragma once
// The outfit resources: the skin name (`respath`) of each resource id an outfit row names.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct FashionRes {
    int id = 0;
    int chr = 0;
    int type = 0;
    std::string respath;  // the skin put on the character's figure
    std::string prefix;
    std::string suffix;
};
using FashionResTable = TableOf<FashionRes>;
NORVANE_DECLARE_TABLE(FashionRes);

class FashionResModel : public TableModel<FashionResModel, FashionRes> {
public:
    const FashionRes* GetFashionResById(int id) const { return FindById(id); }
};

}  // namespace Norvane
