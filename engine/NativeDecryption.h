#pragma once
// The content-file decryption routine that the platform's native library would provide: the whole
// enciphered text in, the whole plain text out. A setting chooses the cipher: none (the text is
// returned as it is) or a real one.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class NativeDecryption {
public:
    enum class Mode { None, Cipher };
    static void SetMode(Mode mode);
    static Mode GetMode();
    // The plain text, or nothing when the input cannot be deciphered.
    static std::optional<std::string> Decrypt(std::string_view text);
};

}  // namespace Engine
