// The bundled bonds content: the listed tables load with this folder's row types, every text
// they name is in the Doc table, every character has a resonance line, and the screen templates load.
#include "bonds/figures/GarageKitModel.h"
#include "bonds/photo/PhotoActionModel.h"
#include "bonds/relationship/CharacterDocModel.h"
#include "bonds/share/ShareModel.h"
#include "bonds/rpitem/RPitemModel.h"

#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "tables/DocModel.h"
#include "tables/SkeletonActionModel.h"
#include "tables/TexIconModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

namespace Norvane {
namespace {

// Makes the tests read the bundled content. The base set-up runs first, so the content path given
// here is the one in force when a test starts.
class BondsBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

// Holds the list of bundled tables to exactly these five names, then follows the text ids of the
// character rows into the Doc table. A table added to or taken from the list needs the same change
// in the set below.
TEST_F(BondsBundledContentTest, TheCharacterDocTableLoadsAndNamesExistingTexts) {
    // The list lies in the source tree, reached from the content directory. If it cannot be
    // opened, the set stays empty and the comparison below fails.
    std::ifstream list(std::string(NORVANE_CONTENT_DIR) + "/../src/bonds/BundledTables.txt");
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) listed.insert(line);
    EXPECT_EQ(listed, (std::set<std::string>{"CharacterDocTable.json", "RPitemTable.json", "PhotoActionTable.json",
                                             "ShareTable.json", "GarageKitTable.json"}));
    const auto& docs = CharacterDocModel::Instance();
    // Stops the test here, since a table without rows would let the loop below pass without
    // checking anything.
    ASSERT_EQ(docs.Status(), LoadStatus::Loaded);
    std::set<int> opinionChars;
    for (const CharacterDoc& row : docs.Rows()) {
        EXPECT_NE(DocModel::Instance().GetDocById(row.docId), nullptr) << row.id;
        // Only opinion rows must name a second text, loveDocId. Their character ids are collected
        // so that the later comparison catches both a character without an opinion and one outside
        // 1 to 4.
        if (row.type == CharacterDocModel::kOpinion) {
            opinionChars.insert(row.charId);
            EXPECT_NE(DocModel::Instance().GetDocById(row.loveDocId), nullptr) << row.id;
        }
    }
    EXPECT_EQ(opinionChars, (std::set<int>{1, 2, 3, 4})) << "every romanceable character has an opinion";
    // Character 1's thresholds.
    EXPECT_EQ(docs.GetPlayerOpinionHistory(1, 200, false).size(), 2u);
}

// Asks for all 4 x 4 = 16 pairs of character and rarity, with the third argument fixed at 0. A
// failure prints the pair, so "3 2" means character 3 at rarity 2.
TEST_F(BondsBundledContentTest, EveryCharacterHasAResonanceLineForEveryRarity) {
    const auto& lines = RPitemModel::Instance();
    ASSERT_EQ(lines.Status(), LoadStatus::Loaded);
    for (int chr = 1; chr <= 4; ++chr)
        for (int rare = 1; rare <= 4; ++rare) EXPECT_FALSE(lines.GetRPitems(chr, rare, 0).empty()) << chr << " " << rare;
}

// The panel names are written out by hand, so a new screen is covered only once it is added here.
// Each is looked up by its full path, for example "Blueprints/UI/SharePanel".
TEST_F(BondsBundledContentTest, TheScreenTemplatesLoad) {
    for (const char* screen : {"RPRewardPanel", "ChrOpinionPanel", "ChangeChrNamePanel", "RPItemPanel",
                               "CharactorCameraPanel", "PhotoConfirmPanel", "PhotoPanel", "AlbumPanel", "SharePanel",
                               "ModelPhotoConfirmPanel", "ModelPhotoPanel"})
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/UI/") + screen)) << screen;
}

// Follows ids from table to table: a pose to its skeleton action, and a share row to its icons and
// on to the picture files.
TEST_F(BondsBundledContentTest, ThePosesNameAnimationsAndTheShareRowsNamePictures) {
    const auto& poses = PhotoActionModel::Instance();
    ASSERT_EQ(poses.Status(), LoadStatus::Loaded);
    EXPECT_FALSE(poses.GetPhotoActionsByCharacterId(1).empty());
    for (const PhotoAction& row : poses.Rows())
        EXPECT_NE(SkeletonActionModel::Instance().GetSkeletonActionById(row.actid), nullptr) << row.id;
    for (int id : {0, 1001, 1007, 1008}) {
        SCOPED_TRACE(id);
        const Share* row = ShareModel::Instance().GetShareById(id);
        // Fatal because row is dereferenced just below; the trace above adds the share id to the
        // message.
        ASSERT_NE(row, nullptr);
        // One share row can name several pictures, with their ids separated by semicolons, and
        // each of them is checked.
        for (int pic : StringHelper::String2IdList(row->texiconId, ';')) {
            const TexIcon* icon = TexIconModel::Instance().GetTexIconById(pic);
            ASSERT_NE(icon, nullptr) << pic;
            // Loads the picture itself, because an icon row can exist while its file is missing.
            EXPECT_TRUE(TexIconModel::LoadTexture("Textures/Texture/Share/" + icon->picName)) << icon->picName;
        }
    }
    for (int doc : {248, 249, 250}) EXPECT_NE(DocModel::Instance().GetDocById(doc), nullptr) << doc;
}

// The camera plays a pose's action on the character's skeleton by the action's name: every
// romanceable character's skeleton has every action a pose names.
TEST_F(BondsBundledContentTest, EveryCharactersSkeletonHasTheActionsOfThePoses) {
    std::set<std::string> actions;
    // An action shared by several poses is kept once. A pose whose action is missing is passed
    // over here, as the test above already reports it.
    for (const PhotoAction& row : PhotoActionModel::Instance().Rows())
        if (const SkeletonAction* action = SkeletonActionModel::Instance().GetSkeletonActionById(row.actid))
            actions.insert(action->resName);
    // With no actions the loops below would pass without comparing anything.
    ASSERT_FALSE(actions.empty());
    for (const char* skeleton : {"01T", "02Q", "03M", "04S"}) {
        SCOPED_TRACE(skeleton);
        // The folder and the file repeat the skeleton's name: "01T" gives
        // "/Skeleton/01T/01T_skeleton.json".
        std::ifstream file(std::string(NORVANE_CONTENT_DIR) + "/Skeleton/" + skeleton + "/" + skeleton + "_skeleton.json");
        ASSERT_TRUE(file) << skeleton;
        const nlohmann::json data = nlohmann::json::parse(file);
        std::set<std::string> animations;
        // at() throws when the list or a name is absent, so a file of another shape fails the test
        // instead of giving an empty set.
        for (const auto& animation : data.at("animations")) animations.insert(animation.at("name").get<std::string>());
        for (const std::string& action : actions) EXPECT_TRUE(animations.count(action)) << action;
    }
}

// Comparing whole sets checks both ways: a figure of a character outside 1 to 4 fails, and so does
// a character without a figure.
TEST_F(BondsBundledContentTest, EveryFigureBelongsToARomanceableCharacter) {
    const auto& kits = GarageKitModel::Instance();
    ASSERT_EQ(kits.Status(), LoadStatus::Loaded);
    std::set<int> chars;
    for (const GarageKit& row : kits.GetGarageKits()) chars.insert(row.chr);
    EXPECT_EQ(chars, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Norvane
