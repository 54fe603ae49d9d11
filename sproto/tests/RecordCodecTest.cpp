// Record encoding and decoding against the public reference vectors and this system's choices.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "sproto/Record.h"
#include "sproto/tests/TestBytes.h"
#include "sproto_test/SprotoTest/Box.h"
#include "sproto_test/SprotoTest/Data.h"
#include "sproto_test/SprotoTest/Empty.h"
#include "sproto_test/SprotoTest/Kinds.h"
#include "sproto_test/SprotoTest/Outfit.h"
#include "sproto_test/SprotoTest/Person.h"
#include "sproto_test/SprotoTest/Skips.h"

using namespace SprotoTest;
using sproto::Error;
using sproto::test::Bytes;
using sproto::test::encoded;
using sproto::test::hex;
using sproto::test::toHex;

namespace {

// Sets name and age and nothing else, so marital and children stay absent and take no value on the
// wire unless a test adds them.
std::shared_ptr<Person> person(const char* name, int age) {
    auto p = std::make_shared<Person>();
    p->set_name(name);
    p->set_age(age);
    return p;
}

// Builds the shared vector that the list setters take. The calls spell out T because a plain {1,
// 2} would deduce int, and a vector of int is a different type from the vector of int64_t that
// such a field needs.
template <class T>
std::shared_ptr<std::vector<T>> list(std::initializer_list<T> v) {
    return std::make_shared<std::vector<T>>(v);
}

// One reference vector. The build function makes the filled record and fresh makes an empty one of
// the same type to decode into; both return the base type so that Person and Data can share one
// table.
struct Vector {
    const char* name;
    std::function<std::shared_ptr<sproto::Record>()> build;
    std::function<std::shared_ptr<sproto::Record>()> fresh;
    const char* bytes;
};

} // namespace

// Each vector is checked in both directions: the built record must encode to the given bytes, and
// those bytes, decoded into a fresh record, must encode to themselves again. The second half
// catches a decoder that drops a field without an error.
TEST(RecordCodec, ReferenceVectorsEncodeAndDecodeByteForByte) {
    auto makePerson = [] { return std::make_shared<Person>(); };
    auto makeData = [] { return std::make_shared<Data>(); };
    const Vector vectors[] = {
        {"alice",
         [] {
             auto p = person("Alice", 13);
             // A false that was set is still a present field. It goes into the header as (0 + 1) *
             // 2 = 2, the word 02 00, next to the age as (13 + 1) * 2 = 28, the word 1C 00. The
             // name has the word 00 00, which sends the reader to the data part.
             p->set_marital(false);
             return p;
         },
         makePerson, "03 00 00 00 1C 00 02 00 05 00 00 00 41 6C 69 63 65"},
        {"bob with children",
         [] {
             // Marital is not set, so the word 01 00 skips its tag between age and children. The
             // children blob is 0x26 = 38 bytes long: two elements, each with a 4-byte length and
             // a 15-byte (0x0F) record.
             auto p = person("Bob", 40);
             auto kids = std::make_shared<std::vector<std::shared_ptr<Person>>>();
             kids->push_back(person("Alice", 13));
             kids->push_back(person("Carol", 5));
             p->set_children(kids);
             return p;
         },
         makePerson,
         "04 00 00 00 52 00 01 00 00 00 03 00 00 00 42 6F 62 26 00 00 00"
         " 0F 00 00 00 02 00 00 00 1C 00 05 00 00 00 41 6C 69 63 65"
         " 0F 00 00 00 02 00 00 00 0C 00 05 00 00 00 43 61 72 6F 6C"},
        {"numbers 4-byte",
         [] {
             // The list blob starts with one byte for the element width, so its length is 1 + 5 *
             // 4 = 21, or 0x15.
             auto d = std::make_shared<Data>();
             d->set_numbers(list<int64_t>({1, 2, 3, 4, 5}));
             return d;
         },
         makeData, "01 00 00 00 15 00 00 00 04 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"},
        {"numbers 8-byte",
         [] {
             auto d = std::make_shared<Data>();
             // These values need more than 32 bits, so the width byte becomes 8 and the length 1 +
             // 3 * 8 = 25, or 0x19.
             d->set_numbers(list<int64_t>({(1LL << 32) + 1, (1LL << 32) + 2, (1LL << 32) + 3}));
             return d;
         },
         makeData,
         "01 00 00 00 19 00 00 00 08 01 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00"},
        {"bools",
         [] {
             auto d = std::make_shared<Data>();
             // Booleans take one byte each and have no width byte, so three of them give a blob of
             // length 3. The word 01 00 in front skips the unset tag 0.
             d->set_bools(list<bool>({false, true, false}));
             return d;
         },
         makeData, "02 00 01 00 00 00 03 00 00 00 00 01 00"},
        {"number and bignumber",
         [] {
             auto d = std::make_shared<Data>();
             // 100000 is too big for a header word, as (100000 + 1) * 2 does not fit 16 bits, so
             // it goes to the data part in 4 bytes. The bignumber below does not fit 32 bits and
             // takes 8. The word 03 00 skips the two list tags, (3 + 1) / 2 = 2.
             d->set_number(100000);
             d->set_bignumber(-10000000000LL);
             return d;
         },
         makeData, "03 00 03 00 00 00 00 00 04 00 00 00 A0 86 01 00 08 00 00 00 00 1C F4 AB FD FF FF FF"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.name);
        Bytes want = hex(v.bytes);
        EXPECT_EQ(toHex(encoded(*v.build())), toHex(want));
        // Decoding the vector and encoding again gives the same bytes and consumes all of them.
        auto back = v.fresh();
        sproto::Status st = back->decodeAt(want.data(), want.size());
        ASSERT_TRUE(st.ok()) << st.message();
        EXPECT_EQ(st.offset, want.size());
        EXPECT_EQ(toHex(encoded(*back)), toHex(want));
    }
}

// Reads the values themselves, which the round trip above cannot check: an encoder and a decoder
// that swapped two fields in the same way would still agree on the bytes.
TEST(RecordCodec, DecodedReferenceValues) {
    Bytes bob = hex("04 00 00 00 52 00 01 00 00 00 03 00 00 00 42 6F 62 26 00 00 00"
                    " 0F 00 00 00 02 00 00 00 1C 00 05 00 00 00 41 6C 69 63 65"
                    " 0F 00 00 00 02 00 00 00 0C 00 05 00 00 00 43 61 72 6F 6C");
    Person p;
    ASSERT_TRUE(p.decodeAt(bob).ok());
    EXPECT_EQ(p.name(), "Bob");
    EXPECT_EQ(p.age(), 40);
    // Absent is not the same as false: the word 01 00 stepped over this tag, so no mark was set.
    EXPECT_FALSE(p.HasMarital());
    ASSERT_TRUE(p.HasChildren());
    ASSERT_EQ(p.children()->size(), 2u);
    EXPECT_EQ((*p.children())[1]->name(), "Carol");
    EXPECT_EQ((*p.children())[1]->age(), 5);
    // Carol's record has two header words, name and age, and ends before the tag of children.
    EXPECT_FALSE((*p.children())[1]->HasChildren());

    Data d;
    ASSERT_TRUE(d.decodeAt(hex("03 00 03 00 00 00 00 00 04 00 00 00 A0 86 01 00 08 00 00 00 00 1C F4 AB FD FF FF FF"))
                    .ok());
    EXPECT_EQ(d.number(), 100000);
    EXPECT_EQ(d.bignumber(), -10000000000LL);
    EXPECT_FALSE(d.HasNumbers());
}

// Pins the places where the encoder changes form: header word, 4 bytes of data or 8 bytes of data.
// Each case also decodes back to the value it started from.
TEST(RecordCodec, IntegerBoundariesOnTheWire) {
    struct Case {
        int64_t value;
        bool wide;          // through the integer(64) field
        const char* bytes;  // whole record
    };
    // The largest inline value is 32766, since (32766 + 1) * 2 = 65534 still fits the 16-bit word;
    // 32767 would need 65536 and moves to the data part. Negative values go there too. The 64-bit
    // field has tag 1, so its records begin with the skip word 01 00, and it uses 8 bytes only
    // when 4 cannot hold the value.
    const Case cases[] = {
        {0, false, "01 00 02 00"},
        {32766, false, "01 00 FE FF"},
        {32767, false, "01 00 00 00 04 00 00 00 FF 7F 00 00"},
        {-1, false, "01 00 00 00 04 00 00 00 FF FF FF FF"},
        {-2147483648LL, false, "01 00 00 00 04 00 00 00 00 00 00 80"},
        {(1LL << 32) + 5, true, "02 00 01 00 00 00 08 00 00 00 05 00 00 00 01 00 00 00"},
        {-1, true, "02 00 01 00 00 00 04 00 00 00 FF FF FF FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Kinds k;
        if (c.wide) k.set_i64(c.value);
        else k.set_i32(static_cast<int32_t>(c.value));
        Bytes want = hex(c.bytes);
        EXPECT_EQ(toHex(encoded(k)), toHex(want));
        Kinds back;
        ASSERT_TRUE(back.decodeAt(want).ok());
        // The conditional widens i32() to 64 bits with its sign, so a -1 from either field
        // compares equal to the -1 in the table.
        EXPECT_EQ(c.wide ? back.i64() : back.i32(), c.value);
    }
}

// Feeds the same blob to the 32-bit and the 64-bit field, to show how each one reads 4 or 8
// received bytes. An 8-byte value in the 32-bit field is cut down, not refused.
TEST(RecordCodec, ReceivedIntegersKeepTheirLow32BitsInAnIntegerField) {
    struct Case {
        const char* blob;  // data part of field 0 (i32) / field 1 (i64)
        int32_t as32;
        int64_t as64;
    };
    // In the first row the high half is 1, so the 64-bit field gets 2^32 + 5 and the 32-bit field
    // just the 5. In the second, bit 31 is the sign for the narrow field but an ordinary bit for
    // the wide one. The third has 4 bytes, which the wide field must sign-extend to get -2.
    const Case cases[] = {
        {"08 00 00 00 05 00 00 00 01 00 00 00", 5, (1LL << 32) + 5},
        {"08 00 00 00 00 00 00 80 00 00 00 00", -2147483647 - 1, 2147483648LL},
        {"04 00 00 00 FE FF FF FF", -2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blob);
        // Two header words of zero say that fields 0 and 1 both have their value in the data part,
        // so the blob is appended twice, once for each.
        Bytes body = hex("02 00 00 00 00 00");
        Bytes blob = hex(c.blob);
        body.insert(body.end(), blob.begin(), blob.end());
        body.insert(body.end(), blob.begin(), blob.end());
        Kinds k;
        ASSERT_TRUE(k.decodeAt(body).ok());
        EXPECT_EQ(k.i32(), c.as32);
        EXPECT_EQ(k.i64(), c.as64);
        // What goes back out is the 32-bit value.
        Kinds again;
        ASSERT_TRUE(again.decodeAt(encoded(k)).ok());
        EXPECT_EQ(again.i32(), c.as32);
    }
}

TEST(RecordCodec, IntegerListWidths) {
    // Field 5 (*integer) accepts only 4-byte elements; field 6 (*integer(64)) 4 or 8.
    Bytes eightWide = hex("11 00 00 00 08 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00");
    // Puts the blob at the wanted tag by means of a skip word: 9 skips (9 + 1) / 2 = 5 tags, 0..4,
    // and 0x0B = 11 skips 6 tags, 0..5. The blob brings its own length, 0x11 = 1 + 2 * 8.
    auto body = [](int tag, const Bytes& blob) {
        Bytes b = tag == 5 ? hex("02 00 09 00 00 00") : hex("02 00 0B 00 00 00");
        b.insert(b.end(), blob.begin(), blob.end());
        return b;
    };
    Kinds k;
    sproto::Status st = k.decodeAt(body(5, eightWide));
    EXPECT_EQ(st.error, Error::BadElementWidth);
    // The message carries the width that was received, here 8.
    EXPECT_EQ(st.message(), "error intlen(8)");
    // A field that fails to decode must not end up marked as present.
    EXPECT_FALSE(k.HasInts());

    Kinds wide;
    ASSERT_TRUE(wide.decodeAt(body(6, eightWide)).ok());
    EXPECT_EQ(*wide.longs(), (std::vector<int64_t>{1, 2}));

    // A *integer list is always written 4 wide, sign-extended values intact.
    Kinds out;
    // 70000 needs more than 16 bits and -1 needs its sign, so a narrower or unsigned reading of
    // the elements would show up here.
    out.set_ints(list<int32_t>({-1, 70000}));
    Kinds back;
    ASSERT_TRUE(back.decodeAt(encoded(out)).ok());
    EXPECT_EQ(*back.ints(), (std::vector<int32_t>{-1, 70000}));
}

TEST(RecordCodec, TagGapsWriteSkipWords) {
    Outfit o;  // tags 1..3: no tag 0
    o.set_id(1);
    // A zero that was set is written, as the word 02 00. The record has four header words in all:
    // skip tag 0, id, skip tag 2, like_it.
    o.set_like_it(0);
    EXPECT_EQ(toHex(encoded(o)), toHex(hex("04 00 01 00 04 00 01 00 02 00")));

    Skips s;  // tags 0, 7, 9: skips 1..6 and 8
    s.set_a(1);
    s.set_b(2);
    s.set_c("x");
    // Five header words: 1 inline, a skip of (11 + 1) / 2 = 6 tags, 2 inline, a skip of one tag,
    // and 00 00 for c, whose data is the length 1 and the byte 78.
    Bytes want = hex("05 00 04 00 0B 00 06 00 01 00 00 00 01 00 00 00 78");
    EXPECT_EQ(toHex(encoded(s)), toHex(want));
    Skips back;
    ASSERT_TRUE(back.decodeAt(want).ok());
    EXPECT_EQ(back.a(), 1);
    EXPECT_EQ(back.b(), 2);
    EXPECT_EQ(back.c(), "x");

    // Only c present: one skip word covers tags 0..8.
    Skips onlyC;
    // An empty string that was set is still written, as a blob of length 0, unlike an empty list.
    // The skip word 0x11 = 17 passes (17 + 1) / 2 = 9 tags.
    onlyC.set_c("");
    EXPECT_EQ(toHex(encoded(onlyC)), toHex(hex("02 00 11 00 00 00 00 00 00 00")));
}

TEST(RecordCodec, EmptyRecordAndUnknownTags) {
    EXPECT_EQ(toHex(encoded(Empty())), "00 00");
    // Inline values at tags 0 and 1, then a skip word and a blob at tag 10: a record without
    // fields skips all of it, Outfit (tags 1..3) reads tag 1 and skips the rest.
    Bytes body = hex("04 00 06 00 06 00 0F 00 00 00 03 00 00 00 61 62 63");
    // The word 0F 00 skips (15 + 1) / 2 = 8 tags, 2..9, and so puts the blob "abc" at tag 10.
    Empty e;
    sproto::Status st = e.decodeAt(body);
    ASSERT_TRUE(st.ok()) << st.message();
    // The end offset has to count the skipped blob as well, or a caller that reads on from it
    // would start inside that blob.
    EXPECT_EQ(st.offset, body.size());

    Outfit o;
    st = o.decodeAt(body);
    ASSERT_TRUE(st.ok()) << st.message();
    EXPECT_EQ(st.offset, body.size());
    EXPECT_TRUE(o.HasId());
    EXPECT_EQ(o.id(), 2);
    EXPECT_FALSE(o.HasChr());
    EXPECT_FALSE(o.HasLike_it());

    // The same bytes as an embedded record and as a list element: the unknown blob belongs to
    // the nested record, which still fills its blob exactly.
    Bytes nested = hex("02 00 11 00 00 00 11 00 00 00");
    // The prefix skips tags 0..8 to reach inner at tag 9 and gives its length as 0x11 = 17, the
    // size of body: 10 bytes of header, a 4-byte length and 3 characters.
    nested.insert(nested.end(), body.begin(), body.end());
    Kinds k;
    st = k.decodeAt(nested);
    ASSERT_TRUE(st.ok()) << st.message();
    ASSERT_TRUE(k.inner());
    EXPECT_EQ(k.inner()->id(), 2);
    // Here the skip word 0x13 = 19 passes 10 tags to reach outfits at tag 10. The list is 0x15 =
    // 21 bytes long: the element's own 4-byte length and its 17 bytes.
    Bytes inList = hex("02 00 13 00 00 00 15 00 00 00 11 00 00 00");
    inList.insert(inList.end(), body.begin(), body.end());
    st = k.decodeAt(inList);
    ASSERT_TRUE(st.ok()) << st.message();
    ASSERT_EQ(k.outfits()->size(), 1u);
    EXPECT_EQ((*k.outfits())[0]->id(), 2);
}

// Two records lie back to back in one buffer. Neither is told its length, so the offset returned
// by the first decode is what locates the second.
TEST(RecordCodec, DecodeAtAnOffsetReturnsTheEndOffset) {
    Outfit header;
    header.set_id(7);
    Person body;
    body.set_name("Zed");
    Bytes packet = {0xEE, 0xEE};  // bytes before the record
    Bytes h = encoded(header), b = encoded(body);
    packet.insert(packet.end(), h.begin(), h.end());
    packet.insert(packet.end(), b.begin(), b.end());
    packet.insert(packet.end(), 5, 0);  // trailing zeros, as after unpacking

    Outfit gotHeader;
    gotHeader.set_chr(99);  // marks are cleared by decoding, values stay
    sproto::Status st = gotHeader.decodeAt(packet, 2);
    ASSERT_TRUE(st.ok());
    EXPECT_EQ(st.offset, 2 + h.size());
    EXPECT_FALSE(gotHeader.HasChr());
    Person gotBody;
    // The old offset is read as an argument before the new status replaces it.
    st = gotBody.decodeAt(packet, st.offset);
    ASSERT_TRUE(st.ok());
    // Decoding stops at the end of the record and leaves the five padding zeros unread.
    EXPECT_EQ(st.offset, 2 + h.size() + b.size());
    EXPECT_EQ(gotBody.name(), "Zed");

    // One past the buffer's end is already an invalid start: it is reported as an error and
    // nothing is read.
    EXPECT_EQ(gotBody.decodeAt(packet, packet.size() + 1).error, Error::Truncated);
}

TEST(RecordCodec, ListsPresentEmptyAndZeroLength) {
    // A present but empty list is not written.
    Kinds k;
    // The setters mark these four fields as present although they hold no elements, so it is the
    // encoder that leaves them out, and the result is a bare header with a count of 0.
    k.set_ints(list<int32_t>({}));
    k.set_texts(std::make_shared<std::vector<std::string>>());
    k.set_outfits(std::make_shared<std::vector<std::shared_ptr<Outfit>>>());
    k.set_by_id(std::make_shared<std::map<int64_t, std::shared_ptr<Entry>>>());
    EXPECT_EQ(toHex(encoded(k)), "00 00");
    Kinds back;
    ASSERT_TRUE(back.decodeAt(encoded(k)).ok());
    EXPECT_FALSE(back.HasInts());
    EXPECT_FALSE(back.HasOutfits());

    // A received zero-length list is present and empty; an integer list also accepts a lone
    // width byte as empty.
    struct Case {
        const char* body;
        // A function and not a field name, because each row asks a different accessor with a
        // different element type.
        std::function<bool(const Kinds&)> presentAndEmpty;
    };
    // The skip words select the field: 09 leads to tag 5, 0B to 6, 0F to 8, 13 to 10 and 15 to 11.
    // For example 0x15 = 21 skips (21 + 1) / 2 = 11 tags, 0..10.
    const Case cases[] = {
        {"02 00 09 00 00 00 00 00 00 00", [](const Kinds& r) { return r.HasInts() && r.ints()->empty(); }},
        {"02 00 09 00 00 00 01 00 00 00 04", [](const Kinds& r) { return r.HasInts() && r.ints()->empty(); }},
        {"02 00 0B 00 00 00 01 00 00 00 08", [](const Kinds& r) { return r.HasLongs() && r.longs()->empty(); }},
        {"02 00 13 00 00 00 00 00 00 00", [](const Kinds& r) { return r.HasOutfits() && r.outfits()->empty(); }},
        {"02 00 15 00 00 00 00 00 00 00", [](const Kinds& r) { return r.HasBy_id() && r.by_id()->empty(); }},
        {"02 00 0F 00 00 00 00 00 00 00", [](const Kinds& r) { return r.HasTexts() && r.texts()->empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Kinds r;
        sproto::Status st = r.decodeAt(hex(c.body));
        ASSERT_TRUE(st.ok()) << st.message();
        EXPECT_TRUE(c.presentAndEmpty(r));
    }
}

// Fills every field of Kinds with values that are easy to lose, such as negative numbers, zero
// bytes, empty strings and null elements, and checks them after one trip over the wire.
TEST(RecordCodec, EveryKindRoundTrips) {
    Kinds k;
    k.set_i32(-5);
    k.set_i64(-(1LL << 40));
    k.set_flag(true);
    k.set_text("héllo");
    // The explicit length 3 is needed: without it the string would end at the leading zero byte
    // and be empty.
    k.set_raw(std::string("\0\x01\xff", 3));
    k.set_ints(list<int32_t>({0, -1, 2147483647}));
    // One list has one width byte, so the second value, too big for 32 bits, makes the 1 take 8
    // bytes as well.
    k.set_longs(list<int64_t>({1, -(1LL << 50)}));
    k.set_flags(list<bool>({true, false, true}));
    k.set_texts(list<std::string>({"a", "", "ccc"}));
    auto inner = std::make_shared<Outfit>();
    inner->set_chr(3);
    k.set_inner(inner);
    auto outfits = std::make_shared<std::vector<std::shared_ptr<Outfit>>>();
    outfits->push_back(std::make_shared<Outfit>());
    outfits->push_back(nullptr);  // a hole keeps its position as an empty record
    // The same object as the inner field; its contents are written out in both places.
    outfits->push_back(inner);
    k.set_outfits(outfits);
    auto byId = std::make_shared<std::map<int64_t, std::shared_ptr<Entry>>>();
    // The keys go in out of order and with a negative one; the map sorts them, so -4 is written
    // before 30.
    for (int id : {30, -4}) {
        auto e = std::make_shared<Entry>();
        e->set_id(id);
        e->set_value("v" + std::to_string(id));
        (*byId)[id] = e;
    }
    k.set_by_id(byId);
    k.set_class(9);

    Bytes wire = encoded(k);
    Kinds b;
    sproto::Status st = b.decodeAt(wire);
    ASSERT_TRUE(st.ok()) << st.message();
    EXPECT_EQ(b.i32(), -5);
    EXPECT_EQ(b.i64(), -(1LL << 40));
    EXPECT_TRUE(b.flag());
    EXPECT_EQ(b.text(), "héllo");
    EXPECT_EQ(b.raw(), std::string("\0\x01\xff", 3));
    EXPECT_EQ(*b.ints(), *k.ints());
    EXPECT_EQ(*b.longs(), *k.longs());
    EXPECT_EQ(*b.flags(), *k.flags());
    EXPECT_EQ(*b.texts(), *k.texts());
    ASSERT_TRUE(b.inner());
    EXPECT_EQ(b.inner()->chr(), 3);
    EXPECT_FALSE(b.inner()->HasId());
    ASSERT_EQ(b.outfits()->size(), 3u);
    // The null element came back as a real record without fields, which is why it can be
    // dereferenced here.
    EXPECT_FALSE((*b.outfits())[1]->HasChr());
    EXPECT_EQ((*b.outfits())[2]->chr(), 3);
    ASSERT_EQ(b.by_id()->size(), 2u);
    EXPECT_EQ(b.by_id()->at(-4)->value(), "v-4");
    EXPECT_EQ(b.by_id()->at(30)->value(), "v30");
    EXPECT_EQ(b.class_(), 9);
    // Encoding the copy gives the same bytes even though the null element is now an empty record,
    // since both are written alike.
    EXPECT_EQ(toHex(encoded(b)), toHex(wire));

    // Nested record types of a record.
    Box box;
    auto item = std::make_shared<Box::Item>();
    item->set_n(41);
    box.set_item(item);
    Box boxBack;
    ASSERT_TRUE(boxBack.decodeAt(encoded(box)).ok());
    EXPECT_EQ(boxBack.item()->n(), 41);
}

// The map's key and the element's own id can disagree in memory. The key wins on the wire, and the
// elements themselves are not changed to achieve that.
TEST(RecordCodec, MapElementsAreWrittenUnderTheKeyTheMapHolds) {
    auto entry = [](std::optional<int> id, const char* value) {
        auto e = std::make_shared<Entry>();
        // With nullopt the id stays absent, which is different from an id of 0.
        if (id) e->set_id(*id);
        e->set_value(value);
        return e;
    };
    // An element without its key, one whose key disagrees, a null one and a matching one.
    auto byId = std::make_shared<std::map<int64_t, std::shared_ptr<Entry>>>();
    (*byId)[5] = entry(std::nullopt, "five");
    (*byId)[6] = entry(7, "six");
    (*byId)[8] = nullptr;
    (*byId)[-2] = entry(-2, "minus two");
    Kinds k;
    k.set_by_id(byId);

    Kinds back;
    sproto::Status st = back.decodeAt(encoded(k));
    ASSERT_TRUE(st.ok()) << st.message();
    ASSERT_TRUE(back.by_id());
    std::vector<int64_t> keys;
    for (const auto& [key, e] : *back.by_id()) {
        keys.push_back(key);
        // Holds for the null element too: it was written as a record that has its key and no
        // value.
        EXPECT_EQ(e->id(), key);
    }
    // The element that called itself 7 arrives under 6, the key it was stored at.
    EXPECT_EQ(keys, (std::vector<int64_t>{-2, 5, 6, 8}));
    EXPECT_EQ(back.by_id()->at(5)->value(), "five");
    EXPECT_EQ(back.by_id()->at(6)->value(), "six");
    EXPECT_FALSE(back.by_id()->at(8)->HasValue());
    // The caller's elements are left as they were.
    EXPECT_FALSE(byId->at(5)->HasId());
    EXPECT_EQ(byId->at(6)->id(), 7);

    // A key the 32-bit key field cannot hold is refused, and nothing is written.
    (*byId)[int64_t(1) << 32] = entry(0, "too wide");
    sproto::Stream s;
    // Cut down to 32 bits this key would be 0 and name a different element, so encoding fails
    // instead.
    EXPECT_EQ(k.encode(s).error, Error::BadMapKey);
    EXPECT_EQ(s.size(), 0u);
}

TEST(RecordCodec, EncodingStopsAtTheOutputCap) {
    Person p;
    // The name alone is as long as the cap, so the header and the length prefix push the record
    // over it.
    p.set_name(std::string(sproto::kMaxEncodedSize, 'x'));
    sproto::Stream s;
    // Bytes already in the stream show that a failed encode goes back to where it began and does
    // not clear the whole stream.
    ASSERT_TRUE(s.append("ab", 2));
    sproto::Status st = p.encode(s);
    EXPECT_EQ(st.error, Error::TooLarge);
    EXPECT_EQ(s.size(), 2u);  // nothing of the failed record stays

    // The same cap applies to a nested record.
    auto parent = std::make_shared<Person>();
    auto kids = std::make_shared<std::vector<std::shared_ptr<Person>>>();
    kids->push_back(std::make_shared<Person>(p));
    parent->set_children(kids);
    EXPECT_EQ(parent->encode(s).error, Error::TooLarge);
    EXPECT_EQ(s.size(), 2u);

    // A smaller record still fits afterwards.
    Person small;
    small.set_age(1);
    // The same stream is usable again after two failures; they left no error state behind.
    EXPECT_TRUE(small.encode(s).ok());
}

// Drives the encoder directly, without a record, to reach tags that the test schema does not have.
// A skip of n tags is written as 2 * n - 1, which has to fit 16 bits.
TEST(RecordCodec, EncoderRejectsATagGapTooWideForOneSkipWord) {
    sproto::Stream s;
    sproto::Encoder e(s, 40000);
    e.int32(0, 1);
    // Tags 1..32768 are skipped, and 2 * 32768 - 1 = 65535 is the largest possible word.
    e.int32(32768 + 1, 1);  // gap 32768: skip word 65535 still fits
    e.int32(32768 + 1 + 32769 + 1, 1);  // gap 32769 does not
    // The error from the third call comes out here, and the fields that were accepted before it
    // are dropped from the stream too.
    sproto::Status st = e.finish();
    EXPECT_EQ(st.error, Error::TagGapTooWide);
    EXPECT_EQ(s.size(), 0u);

    sproto::Stream ok;
    sproto::Encoder fits(ok, 32769);
    // Tags 0..32767 are skipped, again 32768 of them and so ff ff; the value 5 follows inline as
    // (5 + 1) * 2 = 12, or 0c.
    fits.int32(32768, 5);
    st = fits.finish();
    ASSERT_TRUE(st.ok());
    EXPECT_EQ(toHex(Bytes(ok.data(), ok.data() + ok.size())), "02 00 ff ff 0c 00");
}
