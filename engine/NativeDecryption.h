#pragma once
// The content-file decryption routine that the platform's native library would provide: the whole
// enciphered text in, the whole plain text out. A setting chooses the cipher: none (the text is
// returned as it is) or a real one.
//
// The real cipher is AES-256-GCM with a key derived (HKDF-SHA256) from the content key setting. An
// enciphered file is text, so it travels like any other content file: the base64 form of
//   version byte 1 + nonce (12 bytes) + ciphertext + tag (16 bytes)
// with line breaks and other white space between the base64 characters allowed.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class NativeDecryption {
public:
    enum class Mode { None, Cipher };
    static void SetMode(Mode mode);
    static Mode GetMode();
    // The content key (a setting; any non-empty text). Never logged.
    static void SetKey(std::string_view key);
    static bool HasKey();
    // Back to mode None with no key (the test world calls it).
    static void Reset();
    // The plain text, or nothing when the input cannot be deciphered.
    static std::optional<std::string> Decrypt(std::string_view text);
    // The same for a text handed over whole: in mode None it comes back as it is, buffer and
    // spare capacity included (a content file of megabytes is not copied).
    static std::optional<std::string> DecryptOwned(std::string text);
    // The enciphered text form of `plain` under the current key (for tools and tests); nothing when
    // no key is set. In mode None the text is returned as it is.
    static std::optional<std::string> Encrypt(std::string_view plain);
};

}  // namespace Engine

// The routine as the native library exports it: a zero-terminated UTF-8 text in, a newly
// allocated zero-terminated plain text out (released by the caller with free()), or null when the
// text cannot be deciphered.
extern "C" char* Decryption(const char* text);
