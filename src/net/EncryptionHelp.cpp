/*
 * Keeps one process-wide session cipher in an atomic slot and runs the native encipher and
 * decipher calls with it. Each call takes its own reference first, checks lengths, then locks, so
 * a cipher change never waits for a running call.
 */
#include "net/EncryptionHelp.h"

#include "engine/Log.h"
#include "engine/MessageCipher.h"

#include <openssl/crypto.h>

namespace Norvane {

namespace {
// Wipes the key bytes when the last holder lets go.
struct WipingDeleter {
    void operator()(const EncryptionHelp::Bytes* b) const {
        // The cast is valid because SetCipher allocates the vector as non-const.
        auto* bytes = const_cast<EncryptionHelp::Bytes*>(b);
        if (!bytes->empty()) OPENSSL_cleanse(bytes->data(), bytes->size());
        delete bytes;
    }
};
}  // namespace

std::atomic<std::shared_ptr<const EncryptionHelp::Bytes>>& EncryptionHelp::Slot() {
    static std::atomic<std::shared_ptr<const Bytes>> slot;
    return slot;
}

std::mutex& EncryptionHelp::LockState() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const EncryptionHelp::Bytes> EncryptionHelp::Cipher() { return Slot().load(); }

bool EncryptionHelp::HasCipher() {
    auto c = Cipher();
    return c && !c->empty();
}

void EncryptionHelp::SetCipher(std::span<const std::uint8_t> cipher) {
    // The bytes are copied, so the caller's span may end after the call. No length check happens
    // here; Encode and Decode refuse a wrong size.
    std::shared_ptr<const Bytes> next(new Bytes(cipher.begin(), cipher.end()), WipingDeleter{});
    Slot().store(std::move(next));
}

void EncryptionHelp::ResetCipher() { Slot().store(nullptr); }

int EncryptionHelp::Encode(std::span<std::uint8_t> dest, std::span<const std::uint8_t> origin) {
    // This reference keeps the key from being wiped if ResetCipher runs during the call.
    auto cipher = Cipher();
    if (!cipher || cipher->size() != Engine::kSessionCipherSize) {
        Engine::Log::Error("Encode cipher == null || cipher.length != 76 : {}", cipher ? cipher->size() : 0);
        return -1;
    }
    if (dest.size() < origin.size() + Engine::kClientMessageOverhead) return Engine::kCipherBadArgument;
    std::lock_guard lock(LockState());
    return Engine::encryptMsg(dest.data(), cipher->data(), origin.data(), static_cast<std::uint32_t>(origin.size()));
}

int EncryptionHelp::Decode(std::span<std::uint8_t> dest, std::span<const std::uint8_t> origin) {
    auto cipher = Cipher();
    if (!cipher || cipher->size() != Engine::kSessionCipherSize) {
        Engine::Log::Error("Decode cipher == null || cipher.length != 76 : {}", cipher ? cipher->size() : 0);
        return -1;
    }
    // The first test must precede the subtraction, which is unsigned: 10 - 28 would wrap to a huge
    // size.
    if (origin.size() < Engine::kServerMessageOverhead ||
        dest.size() < origin.size() - Engine::kServerMessageOverhead)
        return Engine::kCipherTooShort;
    std::lock_guard lock(LockState());
    return Engine::decryptMsg(dest.data(), cipher->data(), origin.data(), static_cast<std::uint32_t>(origin.size()));
}

}  // namespace Norvane
