#pragma once
// Ed25519 signatures of patch files. A patch file travels with a detached signature (the 64 raw
// signature bytes in "<file>.sig"); the program holds only the public key, as hex or base64 text
// in its settings. Developers make the key pair and sign with the same functions.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PatchSigner {
public:
    struct KeyPair {
        std::string publicKeyHex;   // 64 hex digits: the setting the program carries
        std::string privateKeyHex;  // 64 hex digits: kept by the developer, never shipped
    };

    // A fresh key pair, or nullopt when the crypto library cannot make one.
    static std::optional<KeyPair> GenerateKeyPair();

    // The 64-byte detached signature of `data`, or nullopt for an unreadable private key.
    static std::optional<std::string> Sign(std::string_view data, std::string_view privateKeyText);

    // True only when `signature` is a valid signature of `data` under the public key.
    static bool Verify(std::string_view data, std::string_view signature, std::string_view publicKeyText);

    // The 32 key bytes from hex (64 digits) or base64 (44 characters) text; surrounding white
    // space is ignored. Nullopt for anything else.
    static std::optional<std::string> DecodeKey(std::string_view text);
};

}  // namespace Engine
