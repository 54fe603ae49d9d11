#include "ui/audio/SoundModel.h"

#include "engine/Singleton.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/TableReader.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Sound, SoundTable, id, type, resName)

namespace {

std::unique_ptr<SoundModel>& Stored() {
    static std::unique_ptr<SoundModel> stored;
    return stored;
}

const bool kResetRegistered = Engine::StaticState::Register([] { Stored().reset(); });

}  // namespace

bool ReadJson(const std::string& text, SoundTable& out, JsonReadError& error) {
    return ReadTableRows(text, out.TableData, error);
}

SoundModel& SoundModel::Instance() {
    (void)kResetRegistered;
    std::unique_ptr<SoundModel>& stored = Stored();
    if (stored) return *stored;
    // Not read yet (or the last try failed): try again; only a table that was read is kept.
    static SoundModel empty;
    std::unique_ptr<SoundModel> model(new SoundModel());
    model->Load();
    if (!model->loaded_) return empty;
    stored = std::move(model);
    return *stored;
}

void SoundModel::Load() {
    auto table = FileUtility::LoadJson<SoundTable>(kTablePath, true);
    if (!table) return;
    table_ = std::move(*table);
    index_.clear();
    index_.reserve(table_.TableData.size());
    for (std::size_t i = 0; i < table_.TableData.size(); ++i) index_.emplace_back(table_.TableData[i].id, i);
    // Stable: among equal ids the first row in file order stays first.
    std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    index_.erase(std::unique(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                 index_.end());
    loaded_ = true;
}

const Sound* SoundModel::GetSoundById(int id) const {
    auto it = std::lower_bound(index_.begin(), index_.end(), id, [](const auto& e, int v) { return e.first < v; });
    if (it == index_.end() || it->first != id) return nullptr;
    return &table_.TableData[it->second];
}

}  // namespace Norvane
