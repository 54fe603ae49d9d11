/*
 * Turns an encoded record into indented JSON text with secret values masked, and separately masks
 * secrets in finished log lines. Describe encodes the record and hands the bytes to Render, which
 * walks the field words and the data blocks in step, looks up each tag in kRules and calls itself
 * for a nested record. Redact works on plain text with kSecretKeys and knows nothing of records.
 * The constructor registers it with the engine log and keeps the id that the destructor needs to
 * remove it.
 */
#include "net/SwitchLogger.h"

#include "engine/Log.h"
#include "net/ByteHelper.h"

#include <cstring>
#include <fmt/format.h>

namespace Norvane {

namespace {

// A row matches on record type and tag together, since one tag differs in meaning between records:
// tag 1 is the cipher in PGetCipher.response but the name in PVerifyIdName.request.
struct FieldRule {
    const char* record;  // typeName() of the record
    int tag;
    const char* name;
    const char* nested;  // the record type the blob holds, or nullptr for a secret value
};

// Where secrets sit in the protocol, and the records that lead to them.
constexpr FieldRule kRules[] = {
    {"LoginData", 2, "auth_code", nullptr},
    {"LoginData", 3, "auth_data", nullptr},
    {"PlayerData", 28, "auth_code", nullptr},
    {"PGetCipher.response", 1, "cipher", nullptr},
    {"PVerifyIdName.request", 0, "id", nullptr},
    {"PVerifyIdName.request", 1, "name", nullptr},
    {"PLogin.request", 0, "login_data", "LoginData"},
    {"PLogin.response", 1, "data", "PlayerData"},
    {"PUpdatePlayerData.request", 0, "data", "PlayerData"},
};

constexpr const char* kSecretKeys[] = {"auth_code", "auth_data", "password", "passwd", "pwd",
                                       "cipher",    "id_card",   "idcard",   "id_number"};

const FieldRule* FindRule(std::string_view record, int tag) {
    for (const auto& r : kRules)
        if (r.tag == tag && record == r.record) return &r;
    return nullptr;
}

std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Bytes from 0x80 up pass, so UTF-8 text counts as printable. An empty blob passes too and is
// rendered as an empty string.
bool Printable(const std::uint8_t* p, std::size_t n) {
    if (n == 0) return true;
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] < 0x20 && p[i] != '\n' && p[i] != '\t') return false;
    return true;
}

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// Renders the record encoded in [p, p + n); false when the bytes are not a record.
bool Render(std::string_view type, const std::uint8_t* p, std::size_t n, int depth, std::string& out) {
    if (n < 2 || depth > 8) return false;
    const std::size_t fn = std::size_t(p[0]) | std::size_t(p[1]) << 8;
    if (2 + fn * 2 > n) return false;
    std::size_t data = 2 + fn * 2;
    std::string indent(std::size_t(depth + 1) * 2, ' ');
    std::string body;
    int tag = -1;
    bool first = true;
    for (std::size_t i = 0; i < fn; ++i) {
        const unsigned w = unsigned(p[2 + i * 2]) | unsigned(p[3 + i * 2]) << 8;
        ++tag;
        // An odd word carries no value but skips tags: with tag at -1, the word 3 takes it to 0
        // and then 1, so the next field gets tag 2.
        if (w & 1) {
            tag += int(w / 2);
            continue;
        }
        const FieldRule* rule = FindRule(type, tag);
        std::string key = rule ? rule->name : fmt::format("#{}", tag);
        std::string value;
        // A nonzero even word is the number itself, stored as (value + 1) * 2: 12 gives 5 and 2
        // gives 0. Zero means that the value lies in the data part.
        if (w != 0) {
            value = std::to_string(int(w / 2) - 1);
        } else {
            // The length prefix must fit before it is read; this check also keeps n - data - 4
            // below from wrapping round.
            if (data + 4 > n) return false;
            const std::size_t len = Le32(p + data);
            if (len > n - data - 4) return false;
            const std::uint8_t* blob = p + data + 4;
            data += 4 + len;
            if (rule && !rule->nested) {
                value = "\"***\"";
            } else if (rule && rule->nested) {
                // A nested record that does not parse is masked whole, as its secret fields cannot
                // be told from the rest.
                if (!Render(rule->nested, blob, len, depth + 1, value)) value = "\"***\"";
            } else if (len == 4 && !Printable(blob, len)) {
                // The encoding does not mark text or number, so the bytes decide: 00 00 01 00
                // gives 65536, while 31 32 33 34 is shown as "1234".
                value = std::to_string(static_cast<std::int32_t>(Le32(blob)));
            } else if (len == 8 && !Printable(blob, len)) {
                std::int64_t v = static_cast<std::int64_t>(Le32(blob) | std::uint64_t(Le32(blob + 4)) << 32);
                value = std::to_string(v);
            } else if (Printable(blob, len)) {
                value = Quote(std::string_view(reinterpret_cast<const char*>(blob), len));
            } else {
                value = Quote(ByteHelper::ToHex(std::span<const std::uint8_t>(blob, std::min<std::size_t>(len, 64))) +
                              (len > 64 ? "..." : ""));
            }
        }
        body += first ? "\n" : ",\n";
        first = false;
        body += indent + Quote(key) + ": " + value;
    }
    // out is written only here, so a failed parse leaves the caller's string untouched.
    out += "{" + body + (first ? "" : "\n" + std::string(std::size_t(depth) * 2, ' ')) + "}";
    return true;
}

}  // namespace

SwitchLogger::SwitchLogger() {
    redactor_ = Engine::Log::AddRedactor([](std::string_view line) { return Redact(line); });
}

SwitchLogger::~SwitchLogger() { Engine::Log::RemoveRedactor(redactor_); }

std::string SwitchLogger::Describe(const sproto::Record* record) {
    if (!record) return "null";
    auto bytes = record->encodeToBytes();
    std::string out;
    if (!Render(record->typeName(), bytes.data(), bytes.size(), 0, out)) return "{}";
    return out;
}

std::string SwitchLogger::Redact(std::string_view line) {
    std::string out(line);
    for (const char* key : kSecretKeys) {
        const std::string needle = std::string("\"") + key + "\"";
        std::size_t pos = 0;
        while ((pos = out.find(needle, pos)) != std::string::npos) {
            std::size_t v = pos + needle.size();
            while (v < out.size() && (out[v] == ' ' || out[v] == ':')) ++v;
            if (v < out.size() && out[v] == '"') {
                // A backslash is skipped with the character after it, so an escaped quote does not
                // end the value. That step of two can overshoot an unclosed string, hence the
                // clamp below.
                std::size_t end = v + 1;
                while (end < out.size() && out[end] != '"') end += out[end] == '\\' ? 2 : 1;
                if (end > out.size()) end = out.size();
                // With no closing quote, the rest of the line is replaced. A value that is already
                // masked is left alone.
                if (out.compare(v, end - v + 1, "\"***\"") != 0) out.replace(v, std::min(end + 1, out.size()) - v, "\"***\"");
            }
            pos += needle.size();
        }
    }
    return out;
}

}  // namespace Norvane
