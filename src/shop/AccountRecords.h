#pragma once
// Where the purchase records of one player account are kept: one text per set and account in the
// protected store (SQLite under the persistent-data folder, enciphered with the device key),
// under "<set>/<uid>", written whole at every change. A stored set that cannot be read (its value
// does not decipher, or it is not a set) is moved aside to "<set>/<uid>.unreadable-<n>" (a text
// that deciphers stays readable there) and never overwritten; the account then starts without records and the log says so. Should the
// move fail, nothing is written under the key for the rest of the session.
//
// A record of a payment must reach the disk: it is all that lets the next start ask about a payment
// whose verdict this run did not get. So the records keep room set aside for themselves in the data
// folder (kRoomFile, kRoomBytes, made when an account's records are first loaded), and a write the
// store refuses (a full disk) gives that room up and is made again. Either way the refusal is kept
// (KeepFailure): the data folder is full, nothing more can be kept, and the program stops its run
// with the reason as it does when its in-process server cannot keep a change.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class AccountRecords {
public:
    static constexpr const char* kRoomFile = "purchase-records.room";
    static constexpr std::size_t kRoomBytes = 256 * 1024;

    AccountRecords(std::string_view set, std::int64_t uid);

    const std::string& key() const { return key_; }
    std::int64_t uid() const { return uid_; }

    // The stored text when `read` takes it; none when nothing is stored or what is stored was
    // unreadable (then moved aside). Makes the room set aside when it is not there.
    std::optional<std::string> Load(const std::function<bool(const std::string& text)>& read);
    // False when the set may not be written (an unreadable set could not be kept aside) or the
    // store refused it even in the room set aside.
    bool Save(std::string_view text) const;

    // Why a write of purchase records was refused this session ("cannot keep the purchase records
    // ... in protected.db: ..."; empty while every write was kept), and whether the refused text
    // was kept in the room set aside after all.
    static const std::string& KeepFailure();
    static bool KeptInTheRoom();

private:
    std::string key_;
    std::int64_t uid_;
    bool writable_ = true;
};

}  // namespace Norvane
