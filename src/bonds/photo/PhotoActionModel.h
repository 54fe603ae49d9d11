#pragma once
// The poses of the augmented-reality photo, "Data/Table/PhotoActionTable": per character, the
// skeleton animation (`actid`), the kind (3 outfit, 4 couple), the display order (`num`), the
// icon, the hint toasted while locked (`source`) and the camera placement (posX, posY, size = z).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct PhotoAction {
    static constexpr int kTypeFashion = 3;
    static constexpr int kTypeLover = 4;
    int id = 0;
    int chr = 0;
    int actid = 0;
    int type = 0;
    int num = 0;
    int clothes = 0;
    int icon = 0;
    std::string source;
    int size = 0;
    int posX = 0;
    int posY = 0;
};
using PhotoActionTable = TableOf<PhotoAction>;
NORVANE_DECLARE_TABLE(PhotoAction);

class PhotoActionModel : public TableModel<PhotoActionModel, PhotoAction> {
public:
    // Every row of the character, in file order.
    std::vector<const PhotoAction*> GetPhotoActionsByCharacterId(int chr) const;
    const PhotoAction* GetPhotoActionById(int id) const { return FindById(id); }
};

}  // namespace Norvane
