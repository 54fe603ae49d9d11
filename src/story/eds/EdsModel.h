#pragma once
// The dream-scene table: one row per dream scene (its character, music, the timelines of its
// camera points, its grouping), "Data/Table/EdsTable".
#include "ui/resources/TableModel.h"

#include <string>
#include <unordered_map>

namespace Norvane {

struct Eds {
    int id = 0;
    int edsID = 0;  // the dream scene: its script, the server record's id
    std::string name;
    int type = 0;  // 1: records go to the shared group 0; 2: an unplayed scene raises badge 50006
    int priority = 0;
    int character = 0;  // CharEnum
    int bgm = 0;
    int reward = 0;
    std::string sceneRes;
    std::string singleCut;
    std::string c1Resource, c2Resource, c3Resource, c4Resource, c5Resource;
    std::string c6Resource, c7Resource, c8Resource, c9Resource, c10Resource;
};
using EdsTable = TableOf<Eds>;
NORVANE_DECLARE_TABLE(Eds);

class EdsModel : public TableModel<EdsModel, Eds> {
public:
    EdsModel();

    // The first row whose edsID is edsId, or none.
    const Eds* GetRes(int edsId) const;
    // The first row whose id is id, or none.
    const Eds* GetEdsById(int id) const { return FindById(id); }

    const Eds* eds = nullptr;  // never set

private:
    std::unordered_map<int, std::size_t> byEdsId_;
};

}  // namespace Norvane
