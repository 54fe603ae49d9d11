#include "shop/AccountRecords.h"

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/ProtectedStorage.h"
#include "engine/Singleton.h"

#include <filesystem>
#include <system_error>

namespace Norvane {
namespace {

// The first refusal of the session (main thread only).
struct Refusal {
    std::string why;
    bool keptInTheRoom = false;
};
Refusal& TheRefusal() {
    static Refusal refusal;
    return refusal;
}
void ForgetRefusal() { TheRefusal() = {}; }
const bool kRefusalResetRegistered = Engine::StaticState::Register(&ForgetRefusal);

std::string RoomPath() {
    const std::string& folder = Engine::Application::persistentDataPath();
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / AccountRecords::kRoomFile).string();
}

// Sets the room aside when it is not there (no room left for it: the records go without, logged).
void KeepRoom() {
    const std::string path = RoomPath();
    std::error_code ec;
    if (path.empty() || std::filesystem::file_size(path, ec) == AccountRecords::kRoomBytes) return;
    std::string why;
    if (!Engine::AtomicFile::WriteWhole(path, std::string(AccountRecords::kRoomBytes, '\0'), &why))
        Engine::Log::Warn("purchase records: no room set aside for them ({})", why);
}

// Gives the room up for a write that needs it; false when there was none.
bool GiveUpRoom() {
    const std::string path = RoomPath();
    std::error_code ec;
    return !path.empty() && std::filesystem::remove(path, ec);
}

// A readable text is sealed again under its new name (so it still reads there), a value that
// does not decipher is moved as it is stored.
bool KeepAside(const std::optional<std::string>& text, const std::string& key, const std::string& aside) {
    if (!text) return Engine::ProtectedStorage::MoveAside(key, aside);
    Engine::ProtectedStorage::SetString(aside, *text);
    if (Engine::ProtectedStorage::Find(aside) != text) return false;
    Engine::ProtectedStorage::DeleteKey(key);
    return true;
}

}  // namespace

AccountRecords::AccountRecords(std::string_view set, std::int64_t uid)
    : key_(std::string(set) + "/" + std::to_string(uid)), uid_(uid) {}

std::optional<std::string> AccountRecords::Load(const std::function<bool(const std::string& text)>& read) {
    KeepRoom();
    std::optional<std::string> text = Engine::ProtectedStorage::Find(key_);
    if (!text && !Engine::ProtectedStorage::HasKey(key_)) return std::nullopt;
    if (text && read(*text)) return text;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = key_ + ".unreadable-" + std::to_string(n);
        if (Engine::ProtectedStorage::HasKey(aside)) continue;
        if (KeepAside(text, key_, aside)) {
            Engine::Log::Error("purchase records: the stored \"{}\" cannot be read; kept as \"{}\", starting without records",
                               key_, aside);
            return std::nullopt;
        }
        break;
    }
    writable_ = false;
    Engine::Log::Error("purchase records: the stored \"{}\" cannot be read nor kept aside; it is left as it is", key_);
    return std::nullopt;
}

bool AccountRecords::Save(std::string_view text) const {
    if (!writable_) return false;
    std::string why;
    if (Engine::ProtectedStorage::SetString(key_, text, &why)) return true;
    // Refused (a full disk): the room set aside is given up for this write.
    std::string again;
    const bool kept = GiveUpRoom() && Engine::ProtectedStorage::SetString(key_, text, &again);
    Refusal& refusal = TheRefusal();
    if (refusal.why.empty()) {
        refusal.why = "cannot keep the purchase records \"" + key_ + "\" in " + Engine::ProtectedStorage::kFileName + ": " + why;
        refusal.keptInTheRoom = kept;
    } else if (!kept) {
        refusal.keptInTheRoom = false;
    }
    if (kept) Engine::Log::Error("purchase records: {}; kept in the room set aside for them", refusal.why);
    else Engine::Log::Error("purchase records: {}; not kept", refusal.why);
    return kept;
}

const std::string& AccountRecords::KeepFailure() { return TheRefusal().why; }

bool AccountRecords::KeptInTheRoom() { return TheRefusal().keptInTheRoom; }

}  // namespace Norvane
