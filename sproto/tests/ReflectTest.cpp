// The generated field-name tables: every kind of field is written and read by name through the
// same accessors the typed code uses, and the tables cover every record of the schema.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sproto/Reflect.h"
#include "sproto_test/SprotoTest/Box.h"
#include "sproto_test/SprotoTest/Hello.h"
#include "sproto_test/SprotoTest/Kinds.h"
#include "sproto_test/reflect/RecordFields.h"

using namespace SprotoTest;
using sproto::reflect::FieldInfo;
using sproto::reflect::Kind;
using sproto::reflect::RecordInfo;

namespace {

// Looks a field up by name and fails the test when it is missing. ASSERT macros return void and
// cannot be used in a function with a result, so the check does not stop here and a reference is
// still owed: the empty static entry outlives the call and can be returned.
const FieldInfo& FieldOf(const RecordInfo& info, const char* name) {
    const FieldInfo* f = info.Field(name);
    EXPECT_NE(f, nullptr) << name;
    static const FieldInfo none{};
    return f ? *f : none;
}

// Makes and fills an Outfit through its table alone, without naming the C++ type.
std::shared_ptr<sproto::Record> OutfitNamed(const RecordInfo& outfit, int id, int chr) {
    auto r = outfit.make();
    FieldOf(outfit, "id").addInt(*r, id);
    FieldOf(outfit, "chr").addInt(*r, chr);
    return r;
}

// Writes through the name table and reads with the typed accessors, then goes over the wire and
// reads through the table, so that a mistake in one of the two ways cannot hide behind the same
// mistake in the other.
TEST(ReflectTest, EveryKindIsWrittenByNameAndReadsBackThroughTheTypedAccessors) {
    const RecordInfo* info = reflect::Find("Kinds");
    ASSERT_NE(info, nullptr);
    const RecordInfo* outfit = reflect::Find("Outfit");
    const RecordInfo* entry = reflect::Find("Entry");
    ASSERT_TRUE(outfit && entry);

    auto record = info->make();
    ASSERT_STREQ(record->typeName(), "Kinds");
    FieldOf(*info, "i32").addInt(*record, -7);
    FieldOf(*info, "i64").addInt(*record, std::int64_t(1) << 40);
    // Booleans have no accessor of their own kind here; they pass through addInt as 0 or 1.
    FieldOf(*info, "flag").addInt(*record, 1);
    FieldOf(*info, "text").addString(*record, "hello");
    FieldOf(*info, "raw").addString(*record, std::string("\0\1", 2));
    // On a list field each addInt appends, so two calls give {3, 4}; on a single field it sets the
    // value.
    for (int v : {3, 4}) FieldOf(*info, "ints").addInt(*record, v);
    FieldOf(*info, "longs").start(*record);  // present and empty
    FieldOf(*info, "flags").addInt(*record, 0);
    FieldOf(*info, "texts").addString(*record, "a");
    FieldOf(*info, "inner").addRecord(*record, OutfitNamed(*outfit, 5, 1));
    FieldOf(*info, "outfits").addRecord(*record, OutfitNamed(*outfit, 6, 2));
    // Added in descending order, so that the key order seen when reading back cannot come from the
    // order of insertion.
    for (int id : {9, 2}) {
        auto e = entry->make();
        FieldOf(*entry, "id").addInt(*e, id);
        FieldOf(*entry, "value").addString(*e, "v" + std::to_string(id));
        FieldOf(*info, "by_id").addRecord(*record, e);
    }
    FieldOf(*info, "class").addInt(*record, 12);

    // The type name asserted above is what makes this unchecked cast valid.
    const auto& k = static_cast<const Kinds&>(*record);
    EXPECT_EQ(k.i32(), -7);
    EXPECT_EQ(k.i64(), std::int64_t(1) << 40);
    EXPECT_TRUE(k.flag());
    EXPECT_EQ(k.text(), "hello");
    EXPECT_EQ(k.raw(), std::string("\0\1", 2));
    EXPECT_EQ(*k.ints(), (std::vector<int32_t>{3, 4}));
    ASSERT_TRUE(k.HasLongs());
    EXPECT_TRUE(k.longs()->empty());
    EXPECT_EQ(k.flags()->size(), 1u);
    EXPECT_EQ(k.inner()->id(), 5);
    EXPECT_EQ(k.outfits()->at(0)->chr(), 2);
    ASSERT_EQ(k.by_id()->size(), 2u);
    EXPECT_EQ(k.by_id()->at(9)->value(), "v9");  // a map element goes under its key field
    EXPECT_EQ(k.class_(), 12);                   // the escaped accessor of a keyword field

    // Reading by name, after a round trip through the wire.
    Kinds back;
    ASSERT_TRUE(back.decodeAt(record->encodeToBytes()).ok());
    EXPECT_EQ(FieldOf(*info, "i32").getInt(back, 0), -7);
    EXPECT_EQ(FieldOf(*info, "flag").getInt(back, 0), 1);
    // Two bytes came back, so the leading zero byte did not end the string.
    EXPECT_EQ(FieldOf(*info, "raw").getString(back, 0).size(), 2u);
    EXPECT_EQ(FieldOf(*info, "ints").count(back), 2u);
    EXPECT_EQ(FieldOf(*info, "ints").getInt(back, 1), 4);
    EXPECT_EQ(FieldOf(*info, "texts").getString(back, 0), "a");
    const sproto::Record* inner = FieldOf(*info, "inner").getRecord(back, 0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(FieldOf(*outfit, "id").getInt(*inner, 0), 5);
    const FieldInfo& byId = FieldOf(*info, "by_id");
    // For a map field the table also names the element field that supplies the key.
    EXPECT_STREQ(byId.key, "id");
    ASSERT_EQ(byId.count(back), 2u);
    EXPECT_EQ(FieldOf(*entry, "id").getInt(*byId.getRecord(back, 0), 0), 2);  // key order
    EXPECT_EQ(FieldOf(*info, "longs").count(back), 0u) << "an empty list is not written";
    EXPECT_FALSE(FieldOf(*info, "longs").has(back));
}

TEST(ReflectTest, TablesDescribeEveryRecordWithItsFieldsInSchemaOrder) {
    const auto all = reflect::All();
    ASSERT_FALSE(all.empty());
    // The comparison goes through string_view because comparing the name pointers would order
    // addresses, not text.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const RecordInfo* a, const RecordInfo* b) {
        return std::string_view(a->name) < std::string_view(b->name);
    }));
    for (const char* name : {"Box.Item", "Hello.request", "Hello.response", "Empty", "Alias"}) {
        SCOPED_TRACE(name);
        const RecordInfo* info = reflect::Find(name);
        if (std::string_view(name) == "Alias") {
            EXPECT_EQ(info, nullptr) << "a protocol that names a record has no record of its own";
            continue;
        }
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->make()->typeName(), name);
    }
    EXPECT_EQ(reflect::Find("Nope"), nullptr);
    EXPECT_EQ(reflect::Find("Empty")->fieldCount, 0u);

    const RecordInfo* hello = reflect::Find("Hello.response");
    std::vector<std::string> names;
    for (const FieldInfo& f : *hello) names.push_back(f.name);
    // The names must come in the order of the schema; sorted by name, data would stand before
    // result.
    EXPECT_EQ(names, (std::vector<std::string>{"result", "data"}));
    EXPECT_EQ(FieldOf(*hello, "data").kind, Kind::Record);
    // A record field can also make an empty element of its own type, so a caller can fill it
    // without knowing that type.
    EXPECT_STREQ(FieldOf(*hello, "data").makeElement()->typeName(), "PlayerLike");
    EXPECT_EQ(FieldOf(*hello, "result").getString, nullptr) << "only the kind's accessors are set";

    Box box;
    // Finding the table from a record and finding it by name must give the same object.
    EXPECT_EQ(reflect::Of(box), reflect::Find("Box"));
    // A null is accepted and keeps its place in the list while the record is in memory; nothing is
    // encoded here, so it is not turned into an empty record.
    FieldOf(*reflect::Of(box), "items").addRecord(box, nullptr);
    EXPECT_EQ(FieldOf(*reflect::Of(box), "items").getRecord(box, 0), nullptr) << "a null element reads null";
}

}  // namespace
