#pragma once
// Where the purchase records of one player account are kept: one text per set and account in the
// protected store (SQLite under the persistent-data folder, enciphered with the device key),
// under "<set>/<uid>", written whole at every change. A stored set that cannot be read (its value
// does not decipher, or it is not a set) is moved aside to "<set>/<uid>.unreadable-<n>" (a text
// that deciphers stays readable there) and never overwritten; the account then starts without records and the log says so. Should the
// move fail, nothing is written under the key for the rest of the session.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class AccountRecords {
public:
    AccountRecords(std::string_view set, std::int64_t uid);

    const std::string& key() const { return key_; }
    std::int64_t uid() const { return uid_; }

    // The stored text when `read` takes it; none when nothing is stored or what is stored was
    // unreadable (then moved aside).
    std::optional<std::string> Load(const std::function<bool(const std::string& text)>& read);
    // False when the set may not be written (an unreadable set could not be kept aside).
    bool Save(std::string_view text) const;

private:
    std::string key_;
    std::int64_t uid_;
    bool writable_ = true;
};

}  // namespace Norvane
