#include "localserver/LocalServerStore.h"

#include "core/time/ServerCalendar.h"
#include "engine/Log.h"
#include "engine/ProtectedStorage.h"
#include "localserver/LocalServerState.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerClock.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <utility>
#include <vector>

namespace Norvane {

namespace {

constexpr const char* kPlayerKey = "player";
constexpr const char* kBagKey = "bag";
constexpr const char* kClockKey = "clock";
// The authorisation code, sealed under its own key name.
constexpr const char* kAuthCodeKey = "secret/auth_code";

std::string DocumentKey(const std::string& module) { return "module/" + module; }

std::string BagText(const LocalServerState& state) {
    nlohmann::json bag = nlohmann::json::array();
    for (const auto& item : *state.items)
        if (item) bag.push_back(RecordJson::ToJson(*item));
    return bag.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The player's record as stored: everything but the authorisation code.
std::string PlayerText(const SprotoType::PlayerData& player) {
    if (!player.HasAuth_code()) return RecordJson::Write(player);
    SprotoType::PlayerData stored = player;
    stored.clear_auth_code();
    return RecordJson::Write(stored);
}

}  // namespace

LocalServerStore::LocalServerStore(std::string path, std::string secretKey)
    : store_(std::move(path)), secretKey_(std::move(secretKey)) {}

LocalServerStore::~LocalServerStore() { OPENSSL_cleanse(secretKey_.data(), secretKey_.size()); }

bool LocalServerStore::Open(std::string* why) {
    if (secretKey_.size() != Engine::ProtectedStore::kKeySize)
        Engine::Log::Warn("local server: no device key for {}; the authorisation code is not stored", path());
    if (store_.persistent()) return true;
    if (why) *why = store_.failure();
    return false;
}

bool LocalServerStore::MoveAside(const std::string& key, const std::string& text, std::int64_t now, std::string* why) {
    const DateTime at = ServerCalendar::GetCurrentDateTime(now);
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", at.Year(), at.Month(), at.Day(), at.Hour(),
                                          at.Minute(), at.Second());
    std::string aside = kAsidePrefix + key + "/" + stamp;
    for (int n = 2; store_.HasKey(aside) && n < 1000; ++n) aside = kAsidePrefix + key + "/" + stamp + "-" + std::to_string(n);
    if (!store_.SetString(aside, text)) {
        if (why) *why = "the unreadable " + key + " of " + path() + " cannot be kept aside";
        return false;
    }
    Engine::Log::Warn("local server: the stored {} in {} does not read; it is kept as \"{}\" in that file", key, path(),
                      aside);
    return true;
}

bool LocalServerStore::Load(LocalServerState& state, ServerClock& clock, std::string* why) {
    const std::int64_t now = clock.Now();
    std::string error;
    if (store_.HasKey(kClockKey)) {
        const std::string text = store_.GetString(kClockKey);
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        const auto time = doc.is_object() ? doc.find("time") : doc.end();
        const auto day = doc.is_object() ? doc.find("day") : doc.end();
        if (time != doc.end() && time->is_number_integer() && day != doc.end() && day->is_number_integer()) {
            // The server's time never runs back to before what was played on this store.
            clock.NotBefore(time->get<std::int64_t>());
            state.day = day->get<std::int64_t>();
        } else if (!MoveAside(kClockKey, text, now, why)) {
            return false;
        }
    }
    if (store_.HasKey(kPlayerKey)) {
        const std::string text = store_.GetString(kPlayerKey);
        auto player = std::make_shared<SprotoType::PlayerData>();
        if (RecordJson::Read(text, *player, &error)) {
            state.player = std::move(player);
        } else {
            Engine::Log::Warn("local server: the stored player does not read ({}); the sample player is used", error);
            if (!MoveAside(kPlayerKey, text, now, why)) return false;
        }
    }
    if (store_.HasKey(kAuthCodeKey)) {
        std::optional<std::string> code = Engine::ProtectedStore::Unseal(secretKey_, kAuthCodeKey, store_.GetString(kAuthCodeKey));
        if (code) {
            state.player->set_auth_code(*code);
            storedCode_ = std::move(*code);
        } else {
            // The next login hands out a new code.
            Engine::Log::Warn("local server: the stored authorisation code does not decipher with this device key");
        }
    }
    if (store_.HasKey(kBagKey)) {
        const std::string text = store_.GetString(kBagKey);
        std::vector<std::shared_ptr<sproto::Record>> read;
        const auto make = [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); };
        if (RecordJson::ReadList(text, make, read, &error)) {
            auto bag = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            for (auto& item : read) bag->push_back(std::static_pointer_cast<SprotoType::ItemData>(item));
            state.items = std::move(bag);
        } else {
            Engine::Log::Warn("local server: the stored bag does not read ({}); the sample bag is used", error);
            if (!MoveAside(kBagKey, text, now, why)) return false;
        }
    }
    for (const LocalServerState::KeptDocument& document : state.kept()) {
        const std::string key = DocumentKey(document.name);
        if (!store_.HasKey(key)) continue;
        const std::string text = store_.GetString(key);
        const std::string unread = document.read(state, text);
        if (unread.empty()) continue;
        Engine::Log::Warn("local server: the stored state of {} does not read in full ({}); that part starts from the "
                          "sample data",
                          document.name, unread);
        if (!MoveAside(key, text, now, why)) return false;
    }
    state.ClearTouched();
    return true;
}

bool LocalServerStore::Save(LocalServerState& state, std::int64_t now, bool all) {
    std::vector<std::pair<std::string, std::string>> documents;
    documents.reserve(state.kept().size() + 4);
    documents.emplace_back(kPlayerKey, PlayerText(*state.player));
    documents.emplace_back(kBagKey, BagText(state));
    documents.emplace_back(kClockKey, nlohmann::json{{"time", now}, {"day", state.day}}.dump());
    // A new code is sealed once (a fresh nonce each time would write it anew every time).
    const std::string& code = state.player->auth_code();
    bool sealedCode = false;
    if (code != storedCode_ && secretKey_.size() == Engine::ProtectedStore::kKeySize) {
        if (std::optional<std::string> sealed = Engine::ProtectedStore::Seal(secretKey_, kAuthCodeKey, code)) {
            documents.emplace_back(kAuthCodeKey, std::move(*sealed));
            sealedCode = true;
        }
    }
    for (const LocalServerState::KeptDocument& document : state.kept())
        if (all || state.Touched(document.type)) documents.emplace_back(DocumentKey(document.name), document.write(state));
    state.ClearTouched();
    const bool ok = store_.SetStrings(documents);
    if (ok && sealedCode) storedCode_ = code;
    return ok;
}

}  // namespace Norvane
