#pragma once
// Wire records as JSON objects named by their fields, the form the local server's sample data is
// written in:
//
//   {"uid": 10001, "nick_name": "Guest", "head_list": [1, 2], "characters": [{"id": 1}, {"id": 2}]}
//
// An integer field takes a whole number within its range (32 or 64 bits; 3.0 counts as 3), a
// boolean field true or false, a string or binary field a string, an embedded record an object,
// a list an array of such values, and a map (*T(key)) an array of objects that each hold the key
// field. null leaves a field absent. A member the record does not have is an error, so a typing
// mistake in sample data is reported instead of being ignored.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sproto {
class Record;
}

namespace Norvane {

class RecordJson {
public:
    using Factory = std::shared_ptr<sproto::Record> (*)();

    // Fills `out` (fields named in the text are set, others stay as they are) from a JSON
    // object. False with the reason, led by the path of the value ("characters[2].rp: ..."), in
    // *error; `out` may then hold the fields read before the fault.
    static bool Read(std::string_view text, sproto::Record& out, std::string* error);
    // A JSON array of objects, each read into a new record made by `make`, appended to `out`.
    static bool ReadList(std::string_view text, Factory make, std::vector<std::shared_ptr<sproto::Record>>& out,
                         std::string* error);
    // The present fields of the record as a JSON object (binary bytes as a string).
    static std::string Write(const sproto::Record& record, bool indented = false);

    // The same as parsed JSON values.
    static bool FromJson(const nlohmann::json& object, sproto::Record& out, std::string* error);
    static nlohmann::json ToJson(const sproto::Record& record);
};

}  // namespace Norvane
