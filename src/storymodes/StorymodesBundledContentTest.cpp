// The bundled detective content: the four tables load with the row types of this folder, every
// reference between them resolves, the sample cases are what the local server's notebook names,
// and every screen template loads with its row views.
#include "storymodes/StorymodesFeature.h"
#include "storymodes/deepdiving/DeepDivingTextModel.h"
#include "storymodes/detective/DetectiveMysteryModel.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveProcessModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamChapterModel.h"
#include "storymodes/dream/DreamModel.h"

#include "core/util/StringHelper.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Application.h"
#include "ui/resources/TablesTestFixture.h"
#include "tables/ArticleAttrModel.h"
#include "tables/RewardModel.h"
#include "tables/SPDialogueModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace Norvane {
namespace {

// Readies the tables, the content path and the feature before each test. SetUp runs once per test,
// so within one process Install is called repeatedly and its registrations have to bear that.
class StorymodesBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Written after the base SetUp, so this path is the one in force when the test body
        // starts, whatever the base has set.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
        StorymodesFeature::Install();
    }
};

TEST_F(StorymodesBundledContentTest, TheDetectiveTablesLoadAndTheirReferencesResolve) {
    // The list lies in the source tree, reached by climbing out of the content directory. If it
    // cannot be opened, the loop below reads nothing and the comparison fails on an empty set.
    std::ifstream list(std::string(NORVANE_CONTENT_DIR) + "/../src/storymodes/BundledTables.txt");
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) listed.insert(line);
    // Two sets are compared, so the order of the lines does not matter, but a missing name and an
    // additional one both fail. A new table therefore needs its name here as well as in the list.
    EXPECT_EQ(listed, (std::set<std::string>{"DetectiveThemeTable.json", "DetectiveNodeTable.json",
                                             "DetectiveProcessTable.json", "DetectiveMysteryTable.json",
                                             "DeepDivingTextTable.json", "DreamCardTable.json",
                                             "DreamChapterTable.json", "DreamTable.json"}));
    const auto& themes = DetectiveThemeModel::Instance();
    const auto& nodes = DetectiveNodeModel::Instance();
    const auto& processes = DetectiveProcessModel::Instance();
    const auto& mysteries = DetectiveMysteryModel::Instance();
    for (LoadStatus s : {themes.Status(), nodes.Status(), processes.Status(), mysteries.Status()})
        EXPECT_EQ(s, LoadStatus::Loaded);
    std::vector<int> sorts;
    // Cases and their chapters are rows of the same table: a row of type 1 names its chapters in
    // subtheme, as ids split by semicolons.
    for (const DetectiveTheme* c : themes.GetDetectiveThemesByType(1)) {
        sorts.push_back(c->sort);
        for (int chapterId : StringHelper::String2IdList(c->subtheme, ';')) {
            const DetectiveTheme* chapter = themes.GetDetectiveThemeById(chapterId);
            // ASSERT rather than EXPECT, because the row is dereferenced right below; a broken id
            // ends this test here and the later rows go unchecked.
            ASSERT_NE(chapter, nullptr) << c->id;
            EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(chapter->SPDialogue), nullptr) << chapter->id;
            // An award of 0 or less names no reward, so there is nothing to resolve.
            if (chapter->award > 0) {
                EXPECT_NE(RewardModel::Instance().GetRewardById(chapter->award), nullptr) << chapter->id;
            }
            for (int q : StringHelper::String2IdList(chapter->question, ';')) {
                const DetectiveMystery* m = mysteries.GetDetectiveMysteryById(q);
                ASSERT_NE(m, nullptr) << q;
                const auto slots = StringHelper::String2IdList(m->answerNode1, ';');
                EXPECT_GE(slots.size(), 1u) << q;
                EXPECT_LE(slots.size(), 4u) << q;
                EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(m->correctDialogue), nullptr) << q;
                // The value d is the dialogue to resolve; the key k only helps to find the entry
                // when the check fails.
                for (const auto& [k, d] : StringHelper::String2IdDict(m->incorrectDialogue))
                    EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(d), nullptr) << q << " after " << k;
            }
        }
    }
    // Compares order as well as content: the cases must come back as 1, then 2. It also fails when
    // no case was found, which would leave the loop above without a single check.
    EXPECT_EQ(sorts, (std::vector<int>{1, 2}));
    for (const DetectiveNode& n : nodes.Rows()) {
        EXPECT_NE(themes.GetDetectiveThemeById(n.themeId), nullptr) << n.id;
        for (int p : StringHelper::String2IdList(n.process, ';', -1)) {
            const DetectiveProcess* row = processes.GetDetectiveProcessById(p);
            ASSERT_NE(row, nullptr) << n.id;
            EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(row->dialogue), nullptr) << p;
            // Process rows point back into the node table, so a removed node can break a process
            // row as well as a theme.
            for (int sub : StringHelper::String2IdList(row->subnodeId, ';'))
                EXPECT_NE(nodes.GetDetectiveNodeById(sub), nullptr) << p;
        }
    }
}

TEST_F(StorymodesBundledContentTest, TheDreamTablesLoadAndEveryChapterPlaysAKnownDialogue) {
    const auto& cards = DreamCardModel::Instance();
    const auto& chapters = DreamChapterModel::Instance();
    for (LoadStatus s : {cards.Status(), chapters.Status(), DreamModel::Instance().Status()}) EXPECT_EQ(s, LoadStatus::Loaded);
    for (const DreamCard& card : cards.Rows()) {
        const auto rows = chapters.GetDreamChaptersById(card.id);
        EXPECT_EQ(static_cast<int>(rows.size()), card.chapterNum) << card.id;
        // Together the checks prove that places 1 to chapterNum are each filled once. With
        // chapterNum 5, places 1, 2, 3, 5, 5 give a set of 4 against 5 rows, and 1, 2, 3, 4, 6 end
        // at 6 instead of 5.
        std::set<int> sorts;
        for (const DreamChapter* c : rows) {
            sorts.insert(c->sort);
            EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(c->SPDialogue), nullptr) << c->id;
        }
        EXPECT_EQ(sorts.size(), rows.size()) << card.id << ": one chapter per place";
        // An empty set passes here, but the row count above then lets it through only for a card
        // whose chapterNum is 0.
        EXPECT_TRUE(sorts.empty() || (*sorts.begin() == 1 && *sorts.rbegin() == card.chapterNum)) << card.id;
    }
    // The sample album of character 1: a five-chapter card costing 10 and a card obtained elsewhere.
    const DreamCard* five = cards.GetDreamCardById(101);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->chapterNum, 5);
    EXPECT_EQ(CommonDreamCard::ParseFragmentNum(five->consume), 10);
    ASSERT_NE(cards.GetDreamCardById(102), nullptr);
    EXPECT_EQ(cards.GetDreamCardById(102)->acquireType, 2);
}

TEST_F(StorymodesBundledContentTest, EveryCharacterAndSectionHasALoadingLine) {
    const auto& texts = DeepDivingTextModel::Instance();
    EXPECT_EQ(texts.Status(), LoadStatus::Loaded);
    // Twelve pairs, one call each: a pass shows that this call gave a text, not that every row of
    // the pair holds one.
    for (int chr = 1; chr <= 4; ++chr)
        for (int type = 1; type <= 3; ++type) EXPECT_FALSE(texts.GetRandomText(chr, type).empty()) << chr << " " << type;
}

TEST_F(StorymodesBundledContentTest, EveryScreenTemplateLoads) {
    for (const char* screen : {"DetectiveSectionPanel", "DetectiveMainPanel", "DetectiveAnswerPanel",
                               "DetectiveDeductionPanel", "DeepDivingImagePanel", "DeepDivingSectionPanel",
                               "DeepDivingLoadingPanel", "DeepDivingRecoverActionPoint", "DeepDivingChapterPanel",
                               "DeepDivingSettlementPanel", "DeepDivingNewTopicPanel", "DreamMainPanel",
                               "DreamCardsPanel", "DreamCardInfoPanel", "DreamCardReceivedPanel", "DreamCardSharePanel",
                               "SweetDreamPanel", "DreamPanel"})
        EXPECT_TRUE(Engine::Resources::LoadTemplate(std::string("Blueprints/UI/") + screen)) << screen;
}

// Sphere i of a now or ancient background belongs to chapter i: each must have a sphere for every
// bundled chapter of each character; the people background makes its spheres.
TEST_F(StorymodesBundledContentTest, TheChapterBackgroundsHoldASpherePerBundledChapter) {
    // The position is the chapter type minus 1, so the order of this array must follow types 1 to
    // 3.
    const char* backgrounds[] = {"Prefabs/Depth/Modern", "Prefabs/Depth/Ancient", "Prefabs/Depth/Feeder line"};
    for (int type = 1; type <= 3; ++type) {
        ASSERT_TRUE(Engine::Resources::LoadTemplate(backgrounds[type - 1])) << backgrounds[type - 1];
        // The prefab is read a second time as plain text, to count names without building objects.
        // A failed read becomes an empty text and thus 0 spheres.
        const std::string text = Engine::Resources::LoadText(std::string(backgrounds[type - 1]) + ".prefab").value_or("");
        std::size_t spheres = 0;
        // The quote in the pattern ties the match to the start of a string: "ball_3" counts,
        // "football_3" does not. Searching on from at + 1 keeps the same match from being found
        // again.
        for (std::size_t at = text.find("\"ball_"); at != std::string::npos; at = text.find("\"ball_", at + 1)) ++spheres;
        // Spheres of type 3 are made at run time by ChapterBgController::AddSphere, which numbers
        // on from those already in the list, so the template must bring none.
        if (type == 3) {
            EXPECT_EQ(spheres, 0u);
            continue;
        }
        for (int chr = 1; chr <= 4; ++chr) {
            std::size_t chapters = 0;
            for (const ArticleAttr& row : ArticleAttrModel::Instance().Rows()) chapters += row.chr == chr && row.type == type ? 1 : 0;
            // Spare spheres are allowed: 7 chapters on 8 spheres pass, 9 chapters fail.
            EXPECT_LE(chapters, spheres) << backgrounds[type - 1] << " character " << chr;
        }
    }
    // The same three paths are constants of ChapterBgController, which loads them in Init; a
    // renamed body has to change in both places.
    for (const char* body : {"Prefabs/Depth/Sphere_R", "Prefabs/Depth/Sphere_SR", "Prefabs/Depth/Sphere_SSR"})
        EXPECT_TRUE(Engine::Resources::LoadTemplate(body)) << body;
}

}  // namespace
}  // namespace Norvane
