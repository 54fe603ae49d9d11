#pragma once
// The native message cipher: frame bodies between the client and the game server travel enciphered
// with the 76-byte session cipher that the server hands out at login.
//
// The C functions are the interface the client's cipher hand-off calls (it holds the one lock
// around them and checks the session cipher's length before calling). Buffers are pointers to their
// first byte; the caller sizes the destination:
//
//   encryptMsg(dest, cipher, plaintext, n)   client -> server; dest holds n + 72 bytes
//   decryptMsg(dest, cipher, ciphertext, n)  server -> client; dest holds n - 28 bytes
//
// and the game server's side (the local test server uses it):
//
//   peerDecryptMsg(dest, cipher, ciphertext, n)  client -> server; dest holds n - 72 bytes
//   peerEncryptMsg(dest, cipher, plaintext, n)   server -> client; dest holds n + 28 bytes
//
// Each returns the number of bytes written, or a negative result on failure (nothing usable is
// left in dest then). `cipher` always points to 76 bytes.
//
// The algorithm is AES-256-GCM with a key per direction derived by HKDF-SHA256 from the session
// cipher (input key: the 76 bytes; salt "message-cipher/v1"; info "client->server" or
// "server->client"; 32 bytes), and a fresh random 96-bit nonce per message. A client -> server
// message is
//   header (44 bytes: version 1, 3 zero bytes, sequence number u64 big-endian, 32 zero bytes)
//   + nonce (12) + ciphertext (n) + tag (16)            = n + 72, the header authenticated;
// a server -> client message is
//   nonce (12) + ciphertext (n) + tag (16)              = n + 28.
// A flipped bit, a truncated message or the wrong session cipher fails the tag check.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

inline constexpr std::size_t kSessionCipherSize = 76;
inline constexpr std::size_t kClientMessageOverhead = 72;  // added to a client -> server body
inline constexpr std::size_t kServerMessageOverhead = 28;  // added to a server -> client body

// Negative results of the C functions.
enum MessageCipherError : int {
    kCipherBadArgument = -1,  // a null buffer, or a length too large to frame
    kCipherTooShort = -2,     // the enciphered input is shorter than its overhead
    kCipherRejected = -3,     // authentication failed, or an unknown header
    kCipherInternal = -4,     // the crypto library failed
};

extern "C" {
int encryptMsg(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
               std::uint32_t n);
int decryptMsg(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* ciphertext,
               std::uint32_t n);
int peerDecryptMsg(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* ciphertext,
                   std::uint32_t n);
int peerEncryptMsg(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
                   std::uint32_t n);
int getVersion(void);
}

// encryptMsg and peerEncryptMsg with the sequence number and the 12-byte nonce given instead of
// drawn: the known-answer form, for tests. A nonce must never repeat under one session cipher;
// the program calls only the forms above.
int encryptMsgWith(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
                   std::uint32_t n, std::uint64_t sequence, const std::uint8_t* nonce);
int peerEncryptMsgWith(std::uint8_t* dest, const std::uint8_t* cipher, const std::uint8_t* plaintext,
                       std::uint32_t n, const std::uint8_t* nonce);

// Convenience over the C functions for code that holds the session cipher as bytes: checks its
// length (anything but 76 bytes refuses every operation) and sizes the buffers. The key is wiped
// when the object goes away.
class MessageCipher {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit MessageCipher(std::span<const std::uint8_t> sessionCipher);
    ~MessageCipher();
    MessageCipher(const MessageCipher&) = default;
    MessageCipher& operator=(const MessageCipher&) = default;

    // True when the session cipher is exactly 76 bytes.
    bool Valid() const { return valid_; }

    // Client side.
    std::optional<Bytes> EncryptForServer(std::span<const std::uint8_t> plain) const;
    std::optional<Bytes> DecryptFromServer(std::span<const std::uint8_t> message) const;

    // Server side. `sequence`, when given, receives the client's message sequence number.
    std::optional<Bytes> DecryptFromClient(std::span<const std::uint8_t> message,
                                           std::uint64_t* sequence = nullptr) const;
    std::optional<Bytes> EncryptForClient(std::span<const std::uint8_t> plain) const;

    // A fresh random session cipher, as a server hands one out; empty if no randomness is available.
    static Bytes NewSessionCipher();

private:
    std::array<std::uint8_t, kSessionCipherSize> key_{};
    bool valid_ = false;
};

}  // namespace Engine
