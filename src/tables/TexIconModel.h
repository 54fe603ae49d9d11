#pragma once
// The picture catalogue: picture ids to picture names (atlas sprites and textures under
// "Textures/Texture/"), and the fixed id ranges derived from rarities, characters and tag types.
#include "tables/TableModel.h"

namespace Norvane {

struct TexIcon {
    int id = 0;
    std::string picName;
};
using TexIconTable = TableOf<TexIcon>;
NORVANE_DECLARE_TABLE(TexIcon);

class TexIconModel : public TableModel<TexIconModel, TexIcon> {
public:
    const TexIcon* GetTexIconById(int id) const { return FindById(id); }

    static int GetItemBgIdByRare(int rare) { return rare + 10; }
    static int GetFationBgIdByRare(int type, int rare) { return type == 1 ? rare + 40 : rare + 30; }
    static int GetCharacterSmallIconById(int characterId) { return characterId + 50; }
    static int GetItemChrByChrId(int characterId) { return characterId + 100; }
    // Picture id of a lottery tag: 100 x typeId + 2021 (type 0), 2011 (type 1), 2012 (type 2);
    // -1 for any other type.
    static int GetTagIdByType(int typeId, int type);
    // The picture row of a lottery tag; none (logged "Get Icon Failed {id}") when it has no row.
    const TexIcon* GetTagByType(int typeId, int type) const;
};

}  // namespace Norvane
