// The detective's progress on the local server, against the shipped sample data and the client's
// tables: a deduction step's dialogue finds the words it reveals, and a locked question opens once
// the question before it is answered and its word is found; the chapter is finished by its last
// question and its reward claimed once.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kDetectiveContent = NORVANE_CONTENT_DIR;

class DetectiveProgressTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kDetectiveContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    std::shared_ptr<DetectiveNoteData> Notebook() { return AskDirectly<PGetDetetiveData>(server, {}).reply.data(); }
    bool Found(int word) { return Notebook()->note_item_data()->contains(word); }
    // The chapter's state and its questions' states.
    std::pair<int, std::map<int, int>> Chapter(int id) {
        const auto theme = Notebook()->theme_data()->at(id);
        std::map<int, int> questions;
        for (const auto& q : *theme->question_data()) questions[q->id()] = q->state();
        return {theme->state(), questions};
    }
    int Answer(int question, std::vector<std::int32_t> words) {
        PAnswerDetectiveQuestion::request r;
        r.set_theme_id(1101);
        r.set_question_id(question);
        r.set_note_item_ids(std::make_shared<std::vector<std::int32_t>>(std::move(words)));
        const auto answer = AskDirectly<PAnswerDetectiveQuestion>(server, r);
        return answer.result != 0 ? -answer.result : answer.reply.right_or_wrong();
    }
    void FinishDialogue(int id) {
        PFinishSPDialogs::request r;
        r.set_id(id);
        ASSERT_EQ(AskDirectly<PFinishSPDialogs>(server, r).result, 0);
    }
};

TEST_F(DetectiveProgressTest, ADeductionFindsItsWordAndTheSecondQuestionOpensWhenBothAreThere) {
    using Questions = std::map<int, int>;
    ASSERT_EQ(Chapter(1101), std::make_pair(1, Questions{{2101, 1}, {2102, 0}}));
    ASSERT_FALSE(Found(3104));
    EXPECT_EQ(Answer(2102, {3104}), -1) << "a locked question is not answered";

    // The word first: asking Tavin about the photo (the step's dialogue 7107) finds it, but the
    // question before is not answered yet.
    FinishDialogue(7101);
    EXPECT_FALSE(Found(3104)) << "a dialogue that works no step finds nothing";
    FinishDialogue(7107);
    EXPECT_TRUE(Found(3104));
    EXPECT_EQ(Chapter(1101).second.at(2102), 0) << "the first question is not answered yet";

    EXPECT_EQ(Answer(2101, {3103, 3101}), 2) << "the words in the wrong slots";
    EXPECT_EQ(Chapter(1101).second.at(2102), 0);
    EXPECT_EQ(Answer(2101, {3101, 3103}), 1);
    EXPECT_EQ(Chapter(1101), std::make_pair(1, Questions{{2101, 2}, {2102, 1}})) << "the second opens";

    EXPECT_EQ(Answer(2102, {3104}), 1);
    EXPECT_EQ(Chapter(1101), std::make_pair(2, Questions{{2101, 2}, {2102, 2}})) << "the chapter is finished";

    const auto before = server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
    PGetDetectiveThemeReward::request claim;
    claim.set_theme_id(1101);
    EXPECT_EQ(AskDirectly<PGetDetectiveThemeReward>(server, claim).result, 0);
    const auto after = server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
    EXPECT_EQ(after, std::make_pair(before.first + 50, before.second + 1000)) << "the Reward row the chapter shows";
    EXPECT_EQ(Chapter(1101).first, 3);
    EXPECT_NE(AskDirectly<PGetDetectiveThemeReward>(server, claim).result, 0) << "claimed once";
}

}  // namespace
}  // namespace Norvane
