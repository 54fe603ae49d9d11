/*
 * Turns badge ids into the ordered list of rows whose conditions decide a badge, walking the child
 * lists depth first.
 */
#include "player/RedPointModel.h"

#include "engine/Log.h"
#include "tables/TableText.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(RedPoint, RedPointTable, id, window, path, prefab, proxy, child, important)

std::vector<int> RedPointModel::ChildIds(const RedPoint& row) { return TableText::IdList(row.child, ';'); }

std::vector<const RedPoint*> RedPointModel::GetChild(const std::vector<int>& ids) const {
    std::vector<const RedPoint*> out;
    std::vector<int> path;
    bool cut = false;
    Expand(ids, path, cut, out);
    return out;
}

void RedPointModel::Expand(const std::vector<int>& ids, std::vector<int>& path, bool& cut,
                           std::vector<const RedPoint*>& out) const {
    for (int id : ids) {
        if (id == -1) continue;
        const RedPoint* row = GetRedPointById(id);
        if (!row) continue;
        const std::vector<int> children = ChildIds(*row);
        if (children.size() == 1 && children.front() == -1) {
            out.push_back(row);
            continue;
        }
        // The path holds only the rows being expanded now, so a row shared by two branches is
        // expanded in both and not taken for a cycle.
        if (std::find(path.begin(), path.end(), id) != path.end()) {
            if (!cut) Engine::Log::Error("RedPoint {0}: its child list leads back to itself; the cycle is cut", id);
            cut = true;
            continue;
        }
        path.push_back(id);
        Expand(children, path, cut, out);
        path.pop_back();
    }
    // The second pass puts each row after its children. With 1 and 2 naming each other as child,
    // GetChild({1}) cuts the inner 1 and gives 1, 2, 1.
    for (int id : ids) {
        if (id == -1) continue;
        if (const RedPoint* row = GetRedPointById(id)) out.push_back(row);
    }
}

}  // namespace Norvane
