#pragma once
// Records of the dialogue editor's project files, which the game carries but never creates or
// reads: a dialogue's summary and the list of them. JSON through to_json / from_json (declared in
// the .cpp, so this header needs no JSON library); Clone copies through the JSON form.
#include "chat/data/DlgFuncType.h"

#include <string>
#include <vector>

namespace Norvane {

struct BriefDlgData {
    int DlgId = 0;
    std::string DlgName;
    int CharacterId = 0;
    Norvane::DlgFuncType DlgFuncType = Norvane::DlgFuncType::ItemActivate;
    int categoryId = 0;
    int RP = 0;
    std::string BgPicPath;
    int GiftId = 0;
    int GiftValue = 0;
    int PackageId = 0;
    std::string StartTimeStr;
    std::string EndTimeStr;
    std::string StartDateStr;
    std::string EndDateStr;
    int RewardId = 0;
    int ItemId = 0;
    int AchievementId = 0;
    int Priority = 0;
    int Affinity = 0;
    std::string ExtraData;

    bool operator==(const BriefDlgData&) const = default;
    BriefDlgData Clone() const;
};

struct BriefDlgDataList {
    std::vector<BriefDlgData> briefDlgData;
};

}  // namespace Norvane
