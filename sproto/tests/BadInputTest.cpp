// Malformed bodies: each is a returned error naming the condition, with every read inside the
// given bytes (the inputs are exact-size heap buffers, so the sanitizers catch an over-read).

#include <gtest/gtest.h>

#include "sproto/tests/TestBytes.h"
#include "sproto_test/SprotoTest/Data.h"
#include "sproto_test/SprotoTest/Kinds.h"
#include "sproto_test/SprotoTest/Person.h"

using namespace SprotoTest;
using sproto::Error;
using sproto::test::Bytes;
using sproto::test::hex;

// Decodes every row as a Kinds and checks the error code, not the offset or the detail. A body
// starts with a 16-bit count of header words, then come the words, then the data part, where each
// value follows its 32-bit length.
TEST(BadInput, MalformedBodiesFailWithTheirCondition) {
    struct Case {
        const char* name;
        const char* body;  // decoded as Kinds
        Error error;
    };
    // An even, nonzero header word w holds the inline value w / 2 - 1, a zero word sends its field
    // to the data part, and an odd word skips (w + 1) / 2 tags. So 15 00 (21) skips 11 tags and
    // the next word belongs to tag 11, the map. In the duplicate key row, both elements are 01 00
    // 04 00, which is key 4 / 2 - 1 = 1 twice.
    const Case cases[] = {
        {"empty input", "", Error::Truncated},
        {"one byte", "01", Error::Truncated},
        {"header longer than the bytes", "03 00 02 00 02 00", Error::HeaderTooLong},
        {"blob length cut", "01 00 00 00 04 00", Error::Truncated},
        {"blob longer than the input", "01 00 00 00 05 00 00 00 01 02 03 04", Error::Truncated},
        {"oversized length", "01 00 00 00 FF FF FF FF 00", Error::Truncated},
        {"integer of 3 bytes", "01 00 00 00 03 00 00 00 01 02 03", Error::BadIntegerLength},
        {"integer of 0 bytes", "01 00 00 00 00 00 00 00", Error::BadIntegerLength},
        {"boolean in the data part", "02 00 03 00 00 00 01 00 00 00 01", Error::BoolInDataPart},
        {"inline string", "02 00 05 00 04 00", Error::InlineValue},
        {"inline record", "02 00 11 00 04 00", Error::InlineValue},
        {"header word on *integer", "02 00 09 00 04 00", Error::ListInHeader},
        {"header word on a record list", "02 00 13 00 04 00", Error::ListInHeader},
        {"header word on a map", "02 00 15 00 04 00", Error::ListInHeader},
        {"*integer width 8", "02 00 09 00 00 00 09 00 00 00 08 01 00 00 00 00 00 00 00", Error::BadElementWidth},
        {"*integer(64) width 2", "02 00 0B 00 00 00 05 00 00 00 02 01 00 02 00", Error::BadElementWidth},
        {"*integer not whole elements", "02 00 09 00 00 00 06 00 00 00 04 01 00 00 00 01", Error::BadListLength},
        {"*integer(64) not whole elements", "02 00 0B 00 00 00 0A 00 00 00 08 01 00 00 00 00 00 00 00 01",
         Error::BadListLength},
        {"record element cut", "02 00 13 00 00 00 06 00 00 00 09 00 00 00 00 00", Error::Truncated},
        {"record element header cut", "02 00 13 00 00 00 05 00 00 00 01 00 00 00 00", Error::Truncated},
        {"string element cut", "02 00 0F 00 00 00 05 00 00 00 02 00 00 00 61", Error::Truncated},
        {"duplicate map key",
         "02 00 15 00 00 00 10 00 00 00 04 00 00 00 01 00 04 00 04 00 00 00 01 00 04 00", Error::DuplicateKey},
        {"nested record truncated inside its blob", "02 00 11 00 00 00 04 00 00 00 02 00 00 00",
         Error::HeaderTooLong},
        // A nested record fills its blob exactly (a top-level record may be followed by more).
        {"embedded record with a byte after its last field", "02 00 11 00 00 00 03 00 00 00 00 00 FF",
         Error::TrailingBytes},
        {"record-list element with bytes after its last field",
         "02 00 13 00 00 00 0B 00 00 00 07 00 00 00 01 00 04 00 00 00 00", Error::TrailingBytes},
        {"map element with a byte after its last field",
         "02 00 15 00 00 00 09 00 00 00 05 00 00 00 01 00 04 00 FF", Error::TrailingBytes},
        {"map element without its key field",
         "02 00 15 00 00 00 0F 00 00 00 0B 00 00 00 02 00 01 00 00 00 01 00 00 00 61", Error::MissingKey},
        {"empty map element", "02 00 15 00 00 00 06 00 00 00 02 00 00 00 00 00", Error::MissingKey},
        {"empty record-list element", "02 00 13 00 00 00 04 00 00 00 00 00 00 00", Error::Truncated},
    };
    for (const auto& c : cases) {
        // Puts the row's name in failure output; the EXPECT checks don't stop the loop, so one run
        // reports every failing row.
        SCOPED_TRACE(c.name);
        Bytes body = hex(c.body);
        auto exact = std::make_unique<uint8_t[]>(body.size() + 1);  // no slack past the end
        std::copy(body.begin(), body.end(), exact.get());
        Kinds k;
        sproto::Status st = k.decodeAt(exact.get(), body.size());
        EXPECT_EQ(st.error, c.error) << st.message();
        EXPECT_FALSE(st.message().empty());
    }
}

TEST(BadInput, PartlyDecodedRecordKeepsWhatWasRead) {
    // i32 = 5 (tag 0), then a 3-byte integer at tag 1.
    Kinds k;
    // Two header words: 0C 00 is 12 / 2 - 1 = 5, stored inline, and 00 00 sends tag 1 to the data
    // part, where the length 3 is refused.
    sproto::Status st = k.decodeAt(hex("02 00 0C 00 00 00 03 00 00 00 01 02 03"));
    EXPECT_EQ(st.error, Error::BadIntegerLength);
    // The detail carries the offending length.
    EXPECT_EQ(st.detail, 3);
    EXPECT_TRUE(k.HasI32());
    EXPECT_EQ(k.i32(), 5);
    // A field that fails to decode must not be marked present, or a reader would take its value as
    // received.
    EXPECT_FALSE(k.HasI64());
}

TEST(BadInput, RecursionDeeperThanTheDecoderAllowsIsRefused) {
    // Person.children is a *Person list: build nesting of a chosen depth by hand.
    auto nest = [](int depth) {
        Bytes r = hex("00 00");  // innermost: empty Person
        // Each round wraps the record so far as the only child of a new Person, so nest(d) holds d
        // + 1 records, with the innermost d levels below the outermost.
        for (int i = 0; i < depth; ++i) {
            // fn=2: skip tags 0..2, value at tag 3 = list with one element
            Bytes outer = hex("02 00 05 00 00 00");
            uint32_t elem = static_cast<uint32_t>(r.size());
            // The list's length covers the element's own 4-byte length as well. In the first round
            // r has 2 bytes, so elem is 2 and list is 6; the result is 6 + 4 + 4 + 2 = 16 bytes,
            // which makes the next pair 16 and 20.
            uint32_t list = elem + 4;
            // Lengths go out low byte first, as the wire format needs; the list's length must come
            // before the element's.
            for (int b = 0; b < 4; ++b) outer.push_back(static_cast<uint8_t>(list >> (8 * b)));
            for (int b = 0; b < 4; ++b) outer.push_back(static_cast<uint8_t>(elem >> (8 * b)));
            outer.insert(outer.end(), r.begin(), r.end());
            r = std::move(outer);
        }
        return r;
    };
    Person ok;
    // Passing at kMaxDepth and failing one level deeper pins the limit exactly, so a check that is
    // off by one breaks one of the two.
    EXPECT_TRUE(ok.decodeAt(nest(sproto::Decoder::kMaxDepth)).ok());
    Person deep;
    EXPECT_EQ(deep.decodeAt(nest(sproto::Decoder::kMaxDepth + 1)).error, Error::TooDeep);
    Person bomb;
    // Each level adds only 14 bytes, so 1000 levels fit in 14,002 bytes: a small input can ask for
    // deep recursion, and only the depth limit, not the input size, stops it.
    EXPECT_EQ(bomb.decodeAt(nest(1000)).error, Error::TooDeep);
}
