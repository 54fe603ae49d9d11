#pragma once
// Loading-screen pictures and tips by kind of transition.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Loading {
    int id = 0;
    int system = 0;    // 1 room, 2 entering the game, 3 garden, 4 to 6 other scene changes
    int time = 0;      // day part 1 to 3, -1 any
    int weather = 0;   // -1 any
    int chr = 0;       // 0 any
    int love = 0;      // -1 any
    std::string res;   // template "Prefabs/Loading/{res}"
    std::string desc;
    std::string content;
};
using LoadingTable = TableOf<Loading>;
NORVANE_DECLARE_TABLE(Loading);

class LoadingModel : public TableModel<LoadingModel, Loading> {
public:
    const Loading* GetLoadingById(int id) const { return FindById(id); }
    // A row drawn uniformly among the matches of the transition; row 1000 when none matches.
    const Loading* GetRandomLoading(int system, int chrId, int time, int weather, int love) const;
};

}  // namespace Norvane
