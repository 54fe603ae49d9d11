#pragma once
// The sound table ("Data/Table/SoundTable"): which channel plays a sound id and which clip it is.
//
//   if (const Sound* row = SoundModel::Instance().GetSoundById(2001)) ...
//
// A table accessor like every other (ui/resources/TableModel.h). The login screen plays its music
// before the hot update has run, so a table that could not be read is not kept: while the file is
// missing or unreadable every lookup answers none and the next use tries again.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct Sound {
    int id = 0;
    int type = 0;  // an AudioType value
    std::string resName;
};
// {"TableData": [{"id": 1, "type": 1, "resName": "bgm_main"}, ...]}
using SoundTable = TableOf<Sound>;
NORVANE_DECLARE_TABLE(Sound);

class SoundModel : public TableModel<SoundModel, Sound> {
public:
    // The first row of that id in file order, or nullptr.
    const Sound* GetSoundById(int id) const { return FindById(id); }

    static bool RetriesAfter(LoadStatus status) { return status != LoadStatus::Loaded; }
};

}  // namespace Norvane
