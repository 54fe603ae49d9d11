#include "ui/resources/TableReader.h"

#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace Norvane {
namespace {

namespace dom = simdjson::dom;

// The rows are read straight from the parsed document's tape (simdjson's documented layout: one
// 64-bit word per value, the kind in its top byte; a number is followed by a word holding it; a
// text's payload is its place in the string buffer, where its length (32 bits) and bytes are; an
// opening bracket's low 32 bits are the index just past its closing one). A table has hundreds
// of thousands of cells, and this walk does per cell only what the conversion needs.
class Tape {
public:
    explicit Tape(const dom::document& doc) : words_(doc.tape.get()), strings_(doc.string_buf.get()) {}

    char Kind(std::size_t i) const { return static_cast<char>(words_[i] >> 56); }
    // One past the value at i (past its closing bracket for a list or an object).
    std::size_t After(std::size_t i) const {
        switch (Kind(i)) {
            case '[':
            case '{': return static_cast<std::uint32_t>(words_[i]);
            case 'l':
            case 'u':
            case 'd': return i + 2;
            default: return i + 1;
        }
    }
    std::string_view Text(std::size_t i) const {
        const std::uint8_t* at = strings_ + (words_[i] & kPayload);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    std::int64_t Int64(std::size_t i) const { return static_cast<std::int64_t>(words_[i + 1]); }
    std::uint64_t Uint64(std::size_t i) const { return words_[i + 1]; }
    double Double(std::size_t i) const {
        double d;
        std::memcpy(&d, &words_[i + 1], sizeof d);
        return d;
    }
    // The number of values in the list at i.
    std::size_t Count(std::size_t i) const {
        const std::size_t count = static_cast<std::size_t>((words_[i] >> 32) & kCount);
        if (count < kCount) return count;
        std::size_t n = 0;  // the count saturates: count by walking
        for (std::size_t e = i + 1, end = After(i) - 1; e < end; e = After(e)) ++n;
        return n;
    }

private:
    static constexpr std::uint64_t kPayload = (std::uint64_t{1} << 56) - 1;
    static constexpr std::uint64_t kCount = 0xFFFFFF;
    const std::uint64_t* words_;
    const std::uint8_t* strings_;
};

// A field as one read works with it: its place in a row as an offset (the same in every row), so
// a member costs no call to find it.
struct Slot {
    std::string_view name;
    FieldKind kind;
    std::ptrdiff_t offset;
};

// Equal bytes, compared inline: a member name is a few bytes, not worth a library call.
inline bool SameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    auto same8 = [](const char* p, const char* q) {
        std::uint64_t u, v;
        std::memcpy(&u, p, 8);
        std::memcpy(&v, q, 8);
        return u == v;
    };
    if (n >= 8) {
        for (std::size_t k = 0; k + 8 < n; k += 8)
            if (!same8(x + k, y + k)) return false;
        return same8(x + n - 8, y + n - 8);  // the last eight, overlapping the ones before
    }
    if (n >= 4) {
        std::uint32_t u1, v1, u2, v2;
        std::memcpy(&u1, x, 4);
        std::memcpy(&v1, y, 4);
        std::memcpy(&u2, x + n - 4, 4);
        std::memcpy(&v2, y + n - 4, 4);
        return u1 == v1 && u2 == v2;
    }
    for (std::size_t k = 0; k < n; ++k)
        if (x[k] != y[k]) return false;
    return true;
}

std::string RowPrefix(std::size_t rowIndex) { return "row " + std::to_string(rowIndex); }

bool ReadInt(const Tape& tape, std::size_t i, int& out) {
    std::int64_t v = 0;
    switch (tape.Kind(i)) {
        case 'l':
            v = tape.Int64(i);
            break;
        case 'u':
            return false;  // beyond int64, so beyond int
        case 'd': {
            const double d = tape.Double(i);
            if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(d);
            return true;
        }
        default:
            return false;
    }
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Stores the value at i (of the given kind, not null) into its field; what is wrong with it when
// it does not fit, else nullptr.
inline const char* StoreField(const Tape& tape, std::size_t i, char kind, const Slot& field, char* row) {
    char* at = row + field.offset;
    switch (field.kind) {
        case FieldKind::Int:
            return ReadInt(tape, i, *reinterpret_cast<int*>(at)) ? nullptr : "not an integer";
        case FieldKind::String: {
            if (kind != '"') return "not a text";
            const std::string_view s = tape.Text(i);
            reinterpret_cast<std::string*>(at)->assign(s.data(), s.size());
            return nullptr;
        }
        case FieldKind::Bool:
            if (kind != 't' && kind != 'f') return "not a boolean";
            *reinterpret_cast<bool*>(at) = kind == 't';
            return nullptr;
        case FieldKind::Float:
            switch (kind) {
                case 'd': {
                    // A number beyond the float's range would be infinite.
                    const double d = tape.Double(i);
                    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                        return "a number beyond the range of a float";
                    *reinterpret_cast<float*>(at) = static_cast<float>(d);
                    return nullptr;
                }
                case 'l': *reinterpret_cast<float*>(at) = static_cast<float>(static_cast<double>(tape.Int64(i))); return nullptr;
                case 'u': *reinterpret_cast<float*>(at) = static_cast<float>(static_cast<double>(tape.Uint64(i))); return nullptr;
                default: return "not a number";
            }
        case FieldKind::IntList: {
            if (kind != '[') return "not a list of integers";
            auto& list = *reinterpret_cast<std::vector<int>*>(at);
            list.clear();
            list.reserve(tape.Count(i));
            for (std::size_t e = i + 1, end = tape.After(i) - 1; e < end; e = tape.After(e)) {
                int n = 0;
                if (!ReadInt(tape, e, n)) return "not a list of integers";
                list.push_back(n);
            }
            return nullptr;
        }
    }
    return "of an unknown kind";
}

// The message of a member that does not fit; out of the way of the walk, which never needs it on
// a good table.
[[gnu::cold, gnu::noinline]] void MemberError(std::size_t rowIndex, std::string_view member, const char* what,
                                             std::string& message) {
    message = RowPrefix(rowIndex) + ", member \"" + std::string(member) + "\": " + what;
}

// Reads the object at i into the row; false with the message when a member does not fit.
inline bool ReadRow(const Tape& tape, std::size_t i, const Slot* fields, std::size_t count, char* row,
                    std::size_t rowIndex, std::string& message) {
    std::size_t next = 0;  // members usually come in field order: try the expected one first
    for (std::size_t k = i + 1, end = tape.After(i) - 1; k < end;) {
        const std::string_view key = tape.Text(k);
        const std::size_t value = k + 1;
        const char kind = tape.Kind(value);
        k = tape.After(value);
        const Slot* slot = nullptr;
        if (next < count && SameName(fields[next].name, key)) {
            slot = &fields[next];
        } else {
            for (std::size_t f = 0; f < count; ++f)
                if (SameName(fields[f].name, key)) {
                    slot = &fields[f];
                    break;
                }
            if (!slot) continue;  // a member the row does not have
        }
        next = static_cast<std::size_t>(slot - fields) + 1;
        if (kind == 'n') continue;  // null keeps the default
        if (const char* what = StoreField(tape, value, kind, *slot, row)) {
            MemberError(rowIndex, slot->name, what, message);
            return false;
        }
    }
    return true;
}

// The schema's fields with their offsets, measured on a row of the table.
void MeasureSlots(const TableSchema& schema, void* row, std::vector<Slot>& slots) {
    slots.clear();
    slots.reserve(schema.fieldCount);
    for (std::size_t i = 0; i < schema.fieldCount; ++i) {
        const FieldDesc& f = schema.fields[i];
        slots.push_back({f.name, f.kind, static_cast<char*>(f.locate(row)) - static_cast<char*>(row)});
    }
}

}  // namespace

bool ReadTableRows(const std::string& text, const TableSchema& schema, void* rows, JsonReadError& error) {
    schema.clear(rows);
    static dom::parser parser;  // tables load on the main thread only; the buffers are reused
    dom::element root;
    simdjson::error_code e;
    if (text.capacity() >= text.size() + simdjson::SIMDJSON_PADDING) {
        e = parser.parse(text.data(), text.size(), false).get(root);
    } else {
        e = parser.parse(text.data(), text.size(), true).get(root);
    }
    if (e) {
        error.invalidJson = true;
        error.message = simdjson::error_message(e);
        return false;
    }
    error.invalidJson = false;
    const Tape tape(parser.doc);
    const std::size_t top = 1;  // the root value follows the tape's opening word
    if (tape.Kind(top) != '{') {
        error.message = "the text is not an object";
        return false;
    }
    std::vector<Slot> slots;  // measured on the first row
    for (std::size_t k = top + 1, end = tape.After(top) - 1; k < end; k = tape.After(k + 1)) {
        if (tape.Text(k) != "TableData") continue;
        const std::size_t list = k + 1;
        schema.clear(rows);  // a repeated "TableData": the last one counts
        if (tape.Kind(list) == 'n') continue;
        if (tape.Kind(list) != '[') {
            error.message = "TableData is not a list";
            return false;
        }
        schema.reserve(rows, tape.Count(list));
        std::size_t index = 0;
        for (std::size_t r = list + 1, last = tape.After(list) - 1; r < last; r = tape.After(r), ++index) {
            if (tape.Kind(r) != '{') {
                error.message = RowPrefix(index) + " is not an object";
                schema.clear(rows);
                return false;
            }
            void* row = schema.append(rows);
            if (slots.empty()) MeasureSlots(schema, row, slots);
            if (!ReadRow(tape, r, slots.data(), slots.size(), static_cast<char*>(row), index, error.message)) {
                schema.clear(rows);
                return false;
            }
        }
    }
    return true;
}

}  // namespace Norvane
