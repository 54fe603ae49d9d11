// The profile merge: pushed characters merge into the stored ones by id.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "protocol/PlayerDataMerge.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

using namespace SprotoType;

namespace {

// A negative rp or courage leaves that field unset, so chr(3, 99) carries only id and rp, and a
// merge must keep the stored courage. A 0 is set like any other value.
std::shared_ptr<CharacterData> chr(int id, int rp = -1, int courage = -1) {
    auto c = std::make_shared<CharacterData>();
    c->set_id(id);
    if (rp >= 0) c->set_rp(rp);
    if (courage >= 0) c->set_courage(courage);
    return c;
}

// An empty brace list gives a list that is present with no elements, which the merge treats
// differently from an absent one. A nullptr inside the braces becomes a null element.
sproto::RecordList<CharacterData> list(std::initializer_list<std::shared_ptr<CharacterData>> l) {
    return std::make_shared<std::vector<std::shared_ptr<CharacterData>>>(l);
}

// The stored profile: characters 1, 3 and 5 with rp 10*id and courage 7, level 20, gold 500.
std::shared_ptr<PlayerData> storedProfile() {
    auto p = std::make_shared<PlayerData>();
    p->set_level(20);
    p->set_gold(500);
    p->set_characters(list({chr(1, 10, 7), chr(3, 30, 7), chr(5, 50, 7)}));
    return p;
}

struct Expect {
    int id, rp, courage;
};

// Compares by position, so the stored order is checked along with the values. The size assertion
// must come before the loop, since it keeps the indexing within the list. A field that was never
// set reads as 0, which is why a character pushed with rp alone is expected with courage 0.
void expectCharacters(const PlayerData& p, const std::vector<Expect>& want) {
    ASSERT_TRUE(p.HasCharacters());
    ASSERT_TRUE(p.characters());
    ASSERT_EQ(p.characters()->size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = (*p.characters())[i];
        EXPECT_EQ(c->id(), want[i].id);
        EXPECT_EQ(c->rp(), want[i].rp);
        EXPECT_EQ(c->courage(), want[i].courage);
    }
}

} // namespace

TEST(PlayerDataMerge, PushedCharactersMergeById) {
    struct Case {
        const char* name;
        sproto::RecordList<CharacterData> pushed;  // nullptr: characters absent in the push
        std::vector<Expect> want;
    };
    // In the case with several characters, 5 carries only courage and keeps rp 50, 9 is unknown
    // and goes to the end, and 1 carries only rp and keeps courage 7. The known ones keep their
    // places although the push names 5 before 1.
    const Case cases[] = {
        {"only rp of character 3", list({chr(3, 99)}), {{1, 10, 7}, {3, 99, 7}, {5, 50, 7}}},
        {"a new id is appended", list({chr(8, 80)}), {{1, 10, 7}, {3, 30, 7}, {5, 50, 7}, {8, 80, 0}}},
        {"id 0 is ignored", list({chr(0, 1, 1)}), {{1, 10, 7}, {3, 30, 7}, {5, 50, 7}}},
        {"present but empty changes nothing", list({}), {{1, 10, 7}, {3, 30, 7}, {5, 50, 7}}},
        {"absent keeps the list", nullptr, {{1, 10, 7}, {3, 30, 7}, {5, 50, 7}}},
        {"several, in push order", list({chr(5, -1, 2), chr(9, 90), chr(1, 11)}),
         {{1, 11, 7}, {3, 30, 7}, {5, 50, 2}, {9, 90, 0}}},
        {"a null element is skipped", list({nullptr, chr(3, 31)}), {{1, 10, 7}, {3, 31, 7}, {5, 50, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = storedProfile();
        // Holding the list pointer from before the merge lets the test tell a list changed in
        // place from a new list with equal contents.
        const auto before = stored->characters();
        PlayerData push;
        // For the nullptr case the setter is not called at all, so the field stays absent and the
        // hook returns before it touches the stored list.
        if (c.pushed) push.set_characters(c.pushed);
        push.set_gold(0);
        push.UpdateData(stored.get());
        expectCharacters(*stored, c.want);
        EXPECT_EQ(stored->characters(), before);  // merged into, never replaced
        EXPECT_FALSE(push.HasCharacters());
        EXPECT_EQ(stored->gold(), 0);  // other present fields copied, 0 included
        EXPECT_EQ(stored->level(), 20);
    }
}

// The search stops at the first stored match, so of two characters with id 2 only the first goes
// from rp 1 to 5. The captured log has to be checked before it is cleared.
TEST(PlayerDataMerge, FirstOfDuplicateStoredIdsIsUpdatedAndUpdatesAreLogged) {
    auto stored = std::make_shared<PlayerData>();
    stored->set_characters(list({chr(2, 1), chr(2, 1)}));
    PlayerData push;
    push.set_characters(list({chr(2, 5)}));
    Engine::Log::StartCapture();
    push.UpdateData(stored.get());
    Engine::Log::StopCapture();
    EXPECT_TRUE(Engine::Log::CapturedContains("Update 2"));
    Engine::Log::ClearCaptured();
    EXPECT_EQ((*stored->characters())[0]->rp(), 5);
    EXPECT_EQ((*stored->characters())[1]->rp(), 1);
}

TEST(PlayerDataMerge, PushWithoutStoredProfileCreatesOne) {
    // The push as it arrives: PUpdatePlayerData with characters 4, 0, 4 (again) and 2.
    PUpdatePlayerData::request req;
    // The first 4 is appended as the received object with rp 40. The second 4 then finds that
    // object and adds courage 3, which gives one entry {4, 40, 3}.
    auto data = std::make_shared<PlayerData>();
    data->set_nick_name("n");
    data->set_characters(list({chr(4, 40), chr(0, 1), chr(4, -1, 3), chr(2, 20)}));
    req.set_data(data);
    PUpdatePlayerData::request wire;
    ASSERT_TRUE(wire.decodeAt(req.encodeToBytes()).ok());

    std::shared_ptr<PlayerData> stored;
    Norvane::PlayerDataMerge::ApplyPush(stored, *wire.data());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nick_name(), "n");
    expectCharacters(*stored, {{4, 40, 3}, {2, 20, 0}});  // one per id, in push order, no id 0
    EXPECT_FALSE(wire.data()->HasCharacters());

    // A second push merges into the profile that now exists.
    PlayerData again;
    again.set_characters(list({chr(2, 21)}));
    // A second reference to the profile shows that the next push reuses the same object. Character
    // 4 is not in that push and must survive it unchanged.
    const auto kept = stored;
    Norvane::PlayerDataMerge::ApplyPush(stored, again);
    EXPECT_EQ(stored, kept);
    expectCharacters(*stored, {{4, 40, 3}, {2, 21, 0}});
}

TEST(PlayerDataMerge, StoredProfileWithoutListGetsOneAndMergeIntoNothingDoesNothing) {
    PlayerData stored;
    PlayerData push;
    push.set_characters(list({chr(6, 60)}));
    push.UpdateData(&stored);
    expectCharacters(stored, {{6, 60, 0}});

    // With a null target the hook returns before its clearing step, so the pushed characters
    // remain.
    PlayerData lone;
    lone.set_characters(list({chr(6, 1)}));
    lone.UpdateData(nullptr);
    EXPECT_TRUE(lone.HasCharacters());  // nothing merged, nothing cleared
}
