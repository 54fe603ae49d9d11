#include "chat/data/DialogEditorJson.h"

#include "core/util/JsonHelper.h"

namespace Norvane {

namespace {

// An absent member keeps the field's default; another type throws (the JSON helpers report it).
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

void to_json(nlohmann::json& j, const BriefDlgData& d) {
    j = nlohmann::json{{"DlgId", d.DlgId}, {"DlgName", d.DlgName}, {"CharacterId", d.CharacterId}, {"DlgFuncType", d.DlgFuncType}, {"categoryId", d.categoryId}, {"RP", d.RP}, {"BgPicPath", d.BgPicPath}, {"GiftId", d.GiftId}, {"GiftValue", d.GiftValue}, {"PackageId", d.PackageId}, {"StartTimeStr", d.StartTimeStr}, {"EndTimeStr", d.EndTimeStr}, {"StartDateStr", d.StartDateStr}, {"EndDateStr", d.EndDateStr}, {"RewardId", d.RewardId}, {"ItemId", d.ItemId}, {"AchievementId", d.AchievementId}, {"Priority", d.Priority}, {"Affinity", d.Affinity}, {"ExtraData", d.ExtraData}};
}
void from_json(const nlohmann::json& j, BriefDlgData& d) {
    Read(j, "DlgId", d.DlgId);
    Read(j, "DlgName", d.DlgName);
    Read(j, "CharacterId", d.CharacterId);
    Read(j, "DlgFuncType", d.DlgFuncType);
    Read(j, "categoryId", d.categoryId);
    Read(j, "RP", d.RP);
    Read(j, "BgPicPath", d.BgPicPath);
    Read(j, "GiftId", d.GiftId);
    Read(j, "GiftValue", d.GiftValue);
    Read(j, "PackageId", d.PackageId);
    Read(j, "StartTimeStr", d.StartTimeStr);
    Read(j, "EndTimeStr", d.EndTimeStr);
    Read(j, "StartDateStr", d.StartDateStr);
    Read(j, "EndDateStr", d.EndDateStr);
    Read(j, "RewardId", d.RewardId);
    Read(j, "ItemId", d.ItemId);
    Read(j, "AchievementId", d.AchievementId);
    Read(j, "Priority", d.Priority);
    Read(j, "Affinity", d.Affinity);
    Read(j, "ExtraData", d.ExtraData);
}

void to_json(nlohmann::json& j, const BriefDlgDataList& d) {
    j = nlohmann::json{{"briefDlgData", d.briefDlgData}};
}
void from_json(const nlohmann::json& j, BriefDlgDataList& d) {
    Read(j, "briefDlgData", d.briefDlgData);
}

void to_json(nlohmann::json& j, const Category& d) {
    j = nlohmann::json{{"ID", d.ID}, {"CharacterID", d.CharacterID}, {"Type", d.Type}, {"CategoryName", d.CategoryName}};
}
void from_json(const nlohmann::json& j, Category& d) {
    Read(j, "ID", d.ID);
    Read(j, "CharacterID", d.CharacterID);
    Read(j, "Type", d.Type);
    Read(j, "CategoryName", d.CategoryName);
}

void to_json(nlohmann::json& j, const CategoryList& d) {
    j = nlohmann::json{{"categoryList", d.categoryList}};
}
void from_json(const nlohmann::json& j, CategoryList& d) {
    Read(j, "categoryList", d.categoryList);
}

void to_json(nlohmann::json& j, const AIPushData& d) {
    j = nlohmann::json{{"dlgId", d.dlgId}, {"state", d.state}};
}
void from_json(const nlohmann::json& j, AIPushData& d) {
    Read(j, "dlgId", d.dlgId);
    Read(j, "state", d.state);
}

void to_json(nlohmann::json& j, const AIPushDataList& d) {
    j = nlohmann::json{{"aiPushDataList", d.aiPushDataList}};
}
void from_json(const nlohmann::json& j, AIPushDataList& d) {
    Read(j, "aiPushDataList", d.aiPushDataList);
}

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
