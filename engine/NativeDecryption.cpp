/*
 * Enciphers and deciphers content files under one mode and one key shared by the whole process.
 * SetKey derives the AES key and stores it behind a mutex; Encrypt and Decrypt take a private copy
 * of it and then work without the lock, so a key change does not disturb a call already past that
 * point. Decrypt goes from base64 to the version check to AES-GCM, and Encrypt runs the same path
 * backwards. The exported C function wraps Decrypt and hands the result over in malloc memory.
 */
#include "engine/NativeDecryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint8_t kContentVersion = 1;
constexpr std::size_t kContentKeySize = 32;
constexpr std::size_t kContentNonceSize = 12;
constexpr std::size_t kContentTagSize = 16;
// 1 + 12 + 16 = 29 bytes, the size of an enciphered empty text and the least that Decrypt accepts
// after base64.
constexpr std::size_t kOverhead = 1 + kContentNonceSize + kContentTagSize;
// Salt and info both feed the key derivation, so changing either makes existing files
// undecipherable. The arrays end in a zero byte, which DeriveKey leaves out with sizeof - 1.
constexpr unsigned char kContentSalt[] = "content-cipher/v1";
constexpr unsigned char kInfo[] = "content files";

// The mutex guards the other three fields. The key bytes mean something only while hasKey is true.
struct State {
    std::mutex mutex;
    NativeDecryption::Mode mode = NativeDecryption::Mode::None;
    std::array<unsigned char, kContentKeySize> key{};
    bool hasKey = false;
};

State& GetState() {
    // Never deleted, so code that runs during static destruction can still lock the mutex.
    static State* state = new State();  // lives for the whole process
    return *state;
}

struct EvpCtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

// A copy of the key, wiped when it goes away.
struct KeyCopy {
    std::array<unsigned char, kContentKeySize> bytes{};
    ~KeyCopy() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Copies the key out under the lock, so that a long decryption does not block other callers. On
// false the copy stays zeroed and must not be used.
bool TakeKey(KeyCopy& out) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (!s.hasKey) return false;
    out.bytes = s.key;
    return true;
}

// The chain stops at the first step that fails. The output must have room for 32 bytes; length
// goes in as that capacity and comes back as the number written, hence the last comparison.
bool DeriveKey(std::string_view secret, unsigned char* out) {
    std::unique_ptr<EVP_PKEY_CTX, EvpCtxDeleter> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    std::size_t length = kContentKeySize;
    return ctx && EVP_PKEY_derive_init(ctx.get()) > 0 &&
           EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), kContentSalt, sizeof kContentSalt - 1) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), reinterpret_cast<const unsigned char*>(secret.data()),
                                      static_cast<int>(secret.size())) > 0 &&
           EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), kInfo, sizeof kInfo - 1) > 0 &&
           EVP_PKEY_derive(ctx.get(), out, &length) > 0 && length == kContentKeySize;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four characters: 01 02 03 becomes "AQID". One
// byte left over gives two characters and "==", so 01 becomes "AQ=="; two left over give three
// characters and one "=".
std::string ToBase64(const std::vector<unsigned char>& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        for (int k = 18; k >= 0; k -= 6) out.push_back(kAlphabet[(v >> k) & 63]);
    }
    std::size_t rest = in.size() - i;
    if (rest > 0) {
        std::uint32_t v = in[i] << 16;
        if (rest == 2) v |= in[i + 1] << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Gives -1 for "=" as well, which is how FromBase64 rejects padding in the wrong place.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict base64 (padding required), white space ignored.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean.push_back(c);
    }
    // Text of nothing but white space passes here and decodes to no bytes; Decrypt then refuses it
    // as shorter than the overhead.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        int pad = 0;
        // Only the end of the last group may be padding: "AQI=" counts one and yields two bytes,
        // "AQ==" counts two and yields one.
        if (last && clean[i + 3] == '=') pad = clean[i + 2] == '=' ? 2 : 1;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding positions add zero bits to keep the group 24 bits wide; the bytes they would
            // fill are not pushed below.
            int s = k >= 4 - pad ? 0 : Sextet(clean[i + k]);
            if (s < 0) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        out.push_back(static_cast<unsigned char>(v >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(v >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

}  // namespace

void NativeDecryption::SetMode(Mode mode) {
    std::lock_guard lock(GetState().mutex);
    GetState().mode = mode;
}

NativeDecryption::Mode NativeDecryption::GetMode() {
    std::lock_guard lock(GetState().mutex);
    return GetState().mode;
}

// Derives before taking the lock, which then covers only the swap. An empty key or a failed
// derivation still wipes the old key and leaves none set, so the previous key does not stay in
// force.
void NativeDecryption::SetKey(std::string_view key) {
    std::array<unsigned char, kContentKeySize> derived{};
    bool ok = !key.empty() && DeriveKey(key, derived.data());
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    OPENSSL_cleanse(s.key.data(), s.key.size());
    s.hasKey = ok;
    if (ok) s.key = derived;
    OPENSSL_cleanse(derived.data(), derived.size());
}

bool NativeDecryption::HasKey() {
    std::lock_guard lock(GetState().mutex);
    return GetState().hasKey;
}

void NativeDecryption::Reset() {
    // The empty key makes SetKey wipe the stored one.
    SetKey({});
    SetMode(Mode::None);
}

std::optional<std::string> NativeDecryption::DecryptOwned(std::string text) {
    // Returning the parameter moves its buffer into the result. In the other mode it stays alive
    // here while Decrypt reads it through a view.
    if (GetMode() == Mode::None) return text;
    return Decrypt(text);
}

std::optional<std::string> NativeDecryption::Decrypt(std::string_view text) {
    if (GetMode() == Mode::None) return std::string(text);
    if (text.empty()) return std::string();  // an empty file has nothing to decipher
    KeyCopy key;
    if (!TakeKey(key)) return std::nullopt;
    auto raw = FromBase64(text);
    // The size is tested before the first byte is read, and it also keeps the subtraction of
    // kOverhead below from wrapping.
    if (!raw || raw->size() < kOverhead || (*raw)[0] != kContentVersion) return std::nullopt;
    // For 33 raw bytes n is 4: nonce at 1, body at 13, tag at 17.
    const unsigned char* nonce = raw->data() + 1;
    const unsigned char* body = nonce + kContentNonceSize;
    std::size_t n = raw->size() - kOverhead;
    // OpenSSL takes lengths as int, so a larger body could not be passed on whole.
    if (n > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    const unsigned char* tag = body + n;

    std::unique_ptr<EVP_CIPHER_CTX, EvpCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    std::string plain(n, '\0');
    int len = 0;
    unsigned char tail[16];
    // The order matters: key and nonce first, then the version byte as authenticated data (no
    // output buffer), then the body, then the expected tag, which must be set before the final
    // call compares it. No nonce length is set because 12 bytes is the GCM default.
    bool ok = ctx &&
              EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), nonce) > 0 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, raw->data(), 1) > 0 &&
              (n == 0 || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()),
                                           &len, body, static_cast<int>(n)) > 0) &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kContentTagSize),
                                  const_cast<unsigned char*>(tag)) > 0 &&
              EVP_DecryptFinal_ex(ctx.get(), tail, &len) > 0;
    // By now plain may hold deciphered bytes that failed the tag check, so they are dropped and
    // not returned.
    if (!ok) return std::nullopt;
    return plain;
}

std::optional<std::string> NativeDecryption::Encrypt(std::string_view plain) {
    if (GetMode() == Mode::None) return std::string(plain);
    KeyCopy key;
    if (!TakeKey(key)) return std::nullopt;
    // Keeps the whole frame within int range and the size sum below from overflowing.
    if (plain.size() > static_cast<std::size_t>(INT32_MAX) - kOverhead) return std::nullopt;
    std::vector<unsigned char> raw(kOverhead + plain.size());
    raw[0] = kContentVersion;
    unsigned char* nonce = raw.data() + 1;
    unsigned char* body = nonce + kContentNonceSize;
    unsigned char* tag = body + plain.size();
    std::unique_ptr<EVP_CIPHER_CTX, EvpCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The nonce is drawn straight into its place in the frame, new for each call, so the same text
    // enciphers differently each time. The tag can be fetched only after the final step.
    bool ok = ctx && RAND_bytes(nonce, static_cast<int>(kContentNonceSize)) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), nonce) > 0 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, raw.data(), 1) > 0 &&
              (plain.empty() ||
               EVP_EncryptUpdate(ctx.get(), body, &len,
                                 reinterpret_cast<const unsigned char*>(plain.data()),
                                 static_cast<int>(plain.size())) > 0) &&
              EVP_EncryptFinal_ex(ctx.get(), tag, &len) > 0 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kContentTagSize),
                                  tag) > 0;
    if (!ok) return std::nullopt;
    return ToBase64(raw);
}

}  // namespace Engine

// A null input, undecipherable text, a zero byte inside and a failed allocation all give null, so
// the caller cannot tell them apart. An empty result is still an allocated one-byte string.
extern "C" char* Decryption(const char* text) {
    if (!text) return nullptr;
    auto plain = Engine::NativeDecryption::Decrypt(text);
    // The result is zero-terminated: a plain text with a zero byte inside cannot be handed over
    // whole, so it is refused rather than cut short.
    if (!plain || plain->find('\0') != std::string::npos) return nullptr;
    char* out = static_cast<char*>(std::malloc(plain->size() + 1));
    if (!out) return nullptr;
    // The extra byte is the terminating zero that std::string keeps after its data.
    std::memcpy(out, plain->data(), plain->size() + 1);
    return out;
}
