// The articles module against the shipped sample data: a story card read to its end finds the
// detective words its story reveals (the words whose DetectiveNode row names the card), and
// leaving a reading keeps it unless its card cannot be read.
#include "localserver/modules/ArticlesRules.h"
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/PTestUnlockArticle.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

// The words of the detective notebook the player has found.
std::set<long long> FoundWords(LocalGameServer& server) {
    std::set<long long> found;
    const auto notebook = AskDirectly<PGetDetetiveData>(server, {}).reply.data();
    if (notebook && notebook->note_item_data())
        for (const auto& [id, word] : *notebook->note_item_data())
            if (word && word->state() == 1) found.insert(id);
    return found;
}

// The finish of a card's reading, run by its rule's name as the server runs the request.
int FinishReadingByName(LocalGameServer& server, int card) {
    PFinishArticle::request finish;
    auto data = std::make_shared<ArticleDataReq>();
    data->set_id(card);
    data->set_ending_id(1);
    finish.set_data(data);
    int result = -1;
    server.WithState([&](LocalServerState& state) {
        LocalServerCall call(server, state, -1, PFinishArticle::Tag);
        ArticlesRules::FinishReading(finish, call);
        result = call.result();
    });
    return result;
}

TEST(ArticlesRulesTest, ACardReadToItsEndFindsTheDetectiveWordsItsStoryReveals) {
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    ASSERT_TRUE(server.Start()) << server.failure();
    constexpr long long kClockTower = 3003;  // 钟楼, revealed by the story of card 3102 (沈川·2)
    const std::set<long long> before = FoundWords(server);
    ASSERT_EQ(before.count(kClockTower), 0u);

    // Another card's story reveals no word.
    ASSERT_EQ(FinishReadingByName(server, 3101), 0);
    EXPECT_EQ(FoundWords(server), before);

    // A card the player does not hold is no reading to finish.
    EXPECT_EQ(FinishReadingByName(server, 3102), ArticlesRules::kNoSuchCard);
    EXPECT_EQ(FoundWords(server), before);

    PTestUnlockArticle::request unlock;
    unlock.set_article_id(3102);
    ASSERT_EQ(AskDirectly<PTestUnlockArticle>(server, unlock).result, 0);
    ASSERT_EQ(FinishReadingByName(server, 3102), 0);
    std::set<long long> after = before;
    after.insert(kClockTower);
    EXPECT_EQ(FoundWords(server), after);
    ASSERT_EQ(FinishReadingByName(server, 3102), 0);
    EXPECT_EQ(FoundWords(server), after) << "read again, it finds nothing more";
}

// Leaving keeps the reading of a card with its article; the reading of a card the content cannot
// read (3203 has a row but no article file, 9999 no row; in a copy of the content, 3101's article
// without its block 0), which an old save may hold, is let go.
TEST(ArticlesRulesTest, LeavingKeepsTheReadingUnlessItsCardCannotBeRead) {
    testkit::TestWorld world;
    namespace fs = std::filesystem;
    testkit::TempDir noFirstBlock("norvane-article-no-block-0");
    fs::copy(fs::path(NORVANE_CONTENT_DIR) / "Data", noFirstBlock.path() / "Data", fs::copy_options::recursive);
    testkit::WriteFile(noFirstBlock.path() / "Data/Article/1/3101.json", R"({"Id": 3101, "BlockNodes": [{"ID": 4, "text": "x"}]})");
    const std::string shipped, copied = (noFirstBlock.path() / "Data/Table/").string();
    const struct {
        const std::string& tables;
        int reading;
        int after;
    } cases[] = {{shipped, 3101, 3101}, {shipped, 3203, 0}, {shipped, 9999, 0}, {shipped, 0, 0}, {copied, 3101, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tables + " " + std::to_string(c.reading));
        LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server", {}, c.tables}};
        ASSERT_TRUE(server.Start()) << server.failure();
        const long long energy = server.WithState([&](LocalServerState& s) {
            s.player->set_reading_article_id(c.reading);
            return s.player->cur_hp();
        });
        ASSERT_EQ(AskDirectly<PExitReadArticle>(server, {}).result, 0);
        EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->reading_article_id(); }), c.after);
        EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->cur_hp(); }), energy) << "leaving is free";
    }
}

}  // namespace
}  // namespace Norvane
