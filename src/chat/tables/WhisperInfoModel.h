#pragma once
// The whispers: voice recordings of a character, each with its sound row, its subtitle file
// ("Data/WhisperTxt/" + lines) and what the list shows.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct WhisperInfo {
    int num = 0;
    int id = 0;
    int chr = 0;
    std::string name;
    int item = 0;  // the item whose icon and rarity frame the list shows
    std::string desc;
    int voice = 0;  // the Sound row of the recording
    std::string lines;  // the subtitle file's name
    int time = 0;  // seconds, shown in the list
};
using WhisperInfoTable = TableOf<WhisperInfo>;
NORVANE_DECLARE_TABLE(WhisperInfo);

class WhisperInfoModel : public TableModel<WhisperInfoModel, WhisperInfo> {
public:
    const WhisperInfo* GetWhisperInfoById(int id) const { return FindById(id); }
    int GetWhisperCountByChrId(int chrId) const;
};

}  // namespace Norvane
