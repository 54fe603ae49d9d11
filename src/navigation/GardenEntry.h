#pragma once
// Entering the backyard garden (from the map's garden place and from a jump): the garden service
// is asked to enter (the entry EnterGarden, provided by the rooms' garden); with the garden record
// of an accepted entry the garden's background row (GardenBG `bg_id`) names the scene, which is
// loaded behind a loading picture of the garden for the time of day, the row's weather and
// whether the garden's dialogue is a love scene, and then the garden screen opens
// (OpenBackyardGarden: the place, the background row's id, the garden record).
namespace Norvane {

class GardenEntry {
public:
    static constexpr int GardenSystem = 3;  // the loading pictures of the garden
    // The dialogue module types that make a garden dialogue a love scene.
    static constexpr int LoveModuleA = 23;
    static constexpr int LoveModuleB = 24;

    // mapSceneId: the place entered from, -1 for a jump.
    static void Enter(int mapSceneId);
};

}  // namespace Norvane
