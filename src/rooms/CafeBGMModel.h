#pragma once
// The coffee house's songs: the sound each plays, its shown length and what unlocks it.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct CafeBGM {
    int id = 0;
    std::string name;
    int bgmId = 0;  // the sound the coffee house plays
    std::string duration;  // shown as the song's length
    int initStage = 0;
    int condLevel = 0;
    int condArticle = 0;
};
using CafeBGMTable = TableOf<CafeBGM>;
NORVANE_DECLARE_TABLE(CafeBGM);

class CafeBGMModel : public TableModel<CafeBGMModel, CafeBGM> {
public:
    const CafeBGM* GetCafeBGMById(int id) const { return FindById(id); }
    // Every row in file order, a copy the caller may filter.
    std::vector<CafeBGM> GetAllCoffeeBGM() const { return Rows(); }
};

}  // namespace Norvane
