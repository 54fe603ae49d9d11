#pragma once
// List-keeping rules of the place records: room goods, figures and the main-map scenes.

#include <cstdint>
#include <map>
#include <memory>

#include "sproto/Types.h"

namespace SprotoType {
class RoomGoodsData;
class MainMapSceneData;
}

namespace Norvane {

// Room goods: the list of the last reply plus an index by id that only ever gains entries.
struct RoomGoodsStore {
    sproto::RecordList<SprotoType::RoomGoodsData> list;
    std::map<int64_t, std::shared_ptr<SprotoType::RoomGoodsData>> index;

    // The reply's list becomes the list; each record is set in the index (entries of ids the
    // reply lacks stay).
    void ApplyReply(const sproto::RecordList<SprotoType::RoomGoodsData>& data);
    // Each pushed record replaces the list entry by id or is appended, and is set in the index.
    void ApplyPush(const sproto::RecordList<SprotoType::RoomGoodsData>& data);
};

// Flags of GarageKitData.state.
struct FigureState {
    bool owned = false;     // state >= 0
    bool animated = false;  // owned and state mod 100 >= 10
    bool isNew = false;     // owned and state mod 1000 < 100
};

struct PlaceRules {
    static FigureState Figure(int32_t state);
    // Pushed scenes replace by id or append; then the list is sorted by id, ascending.
    static void PushMainMapScenes(sproto::RecordList<SprotoType::MainMapSceneData>& scenes,
                                  const sproto::RecordList<SprotoType::MainMapSceneData>& pushed);
};

} // namespace Norvane
