// Presence marks and the field-by-field merge (UpdateData) with its hook.

#include <gtest/gtest.h>

#include "sproto/tests/TestBytes.h"
#include "sproto_test/SprotoTest/Entry.h"
#include "sproto_test/SprotoTest/Hooked.h"
#include "sproto_test/SprotoTest/Outfit.h"
#include "sproto_test/SprotoTest/PlayerLike.h"

using namespace SprotoTest;
using sproto::test::encoded;
using sproto::test::hex;

// The test schema declares a hand-written hook for Hooked: it appends the received names to
// the stored list instead of replacing it, and then leaves the other fields to the generic merge.
bool SprotoTest::Hooked::HandleData(sproto::Record* target) {
    auto* stored = static_cast<Hooked*>(target);
    if (!stored) return true;
    if (!HasNames()) return false;
    if (!stored->HasNames()) stored->set_names(std::make_shared<std::vector<std::string>>());
    for (const auto& n : *names()) stored->names()->push_back(n);
    clear_names();
    return false;
}

namespace {

std::shared_ptr<PlayerLike> storedPlayer() {
    auto p = std::make_shared<PlayerLike>();
    p->set_uid(1);
    p->set_nick_name("stored");
    p->set_cur_hp(50);
    p->set_head_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2}));
    return p;
}

} // namespace

TEST(Merge, BodyWithOnlyIdMarksOnlyIdAndChangesOnlyId) {
    Outfit received;
    ASSERT_TRUE(received.decodeAt(hex("02 00 01 00 0A 00")).ok());  // id (tag 1) = 4
    EXPECT_TRUE(received.HasId());
    EXPECT_FALSE(received.HasChr());
    EXPECT_FALSE(received.HasLike_it());

    Outfit stored;
    stored.set_id(1);
    stored.set_chr(2);
    stored.set_like_it(1);
    received.UpdateData(&stored);
    EXPECT_EQ(stored.id(), 4);
    EXPECT_EQ(stored.chr(), 2);
    EXPECT_EQ(stored.like_it(), 1);
    EXPECT_TRUE(stored.HasChr());
}

TEST(Merge, PresentZeroOverwritesAbsentKeepsAndNoTargetIsANoOp) {
    auto stored = storedPlayer();
    PlayerLike received;
    received.set_cur_hp(0);
    received.set_nick_name("");
    received.UpdateData(stored.get());
    EXPECT_EQ(stored->cur_hp(), 0);
    EXPECT_EQ(stored->nick_name(), "");
    EXPECT_EQ(stored->uid(), 1);
    EXPECT_TRUE(stored->HasUid());

    // A stored record that lacked a field gains the mark only where the received had it.
    PlayerLike empty;
    received.UpdateData(&empty);
    EXPECT_TRUE(empty.HasCur_hp());
    EXPECT_FALSE(empty.HasUid());
    EXPECT_FALSE(empty.HasHead_list());

    received.UpdateData(nullptr);  // nothing to merge into: nothing happens
}

TEST(Merge, ListsAndRecordsAreSharedAfterTheMerge) {
    auto stored = storedPlayer();
    PlayerLike received;
    ASSERT_TRUE(received.decodeAt([] {
                            PlayerLike p;
                            p.set_head_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{7}));
                            auto chars = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
                            chars->push_back(std::make_shared<Entry>());
                            p.set_characters(chars);
                            return encoded(p);
                        }())
                    .ok());
    received.UpdateData(stored.get());
    EXPECT_EQ(stored->head_list(), received.head_list());
    EXPECT_EQ(stored->characters(), received.characters());
    received.head_list()->push_back(8);
    (*received.characters())[0]->set_id(3);
    EXPECT_EQ(*stored->head_list(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ((*stored->characters())[0]->id(), 3);

    // Decoding again builds new lists: the stored record keeps the merged ones.
    auto merged = stored->head_list();
    ASSERT_TRUE(received.decodeAt(encoded(received)).ok());
    EXPECT_NE(received.head_list(), merged);
    EXPECT_EQ(stored->head_list(), merged);
}

TEST(Merge, EncodeDecodeKeepsExactlyThePresentFields) {
    PlayerLike p;
    p.set_uid(-7);
    p.set_cur_hp(32767);
    PlayerLike back;
    back.set_nick_name("old");  // cleared mark, not carried into the result
    ASSERT_TRUE(back.decodeAt(encoded(p)).ok());
    EXPECT_TRUE(back.HasUid());
    EXPECT_TRUE(back.HasCur_hp());
    EXPECT_FALSE(back.HasNick_name());
    EXPECT_FALSE(back.HasCharacters());
    EXPECT_EQ(back.uid(), -7);
    EXPECT_EQ(back.cur_hp(), 32767);
}

TEST(Merge, HandWrittenHookRunsFirstAndCanTakeAFieldOver) {
    Hooked stored;
    stored.set_names(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"}));
    auto keep = stored.names();
    Hooked received;
    received.set_id(5);
    received.set_names(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"b"}));
    received.UpdateData(&stored);
    EXPECT_EQ(stored.id(), 5);
    EXPECT_EQ(stored.names(), keep);  // not replaced by the received list
    EXPECT_EQ(*stored.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(received.HasNames());
}
