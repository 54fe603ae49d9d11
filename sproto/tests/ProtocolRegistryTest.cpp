// The generated protocol table of the test schema.

#include <gtest/gtest.h>

#include <type_traits>

#include "sproto/tests/TestBytes.h"
#include "sproto_test/SprotoTest/Alias.h"
#include "sproto_test/SprotoTest/EmptyRequest.h"
#include "sproto_test/SprotoTest/Hello.h"
#include "sproto_test/SprotoTest/Pushed.h"
#include "sproto_test/TestProtocol.h"

using namespace SprotoTest;
using sproto::test::encoded;

// Checked at compile time: a protocol's tag can be reached both through the table class and
// through its own message type, and the two must agree. Alias has no request type of its own but
// reuses the schema record Entry, so its request must be the same C++ type.
static_assert(TestProtocol::Hello::Tag == 1001 && Hello::Tag == 1001);
static_assert(std::is_same_v<Alias::request, Entry>);
static_assert(TestProtocol::Pushed::Push && !TestProtocol::Hello::Push);

TEST(ProtocolTable, EntriesByTagAndName) {
    const TestProtocol& t = TestProtocol::Instance();
    // Comparing addresses shows that repeated calls hand out one shared table.
    EXPECT_EQ(&t, &TestProtocol::Instance());
    struct Case {
        int tag;
        const char* name;
        bool request, response, push;
    };
    const Case cases[] = {
        {1, "Ping", false, true, false},      {2, "Quit", false, false, false},
        {1001, "Hello", true, true, false},   {1002, "Alias", true, true, false},
        {1003, "EmptyRequest", true, true, false}, {20002, "Pushed", true, false, true},
    };
    // A protocol added to the schema without a row in the cases fails here, since both counts come
    // from the generated code.
    EXPECT_EQ(t.size(), std::size(cases));
    EXPECT_EQ(TestProtocol::kProtocolCount, std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sproto::ProtocolEntry* e = t.find(c.tag);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_EQ(e->request != nullptr, c.request);
        EXPECT_EQ(e->response != nullptr, c.response);
        EXPECT_EQ(e->push, c.push);
        // The two lookups must lead to the same entry object, not to equal copies.
        EXPECT_EQ(t.findByName(c.name), e);
    }
    EXPECT_EQ(t.find(1004), nullptr);
    EXPECT_EQ(t.find(0), nullptr);
    // A prefix of "Hello" must not match: names are compared whole.
    EXPECT_EQ(t.findByName("Hell"), nullptr);
    // Requests: Hello, Alias, EmptyRequest and Pushed. Responses: Ping, Hello, Alias and
    // EmptyRequest.
    EXPECT_EQ(t.requestCount(), 4u);
    EXPECT_EQ(t.responseCount(), 4u);
}

TEST(ProtocolTable, FactoriesBuildTheRegisteredRecordTypes) {
    const TestProtocol& t = TestProtocol::Instance();
    Hello::response reply;
    reply.set_result(3);
    auto wire = encoded(reply);
    // Two foreign bytes go in front, so the decode calls below work only if they honour the start
    // offset 2.
    wire.insert(wire.begin(), {0xAB, 0xCD});

    sproto::Status st;
    auto built = t.decodeResponse(Hello::Tag, wire.data(), wire.size(), 2, &st);
    ASSERT_TRUE(st.ok());
    // The factory returns the base record, so the cast is what proves which concrete type it
    // built.
    auto* typed = dynamic_cast<Hello::response*>(built.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->result(), 3);
    EXPECT_STREQ(built->typeName(), "Hello.response");

    // An empty request record exists and decodes; a push has no response record.
    EXPECT_NE(dynamic_cast<EmptyRequest::request*>(t.decodeRequest(1003, wire.data(), wire.size(), 2).get()), nullptr);
    EXPECT_EQ(t.decodeResponse(Pushed::Tag, wire.data(), wire.size(), 2), nullptr);
    EXPECT_EQ(t.decodeRequest(9999, wire.data(), wire.size(), 2), nullptr);
    // The bytes were written for Hello.response; what matters here is that tag 1002 builds an
    // Entry, the record Alias names.
    EXPECT_NE(dynamic_cast<Entry*>(t.decodeRequest(1002, wire.data(), wire.size(), 2).get()), nullptr);

    // Bytes that do not decode give no record and say why.
    const uint8_t junk[] = {0x05, 0x00};
    // The first word announces 5 header words, 10 bytes, but the input ends right after it.
    EXPECT_EQ(t.decodeResponse(Hello::Tag, junk, sizeof junk, 0, &st), nullptr);
    EXPECT_EQ(st.error, sproto::Error::HeaderTooLong);
}
