#pragma once
// JSON for the HTTP records.
//
// Writing: one object, the fields in the record's order, laid out indented by two spaces.
// Reading: keys are matched by exact name, unknown keys are ignored and a missing or null key
// leaves the field empty (0 for numbers); a whole number where a text belongs reads as its
// decimal text. Refused, with a readable reason: a body that is not a JSON object, a value of
// the wrong type (a text where a number belongs, a fraction, an integer past 32 bits) and a
// missing key that the reply cannot do without:
//   server list               "code"; with code 0 also "settings" and "server_list", and in
//                             every server entry "host" and "port" (1 to 65535)
//   notices, topics, detail   "ret"
#include "net/http/HttpProtoco.h"

#include <string>
#include <string_view>

namespace Norvane {

class HttpProtocoJson {
public:
    static std::string Write(const HttpProtoco::purchase_receipt_info& record);
    static std::string Write(const HttpProtoco::feedback_topics_req& record);
    static std::string Write(const HttpProtoco::feedback_newtopics_req& record);
    static std::string Write(const HttpProtoco::feedback_detail_req& record);
    static std::string Write(const HttpProtoco::feedback_reply_req& record);

    // False, with the reason in `error`, when the body does not read as the record; `out` is
    // then left as it was.
    static bool Read(std::string_view body, HttpProtoco::server_data& out, std::string& error);
    static bool Read(std::string_view body, HttpProtoco::notice_history& out, std::string& error);
    static bool Read(std::string_view body, HttpProtoco::feedback_topics_rsp& out, std::string& error);
    static bool Read(std::string_view body, HttpProtoco::feedback_detail_rsp& out, std::string& error);
};

}  // namespace Norvane
