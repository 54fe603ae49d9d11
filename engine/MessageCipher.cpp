/*
 * Encrypts and authenticates messages between client and server with AES-256-GCM, using a separate
 * key per direction that is derived afresh from the session cipher on each call. Client messages
 * carry a header, a nonce, the ciphertext and a tag; server messages carry the same without the
 * header. The C-style functions check their arguments, derive the key and then call Seal or Open,
 * returning a byte count or an error code. MessageCipher holds a session cipher and wraps those
 * functions through Run, which turns each failure into an empty optional. The shared state is one
 * process-wide sequence counter.
 */
#include "engine/MessageCipher.h"

#include "engine/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

// Goes into byte 0 of each client message, and peerDecryptMsg refuses any other value, so both
// ends must change together.
constexpr int kVersion = 1;
constexpr std::size_t kKeySize = 32;
// The default nonce length of GCM in OpenSSL, which is why Seal and Open never set one. Another
// size would need an extra control call in both.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kClientMessageOverhead - kNonceSize - kTagSize;  // 44
constexpr std::size_t kSequenceOffset = 4;
static_assert(kHeaderSize == 44);
static_assert(kServerMessageOverhead == kNonceSize + kTagSize);

// Salt and direction labels feed the key derivation, so changing a single character yields other
// keys and both ends stop understanding each other. The sizeof and strlen at their uses leave out
// the terminating zero.
constexpr unsigned char kSalt[] = "message-cipher/v1";
constexpr char kClientToServer[] = "client->server";
constexpr char kServerToClient[] = "server->client";

// Sequence numbers of the client's outgoing messages, for the peer's information; the nonce, not
// the sequence number, keeps messages apart.
std::atomic<std::uint64_t> g_sequence{0};

enum class Direction { ClientToServer, ServerToClient };

// One deleter with an overload per context type, so that each early return in the functions below
// releases its context.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

// The direction's AES key; wiped by its owner.
struct DerivedKey {
    unsigned char bytes[kKeySize];
    // OPENSSL_cleanse rather than memset, which a compiler may drop for memory about to go out of
    // use. It runs on every way out of the function that owns the key.
    ~DerivedKey() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

// HKDF with SHA-256. The direction's label makes the two keys differ, so a message sent one way
// does not authenticate as one sent the other way. `out` holds a key only when the result is true.
bool DeriveKey(const std::uint8_t* cipher, Direction direction, DerivedKey& out) {
    std::unique_ptr<EVP_PKEY_CTX, CtxDeleter> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    if (!ctx) return false;
    const char* info = direction == Direction::ClientToServer ? kClientToServer : kServerToClient;
    // Goes in as the room available and comes back as the number of bytes written, hence the
    // comparison at the end of the chain.
    std::size_t length = kKeySize;
    // The order counts: init must precede the parameters and derive comes last. The && chain stops
    // at the first step that fails.
    return EVP_PKEY_derive_init(ctx.get()) > 0 &&
           EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), kSalt, sizeof kSalt - 1) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), cipher, static_cast<int>(kSessionCipherSize)) > 0 &&
           EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(info),
                                       static_cast<int>(std::strlen(info))) > 0 &&
           EVP_PKEY_derive(ctx.get(), out.bytes, &length) > 0 && length == kKeySize;
}

// AES-256-GCM over n bytes: writes the ciphertext to `out` and the tag to `tag`.
bool Seal(const DerivedKey& key, const unsigned char* nonce, const unsigned char* aad,
          std::size_t aadSize, const std::uint8_t* in, std::size_t n, std::uint8_t* out,
          unsigned char* tag) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    // Required by the calls but not used: GCM yields as many bytes as it is given, and the final
    // step adds none.
    int len = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes, nonce) <= 0) return false;
    // A null output marks the input as additional data, which is authenticated but not encrypted.
    // It has to be passed before any plaintext.
    if (aadSize > 0 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad, static_cast<int>(aadSize)) <= 0)
        return false;
    // An empty message skips this step and still gets a tag, which then covers just the additional
    // data.
    if (n > 0 && EVP_EncryptUpdate(ctx.get(), out, &len, in, static_cast<int>(n)) <= 0) return false;
    if (EVP_EncryptFinal_ex(ctx.get(), out + n, &len) <= 0) return false;
    // The tag exists only after the final step, so it is fetched last.
    return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) > 0;
}

// The inverse of Seal; false when the tag does not match (out is wiped then).
bool Open(const DerivedKey& key, const unsigned char* nonce, const unsigned char* aad,
          std::size_t aadSize, const std::uint8_t* in, std::size_t n, const unsigned char* tag,
          std::uint8_t* out) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    int len = 0;
    // Somewhere for the final step to point, since `out` may be null when the message is empty.
    unsigned char tail[16];
    // The expected tag must be set before the final call, because that call does the comparison.
    // By then `out` already holds decrypted bytes, which is why a failure has to wipe them.
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes, nonce) > 0 &&
              (aadSize == 0 ||
               EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad, static_cast<int>(aadSize)) > 0) &&
              (n == 0 || EVP_DecryptUpdate(ctx.get(), out, &len, in, static_cast<int>(n)) > 0) &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                  const_cast<unsigned char*>(tag)) > 0 &&
              EVP_DecryptFinal_ex(ctx.get(), tail, &len) > 0;
    if (!ok && n > 0) OPENSSL_cleanse(out, n);  // never hand back unauthenticated bytes
    return ok;
}

// Checks the pointers and the plaintext length of an enciphering call.
int CheckEncrypt(const std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plain,
                 std::uint32_t n, std::size_t overhead) {
    // An empty plaintext may come with a null pointer. The destination may not, as header, nonce
    // or tag bytes are written even then.
    if (!dest || !cipher || (!plain && n > 0)) return kCipherBadArgument;
    // OpenSSL takes lengths as int and the result is an int as well. For client messages the
    // largest n is 2147483647 - 72 = 2147483575; comparing in 64 bits avoids a wrap in n +
    // overhead.
    if (n > static_cast<std::uint64_t>(INT_MAX) - overhead) return kCipherBadArgument;
    return 0;
}

// Checks the pointers and the message length of a deciphering call.
int CheckDecrypt(const std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* message,
                 std::uint32_t n, std::size_t overhead) {
    if (!cipher || !message) return kCipherBadArgument;
    // Callers subtract the overhead from n without another test, so this has to come first. A
    // message of exactly the overhead is an empty plaintext, and for that one dest may be null.
    if (n < overhead) return kCipherTooShort;
    if (!dest && n > overhead) return kCipherBadArgument;
    if (n > static_cast<std::uint64_t>(INT_MAX)) return kCipherBadArgument;
    return 0;
}

// Hands the code back so that callers can log and return in one statement. The log line holds the
// operation, length and code, never key or message bytes.
int Fail(const char* what, int result, std::uint32_t n) {
    Log::Debug("message cipher: {} failed ({} bytes): {}", what, n, result);
    return result;
}

}  // namespace

int encryptMsgWith(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
                   std::uint32_t n, std::uint64_t sequence, const std::uint8_t* nonce) {
    // 0 means the arguments are fine; any other value is the error code to return.
    if (int bad = CheckEncrypt(dest, cipher, plaintext, n, kClientMessageOverhead))
        return Fail("encrypt", bad, n);
    if (!nonce) return Fail("encrypt", kCipherBadArgument, n);
    DerivedKey key;
    if (!DeriveKey(cipher, Direction::ClientToServer, key)) return Fail("encrypt", kCipherInternal, n);

    std::uint8_t* header = dest;
    // For 5 bytes of plaintext the message is 77 long: header at 0 to 43, nonce at 44 to 55,
    // ciphertext at 56 to 60, tag at 61 to 76. The first 56 bytes are written before the plaintext
    // is read, so it must not lie there.
    std::uint8_t* body = dest + kHeaderSize + kNonceSize;
    // Clears the unused header bytes, which peerDecryptMsg requires to be 0.
    std::memset(header, 0, kHeaderSize);
    header[0] = kVersion;
    // Most significant byte first: sequence 258 puts 1 in byte 10 and 2 in byte 11.
    for (int i = 0; i < 8; ++i)
        header[kSequenceOffset + i] = static_cast<std::uint8_t>(sequence >> (56 - 8 * i));
    std::memmove(dest + kHeaderSize, nonce, kNonceSize);
    // The header goes in as additional data, so it travels readable but a changed sequence number
    // fails the tag check. The nonce must never repeat under one session cipher, since GCM loses
    // its protection when it does.
    if (!Seal(key, dest + kHeaderSize, header, kHeaderSize, plaintext, n, body, body + n))
        return Fail("encrypt", kCipherInternal, n);
    return static_cast<int>(n + kClientMessageOverhead);
}

extern "C" int encryptMsg(std::uint8_t* dest, const std::uint8_t* cipher,
                          const std::uint8_t* plaintext, std::uint32_t n) {
    // Checked here as well as in encryptMsgWith, so that a refused call uses up neither random
    // bytes nor a sequence number.
    if (int bad = CheckEncrypt(dest, cipher, plaintext, n, kClientMessageOverhead))
        return Fail("encrypt", bad, n);
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return Fail("encrypt", kCipherInternal, n);
    // fetch_add returns the old value, so the first message gets 1. Relaxed order is enough
    // because only distinct numbers are needed. All sessions share the counter, so one session may
    // see gaps.
    std::uint64_t sequence = g_sequence.fetch_add(1, std::memory_order_relaxed) + 1;
    return encryptMsgWith(dest, cipher, plaintext, n, sequence, nonce);
}

extern "C" int peerDecryptMsg(std::uint8_t* dest, const std::uint8_t* cipher,
                              const std::uint8_t* ciphertext, std::uint32_t n) {
    if (int bad = CheckDecrypt(dest, cipher, ciphertext, n, kClientMessageOverhead))
        return Fail("peer decrypt", bad, n);
    const std::uint8_t* header = ciphertext;
    if (header[0] != kVersion) return Fail("peer decrypt", kCipherRejected, n);
    // Bytes 1 to 3 and 12 to 43 must be 0. This runs before the key derivation, so a malformed
    // header is turned away cheaply.
    for (std::size_t i = 1; i < kHeaderSize; ++i) {
        bool sequenceByte = i >= kSequenceOffset && i < kSequenceOffset + 8;
        if (!sequenceByte && header[i] != 0) return Fail("peer decrypt", kCipherRejected, n);
    }
    DerivedKey key;
    if (!DeriveKey(cipher, Direction::ClientToServer, key))
        return Fail("peer decrypt", kCipherInternal, n);
    const std::uint8_t* nonce = ciphertext + kHeaderSize;
    const std::uint8_t* body = nonce + kNonceSize;
    // A message of 77 bytes holds 77 - 72 = 5 bytes of plaintext, and the tag starts right after
    // them.
    std::size_t plainSize = n - kClientMessageOverhead;
    if (!Open(key, nonce, header, kHeaderSize, body, plainSize, body + plainSize, dest))
        return Fail("peer decrypt", kCipherRejected, n);
    return static_cast<int>(plainSize);
}

int peerEncryptMsgWith(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
                       std::uint32_t n, const std::uint8_t* nonce) {
    if (int bad = CheckEncrypt(dest, cipher, plaintext, n, kServerMessageOverhead))
        return Fail("peer encrypt", bad, n);
    if (!nonce) return Fail("peer encrypt", kCipherBadArgument, n);
    DerivedKey key;
    if (!DeriveKey(cipher, Direction::ServerToClient, key))
        return Fail("peer encrypt", kCipherInternal, n);
    // No header here: 5 bytes of plaintext become 12 + 5 + 16 = 33. Seal therefore gets no
    // additional data, and decryptMsg must pass none either or the tag would not match.
    std::uint8_t* body = dest + kNonceSize;
    std::memmove(dest, nonce, kNonceSize);
    if (!Seal(key, dest, nullptr, 0, plaintext, n, body, body + n))
        return Fail("peer encrypt", kCipherInternal, n);
    return static_cast<int>(n + kServerMessageOverhead);
}

extern "C" int peerEncryptMsg(std::uint8_t* dest, const std::uint8_t* cipher,
                              const std::uint8_t* plaintext, std::uint32_t n) {
    if (int bad = CheckEncrypt(dest, cipher, plaintext, n, kServerMessageOverhead))
        return Fail("peer encrypt", bad, n);
    // A fresh random nonce for each message, as the key stays the same for the whole session.
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return Fail("peer encrypt", kCipherInternal, n);
    return peerEncryptMsgWith(dest, cipher, plaintext, n, nonce);
}

extern "C" int decryptMsg(std::uint8_t* dest, const std::uint8_t* cipher,
                          const std::uint8_t* ciphertext, std::uint32_t n) {
    if (int bad = CheckDecrypt(dest, cipher, ciphertext, n, kServerMessageOverhead))
        return Fail("decrypt", bad, n);
    DerivedKey key;
    if (!DeriveKey(cipher, Direction::ServerToClient, key)) return Fail("decrypt", kCipherInternal, n);
    const std::uint8_t* nonce = ciphertext;
    const std::uint8_t* body = ciphertext + kNonceSize;
    std::size_t plainSize = n - kServerMessageOverhead;
    if (!Open(key, nonce, nullptr, 0, body, plainSize, body + plainSize, dest))
        return Fail("decrypt", kCipherRejected, n);
    // May be 0, for an empty message of 28 bytes; failures are told apart by their negative codes.
    return static_cast<int>(plainSize);
}

extern "C" int getVersion(void) { return kVersion; }

// ---------------------------------------------------------------------------------------------

MessageCipher::MessageCipher(std::span<const std::uint8_t> sessionCipher) {
    // A wrong size does not throw: valid_ is not set, and the encrypt and decrypt methods then
    // return nullopt.
    if (sessionCipher.size() != kSessionCipherSize) {
        Log::Debug("message cipher: session cipher of {} bytes refused", sessionCipher.size());
        return;
    }
    std::memcpy(key_.data(), sessionCipher.data(), kSessionCipherSize);
    valid_ = true;
}

MessageCipher::~MessageCipher() { OPENSSL_cleanse(key_.data(), key_.size()); }

namespace {

using Fn = int (*)(std::uint8_t*, const std::uint8_t*, const std::uint8_t*, std::uint32_t);

std::optional<MessageCipher::Bytes> Run(Fn fn, const std::uint8_t* key,
                                        std::span<const std::uint8_t> in, std::size_t outSize) {
    // The functions take a 32-bit length, and the cast below would silently cut a larger one.
    if (in.size() > UINT32_MAX) return std::nullopt;
    MessageCipher::Bytes out(outSize);
    int r = fn(out.data(), key, in.data(), static_cast<std::uint32_t>(in.size()));
    // The result must fill the buffer exactly; an error code or any other count gives nullopt, so
    // no partly filled buffer gets out.
    if (r < 0 || static_cast<std::size_t>(r) != outSize) return std::nullopt;
    return out;
}

}  // namespace

std::optional<MessageCipher::Bytes> MessageCipher::EncryptForServer(
    std::span<const std::uint8_t> plain) const {
    if (!valid_) return std::nullopt;
    return Run(&encryptMsg, key_.data(), plain, plain.size() + kClientMessageOverhead);
}

std::optional<MessageCipher::Bytes> MessageCipher::DecryptFromServer(
    std::span<const std::uint8_t> message) const {
    // The length is tested before the subtraction, which would otherwise wrap to an enormous
    // buffer size for a message shorter than 28 bytes.
    if (!valid_ || message.size() < kServerMessageOverhead) return std::nullopt;
    return Run(&decryptMsg, key_.data(), message, message.size() - kServerMessageOverhead);
}

std::optional<MessageCipher::Bytes> MessageCipher::DecryptFromClient(
    std::span<const std::uint8_t> message, std::uint64_t* sequence) const {
    if (!valid_ || message.size() < kClientMessageOverhead) return std::nullopt;
    auto out = Run(&peerDecryptMsg, key_.data(), message, message.size() - kClientMessageOverhead);
    // The sequence number is read only once the tag has confirmed the header, and *sequence stays
    // untouched on failure. A null pointer means the caller does not want it.
    if (out && sequence) {
        std::uint64_t s = 0;
        // Reverses the byte order of encryptMsgWith: bytes 1 and 2 at the end give 1 * 256 + 2 =
        // 258.
        for (int i = 0; i < 8; ++i) s = (s << 8) | message[kSequenceOffset + i];
        *sequence = s;
    }
    return out;
}

std::optional<MessageCipher::Bytes> MessageCipher::EncryptForClient(
    std::span<const std::uint8_t> plain) const {
    if (!valid_) return std::nullopt;
    return Run(&peerEncryptMsg, key_.data(), plain, plain.size() + kServerMessageOverhead);
}

MessageCipher::Bytes MessageCipher::NewSessionCipher() {
    Bytes key(kSessionCipherSize);
    // Without random bytes the result is empty rather than a predictable key; the constructor
    // refuses an empty one by its size.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return {};
    return key;
}

}  // namespace Engine
