/*
 * Checks the JSON reader and writer on real record types, in both directions. One test reads
 * sample text into a record, compares the fields, then writes the record and reads it back to
 * prove nothing is lost. The other feeds in malformed or mistyped text and checks that the read
 * fails with a message leading to the offending value. Lists of records and maps keyed by a field
 * are covered on both the accepting and the refusing side.
 */
#include "localserver/RecordJson.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using SprotoType::PlayerData;

TEST(RecordJsonTest, SampleDataNamedByWireFieldsFillsTheRecordAndWritesBackTheSame) {
    const char* text = R"({
        "uid": 10001, "nick_name": "Guest", "diamond": 3.0, "head_list": [1, 2],
        "characters": [{"id": 1, "rp": 20}, {"id": 2, "fashion": "1101;1201"}],
        "auth_code": null
    })";
    PlayerData player;
    std::string error;
    ASSERT_TRUE(RecordJson::Read(text, player, &error)) << error;
    EXPECT_EQ(player.uid(), 10001);
    EXPECT_EQ(player.nick_name(), "Guest");
    EXPECT_EQ(player.diamond(), 3) << "a whole number written as 3.0 is 3";
    EXPECT_EQ(*player.head_list(), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(player.characters()->size(), 2u);
    EXPECT_EQ(player.characters()->at(0)->rp(), 20);
    EXPECT_EQ(player.characters()->at(1)->fashion(), "1101;1201");
    EXPECT_FALSE(player.HasAuth_code()) << "null leaves a field absent";
    // Gold is not named in the text at all, so it must stay absent just like the field given as
    // null.
    EXPECT_FALSE(player.HasGold());

    // Written and read again, the record is the same on the wire.
    PlayerData again;
    ASSERT_TRUE(RecordJson::Read(RecordJson::Write(player, true), again, &error)) << error;
    // Comparing encoded bytes covers every field that goes on the wire, including ones not checked
    // one by one above.
    EXPECT_EQ(again.encodeToBytes(), player.encodeToBytes());

    // A map holds its elements under their key field.
    SprotoType::DetectiveNoteData note;
    ASSERT_TRUE(RecordJson::Read(R"({"note_item_data": [{"id": 7, "state": 1}, {"id": 3}]})", note, &error)) << error;
    ASSERT_EQ(note.note_item_data()->size(), 2u);
    // The argument of at() is the key, not a position: 7 finds the element whose id is 7, although
    // the map holds only two.
    EXPECT_EQ(note.note_item_data()->at(7)->state(), 1);
    // The text gave id 7 before id 3, but the output is expected in key order. Element 3 never had
    // a state, so none is written for it.
    EXPECT_NE(RecordJson::Write(note).find(R"("note_item_data":[{"id":3},{"id":7,"state":1}])"), std::string::npos)
        << RecordJson::Write(note);

    std::vector<std::shared_ptr<sproto::Record>> items;
    // The empty object still counts as an element: it yields a record with no field set, hence two
    // items.
    ASSERT_TRUE(RecordJson::ReadList(R"([{"item_uid": 1, "item_id": 2}, {}])",
                                     [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); },
                                     items, &error))
        << error;
    ASSERT_EQ(items.size(), 2u);
    // The downcast holds because the factory passed to ReadList makes ItemData and nothing else.
    EXPECT_EQ(static_cast<SprotoType::ItemData&>(*items[0]).item_id(), 2);
}

TEST(RecordJsonTest, AMistakeInSampleDataIsReportedWithThePathOfTheValue) {
    // The cases go from faults of the whole text to faults deep inside it. List positions in a
    // path count from zero, so characters[1].rp lies in the second character. The value 2147483648
    // is one more than the largest signed 32-bit number, 2147483647.
    struct Case {
        const char* text;
        // A fragment to be found anywhere in the message, so a case may leave out the ending.
        const char* error;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object, found an array"},
        {R"({"nick": "x"})", "nick: PlayerData has no field \"nick\""},
        {R"({"uid": "10001"})", "uid: expected a whole number of 32 bits, found a string"},
        {R"({"uid": 2147483648})", "uid: expected a whole number of 32 bits, found the number 2147483648"},
        {R"({"uid": 1.5})", "uid: expected a whole number of 32 bits"},
        {R"({"nick_name": 5})", "nick_name: expected a string, found the number 5"},
        {R"({"head_list": 5})", "head_list: expected an array"},
        {R"({"head_list": [1, true]})", "head_list[1]: expected a whole number of 32 bits, found a boolean"},
        {R"({"characters": [{"id": 1}, {"rp": []}]})", "characters[1].rp: expected a whole number"},
        {R"({"characters": [{"idd": 1}]})", "characters[0].idd: CharacterData has no field \"idd\""},
        {R"({"characters": [3]})", "characters[0]: expected an object, found the number 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new record for each case, since a failed read may leave behind the fields it had
        // already set.
        PlayerData player;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(c.text, player, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Maps: every element names its key, and no key twice.
    for (auto [text, expected] : {std::pair{R"({"note_item_data": [{"state": 1}]})", "needs its key field \"id\""},
                                  std::pair{R"({"note_item_data": [{"id": 2}, {"id": 2}]})", "a second element with id 2"}}) {
        SprotoType::DetectiveNoteData note;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(text, note, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    // 64-bit fields take 64-bit values.
    SprotoType::LoginData login;
    std::string error;
    EXPECT_TRUE(RecordJson::Read(R"({"channel": 7})", login, &error)) << error;
    std::vector<std::shared_ptr<sproto::Record>> items;
    // A lone object is refused even though it would be a valid element; the list form needs the
    // enclosing array.
    EXPECT_FALSE(RecordJson::ReadList(R"({"item_id": 1})",
                                      [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); },
                                      items, &error));
    EXPECT_NE(error.find("expected an array of objects"), std::string::npos) << error;
}

}  // namespace
}  // namespace Norvane
