#pragma once
// The characters by id (1-based): the four romanceable characters, then the side characters.
namespace Norvane {

enum class CharEnum {
    Tavin = 1,
    Quen = 2,
    Mirel = 3,
    Sorra = 4,
    Npc1 = 5,
    Npc2 = 6,
    Npc3 = 7,
    Npc4 = 8,
    Npc5 = 9,
    Npc6 = 10,
    Npc7 = 11,
    Npc8 = 12,
    Npc9 = 13,
};

}  // namespace Norvane
