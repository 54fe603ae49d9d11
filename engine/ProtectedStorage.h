#pragma once
// Storage for secrets (authorisation codes, passwords): text values under text keys, like the
// preferences but in a database of their own, each value enciphered with AES-256-GCM under the
// device key and bound to its key name (a value copied to another key does not decipher).
//
// The device key is a setting of the runtime: 32 raw bytes given in the settings, or else the
// key file (by default "<persistent data>/device.key"), which is created with random bytes and
// mode 0600 when it does not exist. Values are never written to the log.
//
//   Engine::ProtectedStorage::SetString("login record", code);
//   std::string code = Engine::ProtectedStorage::GetString("login record");
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct ProtectedStorageSettings {
    std::string key;      // 32 raw bytes; empty: read or create the key file
    std::string keyFile;  // empty: "<persistent data>/device.key"
};

// One enciphered database with a given key.
class ProtectedStore {
public:
    static constexpr std::size_t kKeySize = 32;

    // `key` must hold kKeySize bytes; with any other key nothing is stored (logged).
    ProtectedStore(std::string path, std::string_view key);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    // False when the value could not be written. Given `why`, the write is all or nothing (a value
    // the file refuses is not kept in memory either) and *why says why it was refused.
    bool SetString(std::string_view key, std::string_view value, std::string* why = nullptr);
    // The default also when the stored value does not decipher (another device key, tampering).
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The value, or none when the key is missing or its value does not decipher (HasKey tells
    // the two apart).
    std::optional<std::string> Find(std::string_view key);
    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Keeps the stored bytes of `key` under `asideKey` and removes `key`, so an unreadable value
    // is kept instead of being overwritten. The moved value deciphers only under its old name.
    // False (nothing changed) when `key` is missing, `asideKey` is taken or the copy fails; a
    // failed removal leaves both.
    bool MoveAside(std::string_view key, std::string_view asideKey);
    void Close();
    // Whether the store keeps what it is given: a device key of the right size and a file that
    // could be opened for writing. False with the reason in *why otherwise.
    bool Keeps(std::string* why);

    // The sealing every value of a store gets, for a store that keeps a sealed value among
    // values of its own (the local server keeps the player's authorisation code so): `plain`
    // enciphered under `key` (kKeySize bytes) and bound to `name`. None when the key is not
    // kKeySize bytes or the cipher fails.
    static std::optional<std::string> Seal(std::string_view key, std::string_view name, std::string_view plain);
    // What Seal sealed, given the same key and name; none when it does not decipher.
    static std::optional<std::string> Unseal(std::string_view key, std::string_view name, std::string_view sealed);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ProtectedStorage {
public:
    // As ProtectedStore::SetString.
    static bool SetString(std::string_view key, std::string_view value, std::string* why = nullptr);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::optional<std::string> Find(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool MoveAside(std::string_view key, std::string_view asideKey);
    // Whether the process-wide store keeps what it is given (ProtectedStore::Keeps).
    static bool Keeps(std::string* why);

    // Read when the store is opened (on first use after Close).
    static ProtectedStorageSettings& Settings();
    // Closes the process-wide store; the next call opens it again.
    static void Close();
    // Closes it and restores the default settings.
    static void Reset();

    // The key in the file, or a new random one written there (mode 0600; an existing file of the
    // wrong size is moved aside). Empty when the file can be neither read nor created (logged).
    static std::string LoadOrCreateKeyFile(const std::string& path);

    static constexpr const char* kFileName = "protected.db";
    static constexpr const char* kKeyFileName = "device.key";
};

}  // namespace Engine
