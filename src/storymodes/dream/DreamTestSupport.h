/*
 * Builds records and table rows from plain arguments and gives them to a fixture that knows three
 * cards. The order matters: SetUp writes the screens and tables and fetches the item service, the
 * test then sets cards and fragments, and OpenPage shows the result. Records and fragments are
 * written straight into the client's services, while Answer scripts what the test server replies
 * to later change requests.
 */
#pragma once
// Test support of the dream tests: the detective tests' world (dialogue player, chat, mail and
// the story modes over a test server) with the items, the shipped dream screens, small dream
// tables, the card records put straight into the shared service and fragments in the bag.
//
//   SetCards({Card(101, 1, 2)});
//   SetFragments(25);
//   auto* page = OpenPage(1);
#include "storymodes/detective/DetectiveTestSupport.h"

#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/ItemData.h"
#include "storymodes/dream/DreamMainPanel.h"
#include "storymodes/dream/OpenPictureShare.h"

#include <string>
#include <vector>

namespace Norvane::dreamtest {

using namespace detectivetest;

// Stores the values as given, with no check against the card's chapterNum, so a test can also
// build a state that doesn't fit the tables.
inline std::shared_ptr<SprotoType::DreamCardData> Card(int id, int stage, int schedule, int favorite = 0, int spd = 0,
                                                       int chr = 1) {
    auto r = std::make_shared<SprotoType::DreamCardData>();
    r->set_id(id);
    r->set_stage(stage);
    r->set_schedule(schedule);
    r->set_favorite(favorite);
    r->set_chr(chr);
    r->set_SPDialogue(spd);
    return r;
}

// Wraps the records in the shared list that the response's data field takes.
inline sproto::RecordList<SprotoType::DreamCardData> CardList(std::vector<std::shared_ptr<SprotoType::DreamCardData>> cards) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::DreamCardData>>>(std::move(cards));
}

// Derives the name and pictures from the id, so card 101 gets card101, cg101, dyn101 and th101.
// The strings go into the JSON unescaped, so they must not contain quotes or backslashes, and the
// caller puts the commas between rows.
inline std::string CardRow(int id, int chr, int chapterNum, int acquireType, const std::string& consume,
                           const std::string& desc = "") {
    return "{\"id\":" + std::to_string(id) + ",\"character\":" + std::to_string(chr) + ",\"name\":\"card" +
           std::to_string(id) + "\",\"staticCG\":\"cg" + std::to_string(id) + "\",\"dynamicCG\":\"dyn" +
           std::to_string(id) + "\",\"thumbnail\":\"th" + std::to_string(id) + "\",\"chapterNum\":" +
           std::to_string(chapterNum) + ",\"acquireType\":" + std::to_string(acquireType) + ",\"consume\":\"" + consume +
           "\",\"acquireDesc\":\"" + desc + "\"}";
}

// Follows the same rules as CardRow. The award is fixed at 0, and the default dialogue 0 makes a
// chapter without a chat topic.
inline std::string ChapterRow(int id, int card, int sort, int spd, const std::string& consume, int dialogue = 0,
                              const std::string& egg = "-1", const std::string& position = "0,0") {
    return "{\"id\":" + std::to_string(id) + ",\"cardId\":" + std::to_string(card) + ",\"sort\":" + std::to_string(sort) +
           ",\"SPDialogue\":" + std::to_string(spd) + ",\"consume\":\"" + consume + "\",\"award\":0,\"dialogue\":" +
           std::to_string(dialogue) + ",\"eggDes\":\"" + egg + "\",\"position\":\"" + position + "\"}";
}

class DreamTest : public DetectiveTest {
protected:
    static constexpr int kFragment = 19101;

    void InstallFeatures() override {
        // SetUp needs the ItemProxy at its end, so the items feature is installed along with the
        // detective features.
        ItemsFeature::Install();
        DetectiveTest::InstallFeatures();
    }
    void SetUp() override {
        DetectiveTest::SetUp();
        for (const char* screen : {"DreamMainPanel", "DreamCardsPanel", "DreamCardInfoPanel", "DreamCardReceivedPanel",
                                   "DreamCardSharePanel", "SweetDreamPanel", "DreamPanel"})
            CopyShipped(std::string("Blueprints/UI/") + screen + ".json");
        for (const char* effect : {"Effect_Dream_Card", "Effect_Dream_CardClick", "Effect_Dream_temple",
                                   "Effect_Dream_templeClick", "Effect_BG_Dream", "Effect_Dream_CardReceived",
                                   "Effect_Dream_CardStay"})
            CopyShipped(std::string("Blueprints/Effects/") + effect + ".json");
        // This is the item the consume strings refer to: "19101&10" asks for 10 of item 19101. Its
        // id must stay equal to kFragment, or SetFragments would fill the bag with something else.
        WriteTable("ItemTable", R"({"id":19101,"name":"frag","chr":1,"type":9,"subtype":10,"icon":19101,"visible":true})");
        WriteTable("DocTable", R"({"id":122,"content":"体力不足"},{"id":152,"content":"确定"},{"id":153,"content":"取消"},)"
                               R"({"id":163,"content":"先完成话题"},{"id":332,"content":"碎片不足"},)"
                               R"({"id":333,"content":"已设为最爱"},{"id":334,"content":"已取消最爱"})");
        // Card 101: five chapters of 10 fragments; 102 obtained elsewhere; 103 one chapter.
        WriteTable("DreamCardTable", CardRow(101, 1, 5, 1, "19101&10") + "," + CardRow(102, 1, 1, 2, "19101&0", "活动") +
                                         "," + CardRow(103, 1, 1, 1, "19101&10"));
        // Chapter s of card 101 gets id 10100 + s and dialogue 8100 + s, so the third is 10103
        // with 8103. Only the first has a chat topic and a surprise text.
        std::string chapters;
        for (int s = 1; s <= 5; ++s)
            chapters += ChapterRow(10100 + s, 101, s, 8100 + s, "19101&10", s == 1 ? 1001 : 0,
                                   s == 1 ? "egg1" : "-1", "12.5,-40") + ",";
        // Each of the five rows above ends in a comma, so these two can follow directly and the
        // list closes without a trailing one.
        chapters += ChapterRow(10201, 102, 1, 8106, "19101&0") + "," + ChapterRow(10301, 103, 1, 8107, "19101&10");
        WriteTable("DreamChapterTable", chapters);
        std::string rows;
        // Covers the dialogues of all seven chapters: 8101 to 8105 for card 101, 8106 for 102 and
        // 8107 for 103. A new chapter with its own dialogue needs this range extended.
        for (int id = 8101; id <= 8107; ++id) {
            WriteLine(id);
            rows += (rows.empty() ? "" : ",") + spdtest::Row(id);
        }
        WriteTable("SPDialogueTable", rows);
        items = ProxyManager::GetProxy<ItemProxy>();
        ASSERT_NE(items, nullptr);
    }

    // Replaces all card records, so a test passes the complete list each time.
    void SetCards(std::vector<std::shared_ptr<SprotoType::DreamCardData>> cards) { common->dreamCards = std::move(cards); }
    // Replaces the whole bag with a single stack, so other items are gone afterwards.
    // SetFragments(25) covers two chapters at 10 each and leaves 5.
    void SetFragments(int count) {
        auto entry = std::make_shared<SprotoType::ItemData>();
        entry->set_item_uid(1);
        entry->set_item_id(kFragment);
        entry->set_count(count);
        items->items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, entry);
    }
    DreamMainPanel* OpenPage(int chr) {
        auto data = std::make_shared<DreamMainPanelData>();
        data->chr = chr;
        UIMgr::OpenPanel<DreamMainPanel>(UILevel::Level1, data, {}, {}, false, false);
        // The panel is looked up only after two frames; the result is null if it didn't open,
        // which callers should check.
        world.StepFrames(2);
        return UIMgr::GetPanel<DreamMainPanel>();
    }
public:
    // Answers one of the change requests with `result` and, on success, `list`.
    template <class P, class Proto>
    void Answer(int result, std::vector<std::shared_ptr<SprotoType::DreamCardData>> list) {
        // The handler keeps its own copies of the result and the list and builds a new response
        // for each request, so one call can answer several. The result goes into both the response
        // and the reply around it.
        server.SetHandler(Proto::Tag, [result, list](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<typename P::response>();
            rsp->set_result(result);
            rsp->set_data(CardList(list));
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
    }

protected:
    ItemProxy* items = nullptr;
};

}  // namespace Norvane::dreamtest
