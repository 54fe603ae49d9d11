#include "ui/audio/SoundModel.h"

#include "engine/Singleton.h"
#include "ui/resources/FileUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace Norvane {

namespace {

std::unique_ptr<SoundModel>& Stored() {
    static std::unique_ptr<SoundModel> stored;
    return stored;
}

const bool kResetRegistered = Engine::StaticState::Register([] { Stored().reset(); });

template <class T>
bool ReadMember(const nlohmann::json& row, const char* key, T& out, JsonReadError& error) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN || it->get<long long>() > INT32_MAX) {
            error = {false, std::string("member \"") + key + "\" is not a 32-bit integer"};
            return false;
        }
        out = it->get<int>();
    } else {
        if (!it->is_string()) {
            error = {false, std::string("member \"") + key + "\" is not a string"};
            return false;
        }
        out = it->get<std::string>();
    }
    return true;
}

}  // namespace

bool ReadJson(const std::string& text, SoundTable& out, JsonReadError& error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = {true, "not JSON"};
        return false;
    }
    if (!doc.is_object()) {
        error = {false, "the document is not an object"};
        return false;
    }
    out.TableData.clear();
    auto list = doc.find("TableData");
    if (list == doc.end() || list->is_null()) return true;
    if (!list->is_array()) {
        error = {false, "member \"TableData\" is not a list"};
        return false;
    }
    out.TableData.reserve(list->size());
    for (const auto& row : *list) {
        if (!row.is_object()) {
            error = {false, "a row of \"TableData\" is not an object"};
            return false;
        }
        Sound sound;
        if (!ReadMember(row, "id", sound.id, error) || !ReadMember(row, "type", sound.type, error) ||
            !ReadMember(row, "resName", sound.resName, error))
            return false;
        out.TableData.push_back(std::move(sound));
    }
    return true;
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
