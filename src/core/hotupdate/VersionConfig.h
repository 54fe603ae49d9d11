#pragma once
// The version record of the hot update: the resource version and every content file with its
// MD5 and size, as the resource server lists them.
//
// Its JSON text:
//   {"Version": 7, "TotalSize": 0,
//    "FileInfoDict": {"Data/a.zip": {"File": "Data/a.zip", "MD5": "...", "Size": 1234}, ...}}
// Entries keep the order in which the text lists them. After reading, EndInit adds the size of
// every entry to TotalSize (on top of the value the text gave).
#include "core/hotupdate/FileVersionInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Norvane {

// Base of records read from JSON: the reader calls BeginInit before it fills an object and
// EndInit after.
class JsonObject {
public:
    virtual ~JsonObject() = default;
    // The object as indented JSON.
    virtual std::string ToString() const = 0;
    virtual void BeginInit() {}
    virtual void EndInit() {}
};

class VersionConfig : public JsonObject {
public:
    std::int32_t Version = 0;
    std::int64_t TotalSize = 0;

    // The entries in record order.
    const std::vector<FileVersionInfo>& FileInfoDict() const { return entries_; }
    // The entry listed under the name, or nullptr.
    const FileVersionInfo* Find(std::string_view name) const;
    // Adds an entry under its File name, or replaces the entry of that name in place.
    void Set(FileVersionInfo info);
    void Clear();

    std::string ToString() const override;
    void EndInit() override;

    // Reads a record from its JSON text. False (out unchanged, reason in *error) for text that
    // is not JSON, a member of the wrong type, or a negative size.
    static bool FromJsonText(std::string_view text, VersionConfig& out, std::string* error = nullptr);

private:
    std::vector<FileVersionInfo> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Norvane
