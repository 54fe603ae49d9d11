#include "localserver/LocalServerStore.h"

#include "engine/Log.h"
#include "localserver/LocalServerState.h"
#include "localserver/RecordJson.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Norvane {

namespace {

constexpr const char* kPlayerKey = "player";
constexpr const char* kBagKey = "bag";

std::string DocumentKey(const std::string& module) { return "module/" + module; }

std::string BagText(const LocalServerState& state) {
    nlohmann::json bag = nlohmann::json::array();
    for (const auto& item : *state.items)
        if (item) bag.push_back(RecordJson::ToJson(*item));
    return bag.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LocalServerStore::LocalServerStore(std::string path) : store_(std::move(path)) {}

void LocalServerStore::Load(LocalServerState& state) {
    std::string error;
    if (store_.HasKey(kPlayerKey)) {
        auto player = std::make_shared<SprotoType::PlayerData>();
        if (RecordJson::Read(store_.GetString(kPlayerKey), *player, &error))
            state.player = std::move(player);
        else
            Engine::Log::Warn("local server: the stored player in {} does not read ({}); the sample player is used",
                              path(), error);
    }
    if (store_.HasKey(kBagKey)) {
        std::vector<std::shared_ptr<sproto::Record>> read;
        const auto make = [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); };
        if (RecordJson::ReadList(store_.GetString(kBagKey), make, read, &error)) {
            auto bag = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            for (auto& item : read) bag->push_back(std::static_pointer_cast<SprotoType::ItemData>(item));
            state.items = std::move(bag);
        } else {
            Engine::Log::Warn("local server: the stored bag in {} does not read ({}); the sample bag is used", path(),
                              error);
        }
    }
    for (const LocalServerState::KeptDocument& document : state.kept()) {
        const std::string key = DocumentKey(document.name);
        if (!store_.HasKey(key)) continue;
        const std::string why = document.read(state, store_.GetString(key));
        if (!why.empty())
            Engine::Log::Warn("local server: the stored state of {} does not read in full ({}); that part starts "
                              "from the sample data",
                              document.name, why);
    }
    state.ClearTouched();
}

bool LocalServerStore::Save(LocalServerState& state, bool all) {
    std::vector<std::pair<std::string, std::string>> documents;
    documents.reserve(state.kept().size() + 2);
    documents.emplace_back(kPlayerKey, RecordJson::Write(*state.player));
    documents.emplace_back(kBagKey, BagText(state));
    for (const LocalServerState::KeptDocument& document : state.kept())
        if (all || state.Touched(document.type)) documents.emplace_back(DocumentKey(document.name), document.write(state));
    state.ClearTouched();
    return store_.SetStrings(documents);
}

}  // namespace Norvane
