/*
 * Makes, reads and uses Ed25519 keys through OpenSSL's EVP functions. Sign and Verify both pass
 * their key text through DecodeKey, so both accept the same two text forms and go on with exactly
 * 32 raw bytes. Keys and digest contexts are held by unique_ptrs that free them on each return
 * path. Bad input and library failures both come back as nullopt or false, with nothing thrown or
 * logged here to tell them apart.
 */
#include "engine/hotpatch/PatchSigner.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine {

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Narrows the view without copying, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

std::string ToHex(const unsigned char* p, std::size_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        // High half first: the byte 0xA7 is written as "a7".
        out.push_back(kHex[p[i] >> 4]);
        out.push_back(kHex[p[i] & 15]);
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> FromHex(std::string_view s) {
    // Digits are read in pairs, so an odd count cannot be whole bytes.
    if (s.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        int hi = HexValue(s[i]), lo = HexValue(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "7f" gives 7 * 16 + 15 = 127.
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view s) {
    if (s.empty() || s.size() % 4) return std::nullopt;
    // EVP_DecodeBlock skips white space at the ends by itself, so the alphabet is checked here
    // first to refuse such text.
    for (char c : s) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::string out(s.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts 3 bytes for each 4 characters and includes the padding as zero bytes.
    // 44 characters with one '=' give 33, less 1 is the 32 of a key.
    std::size_t pad = 0;
    if (s.back() == '=') ++pad;
    if (s.size() > 1 && s[s.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

}  // namespace

std::optional<std::string> PatchSigner::DecodeKey(std::string_view text) {
    text = Trim(text);
    std::optional<std::string> raw;
    // The length alone picks the format: 64 characters are read as hex, 44 as base64.
    if (text.size() == kKeySize * 2) raw = FromHex(text);
    else if (text.size() == 44) raw = FromBase64(text);
    // The size is checked again because 44 base64 characters without padding decode to 33 bytes.
    if (!raw || raw->size() != kKeySize) return std::nullopt;
    return raw;
}

std::optional<PatchSigner::KeyPair> PatchSigner::GenerateKeyPair() {
    EVP_PKEY* raw = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!ctx) return std::nullopt;
    bool ok = EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &raw) == 1;
    // Freed before the result is looked at, so success and failure share this one call.
    EVP_PKEY_CTX_free(ctx);
    Pkey key(raw);
    if (!ok || !key) return std::nullopt;
    unsigned char pub[kKeySize], priv[kKeySize];
    std::size_t pubLen = sizeof pub, privLen = sizeof priv;
    if (EVP_PKEY_get_raw_public_key(key.get(), pub, &pubLen) != 1 ||
        EVP_PKEY_get_raw_private_key(key.get(), priv, &privLen) != 1)
        return std::nullopt;
    KeyPair pair{ToHex(pub, pubLen), ToHex(priv, privLen)};
    // Wipes the raw private bytes from the stack; OPENSSL_cleanse is used because a compiler may
    // drop a memset on memory that is not read again. The hex text in `pair` goes to the caller.
    OPENSSL_cleanse(priv, sizeof priv);
    return pair;
}

std::optional<std::string> PatchSigner::Sign(std::string_view data, std::string_view privateKeyText) {
    auto raw = DecodeKey(privateKeyText);
    if (!raw) return std::nullopt;
    Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                          reinterpret_cast<const unsigned char*>(raw->data()), raw->size()));
    // The key object holds its own copy by now, so the decoded bytes can be wiped before signing,
    // and also when making the key failed.
    OPENSSL_cleanse(raw->data(), raw->size());
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return std::nullopt;
    std::string sig(kSignatureSize, '\0');
    std::size_t len = sig.size();
    // The digest argument stays null because Ed25519 does its own hashing. It also has no
    // streaming form here, so the whole of `data` goes into one EVP_DigestSign call.
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1 ||
        len != kSignatureSize)
        return std::nullopt;
    return sig;
}

bool PatchSigner::Verify(std::string_view data, std::string_view signature, std::string_view publicKeyText) {
    if (signature.size() != kSignatureSize) return false;
    auto raw = DecodeKey(publicKeyText);
    if (!raw) return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(raw->data()), raw->size()));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return false;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a match. OpenSSL returns 0 for a mismatch and may return a negative value for
    // an error, which a plain truth test would take as success.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace Engine
