/*
 * Mirrors the finished ids between memory and the local save, and keeps the current row
 * type-erased in the base's Data.
 */
#include "guide/TutorialProxy.h"

#include "guide/TutorialSaveData.h"
#include "ui/resources/GameSaveUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {

TutorialProxy::TutorialProxy() : Proxy(NAME, Tutorial{}) { Load(); }

void TutorialProxy::Load() {
    // Emptied first, so a failed load leaves no earlier ids behind.
    CompleteList.clear();
    if (auto saved = GameSaveUtil::Load<TutorialSaveData>(SaveDataType::Tutorial)) CompleteList = std::move(saved->CompleteList);
}

bool TutorialProxy::IsComplete(int id) const {
    return std::find(CompleteList.begin(), CompleteList.end(), id) != CompleteList.end();
}

void TutorialProxy::AddComplete(int id) {
    if (IsComplete(id)) return;
    CompleteList.push_back(id);
    Save();
}

void TutorialProxy::Save() { GameSaveUtil::Save(TutorialSaveData{CompleteList}, SaveDataType::Tutorial); }

void TutorialProxy::LoadData(int id) {
    if (const Tutorial* row = TutorialModel::Instance().GetTutorialById(id)) SetSData(*row);
}

Tutorial TutorialProxy::SData() const {
    // The pointer form of any_cast gives null when Data holds another type, where the reference
    // form would throw; the caller then gets a default row.
    if (const auto* row = std::any_cast<Tutorial>(&Data)) return *row;
    return Tutorial{};
}

void TutorialProxy::SetSData(const Tutorial& row) { Data = row; }

}  // namespace Norvane
