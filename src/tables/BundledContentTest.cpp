/*
 * Checks the sample content shipped with the program by loading it through the real table models.
 * The fixture points the content path at the shipped folder, and the tests then go from coarse to
 * fine: the tables load with rows, the ids the start-up needs exist, and ids stored in one table
 * resolve in another. Most checks are non-fatal and carry the table name or row id, so one run
 * reports many broken entries at once. The first and last tests also require that nothing was
 * captured in the log.
 */
#include "tables/ActivityLotteryModel.h"
#include "tables/ActivityQuestModel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CardLotteryEventModel.h"
#include "tables/CatTalkModel.h"
#include "tables/ChannelLoginRewardModel.h"
#include "tables/ChannelRegistLimitModel.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DSCorrectRewardModel.h"
#include "tables/DailyDialogueModel.h"
#include "tables/DailyTimeModel.h"
#include "tables/DandelionModel.h"
#include "tables/DateStartModel.h"
#include "tables/DialogueModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/ExportArticleEditorModel.h"
#include "tables/ExtraRewardModel.h"
#include "tables/GardenBGModel.h"
#include "tables/GiftEffectModel.h"
#include "tables/GuideActionModel.h"
#include "tables/HeartTextModel.h"
#include "tables/IconModel.h"
#include "tables/IdFixFunctionModel.h"
#include "tables/ItemModel.h"
#include "tables/LoadingModel.h"
#include "tables/LoginSceneModel.h"
#include "tables/LotteryRewardModel.h"
#include "tables/LoveDeductModel.h"
#include "tables/MTScoreModel.h"
#include "tables/MTScoreSPModel.h"
#include "tables/NametoPicModel.h"
#include "tables/PhotoModel.h"
#include "tables/RPFundRechargeModel.h"
#include "tables/RPLevelModel.h"
#include "tables/RPdiagramModel.h"
#include "tables/RarityModel.h"
#include "tables/RewardModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/SantaCatModel.h"
#include "tables/SantaExpressModel.h"
#include "tables/SecretAchievementsModel.h"
#include "tables/ShareCodeRequestModel.h"
#include "tables/SkeletonActionModel.h"
#include "tables/SnowBallRewardModel.h"
#include "tables/SnowManModel.h"
#include "tables/SnowManResourceModel.h"
#include "tables/TexIconModel.h"
#include "tables/TheatreAttrModel.h"
#include "tables/TimerConfigModel.h"
#include "tables/TableText.h"
#include "ui/resources/TablesTestFixture.h"
#include "ui/audio/SoundModel.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Norvane {
namespace {

// One table's result, gathered first and judged later in a single loop.
struct TableCheck {
    const char* name;
    LoadStatus status;
    std::size_t rows;
};

// Reads status and row count from the model's shared instance. The name is more than a label: with
// "Table.json" added it must equal the file's name, because the folder scan compares against it.
template <class Model>
TableCheck Check(const char* name) {
    const Model& m = Model::Instance();
    return {name, m.Status(), m.Rows().size()};
}

// The sample content shipped for the main program.
class BundledContentTest : public TablesTest {
protected:
    // The path is set after the base set-up, so it is the one in force when a test body asks for
    // its first table.
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

// Works in both directions: the listed models must load their tables, and the files in the table
// folder must each have a known reader.
TEST_F(BundledContentTest, EveryTableLoadsWithRows) {
    // A new bundled table needs an entry here or a line in a feature folder's BundledTables.txt;
    // otherwise the folder scan at the end fails on its file.
    const TableCheck checks[] = {
        Check<ConstDataModel>("ConstData"),
        Check<DocModel>("Doc"),
        Check<ErrorCodeModel>("ErrorCode"),
        Check<IdFixFunctionModel>("IdFixFunction"),
        Check<ItemModel>("Item"),
        Check<RewardModel>("Reward"),
        Check<TexIconModel>("TexIcon"),
        Check<IconModel>("Icon"),
        Check<NametoPicModel>("NametoPic"),
        Check<CharacterModel>("Character"),
        Check<DialogueModel>("Dialogue"),
        Check<SPDialogueModel>("SPDialogue"),
        Check<SkeletonActionModel>("SkeletonAction"),
        Check<LoadingModel>("Loading"),
        Check<ArticleAttrModel>("ArticleAttr"),
        Check<RPdiagramModel>("RPdiagram"),
        Check<DailyTimeModel>("DailyTime"),
        Check<DandelionModel>("Dandelion"),
        Check<GardenBGModel>("GardenBG"),
        Check<ActivityLotteryModel>("ActivityLottery"),
        Check<ActivityQuestModel>("ActivityQuest"),
        Check<CardLotteryEventModel>("CardLotteryEvent"),
        Check<CatTalkModel>("CatTalk"),
        Check<ChannelLoginRewardModel>("ChannelLoginReward"),
        Check<ChannelRegistLimitModel>("ChannelRegistLimit"),
        Check<DSCorrectRewardModel>("DSCorrectReward"),
        Check<DailyDialogueModel>("DailyDialogue"),
        Check<DateStartModel>("DateStart"),
        Check<ExportArticleEditorModel>("ExportArticleEditor"),
        Check<ExtraRewardModel>("ExtraReward"),
        Check<GiftEffectModel>("GiftEffect"),
        Check<GuideActionModel>("GuideAction"),
        Check<HeartTextModel>("HeartText"),
        Check<LoginSceneModel>("LoginScene"),
        Check<LotteryRewardModel>("LotteryReward"),
        Check<LoveDeductModel>("LoveDeduct"),
        Check<MTScoreModel>("MTScore"),
        Check<MTScoreSPModel>("MTScoreSP"),
        Check<PhotoModel>("Photo"),
        Check<RPFundRechargeModel>("RPFundRecharge"),
        Check<RPLevelModel>("RPLevel"),
        Check<RarityModel>("Rarity"),
        Check<SantaCatModel>("SantaCat"),
        Check<SantaExpressModel>("SantaExpress"),
        Check<SecretAchievementsModel>("SecretAchievements"),
        Check<ShareCodeRequestModel>("ShareCodeRequest"),
        Check<SnowBallRewardModel>("SnowBallReward"),
        Check<SnowManModel>("SnowMan"),
        Check<SnowManResourceModel>("SnowManResource"),
        Check<TheatreAttrModel>("TheatreAttr"),
        Check<TimerConfigModel>("TimerConfig")
    };
    // Collects the file names that have a reader; "ConstData", for example, is stored as
    // "ConstDataTable.json".
    std::set<std::string> checked;
    for (const TableCheck& c : checks) {
        EXPECT_EQ(c.status, LoadStatus::Loaded) << c.name;
        // The row count is checked apart from the status, so a table reported as loaded but
        // holding no rows still fails.
        EXPECT_GT(c.rows, 0u) << c.name;
        checked.insert(std::string(c.name) + "Table.json");
    }
    // Tables of the layers below: the sound table here, the login backgrounds (read by the
    // login layer) by the start-up's end-to-end test.
    EXPECT_NE(SoundModel::Instance().GetSoundById(1006), nullptr) << "the login screen's music";
    // These two have no entry in the array above, so their file names are added by hand for the
    // scan below.
    checked.insert("SoundTable.json");
    checked.insert("LoginBGTable.json");
    EXPECT_TRUE(Engine::Log::Captured().empty());
    // Every bundled table file is read by one of the accessors above, or by the bundled-content
    // test of the feature folder that keeps the table; a feature folder names its tables in its
    // BundledTables.txt (one file name a line).
    const std::filesystem::path source = std::filesystem::path(NORVANE_CONTENT_DIR).parent_path() / "src";
    // Looks only at the direct entries of the source folder. An entry without a list gives a
    // stream that fails to open, so getline ends at once and nothing is added.
    for (const auto& folder : std::filesystem::directory_iterator(source)) {
        std::ifstream list(folder.path() / "BundledTables.txt");
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) checked.insert(line);
    }
    // Fails for a file no one claims. The reverse is not checked here: a name from a
    // BundledTables.txt whose file does not exist passes this loop.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(NORVANE_CONTENT_DIR) + "/Data/Table")) {
        EXPECT_TRUE(checked.count(entry.path().filename().string())) << entry.path().filename();
    }
}

// Looks up fixed ids directly, so removing or renumbering one of these rows in the sample content
// fails here with the id printed.
TEST_F(BundledContentTest, TheStartUpFindsItsTextsConstantsAndCharacters) {
    std::vector<int> main;
    for (const Character* c : CharacterModel::Instance().GetMainCharacters()) {
        main.push_back(c->id);
        EXPECT_TRUE(CharacterModel::Instance().GetChrDefaultModelId(c->id)) << c->id;
    }
    // Comparing whole vectors also fixes the order and the count, so an extra main character fails
    // as well.
    EXPECT_EQ(main, (std::vector<int>{1, 2, 3, 4}));
    // The login texts, and the named texts the dialogs and the story screens fall back on.
    for (int id : {122, 151, 152, 153, 163, 178, 179, 180, 183, 276, 277, 278, 332, 333, 334, 802}) {
        EXPECT_TRUE(DocModel::Instance().GetDocById(id)) << id;
    }
    for (int id : {18, 30}) {
        EXPECT_TRUE(ErrorCodeModel::Instance().GetErrorCodeById(id)) << id;
    }
    for (int id : {91, 92, 94, 95, 1001, 1002, 1003, 1004, 1005, 1010, 1050, 1051, 1052, 1070, 1071, 1072, 1073, 1082, 1083,
                   1084, 1087, 1088, 1111, 8221, 8222, 8223, 8224}) {
        EXPECT_TRUE(ConstDataModel::Instance().GetConstDataById(id)) << id;
    }
    // Each main character has its own constants at a fixed offset: 7008 to 7011 must exist, and
    // 7101 to 7104 must hold text. For character 2 these are 7009 and 7102.
    for (int chr = 1; chr <= 4; ++chr) {
        EXPECT_TRUE(ConstDataModel::Instance().GetConstDataById(7007 + chr)) << chr;
        EXPECT_FALSE(ConstDataModel::Instance().GetStringById(7100 + chr).empty()) << chr;
    }
    // The pick is random, so a pass shows that each system from 1 to 6 has some fitting row for
    // these arguments, not that all its rows are good.
    for (int system = 1; system <= 6; ++system) {
        EXPECT_TRUE(LoadingModel::Instance().GetRandomLoading(system, 1, 1, 1, 1)) << system;
    }
}

// Follows id columns from the referring row to the table they point at. The printed id is that of
// the referring row, which is where to start looking when a check fails.
TEST_F(BundledContentTest, ReferencesBetweenTablesResolve) {
    const TexIconModel& tex = TexIconModel::Instance();
    for (const Icon& i : IconModel::Instance().GetIcons()) {
        EXPECT_TRUE(tex.GetTexIconById(i.texlconId)) << i.id;
    }
    const ArticleAttrModel& cards = ArticleAttrModel::Instance();
    for (const Item& i : ItemModel::Instance().Rows()) {
        EXPECT_TRUE(tex.GetTexIconById(i.icon)) << i.id;
        // The background id is computed from the rarity, not stored in the row, so a rarity
        // without a matching icon shows up here.
        EXPECT_TRUE(tex.GetTexIconById(TexIconModel::GetItemBgIdByRare(i.rare))) << i.id;
        // A chr of 0 means the item belongs to no character, so both lookups are skipped.
        if (i.chr) {
            EXPECT_TRUE(CharacterModel::Instance().GetCharacterById(i.chr)) << i.id;
            EXPECT_TRUE(tex.GetTexIconById(TexIconModel::GetItemChrByChrId(i.chr))) << i.id;
        }
        // effect_1 is checked as a card id only for items of type 1 and subtype 1; for other items
        // it is left unchecked.
        if (i.type == 1 && i.subtype == 1) {
            EXPECT_TRUE(cards.GetArticleAttrById(i.effect_1)) << i.id;
        }
        // Zero stands for no decompose reward and is not looked up.
        if (i.resultDecompose) {
            EXPECT_TRUE(RewardModel::Instance().GetRewardById(i.resultDecompose)) << i.id;
        }
    }
    for (const Character& c : CharacterModel::Instance().GetCharacters())
        for (int pic : {c.resName, c.resIcon, c.resPic, c.resHead, c.resHeadInside}) {
            // Unlike an item's chr, a 0 is not skipped here, so all five picture ids of a
            // character must resolve.
            EXPECT_TRUE(tex.GetTexIconById(pic)) << c.id << " " << pic;
        }
    const DialogueModel& dialogues = DialogueModel::Instance();
    for (const ArticleAttr& a : cards.GetArticleAttrs()) {
        EXPECT_TRUE(tex.GetTexIconById(a.cardPic)) << a.id;
        EXPECT_TRUE(CharacterModel::Instance().GetCharacterById(a.chr)) << a.id;
        // Uses the same list parser as ArticleAttrModel, so the ids checked are the ones that
        // model reads from the column.
        for (int dlg : TableText::IdList(a.includeDS)) {
            EXPECT_TRUE(dialogues.HasDialogue(dlg)) << a.id << " " << dlg;
        }
    }
    for (const NametoPic& n : NametoPicModel::Instance().Rows()) {
        EXPECT_TRUE(tex.GetTexIconById(n.icon)) << n.id;
    }
    for (const Reward& r : RewardModel::Instance().Rows())
        for (const ItemStack& s : RewardModel::ParseItemList(r.itemList)) {
            // The item list is split by the model's own parser, and each stack's item must exist;
            // the id printed is the reward's, not the item's.
            EXPECT_TRUE(ItemModel::Instance().GetItemById(s.item_id)) << r.id;
        }
    const DailyTimeModel& frames = DailyTimeModel::Instance();
    for (const GardenBG& g : GardenBGModel::Instance().GetGardenBGs())
        for (int id : TableText::IdList(g.timeSection)) {
            // A background can name several time sections, and each of them must be a row of the
            // daily time table.
            EXPECT_TRUE(frames.GetDailyTimeById(id)) << g.id;
        }
    // Every hour of the day has a garden background in both weathers.
    for (int weather = 1; weather <= 2; ++weather)
        for (int h = 0; h < 24; ++h) {
            // Hours 0 to 23 in two weathers make 48 lookups. The message prints the hour only, so
            // a failure does not say which weather lacks its background.
            EXPECT_TRUE(GardenBGModel::Instance().GetGardenBGByHour(h, weather)) << h;
        }
    // Comes last so that it covers all the lookups above: a logged message fails the test even
    // when every expectation held.
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
