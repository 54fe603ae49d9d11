// Reads arbitrary bytes as the body of an HTTP reply the client parses: the first byte picks the
// reply (fuzz/HttpReplies.h: the server list, the notice history, the feedback topics and a
// topic's detail, and the version record of the hot update that the resource server's archive
// holds), the rest is the body.
//
// Checks: a body that is refused leaves the record as it was and says why; a server list that
// reads and is valid names servers with a host and a port from 1 to 65535; a version record that
// reads is written as a text that reads back to the same version and entries.
#include "fuzz/HttpReplies.h"

#include "core/hotupdate/VersionConfig.h"
#include "net/http/HttpProtocoJson.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using Norvane::HttpProtoco;
using Norvane::HttpProtocoJson;

// A record filled with values no body gives, to see that a refused body leaves it alone.
template <class R>
R Filled() {
    R r;
    r.ret = -12345;
    r.data.resize(1);
    return r;
}

template <class R>
void ReadReply(std::string_view body) {
    R out = Filled<R>();
    std::string error;
    if (HttpProtocoJson::Read(body, out, error)) {
        if (!error.empty()) std::abort();
        return;
    }
    if (error.empty() || !(out == Filled<R>())) std::abort();
}

void ReadServerList(std::string_view body) {
    HttpProtoco::server_data out;
    out.code = -12345;
    out.msg = "before";
    out.server_list.resize(1);
    const HttpProtoco::server_data before = out;
    std::string error;
    if (!HttpProtocoJson::Read(body, out, error)) {
        if (error.empty() || !(out == before)) std::abort();
        return;
    }
    if (!error.empty()) std::abort();
    (void)out.HotfixVersion();
    if (out.code != 0) return;
    for (const HttpProtoco::server_info& server : out.server_list)
        if (server.port < 1 || server.port > 65535) std::abort();
}

void ReadVersionRecord(std::string_view body) {
    Norvane::VersionConfig out;
    out.Version = -12345;
    std::string error;
    if (!Norvane::VersionConfig::FromJsonText(body, out, &error)) {
        if (error.empty() || out.Version != -12345 || !out.FileInfoDict().empty()) std::abort();
        return;
    }
    for (const Norvane::FileVersionInfo& info : out.FileInfoDict()) {
        if (info.Size < 0) std::abort();
        if (out.Find(info.File) != &info) std::abort();
    }
    Norvane::VersionConfig again;
    if (!Norvane::VersionConfig::FromJsonText(out.ToString(), again, &error)) std::abort();
    if (again.Version != out.Version || again.FileInfoDict() != out.FileInfoDict()) std::abort();
}

constexpr void (*kReads[])(std::string_view) = {&ReadServerList, &ReadReply<HttpProtoco::notice_history>,
                                                &ReadReply<HttpProtoco::feedback_topics_rsp>,
                                                &ReadReply<HttpProtoco::feedback_detail_rsp>, &ReadVersionRecord};
static_assert(std::size(kReads) == fuzzing::kHttpReplies.size());

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    kReads[data[0] % std::size(kReads)]({reinterpret_cast<const char*>(data + 1), size - 1});
    return 0;
}
