// The match test's tables: the choice lists cut to choiceNum, the questionnaire draw that skips
// excluded ids and gives up on the first row, lookups of missing ids; and the shipped tables:
// every question has as many texts as it uses choices and a right answer among them, every
// character test the local server hands out asks rows that exist, and every grade it awards has
// its texts.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "festivals/birthday/ActivityBirthdayTaskModel.h"
#include "festivals/matchtest/MTQuestionsChrModel.h"
#include "festivals/matchtest/MTQuestionsPlayerModel.h"
#include "festivals/matchtest/MTScoreDescModel.h"
#include "tables/RewardModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Norvane {
namespace {

// Always the word 2 (the third of three rows), counting the draws.
class CountingSource : public Engine::RandomSource {
public:
    void Seed(uint32_t) override {}
    uint32_t Next() override {
        ++draws;
        return 2;
    }
    int draws = 0;
};

class MatchTestTablesTest : public testkit::WorldTest {
protected:
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

TEST_F(MatchTestTablesTest, ChoicesAreCutToTheirCount) {
    Write("MTQuestionsChrTable",
          R"({"id":1,"question":"q","choiceNum":2,"choice_1":"a","choice_2":"b","choice_3":"c","choice_4":"d","answerId":2},)"
          R"({"id":2,"question":"q","choiceNum":0,"choice_1":"a"},)"
          R"({"id":3,"question":"q","choiceNum":9,"choice_1":"a","choice_2":"b","choice_3":"c","choice_4":"d"},)"
          R"({"id":1,"question":"later","choiceNum":1})");
    Write("MTQuestionsPlayerTable", R"({"id":7,"question":"p","choiceNum":3,"choice_1":"x","choice_2":"y","choice_3":"z"})");
    const auto& chr = MTQuestionsChrModel::Instance();
    struct Case {
        int id;
        std::vector<std::string> choices;
    };
    for (const Case& c : std::vector<Case>{{1, {"a", "b"}}, {2, {}}, {3, {"a", "b", "c", "d"}}}) {
        const MTQuestionsChr* row = chr.GetMTQuestionsChrById(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(MTQuestionsChrExtension::GetChoices(*row), c.choices) << c.id;
    }
    EXPECT_EQ(chr.GetMTQuestionsChrById(1)->question, "q") << "the first row of an id wins";
    EXPECT_EQ(chr.GetMTQuestionsChrById(4), nullptr);
    const MTQuestionsPlayer* own = MTQuestionsPlayerModel::Instance().GetMTQuestionsPlayerById(7);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(MTQuestionsPlayerExtension::GetChoices(*own), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(MTScoreDescModel::Instance().GetMTScoreDescById(1), nullptr);
}

TEST_F(MatchTestTablesTest, TheRandomQuestionSkipsExcludedIdsAndFallsBackToTheFirstRow) {
    Write("MTQuestionsPlayerTable", R"({"id":5,"choiceNum":2},{"id":6,"choiceNum":2},{"id":7,"choiceNum":2})");
    const auto& table = MTQuestionsPlayerModel::Instance();
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const MTQuestionsPlayer* q = table.GetRandomQuestion({6});
        ASSERT_NE(q, nullptr);
        drawn.insert(q->id);
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 7}));

    // Everything excluded: 100 draws (each landing on the third row), then the first row.
    auto source = std::make_unique<CountingSource>();
    CountingSource* counter = source.get();
    Engine::Random::SetSource(std::move(source));
    const MTQuestionsPlayer* fallback = table.GetRandomQuestion({5, 6, 7});
    const int draws = counter->draws;
    Engine::Random::ResetSource();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->id, 5);
    EXPECT_EQ(draws, MTQuestionsPlayerModel::kMaxDraws);
}

class MatchTestBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(MatchTestBundledContentTest, QuestionsGradesAndBirthdayTasksAreComplete) {
    const auto& chr = MTQuestionsChrModel::Instance();
    ASSERT_EQ(chr.Status(), LoadStatus::Loaded);
    for (const MTQuestionsChr& q : chr.Rows()) {
        const auto choices = MTQuestionsChrExtension::GetChoices(q);
        EXPECT_EQ(static_cast<int>(choices.size()), q.choiceNum) << q.id;
        for (const auto& text : choices) EXPECT_FALSE(text.empty()) << q.id;
        EXPECT_GE(q.answerId, 1) << q.id;
        EXPECT_LE(q.answerId, q.choiceNum) << q.id;
    }
    // The local server's tests ask characters 1 to 4 questions 1 to 5 of their hundred.
    for (int c = 1; c <= 4; ++c)
        for (int i = 1; i <= 5; ++i) EXPECT_NE(chr.GetMTQuestionsChrById(c * 100 + i), nullptr) << c * 100 + i;
    const auto& own = MTQuestionsPlayerModel::Instance();
    EXPECT_GE(own.Rows().size(), 8u) << "five distinct questions and some to change to";
    for (const MTQuestionsPlayer& q : own.Rows()) EXPECT_GE(q.choiceNum, 2) << q.id;
    for (int grade = 1; grade <= 3; ++grade) {
        const MTScoreDesc* row = MTScoreDescModel::Instance().GetMTScoreDescById(grade);
        ASSERT_NE(row, nullptr) << grade;
        EXPECT_FALSE(row->scoreName.empty());
        EXPECT_FALSE(row->scoreDesc.empty());
    }
    const auto tasks = ActivityBirthdayTaskModel::Instance().GetActivityBirthdayTasksById(19001);
    ASSERT_EQ(tasks.size(), 3u);
    for (int type = 1; type <= 3; ++type) EXPECT_EQ(tasks[static_cast<std::size_t>(type - 1)].type, type);
    for (const auto& t : tasks)
        if (t.type != ActivityBirthdayTask::kHandIn) {
            EXPECT_FALSE(RewardModel::Instance().ConvertToItem(t.loverReward).empty()) << t.id;
            EXPECT_FALSE(RewardModel::Instance().ConvertToItem(t.normalReward).empty()) << t.id;
        }
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
