#include "net/login/LoginBGModel.h"

#include "engine/Random.h"
#include "engine/Singleton.h"

#include "ui/resources/TableReader.h"

#include <memory>

namespace Norvane {

NORVANE_TABLE_SCHEMA(LoginBG, LoginBGTable, id, texiconID)

namespace {

std::unique_ptr<LoginBGModel>& Stored() {
    static std::unique_ptr<LoginBGModel> stored;
    return stored;
}

const bool kResetRegistered = Engine::StaticState::Register([] { Stored().reset(); });

}  // namespace

bool ReadJson(const std::string& text, LoginBGTable& out, JsonReadError& error) {
    return ReadTableRows(text, out.TableData, error);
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
