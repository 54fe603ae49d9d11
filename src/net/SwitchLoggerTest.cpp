/*
 * Checks both ways of hiding secrets: Describe on real protocol records, and Redact on plain
 * lines. Cases builds the records together with the strings that must be absent from or present in
 * their rendering, and the first test runs through that table.
 */
#include "net/SwitchLogger.h"

#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PGetCipher.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PVerifyIdName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvane {
namespace {

struct SecretCase {
    const char* what;
    std::shared_ptr<sproto::Record> record;
    std::vector<std::string> hidden;  // values that must not appear
    std::vector<std::string> shown;   // what must appear
};

// Each record mixes secret fields with an ordinary one or nests them in another record, so masking
// too little and masking too much both show up.
std::vector<SecretCase> Cases() {
    std::vector<SecretCase> cases;
    {
        auto login = std::make_shared<SprotoType::PLogin::request>();
        auto data = std::make_shared<SprotoType::LoginData>();
        data->set_open_id("guest-42");
        data->set_auth_code("AUTHCODE-77");
        data->set_auth_data("AUTHDATA-88");
        login->set_login_data(data);
        cases.push_back({"login request", login, {"AUTHCODE-77", "AUTHDATA-88"},
                         {"\"auth_code\": \"***\"", "\"auth_data\": \"***\"", "\"guest-42\""}});
    }
    {
        auto verify = std::make_shared<SprotoType::PVerifyIdName::request>();
        verify->set_id("110101199003071234");
        verify->set_name("张三");
        // This field has no masking rule, so its value must come through as "2".
        verify->set_id_verify_real_type("2");
        cases.push_back({"identity check", verify, {"110101199003071234", "张三"},
                         {"\"id\": \"***\"", "\"name\": \"***\"", "\"2\""}});
    }
    {
        auto cipher = std::make_shared<SprotoType::PGetCipher::response>();
        cipher->set_result(0);
        cipher->set_cipher(std::string("SESSION-CIPHER-BYTES"));
        // The second hidden string is the hex form of "SESSI" (53 45 53 53 49), so a cipher dumped
        // as hex fails the test as well.
        cases.push_back({"session cipher", cipher, {"SESSION-CIPHER-BYTES", "5345535349"}, {"\"cipher\": \"***\""}});
    }
    return cases;
}

TEST(SwitchLoggerTest, SecretFieldsAreRenderedByNameWithTheirValueHidden) {
    for (const auto& c : Cases()) {
        const std::string text = SwitchLogger::Describe(c.record.get());
        for (const auto& h : c.hidden) EXPECT_EQ(text.find(h), std::string::npos) << c.what << ": " << text;
        for (const auto& s : c.shown) EXPECT_NE(text.find(s), std::string::npos) << c.what << ": " << text;
    }
}

// The second line holds an escaped quote inside the value: stopping there would leave uoted"
// behind. The neighbouring "user" value and the text around the pair must stay as they are.
TEST(SwitchLoggerTest, RedactBlanksSecretKeysInAnyLine) {
    EXPECT_EQ(SwitchLogger::Redact(R"({"password": "hunter2", "user": "a"})"), R"({"password": "***", "user": "a"})");
    EXPECT_EQ(SwitchLogger::Redact(R"(x "auth_code":"q\"uoted" y)"), R"(x "auth_code":"***" y)");
    EXPECT_EQ(SwitchLogger::Redact("no secrets here"), "no secrets here");
}

}  // namespace
}  // namespace Norvane
