/*
 * Declares the table's columns and indexes its rows by edsID, so that GetRes needs no scan.
 */
#include "story/eds/EdsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Eds, EdsTable, id, edsID, name, type, priority, character, bgm, reward, sceneRes, singleCut,
                     c1Resource, c2Resource, c3Resource, c4Resource, c5Resource, c6Resource, c7Resource, c8Resource,
                     c9Resource, c10Resource)

EdsModel::EdsModel() {
    // try_emplace keeps the entry already there, so the earliest row wins when an edsID repeats.
    for (std::size_t i = 0; i < Rows().size(); ++i) byEdsId_.try_emplace(Rows()[i].edsID, i);
}

const Eds* EdsModel::GetRes(int edsId) const {
    auto it = byEdsId_.find(edsId);
    return it == byEdsId_.end() ? nullptr : &Rows()[it->second];
}

}  // namespace Norvane
