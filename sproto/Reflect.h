#pragma once
// Field names of generated records, for code that reads or writes records by name (sample data
// written as JSON objects named by the wire fields, diagnostics). The generator emits one
// RecordInfo per record type in `<NS>::reflect` (reflect/RecordFields.h):
//
//   const sproto::reflect::RecordInfo* info = SprotoType::reflect::Find("PlayerData");
//   const sproto::reflect::FieldInfo* uid = info->Field("uid");
//   uid->addInt(record, 10001);                       // set_uid(10001)
//   std::int64_t v = uid->getInt(record, 0);          // uid()
//
// Every accessor works on a record of the owning type only (the caller checks typeName()).
// Reading: `count` is 1 for a present single value and the element count of a list or map
// (0 when absent); get* read element i (0 for a single value); a map is read in key order.
// Writing: add* sets a single value (and marks it present) or appends to a list; `start` makes a
// list or map present and empty (nothing for a single value). A record element goes into a map
// under the value of its key field. Only the accessors of the field's kind are set:
//   Integer, Integer64, Boolean   getInt / addInt (a boolean reads 0 or 1)
//   String, Binary                getString / addString
//   Record                        getRecord / addRecord, makeElement
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sproto/Record.h"

namespace sproto::reflect {

enum class Kind : std::uint8_t { Integer, Integer64, Boolean, String, Binary, Record };

struct FieldInfo {
    const char* name;
    int tag;
    Kind kind;
    bool list;        // *T
    const char* key;  // the key field of a map *T(key), else nullptr

    bool (*has)(const Record&);
    std::size_t (*count)(const Record&);
    void (*start)(Record&);  // lists and maps only

    std::int64_t (*getInt)(const Record&, std::size_t i);
    void (*addInt)(Record&, std::int64_t v);
    const std::string& (*getString)(const Record&, std::size_t i);
    void (*addString)(Record&, std::string v);
    const Record* (*getRecord)(const Record&, std::size_t i);  // nullptr for a null element
    void (*addRecord)(Record&, std::shared_ptr<Record> v);     // v must be of the element type
    std::shared_ptr<Record> (*makeElement)();                  // a new, empty element record
};

struct RecordInfo {
    const char* name;  // typeName() of the record ("PlayerData", "PLogin.request")
    const FieldInfo* fields;
    std::size_t fieldCount;
    std::shared_ptr<Record> (*make)();

    const FieldInfo* begin() const { return fields; }
    const FieldInfo* end() const { return fields + fieldCount; }
    // The field of that name, or nullptr.
    const FieldInfo* Field(std::string_view fieldName) const {
        for (const FieldInfo& f : *this)
            if (fieldName == f.name) return &f;
        return nullptr;
    }
};

// "integer", "integer(64)", "boolean", "string", "binary" or "record".
inline const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Integer: return "integer";
        case Kind::Integer64: return "integer(64)";
        case Kind::Boolean: return "boolean";
        case Kind::String: return "string";
        case Kind::Binary: return "binary";
        case Kind::Record: return "record";
    }
    return "?";
}

}  // namespace sproto::reflect
