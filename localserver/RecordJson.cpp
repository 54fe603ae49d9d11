/*
 * Converts between JSON and sproto records by walking the reflection field tables, so no record
 * type needs code of its own. Reading runs from Parse into Reader::Object, which looks up each
 * member and passes it to Value; Value calls Object again for nested records. The first mismatch
 * ends the walk with false and a message naming the path, such as "[2].items[0].id: ...". Writing
 * recurses through the free ToJson and reports no errors. Both directions share one depth limit.
 */
#include "localserver/RecordJson.h"

#include "protocol/reflect/RecordFields.h"
#include "sproto/Reflect.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Norvane {
namespace {

using sproto::reflect::FieldInfo;
using sproto::reflect::Kind;
using sproto::reflect::RecordInfo;

// The outermost record has depth 0, so depths 0 to 32 are handled. One level deeper, reading fails
// while writing yields an empty object.
constexpr int kMaxDepth = 32;

struct Reader {
    std::string error;

    // Returns false so that a check can set the message and leave in one statement; an empty path,
    // the outermost record, gets no prefix.
    bool Fail(const std::string& path, const std::string& why) {
        error = (path.empty() ? std::string() : path + ": ") + why;
        return false;
    }

    // Static because ReadList needs it before it has a Reader. Only numbers are quoted with their
    // value.
    static std::string Describe(const nlohmann::json& v) {
        switch (v.type()) {
            case nlohmann::json::value_t::object: return "an object";
            case nlohmann::json::value_t::array: return "an array";
            case nlohmann::json::value_t::string: return "a string";
            case nlohmann::json::value_t::boolean: return "a boolean";
            case nlohmann::json::value_t::null: return "null";
            case nlohmann::json::value_t::number_float: return "the number " + v.dump();
            default: return "the number " + v.dump();
        }
    }

    // Accepts a number only if it fits the field's width: 2147483648 is refused for a 32-bit
    // field, whose upper bound is 2147483647, and taken for a 64-bit one.
    bool Integer(const nlohmann::json& v, Kind kind, const std::string& path, std::int64_t& out) {
        const std::int64_t lo = kind == Kind::Integer ? std::numeric_limits<std::int32_t>::min()
                                                      : std::numeric_limits<std::int64_t>::min();
        const std::int64_t hi = kind == Kind::Integer ? std::numeric_limits<std::int32_t>::max()
                                                      : std::numeric_limits<std::int64_t>::max();
        const char* want = kind == Kind::Integer ? "a whole number of 32 bits" : "a whole number of 64 bits";
        // This test must come first, because is_number_integer is also true for unsigned values.
        // Read as signed, 18446744073709551615 would turn into -1 and pass the 64-bit range check.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(hi)) return Fail(path, std::string("expected ") + want + ", found " + Describe(v));
            out = static_cast<std::int64_t>(u);
            return true;
        }
        if (v.is_number_integer()) {
            out = v.get<std::int64_t>();
            if (out < lo || out > hi) return Fail(path, std::string("expected ") + want + ", found " + Describe(v));
            return true;
        }
        // Whole numbers written as floats are accepted: 1e3 gives 1000, while 2.5 falls through to
        // the failure below. The range is checked before the cast, since casting a double that
        // does not fit is undefined.
        if (v.is_number_float()) {
            const double d = v.get<double>();
            // Doubles hold whole numbers exactly up to 2^53; beyond, a float text is not trusted.
            if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(lo) && d <= static_cast<double>(hi) &&
                std::fabs(d) <= 9007199254740992.0) {
                out = static_cast<std::int64_t>(d);
                return true;
            }
        }
        return Fail(path, std::string("expected ") + want + ", found " + Describe(v));
    }

    // Adds one value to the field: called once for a single field and once per element for a list.
    // The depth is that of r, the record holding the field.
    bool Value(const nlohmann::json& v, const FieldInfo& f, sproto::Record& r, const std::string& path, int depth) {
        switch (f.kind) {
            case Kind::Integer:
            case Kind::Integer64: {
                std::int64_t n = 0;
                if (!Integer(v, f.kind, path, n)) return false;
                f.addInt(r, n);
                return true;
            }
            case Kind::Boolean:
                if (!v.is_boolean()) return Fail(path, "expected true or false, found " + Describe(v));
                f.addInt(r, v.get<bool>() ? 1 : 0);
                return true;
            case Kind::String:
            // Binary fields take the string's bytes as they stand; no text encoding such as base64
            // is undone here.
            case Kind::Binary:
                if (!v.is_string()) return Fail(path, "expected a string, found " + Describe(v));
                f.addString(r, v.get<std::string>());
                return true;
            case Kind::Record: {
                if (!v.is_object()) return Fail(path, "expected an object, found " + Describe(v));
                // The element is filled before it is added, so one that fails is never attached to
                // r.
                std::shared_ptr<sproto::Record> element = f.makeElement();
                if (!Object(v, *element, path, depth + 1)) return false;
                if (f.key) {
                    const RecordInfo* info = SprotoType::reflect::Of(*element);
                    const FieldInfo* key = info ? info->Field(f.key) : nullptr;
                    if (!key || !key->has(*element))
                        return Fail(path, std::string("an element of this map needs its key field \"") + f.key + "\"");
                    // Two elements with one key: the later would silently replace the earlier.
                    const std::size_t before = f.count(r);
                    // The key is read now because the next line moves the element away, and the
                    // message may still need it.
                    const std::int64_t k = key->getInt(*element, 0);
                    f.addRecord(r, std::move(element));
                    // An unchanged count means the key was already present: two elements with key
                    // 7 take the count from 0 to 1, then leave it at 1, and the second is refused.
                    if (f.count(r) == before)
                        return Fail(path, std::string("a second element with ") + f.key + " " + std::to_string(k));
                    return true;
                }
                f.addRecord(r, std::move(element));
                return true;
            }
        }
        return Fail(path, "a field of an unknown kind");
    }

    // Fields are written as they are reached, so a failure leaves r partly filled.
    bool Object(const nlohmann::json& obj, sproto::Record& r, const std::string& path, int depth) {
        if (depth > kMaxDepth) return Fail(path, "records nest too deep");
        if (!obj.is_object()) return Fail(path, "expected an object, found " + Describe(obj));
        const RecordInfo* info = SprotoType::reflect::Of(r);
        if (!info) return Fail(path, std::string("no field table for the record ") + r.typeName());
        // nlohmann::json iterates members in key order, so the error reported need not be the
        // first one in the text.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string at = path.empty() ? it.key() : path + "." + it.key();
            const FieldInfo* f = info->Field(it.key());
            // Unknown names are errors, so a misspelt field is reported instead of being silently
            // dropped.
            if (!f) return Fail(at, std::string(info->name) + " has no field \"" + it.key() + "\"");
            const nlohmann::json& v = it.value();
            // A null member counts as not given and leaves the field untouched, though its name
            // must still exist. A null inside an array is not skipped: it reaches Value and fails
            // there.
            if (v.is_null()) continue;
            if (!f->list) {
                if (!Value(v, *f, r, at, depth)) return false;
                continue;
            }
            if (!v.is_array()) return Fail(at, "expected an array, found " + Describe(v));
            // Runs for an empty array too, where no Value call would touch the field.
            f->start(r);
            for (std::size_t i = 0; i < v.size(); ++i)
                if (!Value(v[i], *f, r, at + "[" + std::to_string(i) + "]", depth)) return false;
        }
        return true;
    }
};

// Only fields that are set are written. A record without a field table becomes {} here, where
// reading would fail.
nlohmann::json ToJson(const sproto::Record& r, int depth) {
    nlohmann::json out = nlohmann::json::object();
    const RecordInfo* info = SprotoType::reflect::Of(r);
    if (!info || depth > kMaxDepth) return out;
    for (const FieldInfo& f : *info) {
        if (!f.has(r)) continue;
        auto one = [&](std::size_t i) -> nlohmann::json {
            switch (f.kind) {
                case Kind::Integer:
                case Kind::Integer64: return f.getInt(r, i);
                case Kind::Boolean: return f.getInt(r, i) != 0;
                case Kind::String:
                case Kind::Binary: return f.getString(r, i);
                case Kind::Record: {
                    const sproto::Record* e = f.getRecord(r, i);
                    // A missing element still yields {}, so the list keeps its length and the
                    // later elements their positions.
                    return e ? ToJson(*e, depth + 1) : nlohmann::json::object();
                }
            }
            return nullptr;
        };
        if (!f.list) {
            out[f.name] = one(0);
            continue;
        }
        nlohmann::json list = nlohmann::json::array();
        // A list that is set but empty is written as [], not left out.
        for (std::size_t i = 0; i < f.count(r); ++i) list.push_back(one(i));
        out[f.name] = std::move(list);
    }
    return out;
}

bool Parse(std::string_view text, nlohmann::json& doc, std::string* error) {
    // The final false turns exceptions off: malformed text gives a discarded value, tested next.
    doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return true;
    if (error) *error = "not valid JSON";
    return false;
}

}  // namespace

bool RecordJson::Read(std::string_view text, sproto::Record& out, std::string* error) {
    nlohmann::json doc;
    return Parse(text, doc, error) && FromJson(doc, out, error);
}

// Appends to out without clearing it. If element 2 is bad, elements 0 and 1 have already been
// added and stay there. The factory must return a record, as it is dereferenced at once.
bool RecordJson::ReadList(std::string_view text, Factory make, std::vector<std::shared_ptr<sproto::Record>>& out,
                          std::string* error) {
    nlohmann::json doc;
    if (!Parse(text, doc, error)) return false;
    if (!doc.is_array()) {
        if (error) *error = "expected an array of objects, found " + Reader::Describe(doc);
        return false;
    }
    Reader reader;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        std::shared_ptr<sproto::Record> record = make();
        if (!reader.Object(doc[i], *record, "[" + std::to_string(i) + "]", 0)) {
            if (error) *error = reader.error;
            return false;
        }
        out.push_back(std::move(record));
    }
    return true;
}

// The error text is written only on failure, and a null error pointer is allowed.
bool RecordJson::FromJson(const nlohmann::json& object, sproto::Record& out, std::string* error) {
    Reader reader;
    if (reader.Object(object, out, "", 0)) return true;
    if (error) *error = reader.error;
    return false;
}

// The qualifier is needed: inside the class, plain ToJson would find this one-argument member
// instead of the recursive function.
nlohmann::json RecordJson::ToJson(const sproto::Record& record) { return Norvane::ToJson(record, 0); }

std::string RecordJson::Write(const sproto::Record& record, bool indented) {
    // An indent of -1 gives a single line. With the replace handler, bytes that are not valid
    // UTF-8 come out as U+FFFD, where the default handler would throw.
    return ToJson(record).dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Norvane
