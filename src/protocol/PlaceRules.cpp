/*
 * Applies server replies and pushes to the stored room goods and main-map scenes, and splits a
 * figure's state number into flags. A reply replaces the room goods list while a push edits it
 * entry by entry; both also write the index, from which nothing is removed. Matching by id is left
 * to ListRules, which gets the id through the two small key functions.
 */
#include "protocol/PlaceRules.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "protocol/SprotoType/RoomGoodsData.h"

namespace Norvane {

namespace {
int64_t roomGoodsId(const SprotoType::RoomGoodsData& g) { return g.id(); }
int64_t sceneId(const SprotoType::MainMapSceneData& s) { return s.id(); }
} // namespace

void RoomGoodsStore::ApplyReply(const sproto::RecordList<SprotoType::RoomGoodsData>& data) {
    // The list shares the reply's own vector. A null reply becomes an empty list, so the loop
    // below can dereference it.
    list = data ? data : std::make_shared<std::vector<std::shared_ptr<SprotoType::RoomGoodsData>>>();
    for (const auto& g : *list)
        if (g) index[g->id()] = g;
}

void RoomGoodsStore::ApplyPush(const sproto::RecordList<SprotoType::RoomGoodsData>& data) {
    if (!data) return;
    for (const auto& g : *data) {
        if (!g) continue;
        ListRules::ReplaceOrAppendBy(list, g, roomGoodsId);
        index[g->id()] = g;
    }
}

FigureState PlaceRules::Figure(int32_t state) {
    FigureState f;
    // Must come first: the remainder of a negative number is negative in C++, so -1 would pass the
    // isNew test.
    if (state < 0) return f;
    f.owned = true;
    // 1105 leaves 5 here and 105 below, so it is neither animated nor new; 1050 leaves 50 in both
    // and is both.
    f.animated = state % 100 >= 10;
    f.isNew = state % 1000 < 100;
    return f;
}

void PlaceRules::PushMainMapScenes(sproto::RecordList<SprotoType::MainMapSceneData>& scenes,
                                   const sproto::RecordList<SprotoType::MainMapSceneData>& pushed) {
    ListRules::ReplaceOrAppendAll(scenes, pushed, sceneId);
    ListRules::SortBy(scenes, sceneId);
}

} // namespace Norvane
