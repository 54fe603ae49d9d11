#include "shop/AccountRecords.h"

#include "engine/Log.h"
#include "engine/ProtectedStorage.h"

namespace Norvane {
namespace {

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
    Engine::ProtectedStorage::SetString(key_, text);
    return true;
}

}  // namespace Norvane
