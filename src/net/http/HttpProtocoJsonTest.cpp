#include "net/http/HttpProtocoJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Norvane;

TEST(HttpProtocoJsonTest, ServerListValuesAreCheckedByKind) {
    const std::string settings = R"("settings":{"valid":"1"})";
    struct Case {
        const char* name;
        std::string body;
        bool ok;
        std::string error;  // part of the reason when refused
    } cases[] = {
        {"minimal", "{\"code\":0," + settings + ",\"server_list\":[]}", true, ""},
        {"code as text", R"({"code":"0"})", false, "\"code\" is not a number"},
        {"code past 32 bits", R"({"code":2147483648})", false, "\"code\" is out of range"},
        {"code fraction", R"({"code":0.5})", false, "\"code\" is not a whole number"},
        {"code whole float", "{\"code\":0.0," + settings + ",\"server_list\":[]}", true, ""},
        {"msg as object", R"({"code":1,"msg":{}})", false, "\"msg\" is not a text"},
        {"settings as text", R"({"code":0,"settings":"1","server_list":[]})", false, "\"settings\" is not an object"},
        {"switch as list", R"({"code":0,"settings":{"valid":[]},"server_list":[]})", false,
         "server list.settings: \"valid\" is not a text"},
        {"server_list as object", "{\"code\":0," + settings + ",\"server_list\":{}}", false,
         "\"server_list\" is not a list"},
        {"state as text",
         "{\"code\":0," + settings + ",\"server_list\":[{\"host\":\"h\",\"port\":1,\"state\":\"1\"}]}", false,
         "server list.server_list[0]: \"state\" is not a number"},
        {"nulls read as empty",
         "{\"code\":0,\"msg\":null,\"update_info\":null," + settings +
             ",\"server_list\":[{\"host\":\"h\",\"port\":1,\"name\":null}]}",
         true, ""},
        {"nested garbage", std::string(100000, '['), false, "not JSON"},
    };
    for (const auto& tc : cases) {
        HttpProtoco::server_data d;
        d.msg = "untouched";
        std::string error;
        EXPECT_EQ(HttpProtocoJson::Read(tc.body, d, error), tc.ok) << tc.name << ": " << error;
        if (tc.ok) {
            EXPECT_TRUE(error.empty()) << tc.name;
            EXPECT_TRUE(d.msg.empty()) << tc.name;
        } else {
            EXPECT_NE(error.find(tc.error), std::string::npos) << tc.name << ": " << error;
            EXPECT_EQ(d.msg, "untouched") << "a refused body leaves the record as it was: " << tc.name;
        }
    }
}

TEST(HttpProtocoJsonTest, SwitchSentAsNumberReadsAsItsText) {
    HttpProtoco::server_data d;
    std::string error;
    ASSERT_TRUE(HttpProtocoJson::Read(
        R"({"code":0,"hotfix_version":105,"settings":{"use_proto_encrypt":1,"valid":0},"server_list":[]})", d,
        error))
        << error;
    EXPECT_EQ(d.settings.use_proto_encrypt, "1");
    EXPECT_EQ(d.settings.valid, "0");
    EXPECT_EQ(d.HotfixVersion(), 105);
}

TEST(HttpProtocoJsonTest, BrokenUtf8InAPlayersTextIsWrittenNotThrown) {
    HttpProtoco::feedback_reply_req r;
    r.fd_id = 1;
    r.fb_content = std::string("ok\xff\xfe", 4);
    const std::string body = HttpProtocoJson::Write(r);
    EXPECT_NE(body.find("\"fb_content\": \"ok"), std::string::npos);
    EXPECT_EQ(body.find('\xff'), std::string::npos);
}

}  // namespace
