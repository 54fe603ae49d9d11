/*
 * Keeps typed key-value pairs in an in-memory map that mirrors one SQLite table. The first call
 * that needs the contents runs Ensure, which opens and checks the file, loads its rows into the
 * map and prepares the write statements; from then on reads touch the map alone, while changes go
 * to the table and the map. One recursive mutex per store guards map, connection and statements.
 * When no database can be had, the connection stays null and the map works on its own. The static
 * functions at the end forward to a process-wide store created on demand.
 */
#include "engine/Preferences.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <variant>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Stored type codes; they are part of the file format.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

// Together with std::equal_to<> this lets find() take a string_view without building a
// std::string; the standard guarantees that equal text hashes alike in both.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // Bit-identical floats only (0.0 and -0.0 differ; NaN equals NaN).
        return std::signbit(*fa) == std::signbit(fb) && (*fa == fb || (std::isnan(*fa) && std::isnan(fb)));
    }
    return a == b;
}

enum class OpenResult { Ok, Corrupt, Failed };

// Extended result codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
// 11, SQLITE_CORRUPT. Other codes, such as one for a locked file, must not match, because a match
// makes Ensure rename the file.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Moves the database file (with its journal files) to "<path>.corrupt-<time>[-n]"; returns the
// new name, or empty text when the file could not be moved.
std::string MoveAside(const std::string& path) {
    std::error_code ec;
    const std::string base = path + ".corrupt-" + Timestamp();
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    // SQLite finds these companions by the database's name. Left behind, they could be taken for
    // those of the new file at the old path. Errors are ignored because the main file has already
    // moved.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
    }
    return target;
}

}  // namespace

// Once Ensure has run, a null db means memory only, and a non-null db means that all three
// statements are ready, so the writers test db alone.
struct PreferencesStore::Impl {
    std::string path;
    // Recursive because the getters hold it while calling Find, which locks it again.
    std::recursive_mutex mutex;
    // Set before the open is tried, so a failed open is not repeated until Close resets it.
    bool opened = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    Cache cache;
    std::string failure;  // why the values are kept in memory only

    explicit Impl(std::string p) : path(std::move(p)) {}

    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

    // Statements go before the connection that made them. Finalizing null is a no-op and the
    // pointers are cleared, so this also suits a half-finished TryOpen or a second call.
    void CloseDatabase() {
        for (sqlite3_stmt** stmt : {&upsert, &remove, &removeAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // Callers hold the mutex. On return the store is usable either way: with a loaded database, or
    // with an empty cache and the reason in failure.
    void Ensure() {
        if (opened) return;
        opened = true;
        cache.clear();
        failure.clear();
        if (path.empty()) {
            failure = "no file given";
            Log::Warn("Preferences: no file given; values are kept in memory only");
            return;
        }
        std::error_code ec;
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);

        std::string why;
        OpenResult result = TryOpen(why);
        if (result == OpenResult::Corrupt) {
            // The connection has to let go of the file before it is renamed, and rows loaded
            // before the damage showed must not leak into the empty store.
            CloseDatabase();
            cache.clear();
            const std::string moved = MoveAside(path);
            if (moved.empty()) {
                failure = path + " cannot be read (" + why + ") nor moved aside";
                Log::Error("Preferences: {} cannot be read ({}) nor moved aside; values are kept in memory only",
                           path, why);
                return;
            }
            Log::Warn("Preferences: {} cannot be read ({}); moved to {} and started empty", path, why, moved);
            // The old path is free now, so SQLITE_OPEN_CREATE makes a new file. There is no third
            // try: if this one fails for whatever reason, the check below falls back to memory.
            result = TryOpen(why);
        }
        if (result != OpenResult::Ok) {
            CloseDatabase();
            cache.clear();
            failure = "cannot open " + path + " (" + why + ")";
            Log::Error("Preferences: cannot open {} ({}); values are kept in memory only", path, why);
        }
    }

    bool Exec(const char* sql, int* rcOut) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        *rcOut = rc;
        return rc == SQLITE_OK;
    }

    OpenResult Fail(int rc, std::string& why) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }

    // An early return may leave db, some statements and part of the cache filled; Ensure clears
    // them for each result but Ok.
    OpenResult TryOpen(std::string& why) {
        // SQLite usually hands back a connection even when opening fails, and Fail takes its
        // message from there. NOMUTEX turns off the connection's own locking, so each use has to
        // hold the store's mutex.
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        // A file that may not be written is opened for reading only: every write would fail.
        if (sqlite3_db_readonly(db, "main") == 1) {
            why = "the file is read-only";
            return OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // WAL with NORMAL sync: a commit is in the log file when the call returns, so it survives
        // the process dying; Save() checkpoints for power-loss safety.
        if (!Exec("PRAGMA journal_mode=WAL", &rc)) return Fail(rc, why);
        if (!Exec("PRAGMA synchronous=NORMAL", &rc)) return Fail(rc, why);
        // The value column has no declared type, so SQLite applies no conversion to what is bound,
        // and Load can compare the storage class with the type code.
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                  &rc))
            return Fail(rc, why);

        sqlite3_stmt* stmt = nullptr;
        // Opening reads little of the file, so damage further in shows only when the pages are
        // walked. The check answers with one row "ok" or with rows naming problems; the first row
        // is enough to decide.
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        rc = sqlite3_step(stmt);
        std::string verdict;
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            verdict = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) return Fail(rc, why);
        if (verdict != "ok") {
            // The verdict ends up in a log line, so line breaks become spaces, and 500 characters
            // would be cut to 160 plus three dots.
            for (char& ch : verdict)
                if (ch == '\n') ch = ' ';
            if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
            why = "integrity check: " + verdict;
            return OpenResult::Corrupt;
        }

        rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) Load(stmt);
        sqlite3_finalize(stmt);
        // Any code but DONE means that the read stopped early, and a partly filled cache must not
        // pass for the whole content.
        if (rc != SQLITE_DONE) return Fail(rc, why);

        // Prepared once and reused until the database is closed, hence PERSISTENT. The chain stops
        // at the first failure with its code in rc. OR REPLACE works through the primary key: a
        // row with the same key is replaced, type included.
        if ((rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                     SQLITE_PREPARE_PERSISTENT, &upsert, nullptr)) != SQLITE_OK ||
            (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove,
                                     nullptr)) != SQLITE_OK ||
            (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &removeAll, nullptr)) !=
                SQLITE_OK)
            return Fail(rc, why);
        return OpenResult::Ok;
    }

    // One stored row into the cache; rows that no version of this store writes are skipped.
    void Load(sqlite3_stmt* stmt) {
        // The text is fetched before its length, so the count is that of the UTF-8 form. Taking
        // the length from SQLite keeps a key with a zero byte inside whole.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        const int type = sqlite3_column_int(stmt, 1);
        const int valueType = sqlite3_column_type(stmt, 2);
        switch (static_cast<ValueType>(type)) {
            case ValueType::Int: {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                // A number such as 2147483648 is skipped with the warning below, not wrapped to a
                // negative int.
                if (valueType == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
                    v <= std::numeric_limits<int>::max()) {
                    cache[std::move(key)] = static_cast<int>(v);
                    return;
                }
                break;
            }
            case ValueType::Float:
                // SQLite keeps a NaN as NULL.
                if (valueType == SQLITE_NULL) {
                    cache[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
                    return;
                }
                if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                    cache[std::move(key)] = static_cast<float>(sqlite3_column_double(stmt, 2));
                    return;
                }
                break;
            case ValueType::String: {
                if (valueType == SQLITE_NULL) break;
                const void* bytes = sqlite3_column_blob(stmt, 2);
                const int size = sqlite3_column_bytes(stmt, 2);
                // SQLite returns a null pointer for a zero-length blob, which becomes an empty
                // string here. SQL NULL was turned away above, so a missing value and an empty one
                // stay apart.
                cache[std::move(key)] = std::string(static_cast<const char*>(bytes), bytes ? size : 0);
                return;
            }
        }
        // The key is still intact here, since each branch that moves from it returns.
        Log::Warn("Preferences: skipped the unreadable entry \"{}\" in {}", key, path);
    }

    // Runs a bound statement that yields no rows and readies it for its next use. The error text
    // is read before the reset, and clearing the bindings drops SQLite's copies of the key and
    // value.
    bool Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
        const int rc = sqlite3_step(stmt);
        const bool ok = rc == SQLITE_DONE;
        if (!ok) Log::Error("Preferences: could not {} \"{}\" in {} ({})", what, key, path, Error());
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return ok;
    }

    // Compares with the cache first, so an unchanged value costs no disk write. The iterator from
    // that lookup is used again after the write, which holds only as long as nothing in between
    // changes the cache.
    bool Write(std::string_view key, Value value) {
        std::lock_guard lock(mutex);
        Ensure();
        auto it = cache.find(key);
        if (it != cache.end() && SameValue(it->second, value)) return true;
        bool ok = true;
        if (db) {
            // The length is passed because a string_view need not end in a zero byte; TRANSIENT
            // makes SQLite take its own copy.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(upsert, 2, static_cast<int>(ValueType::Int));
                sqlite3_bind_int(upsert, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(upsert, 2, static_cast<int>(ValueType::Float));
                sqlite3_bind_double(upsert, 3, *f);
            } else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_int(upsert, 2, static_cast<int>(ValueType::String));
                // A zero-length blob needs a non-null pointer, or it is stored as NULL.
                sqlite3_bind_blob(upsert, 3, s.empty() ? "" : s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
            ok = Step(upsert, "write", key);
        }
        if (it != cache.end())
            it->second = std::move(value);
        else
            cache.emplace(std::string(key), std::move(value));
        return ok;
    }

    // Filters out the unchanged entries, then writes the rest between one BEGIN and COMMIT. The
    // filter keeps pointers into the caller's vector, so nothing is copied until the cache is
    // updated.
    bool WriteStrings(const std::vector<std::pair<std::string, std::string>>& values) {
        std::lock_guard lock(mutex);
        Ensure();
        std::vector<const std::pair<std::string, std::string>*> changed;
        for (const auto& entry : values) {
            auto it = cache.find(entry.first);
            // Null when the key is missing and also when it holds an int or float, so a string
            // replacing a number counts as changed.
            const std::string* held = it == cache.end() ? nullptr : std::get_if<std::string>(&it->second);
            if (!held || *held != entry.second) changed.push_back(&entry);
        }
        if (changed.empty()) return true;
        bool ok = true;
        if (db) {
            int rc = SQLITE_OK;
            // IMMEDIATE takes the write lock at once, so a conflict with another connection shows
            // here and not halfway through the batch.
            ok = Exec("BEGIN IMMEDIATE", &rc);
            if (!ok) Log::Error("Preferences: could not begin a write in {} ({})", path, Error());
            for (std::size_t i = 0; ok && i < changed.size(); ++i) {
                const auto& [key, value] = *changed[i];
                sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(upsert, 2, static_cast<int>(ValueType::String));
                sqlite3_bind_blob(upsert, 3, value.empty() ? "" : value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
                ok = Step(upsert, "write", key);
            }
            if (ok && !Exec("COMMIT", &rc)) {
                Log::Error("Preferences: could not commit {} values to {} ({})", changed.size(), path, Error());
                ok = false;
            }
            // A failed step or COMMIT can leave the transaction open, and the next BEGIN would
            // then be refused. The result is not needed, as ok is already false.
            if (!ok) Exec("ROLLBACK", &rc);
        }
        // Runs after a failed write too, so the session goes on with the new values; Commit below
        // differs in this.
        for (const auto* entry : changed) cache.insert_or_assign(entry->first, Value(entry->second));
        return ok;
    }

    // Database first, memory second: the cache is touched only after COMMIT succeeded, so a
    // failure leaves both as they were. Without a database the changes go straight to the cache.
    bool Commit(const std::vector<std::pair<std::string, std::string>>& values, const std::vector<std::string>& erased,
                std::string* why, PreferencesStore::Written* written) {
        std::lock_guard lock(mutex);
        Ensure();
        std::vector<const std::pair<std::string, std::string>*> changed;
        for (const auto& entry : values) {
            auto it = cache.find(entry.first);
            const std::string* held = it == cache.end() ? nullptr : std::get_if<std::string>(&it->second);
            if (!held || *held != entry.second) changed.push_back(&entry);
        }
        std::vector<const std::string*> gone;
        // The cache mirrors the table, so a key missing from it needs no DELETE and is not counted
        // as removed.
        for (const std::string& key : erased)
            if (cache.find(key) != cache.end()) gone.push_back(&key);
        if (changed.empty() && gone.empty()) return true;
        if (db) {
            int rc = SQLITE_OK;
            std::string failed;
            if (!Exec("BEGIN IMMEDIATE", &rc)) failed = "could not begin a write (" + Error() + ")";
            for (std::size_t i = 0; failed.empty() && i < changed.size(); ++i) {
                const auto& [key, value] = *changed[i];
                sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(upsert, 2, static_cast<int>(ValueType::String));
                sqlite3_bind_blob(upsert, 3, value.empty() ? "" : value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
                if (!Step(upsert, "write", key)) failed = "could not write \"" + key + "\" (" + Error() + ")";
            }
            for (std::size_t i = 0; failed.empty() && i < gone.size(); ++i) {
                const std::string& key = *gone[i];
                sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                if (!Step(remove, "delete", key)) failed = "could not delete \"" + key + "\" (" + Error() + ")";
            }
            if (failed.empty() && !Exec("COMMIT", &rc))
                failed = "could not commit " + std::to_string(changed.size() + gone.size()) + " changes (" + Error() + ")";
            if (!failed.empty()) {
                Log::Error("Preferences: {} to {}", failed, path);
                Exec("ROLLBACK", &rc);
                if (why) *why = failed;
                return false;
            }
        }
        for (const auto* entry : changed) cache.insert_or_assign(entry->first, Value(entry->second));
        for (const std::string* key : gone) cache.erase(*key);
        if (written) {
            written->values = changed.size();
            // Key "ab" with value "xyz" adds 5 bytes; deleted keys add nothing.
            for (const auto* entry : changed) written->bytes += entry->first.size() + entry->second.size();
            written->removed = gone.size();
        }
        return true;
    }

    // The pointer leads into the cache, and the lock taken here ends on return. A caller must
    // therefore hold the mutex itself until it has copied the value. Null stands for a missing key
    // and for a value of another type.
    template <class T>
    const T* Find(std::string_view key) {
        std::lock_guard lock(mutex);
        Ensure();
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

PreferencesStore::PreferencesStore(std::string path) : impl_(std::make_unique<Impl>(std::move(path))) {}

PreferencesStore::~PreferencesStore() { Close(); }

bool PreferencesStore::SetInt(std::string_view key, int value) { return impl_->Write(key, value); }
bool PreferencesStore::SetFloat(std::string_view key, float value) { return impl_->Write(key, value); }
bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Write(key, std::string(value));
}

bool PreferencesStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
    return impl_->WriteStrings(values);
}

bool PreferencesStore::Commit(const std::vector<std::pair<std::string, std::string>>& values,
                              const std::vector<std::string>& erased, std::string* why, Written* written) {
    // Cleared before the work starts, so a failed commit, or one with nothing to change, reports
    // zeros.
    if (written) *written = {};
    return impl_->Commit(values, erased, why, written);
}

// Walks the whole cache, so the cost grows with the number of keys and not with the matches.
// Numbers under the prefix are left out; an empty prefix matches each string.
std::vector<std::pair<std::string, std::string>> PreferencesStore::StringsUnder(std::string_view prefix) {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : impl_->cache)
        if (const std::string* text = std::get_if<std::string>(&value); text && key.starts_with(prefix))
            out.emplace_back(key, *text);
    return out;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(impl_->mutex);
    const int* v = impl_->Find<int>(key);
    return v ? *v : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(impl_->mutex);
    const float* v = impl_->Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(impl_->mutex);
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    return impl_->cache.find(key) != impl_->cache.end();
}

// A key that is not there counts as deleted. The cache entry goes first, so when the DELETE fails
// the result is false, yet the key already reads as absent in this session.
bool PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return true;
    impl_->cache.erase(it);
    if (!impl_->db) return true;
    sqlite3_bind_text(impl_->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return impl_->Step(impl_->remove, "delete", key);
}

bool PreferencesStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    impl_->cache.clear();
    if (!impl_->db) return true;
    return impl_->Step(impl_->removeAll, "delete", "every key");
}

// False for a memory-only store, which has nowhere to save to. PASSIVE copies what it can from the
// log to the database file without waiting for other connections.
bool PreferencesStore::Save() {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    if (!impl_->db) return false;
    const int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Error("Preferences: could not save {} ({})", impl_->path, impl_->Error());
    return rc == SQLITE_OK;
}

// Resetting opened makes the next call load everything from the file again. A memory-only store
// loses its values here, because nothing else holds them.
void PreferencesStore::Close() {
    std::lock_guard lock(impl_->mutex);
    impl_->CloseDatabase();
    impl_->cache.clear();
    impl_->opened = false;
}

// Needs no lock, since the path does not change after construction.
const std::string& PreferencesStore::path() const { return impl_->path; }

bool PreferencesStore::persistent() {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    return impl_->db != nullptr;
}

std::string PreferencesStore::failure() {
    std::lock_guard lock(impl_->mutex);
    impl_->Ensure();
    return impl_->failure;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The process-wide store; a restart or a test world disposes it and the next use opens the file
// of the persistent-data folder that is set then.
class PreferencesService : public Singleton<PreferencesService> {
public:
    // The path is worked out once, when the service is created; a folder set later counts only
    // after the service has been disposed.
    PreferencesStore store{Path()};

private:
    static std::string Path() {
        const std::string& folder = Application::persistentDataPath();
        if (folder.empty()) return {};
        return (fs::path(folder) / Preferences::kFileName).string();
    }
};

}  // namespace

// The store is a member of the service that Close and Reset dispose, so the reference must not be
// kept across them.
PreferencesStore& Preferences::Store() { return PreferencesService::Instance().store; }

// The result of the write is dropped here, so a failure shows only in the log; code that has to
// know calls Store() and uses its setter.
void Preferences::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
void Preferences::Save() { Store().Save(); }
void Preferences::Close() { PreferencesService::Dispose(); }
void Preferences::Reset() { PreferencesService::Dispose(); }

}  // namespace Engine
