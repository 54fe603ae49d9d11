#include "chat/data/DialogEditorJson.h"

#include "core/util/JsonHelper.h"

namespace Norvane {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BriefDlgData, DlgId, DlgName, CharacterId, DlgFuncType, categoryId, RP,
                                                BgPicPath, GiftId, GiftValue, PackageId, StartTimeStr, EndTimeStr,
                                                StartDateStr, EndDateStr, RewardId, ItemId, AchievementId, Priority,
                                                Affinity, ExtraData)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BriefDlgDataList, briefDlgData)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Category, ID, CharacterID, Type, CategoryName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CategoryList, categoryList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIPushData, dlgId, state)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIPushDataList, aiPushDataList)

namespace {

// A copy through the JSON form; the record itself when the conversion fails (logged).
template <class T>
T CloneThroughJson(const T& original) {
    T copy;
    if (!JsonHelper::FromJson(JsonHelper::ToJson(original), copy)) return original;
    return copy;
}

}  // namespace

BriefDlgData BriefDlgData::Clone() const { return CloneThroughJson(*this); }
Category Category::Clone() const { return CloneThroughJson(*this); }

}  // namespace Norvane
