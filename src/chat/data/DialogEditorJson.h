#pragma once
// The JSON forms of the dialogue editor's records (included by .cpp files only: it brings in the
// JSON library).
#include "chat/data/AIPushData.h"
#include "chat/data/BriefDlgData.h"
#include "chat/data/Category.h"

#include <nlohmann/json.hpp>

namespace Norvane {

void to_json(nlohmann::json& j, const BriefDlgData& d);
void from_json(const nlohmann::json& j, BriefDlgData& d);
void to_json(nlohmann::json& j, const BriefDlgDataList& d);
void from_json(const nlohmann::json& j, BriefDlgDataList& d);
void to_json(nlohmann::json& j, const Category& d);
void from_json(const nlohmann::json& j, Category& d);
void to_json(nlohmann::json& j, const CategoryList& d);
void from_json(const nlohmann::json& j, CategoryList& d);
void to_json(nlohmann::json& j, const AIPushData& d);
void from_json(const nlohmann::json& j, AIPushData& d);
void to_json(nlohmann::json& j, const AIPushDataList& d);
void from_json(const nlohmann::json& j, AIPushDataList& d);

}  // namespace Norvane
