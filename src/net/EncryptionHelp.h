#pragma once
// The hand-off to the native message cipher. It holds the session cipher the server handed out
// at login and calls the cipher's C functions under one lock, so enciphering on the main thread
// and deciphering on the socket thread never overlap.
//
// The login flow sets the cipher (SetCipher) when the reply to the cipher request arrives; the
// restart drops it (ResetCipher). The reference is swapped atomically, so the socket thread
// always sees either the old or the new cipher, whole. The cipher's bytes are never logged.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Norvane {

class EncryptionHelp {
public:
    static constexpr const char* PluginName = "CryptoPlugin";
    using Bytes = std::vector<std::uint8_t>;

    // The session cipher now in use, or null.
    static std::shared_ptr<const Bytes> Cipher();
    static bool HasCipher();
    static void SetCipher(std::span<const std::uint8_t> cipher);
    static void ResetCipher();

    // Enciphers origin into dest (dest must be origin.size() + 72 bytes). The library's result;
    // -1 without a 76-byte cipher (logged with the cipher's length only).
    static int Encode(std::span<std::uint8_t> dest, std::span<const std::uint8_t> origin);
    // Deciphers origin into dest (dest must be origin.size() - 28 bytes); -1 without a cipher.
    static int Decode(std::span<std::uint8_t> dest, std::span<const std::uint8_t> origin);

private:
    static std::atomic<std::shared_ptr<const Bytes>>& Slot();
    static std::mutex& LockState();
};

}  // namespace Norvane
