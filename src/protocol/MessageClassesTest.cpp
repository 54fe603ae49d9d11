// Message classes of the real schema: every registered record round-trips with all fields and
// with none, wire tags and max_field_count of the records whose tags skip numbers, the
// unregistered vexo1 request, and golden bytes written from the field tables by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/Protocol.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PPushEDS.h"
#include "protocol/SprotoType/PReconnect.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/vexo1.h"
#include "protocol/testsupport/RecordFill.h"

using namespace SprotoType;
using Bytes = std::vector<uint8_t>;

namespace {

// Shared by all the tests here. The status is checked with EXPECT because gtest's ASSERT needs a
// function returning void; after a failed encode the caller still gets whatever bytes came back,
// so its own byte comparison runs as well.
Bytes encode(const sproto::Record& r) {
    sproto::Status st;
    Bytes b = r.encodeToBytes(&st);
    EXPECT_TRUE(st.ok()) << r.typeName() << ": " << st.message();
    return b;
}

// Wire tags of the fields written in an encoded record, read from its header words.
std::vector<int> wireTags(const Bytes& b) {
    std::vector<int> tags;
    // Without two bytes there is no field count to read, so the list stays empty.
    if (b.size() < 2) return tags;
    // The field count and the header words are 16 bits, low byte first.
    const int fn = b[0] | (b[1] << 8);
    int tag = -1;
    // The second condition keeps both bytes of word i inside the buffer, so a count larger than
    // the record ends the loop instead of reading past the end.
    for (int i = 0; i < fn && 2 + 2 * i + 1 < static_cast<int>(b.size()); ++i) {
        const int w = b[2 + 2 * i] | (b[3 + 2 * i] << 8);
        ++tag;
        // An odd word stands for absent tags, not for a field. With the step above it passes w / 2
        // + 1 tags: words 0, 0, 1, 0 give the tags 0 and 1, the 1 uses up tag 2, and the last word
        // is tag 3.
        if (w & 1) {
            tag += w / 2;
            continue;
        }
        // An even word is a field that is present: 0 when its value lies in the data part,
        // otherwise the value itself as (value + 1) * 2. For the tag list the two count alike.
        tags.push_back(tag);
    }
    return tags;
}

// Both ends are included: range(1, 3) is 1, 2, 3, and from > to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Takes a by value, so appending to it leaves the caller's list alone.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One half of a table entry. The factory is null when the table has no record for that half, and
// response selects the decode function that roundTrip calls.
struct Side {
    const char* name;
    sproto::RecordFactory factory;
    bool response;
};

// Fills, encodes, decodes through the table and encodes again; the second encoding must be
// byte for byte the first and every field must be present after decoding.
void roundTrip(const sproto::ProtocolEntry& e, const Side& side, bool full) {
    const Protocol& t = Protocol::Instance();
    std::shared_ptr<sproto::Record> out = side.factory();
    if (full) {
        // ASSERT leaves only roundTrip here, so the caller goes on with its next record after a
        // failure.
        ASSERT_TRUE(testsupport::fillAll(*out)) << out->typeName();
    }
    const Bytes bytes = encode(*out);
    sproto::Status st;
    // Decoding goes by tag through the table and not through the record's own decodeAt, so a
    // factory stored under the wrong tag fails too. The 0 is the offset at which the record starts
    // in the buffer.
    auto back = side.response ? t.decodeResponse(e.tag, bytes.data(), bytes.size(), 0, &st)
                              : t.decodeRequest(e.tag, bytes.data(), bytes.size(), 0, &st);
    ASSERT_TRUE(back) << out->typeName() << ": " << st.message();
    // The offset in the status is where reading stopped; being equal to the size means no byte was
    // left over.
    EXPECT_EQ(st.offset, bytes.size()) << out->typeName();
    EXPECT_STREQ(back->typeName(), out->typeName());
    // Comparing encodings covers all field values at once, without per-type comparison code.
    EXPECT_EQ(encode(*back), bytes) << out->typeName();
    if (full) {
        EXPECT_TRUE(testsupport::allPresent(*back)) << out->typeName();
    } else {
        // A record with no field set is just a field count of 0, which takes two bytes.
        EXPECT_EQ(bytes, (Bytes{0, 0})) << out->typeName();
    }
}

} // namespace

TEST(MessageClasses, EveryRegisteredRecordRoundTripsFullAndEmpty) {
    size_t records = 0;
    for (const auto& e : Protocol::Instance().entries()) {
        const Side sides[] = {{"request", e.request, false}, {"response", e.response, true}};
        for (const Side& side : sides) {
            // Entries such as Quit and vexo1 lack one or both factories, and calling an empty one
            // would crash.
            if (!side.factory) continue;
            SCOPED_TRACE(std::string(e.name) + "." + side.name);
            roundTrip(e, side, true);
            roundTrip(e, side, false);
            ++records;
        }
    }
    // Keeps the loop from passing on a short or empty table: 309 requests and 241 responses, the
    // totals that requestCount() and responseCount() report.
    EXPECT_EQ(records, 309u + 241u);
}

TEST(MessageClasses, MessageRecordTagsFollowPositionsExceptTheFiveWithGaps) {
    // Every message record with all fields present writes the tags 0..n-1, except these.
    const std::map<std::string, std::vector<int>> gaps = {
        {"PDHEXPdGame.request", {0, 2}},
        {"PReconnect.request", {0, 1, 3}},
        {"PActivityTempleRiddleResult.request", {0, 2, 3}},
        {"PBuyActivityTempleGoods.response", {0, 1, 2, 4}},
        {"PPushEDS.request", {1}},
    };
    // Counts the records met that have an entry in gaps. A name there that no registered record
    // carries would otherwise go unnoticed.
    size_t seen = 0;
    for (const auto& e : Protocol::Instance().entries()) {
        for (sproto::RecordFactory f : {e.request, e.response}) {
            if (!f) continue;
            auto r = f();
            ASSERT_TRUE(testsupport::fillAll(*r));
            const std::vector<int> tags = wireTags(encode(*r));
            auto it = gaps.find(r->typeName());
            if (it != gaps.end()) {
                EXPECT_EQ(tags, it->second) << r->typeName();
                ++seen;
            } else if (!tags.empty()) {
                // The expected list takes its length from the written tags, so this checks that
                // they start at 0 without a hole. That all fields survive is the concern of the
                // round-trip test.
                EXPECT_EQ(tags, range(0, static_cast<int>(tags.size()) - 1)) << r->typeName();
            }
        }
    }
    EXPECT_EQ(seen, gaps.size());
}

TEST(MessageClasses, RecordsWhoseTagsDifferFromPositions) {
    struct Case {
        // Must equal typeName(), which for a message half includes ".request" or ".response".
        const char* name;
        std::shared_ptr<sproto::Record> rec;
        int maxFieldCount;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {"FashionData", std::make_shared<FashionData>(), FashionData::max_field_count, {1, 2, 3}},
        {"DialogData", std::make_shared<DialogData>(), DialogData::max_field_count, range(1, 7)},
        {"SPDialogData", std::make_shared<SPDialogData>(), SPDialogData::max_field_count, range(1, 8)},
        {"EDSData", std::make_shared<EDSData>(), EDSData::max_field_count, range(1, 6)},
        {"CardLotteryData", std::make_shared<CardLotteryData>(), CardLotteryData::max_field_count, range(1, 17)},
        {"DreamData", std::make_shared<DreamData>(), DreamData::max_field_count, {1, 2}},
        {"GardenData", std::make_shared<GardenData>(), GardenData::max_field_count, range(1, 5)},
        {"CafeData", std::make_shared<CafeData>(), CafeData::max_field_count, range(1, 5)},
        {"MainMapEntrySceneData", std::make_shared<MainMapEntrySceneData>(), MainMapEntrySceneData::max_field_count, {1, 2}},
        {"TopUpGiftBagData", std::make_shared<TopUpGiftBagData>(), TopUpGiftBagData::max_field_count, {0, 2}},
        {"TopUpLimitBagData", std::make_shared<TopUpLimitBagData>(), TopUpLimitBagData::max_field_count, {0, 2, 3}},
        {"TopUpActivityData", std::make_shared<TopUpActivityData>(), TopUpActivityData::max_field_count, {0, 2, 3}},
        {"ActivityData", std::make_shared<ActivityData>(), ActivityData::max_field_count, {0, 1, 3, 4, 5, 6}},
        {"ActivityDrawingData", std::make_shared<ActivityDrawingData>(), ActivityDrawingData::max_field_count,
         join(range(0, 7), range(9, 13))},
        {"PDHEXPdGame.request", std::make_shared<PDHEXPdGame::request>(), PDHEXPdGame::request::max_field_count, {0, 2}},
        {"PReconnect.request", std::make_shared<PReconnect::request>(), PReconnect::request::max_field_count, {0, 1, 3}},
        {"PActivityTempleRiddleResult.request", std::make_shared<PActivityTempleRiddleResult::request>(),
         PActivityTempleRiddleResult::request::max_field_count, {0, 2, 3}},
        {"PBuyActivityTempleGoods.response", std::make_shared<PBuyActivityTempleGoods::response>(),
         PBuyActivityTempleGoods::response::max_field_count, {0, 1, 2, 4}},
        {"PPushEDS.request", std::make_shared<PPushEDS::request>(), PPushEDS::request::max_field_count, {1}},
    };
    // Matched to cases by index, so a new case needs its number at the same place here; the
    // static_assert below catches a differing length, not a differing order.
    const int expectedMax[] = {4, 8, 9, 7, 18, 3, 6, 6, 3, 3, 4, 4, 7, 14, 3, 4, 4, 5, 2};
    static_assert(std::size(cases) == 19 && std::size(expectedMax) == 19);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.rec->typeName(), c.name);
        EXPECT_EQ(c.maxFieldCount, expectedMax[i]);
        // max_field_count is the highest tag plus one, not the number of fields.
        // ActivityDrawingData writes 13 tags, 0 to 7 and 9 to 13, and has 14.
        EXPECT_EQ(c.maxFieldCount, c.tags.back() + 1);
        ASSERT_TRUE(testsupport::fillAll(*c.rec));
        const Bytes b = encode(*c.rec);
        EXPECT_EQ(wireTags(b), c.tags);
        // A field under a tag inside the gap (or 0 where tags start at 1) is skipped on reading.
        int gapTag = -1;
        // Finds the lowest unused tag below the highest used one: 0 for FashionData, 2 for
        // PReconnect.request, 8 for ActivityDrawingData. Staying below the highest tag also keeps
        // it within the encoder's field count.
        for (int t = 0; t < c.tags.back() && gapTag < 0; ++t)
            if (std::find(c.tags.begin(), c.tags.end(), t) == c.tags.end()) gapTag = t;
        ASSERT_GE(gapTag, 0);
        sproto::Stream s;
        sproto::Encoder enc(s, c.maxFieldCount);
        enc.int32(gapTag, 77);
        ASSERT_TRUE(enc.finish().ok());
        // Decodes into the record that fillAll has just filled. The empty encoding below therefore
        // shows two things: the unknown field was not kept, and decoding cleared the old values.
        sproto::Status st = c.rec->decodeAt(s.data(), s.size());
        ASSERT_TRUE(st.ok()) << st.message();
        EXPECT_EQ(encode(*c.rec), (Bytes{0, 0}));
    }
}

TEST(MessageClasses, ReconnectRequestWritesTagsZeroOneThree) {
    // Three fields, yet 4: tag 2 is unused and imei sits at tag 3.
    static_assert(PReconnect::request::max_field_count == 4);
    PReconnect::request r;
    r.set_uid(123456);
    r.set_open_id("o");
    r.set_imei("i");
    const Bytes b = encode(r);
    EXPECT_EQ(wireTags(b), (std::vector<int>{0, 1, 3}));
    PReconnect::request back;
    ASSERT_TRUE(back.decodeAt(b).ok());
    EXPECT_TRUE(back.HasUid() && back.HasOpen_id() && back.HasImei());
    EXPECT_EQ(back.uid(), 123456);
}

TEST(MessageClasses, UnregisteredVexoRequestAndQuitWithoutClass) {
    // vexo1 has a message class whose request holds uid at tag 0; the table registers neither
    // record for it. Quit has only the table marker.
    static_assert(vexo1::Tag == 3305 && Protocol::vexo1::Tag == 3305 && Protocol::Quit::Tag == 2);
    static_assert(vexo1::request::max_field_count == 1);
#if __has_include("protocol/SprotoType/Quit.h")
    // Compiled in only when such a header can be found, so adding a message class for Quit makes
    // this test fail.
    ADD_FAILURE() << "Quit has a message class";
#endif
    vexo1::request r;
    r.set_uid(9);
    // One field, its value inline: (9 + 1) * 2 = 20 = 0x14.
    EXPECT_EQ(encode(r), (Bytes{0x01, 0x00, 0x14, 0x00}));
    EXPECT_STREQ(r.typeName(), "vexo1.request");
    const sproto::ProtocolEntry* e = Protocol::Instance().find(3305);
    // The entry exists although both of its factories are null; an unknown tag gives a null entry
    // instead.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->request, nullptr);
    EXPECT_EQ(e->response, nullptr);
    const Bytes b = encode(r);
    // The bytes are a valid record, so the null result comes from the missing factory and not from
    // the data.
    EXPECT_EQ(Protocol::Instance().decodeRequest(3305, b.data(), b.size(), 0), nullptr);
}

TEST(MessageClasses, FactoriesOfThePlayerDataPush) {
    const Protocol& t = Protocol::Instance();
    PUpdatePlayerData::request push;
    auto p = std::make_shared<PlayerData>();
    p->set_level(12);
    push.set_data(p);
    const Bytes b = encode(push);
    auto req = t.decodeRequest(Protocol::PUpdatePlayerData::Tag, b.data(), b.size(), 0);
    // The table hands back a base Record, and the cast checks that the factory made the concrete
    // request type.
    auto* got = dynamic_cast<PUpdatePlayerData::request*>(req.get());
    ASSERT_NE(got, nullptr);
    ASSERT_TRUE(got->data());
    EXPECT_EQ(got->data()->level(), 12);
    // 20002 is the tag used above. The same bytes give nothing on the response side, since a push
    // has no response factory.
    EXPECT_EQ(t.decodeResponse(20002, b.data(), b.size(), 0), nullptr);
    EXPECT_EQ(t.find(20002)->response, nullptr);
}

TEST(MessageClasses, GoldenBytesFromTheFieldTables) {
    struct Case {
        const char* name;
        // A function and not a stored record, because the loop below needs two separate objects:
        // one to encode and one to decode into.
        std::function<std::shared_ptr<sproto::Record>()> make;
        Bytes bytes;
    };
    const Case cases[] = {
        {"PReconnect.request: 4-byte uid, a skip word before imei",
         [] {
             auto r = std::make_shared<PReconnect::request>();
             // Too large for a header word, where (123456 + 1) * 2 would need more than 16 bits.
             // It goes to the data part as length 4 and then 0x0001E240, low byte first. Its
             // header word is 0, as are those of the two strings, and the word 1 between them
             // passes tag 2.
             r->set_uid(123456);
             r->set_open_id("o");
             r->set_imei("i");
             return r;
         },
         {0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x40, 0xE2, 0x01, 0x00,
          0x01, 0x00, 0x00, 0x00, 'o', 0x01, 0x00, 0x00, 0x00, 'i'}},
        {"FashionData: tags from 1, -1 in the data part",
         [] {
             auto r = std::make_shared<FashionData>();
             r->set_id(5);
             r->set_chr(2);
             // Inline, -1 would become (-1 + 1) * 2 = 0, which is the mark for "see the data
             // part", so it takes four bytes there. The ids 5 and 2 stay inline as 0x0C and 0x06.
             r->set_like_it(-1);
             return r;
         },
         {0x04, 0x00, 0x01, 0x00, 0x0C, 0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"PHeartbeatReq.request: no fields", [] { return std::make_shared<PHeartbeatReq::request>(); }, {0x00, 0x00}},
        {"PLogin.response: result 0 inline, embedded profile",
         [] {
             auto r = std::make_shared<PLogin::response>();
             // Written as the word 2, which keeps a result of 0 distinct from an absent one.
             r->set_result(0);
             auto p = std::make_shared<PlayerData>();
             // The embedded record is a length of 6 and then a complete record of its own: two
             // header words, 3 to pass the tags 0 and 1, and 0x10 for uid 7 at tag 2.
             p->set_uid(7);
             r->set_data(p);
             r->set_is_new_player(1);
             return r;
         },
         {0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x10, 0x00}},
        {"DialogData: 64-bit uuid at tag 5",
         [] {
             auto r = std::make_shared<DialogData>();
             // Does not fit 32 bits, so the data part holds 8 bytes, low half first, and both
             // halves are 1. The header word 9 passes the five tags 0 to 4.
             r->set_uuid((int64_t(1) << 32) + 1);
             return r;
         },
         {0x02, 0x00, 0x09, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
        {"PUpdateDetectiveNoteItemData.request: a map written in key order",
         [] {
             auto r = std::make_shared<PUpdateDetectiveNoteItemData::request>();
             // On the wire the map is a list of its records, each with its own length: 4 bytes for
             // id 1, then 6 bytes for id 2 with state 1, together 18 = 0x12 with the two length
             // fields. The keys are not written apart from the records. Key 2 is inserted first
             // below, so the order in the bytes comes from the map.
             auto m = std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>();
             auto a = std::make_shared<DetectiveNoteItemData>();
             a->set_id(2);
             a->set_state(1);
             auto b = std::make_shared<DetectiveNoteItemData>();
             b->set_id(1);
             (*m)[2] = a;
             (*m)[1] = b;
             r->set_data(m);
             return r;
         },
         {0x01, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00,
          0x06, 0x00, 0x00, 0x00, 0x02, 0x00, 0x06, 0x00, 0x04, 0x00}},
        {"PlayerData.head_list: a 4-byte integer list after a 33-tag skip",
         [] {
             auto r = std::make_shared<PlayerData>();
             // The list has length 9: one byte giving the element width 4, then two 4-byte
             // numbers. The word 0x41 = 65 passes 65 / 2 + 1 = 33 tags, which puts head_list at
             // tag 33.
             r->set_head_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, -1}));
             return r;
         },
         {0x02, 0x00, 0x41, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.make();
        EXPECT_EQ(encode(*r), c.bytes);
        // And the bytes read back to the same encoding through a fresh record of the type.
        auto again = c.make();
        ASSERT_TRUE(again->decodeAt(c.bytes).ok());
        // Encoding the decoded record again checks the reader against the same hand-written bytes
        // as the writer.
        EXPECT_EQ(encode(*again), c.bytes);
    }
}
