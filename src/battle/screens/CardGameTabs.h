#pragma once
// The tab groups of the card-battle screens: a group's tabs are its template's, else the
// children "tab0", "tab1", ... made with a TableBtn and a button each (the children "active",
// "deactive" and "invalid" of a tab are used when present). Views are paired in order when given.
#include <vector>

namespace Norvane {

class TableGroup;
class TableView;

void EnsureCardGameTabs(TableGroup* group, int count, const std::vector<TableView*>& views = {});

}  // namespace Norvane
