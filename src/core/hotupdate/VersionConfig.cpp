/*
 * Reads, holds and writes the version record: a version number, a total size and a list of files.
 * Entries stay in insertion order in entries_, while index_ maps each File to its position, so
 * both must change together. FromJsonText fills a local record through Set, lets EndInit add up
 * the sizes and hands the result over only when everything was valid.
 */
#include "core/hotupdate/VersionConfig.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Norvane {

namespace {

using ordered_json = nlohmann::ordered_json;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    // The limit is tested before adding, because signed overflow is undefined in C++. Adding 5 to
    // the maximum less 2 gives the maximum.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

// A JSON integer that fits 64 signed bits.
bool ReadInt64(const ordered_json& v, std::int64_t& out) {
    // Floating-point values such as 1.0 fail here. The unsigned check catches 9223372036854775808,
    // one above the signed maximum, which would otherwise convert to a negative number.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned() &&
        v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    out = v.get<std::int64_t>();
    return true;
}

bool Reject(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

// The pointer refers into entries_, so use it only until the record is next changed; an unknown
// name gives null.
const FileVersionInfo* VersionConfig::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

// A known File is replaced in place and keeps its position. A new one is indexed first, while
// info.File is still intact and size() equals its future position: with three entries stored it
// gets 3.
void VersionConfig::Set(FileVersionInfo info) {
    auto it = index_.find(info.File);
    if (it != index_.end()) {
        entries_[it->second] = std::move(info);
        return;
    }
    index_.emplace(info.File, entries_.size());
    entries_.push_back(std::move(info));
}

void VersionConfig::Clear() {
    Version = 0;
    TotalSize = 0;
    entries_.clear();
    index_.clear();
}

void VersionConfig::EndInit() {
    // Sizes are added to the TotalSize already present, not to a fresh 0.
    for (const FileVersionInfo& e : entries_) TotalSize = SaturatingAdd(TotalSize, e.Size);
}

std::string VersionConfig::ToString() const {
    ordered_json j = ordered_json::object();
    j["Version"] = Version;
    j["TotalSize"] = TotalSize;
    ordered_json files = ordered_json::object();
    for (const FileVersionInfo& e : entries_)
        files[e.File] = ordered_json{{"File", e.File}, {"MD5", e.MD5}, {"Size", e.Size}};
    j["FileInfoDict"] = std::move(files);
    // With the replace handler, invalid UTF-8 in a name becomes a replacement character instead of
    // making dump throw.
    return j.dump(4, ' ', false, ordered_json::error_handler_t::replace);
}

bool VersionConfig::FromJsonText(std::string_view text, VersionConfig& out, std::string* error) {
    ordered_json j = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return Reject(error, "the version record is not JSON");
    if (!j.is_object()) return Reject(error, "the version record is not a JSON object");

    // Parsing into a local record leaves out untouched on every failure.
    VersionConfig record;
    record.BeginInit();
    if (auto it = j.find("Version"); it != j.end() && !it->is_null()) {
        std::int64_t v = 0;
        if (!ReadInt64(*it, v)) return Reject(error, "Version is not an integer");
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return Reject(error, "Version is out of range");
        record.Version = static_cast<std::int32_t>(v);
    }
    if (auto it = j.find("TotalSize"); it != j.end() && !it->is_null()) {
        if (!ReadInt64(*it, record.TotalSize)) return Reject(error, "TotalSize is not a 64-bit integer");
    }
    if (auto it = j.find("FileInfoDict"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) return Reject(error, "FileInfoDict is not an object");
        for (auto& [key, value] : it->items()) {
            if (!value.is_object()) return Reject(error, "the entry " + key + " is not an object");
            FileVersionInfo info;
            // The key is only the fallback name; a File value overrides it. Two keys with the same
            // File end as one entry, the later one.
            info.File = key;
            if (auto f = value.find("File"); f != value.end() && !f->is_null()) {
                if (!f->is_string()) return Reject(error, "File of " + key + " is not a text");
                info.File = f->get<std::string>();
            }
            if (auto m = value.find("MD5"); m != value.end() && !m->is_null()) {
                if (!m->is_string()) return Reject(error, "MD5 of " + key + " is not a text");
                info.MD5 = m->get<std::string>();
            }
            if (auto s = value.find("Size"); s != value.end() && !s->is_null()) {
                if (!ReadInt64(*s, info.Size)) return Reject(error, "Size of " + key + " is not a 64-bit integer");
                if (info.Size < 0) return Reject(error, "Size of " + key + " is negative");
            }
            record.Set(std::move(info));
        }
    }
    record.EndInit();
    out = std::move(record);
    return true;
}

}  // namespace Norvane
