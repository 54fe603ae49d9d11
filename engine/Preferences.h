#pragma once
// The engine's key-value preferences: ints, floats and strings under text keys, kept in a SQLite
// database under the persistent-data folder.
//
//   Engine::Preferences::SetFloat("MUSIC_VOLUME", 0.8f);
//   float volume = Engine::Preferences::GetFloat("MUSIC_VOLUME", 1.0f);
//
// Every write is its own transaction and is on disk when the call returns, so a process that is
// killed keeps every write it finished and never half of one. Values are read from memory after
// the database has been opened (lazily, on first use). A value keeps its type: GetInt of a key
// that holds a string gives the default. A database file that cannot be read is moved aside
// (logged) and an empty store is used.
//
// PreferencesStore is one such database; Preferences is the process-wide one
// ("<persistent data>/prefs.db"). Close() ends it; the next call opens the file again, which is
// how a restart or a test sees what an earlier run wrote. Keep one store per file in a process:
// a store does not see what another writes after it has loaded.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class PreferencesStore {
public:
    // The database file at `path` (its folder is created when needed); an empty path keeps the
    // values in memory only.
    explicit PreferencesStore(std::string path);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Setters return false when the value could not be written to the file (logged); it is
    // still kept for the rest of the session.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    // Any bytes; the value is kept exactly.
    bool SetString(std::string_view key, std::string_view value);
    // Several strings in one transaction: after a crash either all of them are on disk or none.
    // Values equal to the stored ones are not written again.
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values);
    // Writes `values` and deletes `erased` in one transaction, all or nothing: when the file
    // refuses (a full disk), nothing of it is kept, in the file or in memory, and *why says why.
    // Values equal to the stored ones are not written again.
    struct Written {
        std::size_t values = 0;   // values written (changed or new)
        std::size_t bytes = 0;    // their keys' and values' length
        std::size_t removed = 0;  // keys deleted
    };
    bool Commit(const std::vector<std::pair<std::string, std::string>>& values, const std::vector<std::string>& erased,
                std::string* why = nullptr, Written* written = nullptr);
    // Every string whose key starts with `prefix`, with its key (in no particular order).
    std::vector<std::pair<std::string, std::string>> StringsUnder(std::string_view prefix);

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Also makes the written values safe against a power loss (each write already survives the
    // process being killed).
    bool Save();

    // Closes the file; the next call opens it again.
    void Close();

    const std::string& path() const;
    // False while the store runs from memory only (no path, or the file could not be opened).
    bool persistent();
    // Why it runs from memory only ("cannot open PATH (why)"); empty while it is persistent.
    std::string failure();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Preferences {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Closes the process-wide store; the next call opens the file of the current
    // persistent-data folder.
    static void Close();
    static void Reset();
    // The process-wide store (opened lazily).
    static PreferencesStore& Store();

    static constexpr const char* kFileName = "prefs.db";
};

}  // namespace Engine
