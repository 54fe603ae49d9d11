// The memory budget of one decoded message: what the records would allocate is charged before it
// is allocated, across all fields and nested records of the message.

#include <gtest/gtest.h>

#include <functional>

#include "sproto/tests/TestBytes.h"
#include "sproto_test/SprotoTest/Kinds.h"
#include "sproto_test/SprotoTest/Person.h"

using namespace SprotoTest;
using sproto::Error;
using sproto::test::Bytes;
using sproto::test::encoded;

namespace {

template <class T>
sproto::List<T> listOf(size_t n, T value) {
    return std::make_shared<std::vector<T>>(n, value);
}

} // namespace

TEST(DecodeBudget, AMessageOverItsBudgetIsRefusedAndTheSameMessageDecodesUnderTheDefault) {
    struct Case {
        const char* name;
        std::function<void(Kinds&)> fill;
        size_t budget;  // less than the message needs
    };
    const Case cases[] = {
        {"long text", [](Kinds& k) { k.set_text(std::string(100000, 'x')); }, 60000},
        {"integer list", [](Kinds& k) { k.set_ints(listOf<int32_t>(100000, 7)); }, 300000},
        {"64-bit integer list", [](Kinds& k) { k.set_longs(listOf<int64_t>(50000, 1LL << 40)); }, 300000},
        {"boolean list", [](Kinds& k) { k.set_flags(listOf<bool>(800000, true)); }, 60000},
        // An empty text takes 4 bytes on the wire and a whole string slot when decoded.
        {"list of empty texts", [](Kinds& k) { k.set_texts(listOf<std::string>(20000, "")); }, 20000 * 16},
        // An empty record takes 6 bytes on the wire and its full size when decoded.
        {"list of empty records",
         [](Kinds& k) {
             auto list = std::make_shared<std::vector<std::shared_ptr<Outfit>>>();
             for (int i = 0; i < 20000; ++i) list->push_back(std::make_shared<Outfit>());
             k.set_outfits(list);
         },
         20000 * sizeof(Outfit)},
        {"map",
         [](Kinds& k) {
             auto map = std::make_shared<std::map<int64_t, std::shared_ptr<Entry>>>();
             for (int i = 0; i < 20000; ++i) {
                 auto e = std::make_shared<Entry>();
                 e->set_id(i);
                 (*map)[i] = e;
             }
             k.set_by_id(map);
         },
         20000 * sizeof(Entry)},
        // Each list alone is within the budget; the message is not.
        {"two lists sharing the budget",
         [](Kinds& k) {
             k.set_ints(listOf<int32_t>(50000, 7));
             k.set_longs(listOf<int64_t>(25000, 1LL << 40));
         },
         300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kinds k;
        c.fill(k);
        const Bytes b = encoded(k);
        Kinds refused;
        const sproto::Status st = refused.decodeAt(b.data(), b.size(), 0, c.budget);
        EXPECT_EQ(st.error, Error::OverBudget) << st.message();
        EXPECT_NE(st.message().find("memory budget"), std::string::npos) << st.message();
        Kinds back;
        EXPECT_TRUE(back.decodeAt(b).ok());
        EXPECT_EQ(encoded(back), b);
    }
}

TEST(DecodeBudget, NestedRecordsDrawOnTheBudgetOfTheirMessage) {
    // Ten children with a 20,000-byte name each: every child fits, the family does not.
    Person parent;
    auto children = std::make_shared<std::vector<std::shared_ptr<Person>>>();
    for (int i = 0; i < 10; ++i) {
        auto child = std::make_shared<Person>();
        child->set_name(std::string(20000, static_cast<char>('a' + i)));
        children->push_back(child);
    }
    parent.set_children(children);
    const Bytes b = encoded(parent);
    Person back;
    EXPECT_EQ(back.decodeAt(b.data(), b.size(), 0, 100000).error, Error::OverBudget);
    EXPECT_TRUE(back.decodeAt(b.data(), b.size(), 0, 400000).ok());
    ASSERT_TRUE(back.children());
    EXPECT_EQ(back.children()->size(), 10u);
}
