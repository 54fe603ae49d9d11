/*
 * Seals each text value before handing it to a preferences database and opens it again on the way
 * out, so the database layer only ever handles sealed bytes. ProtectedStore does this for one path
 * and one key; the static ProtectedStorage calls forward to a single process-wide store held by a
 * singleton. Building that singleton reads the settings and loads or creates the device key, so
 * settings have to be in place before the first call, or be followed by Close. With a device key
 * of the wrong size, writes are refused and reads find nothing, while HasKey, the deletes and
 * MoveAside still reach the database.
 */
#include "engine/ProtectedStorage.h"

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Singleton.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Stored value: format byte, 12-byte nonce, cipher text, 16-byte tag. The key name is the
// associated data.
constexpr unsigned char kFormat = 1;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// Frees the context on every early return of the two functions below. Allocation can fail, so both
// test ctx for null before using it; freeing null is harmless.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Fills one buffer laid out as the stored value. GCM adds no padding, so the cipher text is as
// long as the plain text: 5 bytes of plain text give 1 + 12 + 5 + 16 = 34 bytes, with the cipher
// text at offset 13 and the tag at offset 18.
std::optional<std::string> SealValue(std::string_view key, std::string_view name, std::string_view plain) {
    std::string out(1 + kNonceSize + plain.size() + kTagSize, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    o[0] = kFormat;
    unsigned char* nonce = o + 1;
    unsigned char* body = nonce + kNonceSize;
    // A fresh nonce for each call, because GCM loses its protection when a nonce repeats under the
    // same key. Sealing the same text twice therefore gives different bytes, so sealed values
    // cannot be compared for equality.
    if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
    CipherContext c;
    int len = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded. The update with a null output feeds the name in as associated data, which
    // is authenticated but not stored.
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key), nonce) != 1 ||
        EVP_EncryptUpdate(c.ctx, nullptr, &len, Bytes(name), static_cast<int>(name.size())) != 1)
        return std::nullopt;
    // An empty value skips this step and is stored as 29 bytes: format, nonce and a tag that still
    // covers the name.
    if (!plain.empty() && EVP_EncryptUpdate(c.ctx, body, &len, Bytes(plain), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    // The tag exists only once the final call has run. That call writes no further bytes in GCM,
    // so the tag can go directly behind the cipher text.
    if (EVP_EncryptFinal_ex(c.ctx, body + plain.size(), &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) != 1)
        return std::nullopt;
    return out;
}

// Reverses SealValue with the same key and name. Any mismatch in key, name, nonce, cipher text or
// tag gives the same nullopt, so the caller cannot tell which one differed.
std::optional<std::string> UnsealValue(std::string_view key, std::string_view name, std::string_view sealed) {
    // Must come before the size computation below: under 29 bytes the unsigned subtraction would
    // wrap round to a huge length. Exactly 29 bytes is valid and means an empty value.
    if (sealed.size() < 1 + kNonceSize + kTagSize || static_cast<unsigned char>(sealed[0]) != kFormat)
        return std::nullopt;
    const unsigned char* nonce = Bytes(sealed) + 1;
    const unsigned char* body = nonce + kNonceSize;
    const std::size_t size = sealed.size() - 1 - kNonceSize - kTagSize;
    std::string plain(size, '\0');
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    unsigned char tag[kTagSize];
    // Copied because the control call takes a non-const pointer, while the sealed bytes are
    // read-only.
    std::memcpy(tag, body + size, kTagSize);
    CipherContext c;
    int len = 0;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key), nonce) != 1 ||
        EVP_DecryptUpdate(c.ctx, nullptr, &len, Bytes(name), static_cast<int>(name.size())) != 1)
        return std::nullopt;
    if (size > 0 && EVP_DecryptUpdate(c.ctx, p, &len, body, static_cast<int>(size)) != 1) return std::nullopt;
    // The text in `plain` is unverified until the final call has compared the tag, so the tag has
    // to be set first and nothing may be returned earlier. On a mismatch the text is wiped.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, p + size, &len) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Reads the whole key file; nullopt when it cannot be opened (errno kept).
std::optional<std::string> ReadKeyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string data;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        // One byte too many already proves the size wrong, so a large file is not read to its end.
        // The caller compares the size: a 100-byte file stops after the first 64 bytes and is
        // still seen as not 32.
        if (data.size() > ProtectedStore::kKeySize) break;
    }
    OPENSSL_cleanse(buffer, sizeof buffer);
    ::close(fd);
    return data;
}

// Writes a new random key to a private file through the one writer, which links it into place
// only when no key file is there: no reader ever sees a partial key, and a key made meanwhile by
// another process is kept. 1: created, 0: the file exists already, -1: failed.
int CreateKeyFile(const std::string& path) {
    unsigned char key[ProtectedStore::kKeySize];
    if (RAND_bytes(key, sizeof key) != 1) return -1;
    AtomicFile::Options options;
    options.mode = 0600;
    options.keepExisting = true;
    AtomicFile file;
    bool ok = file.Open(path, nullptr, options) && file.Write(key, sizeof key);
    // Wiped whether or not the write worked; the caller gets the key by reading the file back.
    OPENSSL_cleanse(key, sizeof key);
    if (ok && file.Commit()) return 1;
    // Tells a lost race, where another process linked its key first, from a real failure.
    return file.targetExisted() ? 0 : -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct ProtectedStore::Impl {
    // The key is kept as given even when its size is wrong; keyValid is what guards every use of
    // the cipher, which reads 32 bytes whatever the length of the string.
    PreferencesStore store;
    std::string key;
    bool keyValid;

    Impl(std::string path, std::string_view k) : store(std::move(path)), key(k), keyValid(k.size() == kKeySize) {
        if (!keyValid) Log::Error("ProtectedStorage: the device key is not {} bytes; nothing is stored", kKeySize);
    }
    ~Impl() { OPENSSL_cleanse(key.data(), key.size()); }
};

ProtectedStore::ProtectedStore(std::string path, std::string_view key)
    : impl_(std::make_unique<Impl>(std::move(path), key)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
ProtectedStore::~ProtectedStore() = default;

bool ProtectedStore::SetString(std::string_view key, std::string_view value, std::string* why) {
    if (!impl_->keyValid) {
        if (why) *why = "no device key of " + std::to_string(kKeySize) + " bytes";
        return false;
    }
    // The entry's own name is sealed in as associated data, which is what ties the value to this
    // key.
    std::optional<std::string> sealed = SealValue(impl_->key, key, value);
    if (!sealed) {
        Log::Error("ProtectedStorage: could not encipher the value of \"{}\"", key);
        if (why) *why = "the value could not be enciphered";
        return false;
    }
    // Without `why` the plain setter is enough; with it, the single pair goes through Commit,
    // which can report the reason.
    if (!why) return impl_->store.SetString(key, *sealed);
    return impl_->store.Commit({{std::string(key), std::move(*sealed)}}, {}, why);
}

// A stored empty string comes back as empty, not as the default, since Find returns a value for
// it.
std::string ProtectedStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> plain = Find(key);
    return plain ? std::move(*plain) : std::string(defaultValue);
}

std::optional<std::string> ProtectedStore::Find(std::string_view key) {
    // Checking for the entry first keeps a missing key quiet; the warning below is for values that
    // exist but do not open.
    if (!impl_->keyValid || !impl_->store.HasKey(key)) return std::nullopt;
    std::optional<std::string> plain = UnsealValue(impl_->key, key, impl_->store.GetString(key));
    if (!plain) Log::Warn("ProtectedStorage: the value of \"{}\" does not decipher with this device key", key);
    return plain;
}

// Looks at the entry only, so it is also true for a value that does not decipher.
bool ProtectedStore::HasKey(std::string_view key) { return impl_->store.HasKey(key); }
bool ProtectedStore::DeleteKey(std::string_view key) { return impl_->store.DeleteKey(key); }
bool ProtectedStore::DeleteAll() { return impl_->store.DeleteAll(); }

// Works on the sealed bytes and never deciphers, so it needs no valid device key. A taken
// `asideKey` is refused, which keeps a value set aside earlier from being overwritten.
bool ProtectedStore::MoveAside(std::string_view key, std::string_view asideKey) {
    PreferencesStore& raw = impl_->store;
    if (key == asideKey || !raw.HasKey(key) || raw.HasKey(asideKey)) return false;
    // Copy first: a stop between the two writes leaves the value twice, never not at all.
    if (!raw.SetString(asideKey, raw.GetString(key))) return false;
    return raw.DeleteKey(key);
}
void ProtectedStore::Close() { impl_->store.Close(); }

bool ProtectedStore::Keeps(std::string* why) {
    if (!impl_->keyValid) {
        if (why) *why = "no device key of " + std::to_string(kKeySize) + " bytes";
        return false;
    }
    if (impl_->store.persistent()) return true;
    if (why) *why = impl_->store.failure();
    return false;
}

std::optional<std::string> ProtectedStore::Seal(std::string_view key, std::string_view name, std::string_view plain) {
    // The cipher reads 32 bytes from the key pointer without knowing the view's length, so a
    // shorter key would be read past its end.
    if (key.size() != kKeySize) return std::nullopt;
    return SealValue(key, name, plain);
}

std::optional<std::string> ProtectedStore::Unseal(std::string_view key, std::string_view name,
                                                  std::string_view sealed) {
    if (key.size() != kKeySize) return std::nullopt;
    return UnsealValue(key, name, sealed);
}

// ---------------------------------------------------------------------------------------------

std::string ProtectedStorage::LoadOrCreateKeyFile(const std::string& path) {
    if (path.empty()) {
        Log::Error("ProtectedStorage: no device key file (no persistent data folder)");
        return {};
    }
    // With no file, the first pass creates one and the second reads it back. A 10-byte file is
    // moved aside and replaced in the first pass, then read in the second. The remaining pass
    // covers a file that vanishes or changes in between.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::optional<std::string> data = ReadKeyFile(path)) {
            if (data->size() == ProtectedStore::kKeySize) return std::move(*data);
            OPENSSL_cleanse(data->data(), data->size());
            const std::string aside = path + ".bad-" + LocalTimestamp();
            std::error_code ec;
            fs::rename(path, aside, ec);
            if (ec) {
                Log::Error("ProtectedStorage: the device key file {} is damaged and cannot be moved aside", path);
                return {};
            }
            Log::Warn("ProtectedStorage: the device key file {} is damaged; moved to {}, a new key is made", path,
                      aside);
        } else if (errno != ENOENT) {
            // Only a missing file leads to a new key. For other errors, such as denied permission,
            // a key may well exist, and values sealed under it would not open with a new one. The
            // test relies on errno from the failed open, so no call may come between.
            Log::Error("ProtectedStorage: cannot read the device key file {} ({})", path, std::strerror(errno));
            return {};
        }
        const int created = CreateKeyFile(path);
        // Both 1 and 0 go on to the next pass, so the key in the file wins over one made here.
        if (created < 0) {
            Log::Error("ProtectedStorage: cannot create the device key file {}", path);
            return {};
        }
        // Created here or by someone else meanwhile: read it back.
    }
    Log::Error("ProtectedStorage: cannot settle the device key file {}", path);
    return {};
}

namespace {

std::string PersistentFile(const char* name) {
    const std::string& folder = Application::persistentDataPath();
    // Joining a name to an empty folder would give a relative path in the working directory; the
    // empty result lets LoadOrCreateKeyFile report the problem instead.
    if (folder.empty()) return {};
    return (fs::path(folder) / name).string();
}

class ProtectedService : public Singleton<ProtectedService> {
public:
    // Path and key are fixed when the singleton is built; later changes to the settings reach only
    // the next instance.
    ProtectedStore store{PersistentFile(ProtectedStorage::kFileName), Key()};

private:
    static std::string Key() {
        const ProtectedStorageSettings& settings = ProtectedStorage::Settings();
        // A key in the settings wins at any length. One of 16 bytes does not fall back to the key
        // file; it gives a store that refuses writes.
        if (!settings.key.empty()) return settings.key;
        return ProtectedStorage::LoadOrCreateKeyFile(
            settings.keyFile.empty() ? PersistentFile(ProtectedStorage::kKeyFileName) : settings.keyFile);
    }
};

ProtectedStore& Store() { return ProtectedService::Instance().store; }

}  // namespace

bool ProtectedStorage::SetString(std::string_view key, std::string_view value, std::string* why) {
    return Store().SetString(key, value, why);
}
std::string ProtectedStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
std::optional<std::string> ProtectedStorage::Find(std::string_view key) { return Store().Find(key); }
bool ProtectedStorage::HasKey(std::string_view key) { return Store().HasKey(key); }
// The store's success flag is dropped here and in DeleteAll.
void ProtectedStorage::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void ProtectedStorage::DeleteAll() { Store().DeleteAll(); }
bool ProtectedStorage::MoveAside(std::string_view key, std::string_view asideKey) {
    return Store().MoveAside(key, asideKey);
}

bool ProtectedStorage::Keeps(std::string* why) { return Store().Keeps(why); }

// A function-local static exists from its first use, so it can be reached during static
// initialisation too.
ProtectedStorageSettings& ProtectedStorage::Settings() {
    static ProtectedStorageSettings settings;
    return settings;
}

// The settings stay, so the next call reopens with the same key source.
void ProtectedStorage::Close() { ProtectedService::Dispose(); }

void ProtectedStorage::Reset() {
    ProtectedService::Dispose();
    ProtectedStorageSettings& settings = Settings();
    // Wiped before the assignment below, which would release or overwrite the string without
    // clearing all its bytes.
    OPENSSL_cleanse(settings.key.data(), settings.key.size());
    settings = ProtectedStorageSettings{};
}

namespace {
// The key settings outlive a restart; a fresh test world starts without them.
const bool kProtectedStorageResetRegistered = StaticState::Register(&ProtectedStorage::Reset);
}  // namespace

}  // namespace Engine
