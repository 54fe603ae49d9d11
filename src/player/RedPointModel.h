#pragma once
// Where each badge (red point) sits and which data service decides it. A row's badge object is
// placed under `path` of the screen `window`; its state is that of the expansion of the row
// (GetChild of its id), which reaches its child rows before itself.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RedPoint {
    int id = 0;           // also the id handed to the service's GetRedPoint
    std::string window;   // the panel's name (its class name)
    std::string path;     // the holder object below the panel's root
    std::string prefab;   // badge template name, optionally ";x;y"; "-1": no badge object
    std::string proxy;    // the data service's class name; "NULL" or "-1": no condition
    std::string child;    // child row ids separated by ';'; exactly "-1": a leaf
    bool important = false;  // a gate row: no badge of its own; false switches the badge off
};
using RedPointTable = TableOf<RedPoint>;
NORVANE_DECLARE_TABLE(RedPoint);

class RedPointModel : public TableModel<RedPointModel, RedPoint> {
public:
    std::vector<RedPoint> GetAll() const { return Rows(); }
    const RedPoint* GetRedPointById(int id) const { return FindById(id); }
    // The expansion of a list of ids: for each id (skipping -1 and ids without a row) the row
    // itself when it is a leaf, else the expansion of its children; then each of those rows
    // again. A leaf X gives X, X; X with leaves A, B gives A, B, A, B, X. A child list that
    // leads back to a row being expanded is cut there (logged once).
    std::vector<const RedPoint*> GetChild(const std::vector<int>& ids) const;

    // The child ids of a row as its text spells them.
    static std::vector<int> ChildIds(const RedPoint& row);

private:
    void Expand(const std::vector<int>& ids, std::vector<int>& path, bool& cut,
                std::vector<const RedPoint*>& out) const;
};

}  // namespace Norvane
