/*
 * Converts the dialogue editor's records to and from nlohmann JSON. The library finds these free
 * functions by argument-dependent lookup, which is why they sit in the same namespace as the
 * records. Writing builds one object per record, and the list types reach the record conversions
 * through their vectors; reading goes key by key. Clone runs a record through both directions in
 * turn.
 */
#include "chat/data/DialogEditorJson.h"

#include "core/util/ContentJson.h"
#include "core/util/JsonHelper.h"

namespace Norvane {

namespace {

using ContentJson::Get;

}  // namespace

// The keys here and in from_json must match pair by pair: Clone goes through both, so a field left
// out of either one comes back with its default value in the copy.
void to_json(nlohmann::json& j, const BriefDlgData& d) {
    j = nlohmann::json{{"DlgId", d.DlgId}, {"DlgName", d.DlgName}, {"CharacterId", d.CharacterId}, {"DlgFuncType", d.DlgFuncType}, {"categoryId", d.categoryId}, {"RP", d.RP}, {"BgPicPath", d.BgPicPath}, {"GiftId", d.GiftId}, {"GiftValue", d.GiftValue}, {"PackageId", d.PackageId}, {"StartTimeStr", d.StartTimeStr}, {"EndTimeStr", d.EndTimeStr}, {"StartDateStr", d.StartDateStr}, {"EndDateStr", d.EndDateStr}, {"RewardId", d.RewardId}, {"ItemId", d.ItemId}, {"AchievementId", d.AchievementId}, {"Priority", d.Priority}, {"Affinity", d.Affinity}, {"ExtraData", d.ExtraData}};
}
void from_json(const nlohmann::json& j, BriefDlgData& d) {
    Get(j, "DlgId", d.DlgId);
    Get(j, "DlgName", d.DlgName);
    Get(j, "CharacterId", d.CharacterId);
    // The enumeration travels as its number, so AIPush is stored as 2 and renumbering the members
    // would change the meaning of existing files.
    Get(j, "DlgFuncType", d.DlgFuncType);
    Get(j, "categoryId", d.categoryId);
    Get(j, "RP", d.RP);
    Get(j, "BgPicPath", d.BgPicPath);
    Get(j, "GiftId", d.GiftId);
    Get(j, "GiftValue", d.GiftValue);
    Get(j, "PackageId", d.PackageId);
    Get(j, "StartTimeStr", d.StartTimeStr);
    Get(j, "EndTimeStr", d.EndTimeStr);
    Get(j, "StartDateStr", d.StartDateStr);
    Get(j, "EndDateStr", d.EndDateStr);
    Get(j, "RewardId", d.RewardId);
    Get(j, "ItemId", d.ItemId);
    Get(j, "AchievementId", d.AchievementId);
    Get(j, "Priority", d.Priority);
    Get(j, "Affinity", d.Affinity);
    Get(j, "ExtraData", d.ExtraData);
}

void to_json(nlohmann::json& j, const BriefDlgDataList& d) {
    // The inner braces form a key and value pair, and a list made only of such pairs becomes a
    // JSON object, even with this single one.
    j = nlohmann::json{{"briefDlgData", d.briefDlgData}};
}
void from_json(const nlohmann::json& j, BriefDlgDataList& d) {
    Get(j, "briefDlgData", d.briefDlgData);
}

void to_json(nlohmann::json& j, const Category& d) {
    j = nlohmann::json{{"ID", d.ID}, {"CharacterID", d.CharacterID}, {"Type", d.Type}, {"CategoryName", d.CategoryName}};
}
void from_json(const nlohmann::json& j, Category& d) {
    Get(j, "ID", d.ID);
    Get(j, "CharacterID", d.CharacterID);
    Get(j, "Type", d.Type);
    Get(j, "CategoryName", d.CategoryName);
}

void to_json(nlohmann::json& j, const CategoryList& d) {
    j = nlohmann::json{{"categoryList", d.categoryList}};
}
void from_json(const nlohmann::json& j, CategoryList& d) {
    Get(j, "categoryList", d.categoryList);
}

void to_json(nlohmann::json& j, const AIPushData& d) {
    j = nlohmann::json{{"dlgId", d.dlgId}, {"state", d.state}};
}
void from_json(const nlohmann::json& j, AIPushData& d) {
    Get(j, "dlgId", d.dlgId);
    Get(j, "state", d.state);
}

void to_json(nlohmann::json& j, const AIPushDataList& d) {
    j = nlohmann::json{{"aiPushDataList", d.aiPushDataList}};
}
void from_json(const nlohmann::json& j, AIPushDataList& d) {
    Get(j, "aiPushDataList", d.aiPushDataList);
}

namespace {

// A copy through the JSON form; the record itself when the conversion fails (logged).
template <class T>
T CloneThroughJson(const T& original) {
    // Filled in place by FromJson, so T must be default constructible; after a failure this copy
    // is dropped whole and not returned half read.
    T copy;
    if (!JsonHelper::FromJson(JsonHelper::ToJson(original), copy)) return original;
    return copy;
}

}  // namespace

BriefDlgData BriefDlgData::Clone() const { return CloneThroughJson(*this); }
Category Category::Clone() const { return CloneThroughJson(*this); }

}  // namespace Norvane
