#include "net/login/LoginBGModel.h"

#include "engine/Random.h"
#include "engine/Singleton.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>

namespace Norvane {

namespace {

std::unique_ptr<LoginBGModel>& Stored() {
    static std::unique_ptr<LoginBGModel> stored;
    return stored;
}

const bool kResetRegistered = Engine::StaticState::Register([] { Stored().reset(); });

bool ReadInt(const nlohmann::json& row, const char* key, int& out, JsonReadError& error) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_number_integer() || it->get<long long>() < INT32_MIN || it->get<long long>() > INT32_MAX) {
        error = {false, std::string("member \"") + key + "\" is not a 32-bit integer"};
        return false;
    }
    out = it->get<int>();
    return true;
}

}  // namespace

bool ReadJson(const std::string& text, LoginBGTable& out, JsonReadError& error) {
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
        LoginBG bg;
        if (!ReadInt(row, "id", bg.id, error) || !ReadInt(row, "texiconID", bg.texiconID, error)) return false;
        out.TableData.push_back(bg);
    }
    return true;
}

LoginBGModel& LoginBGModel::Instance() {
    (void)kResetRegistered;
    std::unique_ptr<LoginBGModel>& stored = Stored();
    if (stored) return *stored;
    static LoginBGModel empty;
    std::unique_ptr<LoginBGModel> model(new LoginBGModel());
    if (auto table = FileUtility::LoadJson<LoginBGTable>("Data/Table/LoginBGTable", true)) {
        model->SData = std::move(*table);
        model->loaded_ = true;
    }
    if (!model->loaded_) return empty;
    stored = std::move(model);
    return *stored;
}

const LoginBG* LoginBGModel::GetBgByRandom() const {
    const auto& rows = SData.TableData;
    if (rows.empty()) return nullptr;
    const int at = Engine::Random::Range(0, static_cast<int>(rows.size()));
    return &rows[static_cast<std::size_t>(at)];
}

const LoginBG* LoginBGModel::GetLoginBGById(int id) const {
    for (const auto& row : SData.TableData)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace Norvane
