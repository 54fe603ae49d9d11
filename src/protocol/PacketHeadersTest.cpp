// The packet headers and the generated protocol table of the real schema.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/Protocol.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PReconnect.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

namespace {

// Encodes a record and reports a failed status without ending the test, as a function with a
// return value cannot use ASSERT.
std::vector<uint8_t> bytesOf(const sproto::Record& r) {
    sproto::Status st;
    std::vector<uint8_t> b = r.encodeToBytes(&st);
    EXPECT_TRUE(st.ok()) << st.message();
    return b;
}

} // namespace

TEST(PacketHeaders, OutgoingHeaderReadsBackThroughTheIncomingOne) {
    struct Case {
        int64_t type;
        bool hasSession;
        int64_t session;
        int32_t readSession;  // what a 32-bit incoming session makes of it
    };
    // The incoming session keeps the low 32 bits: 2^32 + 7 comes back as 7, and 2^31 as the
    // smallest int. That number is spelled -2147483647 - 1 because 2147483648 is too large for an
    // int before the minus sign applies.
    const Case cases[] = {
        {1001, true, 1, 1},
        {0, true, 42, 42},                                   // reply to a server request: type present, 0
        {1003, true, -999, -999},                            // the reconnect session
        {3, true, 2147483648LL, -2147483647 - 1},            // above 2^31 - 1: not equal on return
        {3, true, (1LL << 32) + 7, 7},
        {1002, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        // Package and package are two classes whose names differ only in the case of the first
        // letter. Package, with a 64-bit session, is written here; package, with a 32-bit session,
        // is read below.
        SprotoType::Package out;
        out.set_type(c.type);
        // Left unset in the last case, so that the reader's HasSession() is tested as false and
        // not just as a session of 0.
        if (c.hasSession) out.set_session(c.session);
        EXPECT_EQ(out.session(), c.hasSession ? c.session : 0);  // all 64 bits kept outgoing

        SprotoType::package in;
        sproto::Status st = in.decodeAt(bytesOf(out));
        ASSERT_TRUE(st.ok()) << st.message();
        EXPECT_TRUE(in.HasType());
        EXPECT_EQ(in.type(), c.type);
        EXPECT_EQ(in.HasSession(), c.hasSession);
        EXPECT_EQ(in.session(), c.readSession);
        EXPECT_FALSE(in.HasResult());
        EXPECT_EQ(in.result(), 0);  // absent result: success
        EXPECT_FALSE(in.HasErr_msg());
    }
    // The reply header carries type as the inline value 0, not an absent type.
    SprotoType::Package reply;
    // (0 + 1) * 2 = 2 is the header word for an inline 0. The incoming side tells a reply by an
    // absent type, so the two forms must stay distinct.
    reply.set_type(0);
    EXPECT_EQ(bytesOf(reply), (std::vector<uint8_t>{0x01, 0x00, 0x02, 0x00}));
}

TEST(PacketHeaders, IncomingHeaderIgnoresFieldsItDoesNotDefine) {
    // session 9, result 1004, err_msg "no", and unknown fields at tags 4 and 6.
    sproto::Stream s;
    // Seven tags, 0 to 6. Tag 0 is not written, and that is what makes HasType() false below.
    sproto::Encoder e(s, 7);
    e.int32(1, 9);
    e.int32(2, 1004);
    e.string(3, "no");
    e.string(4, "extra");
    // Needs 8 bytes in the data part, so the reader has to step over an unknown value by its
    // length and not only over its header word.
    e.int64(6, 1LL << 40);
    ASSERT_TRUE(e.finish().ok());

    SprotoType::package in;
    sproto::Status st = in.decodeAt(s.data(), s.size());
    ASSERT_TRUE(st.ok()) << st.message();
    // The data of the unknown fields counts as read. In a whole packet the body starts at this
    // offset, so stopping short would misplace it.
    EXPECT_EQ(st.offset, s.size());
    EXPECT_FALSE(in.HasType());  // a reply
    EXPECT_EQ(in.session(), 9);
    EXPECT_EQ(in.result(), 1004);
    EXPECT_EQ(in.err_msg(), "no");
}

TEST(PacketHeaders, WholePacketPacksAndSplitsAtTheHeaderEnd) {
    SprotoType::Package header;
    header.set_type(Protocol::PReconnect::Tag);
    header.set_session(-999);
    SprotoType::PReconnect::request body;
    body.set_uid(123456);
    body.set_open_id("open");
    body.set_imei("imei");

    sproto::Stream plain;
    // Header and body go into one stream with nothing between them; no length marks the border,
    // and the reader learns it from decoding the header.
    ASSERT_TRUE(header.encode(plain).ok());
    ASSERT_TRUE(body.encode(plain).ok());
    sproto::Stream packed;
    // Packs the two records together, so the border between them can only be found after
    // unpacking.
    ASSERT_TRUE(sproto::pack(plain.data(), plain.size(), packed).ok());
    sproto::Stream unpacked;
    ASSERT_TRUE(sproto::unpack(packed.data(), packed.size(), unpacked, 65536).ok());

    SprotoType::package in;
    // The buffer goes on after the header. Decoding stops at the header's end and leaves that
    // position in st.offset.
    sproto::Status st = in.decodeAt(unpacked.data(), unpacked.size());
    ASSERT_TRUE(st.ok());
    EXPECT_EQ(in.type(), 1003);
    EXPECT_EQ(in.session(), -999);
    // The header supplies both things needed for the body: the type picks the factory, the offset
    // says where to start.
    auto record = Protocol::Instance().decodeRequest(in.type(), unpacked.data(), unpacked.size(), st.offset, &st);
    ASSERT_TRUE(record) << st.message();
    auto* got = dynamic_cast<SprotoType::PReconnect::request*>(record.get());
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->HasUid() && got->HasOpen_id() && got->HasImei());
    EXPECT_EQ(got->uid(), 123456);
    EXPECT_EQ(got->imei(), "imei");
}

TEST(ProtocolTable, RealSchemaTable) {
    const Protocol& t = Protocol::Instance();
    // 312 entries against 309 requests leaves three without one: Handshake, Quit and vexo1, all
    // listed in the cases below.
    EXPECT_EQ(t.size(), 312u);
    EXPECT_EQ(t.requestCount(), 309u);
    EXPECT_EQ(t.responseCount(), 241u);
    static_assert(Protocol::PLogin::Tag == 1001 && SprotoType::PLogin::Tag == 1001);
    static_assert(Protocol::PReconnect::Tag == 1003 && Protocol::PHeartbeatReq::Tag == 3);
    struct Case {
        int tag;
        const char* name;
        // Whether the entry has a factory for that half.
        bool request, response;
    };
    const Case cases[] = {
        {1, "Handshake", false, true},        {2, "Quit", false, false},
        {3305, "vexo1", false, false},        {20013, "PServerClosed", true, false},
        {20002, "PUpdatePlayerData", true, false}, {1001, "PLogin", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sproto::ProtocolEntry* e = t.find(c.tag);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_EQ(e->request != nullptr, c.request);
        EXPECT_EQ(e->response != nullptr, c.response);
    }
    // 204 and 205 show that an unused number next to a used tag gives null and not a neighbouring
    // entry.
    EXPECT_NE(t.find(204), nullptr);
    EXPECT_EQ(t.find(205), nullptr);
    int pushes = 0;
    for (const auto& e : t.entries()) {
        // The push flag must agree with the tag range in both directions: set inside 20001 to
        // 20069 and clear outside it.
        EXPECT_EQ(e.push, e.tag >= 20001 && e.tag <= 20069) << e.name;
        pushes += e.push;
    }
    // 69 is also the size of that range with both ends included, so the tags in it leave no hole.
    EXPECT_EQ(pushes, 69);
}
