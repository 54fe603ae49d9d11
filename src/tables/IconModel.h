#pragma once
// Head pictures a player can choose.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Icon {
    int id = 0;
    int texlconId = 0;  // the picture id (TexIcon)
    int state = 0;      // -1: offered only once owned
};
using IconTable = TableOf<Icon>;
NORVANE_DECLARE_TABLE(Icon);

class IconModel : public TableModel<IconModel, Icon> {
public:
    const Icon* GetIconById(int id) const { return FindById(id); }
    const std::vector<Icon>& GetIcons() const { return Rows(); }
    // The head pictures offered to a player who owns `headList`: every row whose state is not -1
    // or whose id is owned, in table order.
    std::vector<const Icon*> GetIconsHead(const std::vector<int>& headList) const;
};

}  // namespace Norvane
