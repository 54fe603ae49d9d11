/*
 * Checks the lookups over the tables for energy purchases, notes and system mails. The first
 * fixture writes small tables by hand to pin down what happens with duplicate ids, missing rows
 * and tables that were not written. The second points the engine at the bundled content and checks
 * that its tables load and that the ids they name in other tables can be found. Rows are reached
 * through each model's single instance, so the table is written, or the content path set, before
 * the model is asked.
 */
#include "mail/EnergyRecoverModel.h"
#include "mail/MailSystemModel.h"
#include "mail/NoteDocumentModel.h"
#include "mail/NoteTipModel.h"
#include "mail/RecoverPowerPanel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/SoundModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <set>

namespace Norvane {
namespace {

class MailTablesTest : public TablesTest {};

TEST_F(MailTablesTest, LookupsByIdPurchaseNumberAndDocument) {
    // Two rows share LimitNum 2 and none has 3, so the maximum of 3 is the number of rows, not the
    // greatest LimitNum; asking for the third purchase then finds nothing.
    WriteTable("EnergyRecoverTable", R"({"id":7,"LimitNum":2,"DiamondNum":20},{"id":8,"LimitNum":1,"DiamondNum":10},
                                        {"id":9,"LimitNum":2,"DiamondNum":99})");
    const EnergyRecoverModel& prices = EnergyRecoverModel::Instance();
    EXPECT_EQ(prices.GetEnergyRecoverMaxTime(), 3);
    ASSERT_NE(prices.GetEnergyRecoverByLimitNum(2), nullptr);
    EXPECT_EQ(prices.GetEnergyRecoverByLimitNum(2)->DiamondNum, 20) << "the first row of the number";
    EXPECT_EQ(prices.GetEnergyRecoverByLimitNum(3), nullptr);
    EXPECT_EQ(prices.GetEnergyRecoverById(8)->LimitNum, 1);

    // Row 3 leaves keyTip out and reads as false; documentID 5 stands in rows 1 and 3, which come
    // back in table order.
    WriteTable("NoteTipTable", R"({"id":1,"name":"a","documentID":5,"characterID":1,"keyTip":true,"content":"x"},
                                  {"id":2,"name":"b","documentID":6,"characterID":2,"keyTip":false},
                                  {"id":3,"name":"c","documentID":5,"characterID":3})");
    const NoteTipModel& tips = NoteTipModel::Instance();
    std::vector<int> five;
    for (const NoteTip* t : tips.GetNoteTipsByDocumentId(5)) five.push_back(t->id);
    EXPECT_EQ(five, (std::vector<int>{1, 3}));
    EXPECT_TRUE(tips.GetNoteTipsByDocumentId(7).empty());
    EXPECT_TRUE(tips.GetNoteTipById(1)->keyTip);
    EXPECT_FALSE(tips.GetNoteTipById(3)->keyTip);
    EXPECT_EQ(tips.GetNoteTipById(4), nullptr);
    EXPECT_EQ(NoteDocumentModel::Instance().GetNoteDocumentById(5), nullptr) << "no document table";
    EXPECT_EQ(MailSystemModel::Instance().GetMailSystemById(1), nullptr);
}

// The sample content shipped for the main program.
class MailBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Set after the base set-up, so that nothing done there replaces it.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

TEST_F(MailBundledContentTest, TheTablesLoadAndTheirReferencesResolve) {
    EXPECT_EQ(MailSystemModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(MailSystemModel::Instance().Rows().empty());
    std::vector<int> prices;
    // Counts up to the maximum, so the purchase numbers must run from 1 without a gap; a missing
    // one ends the test and names its number.
    for (int n = 1; n <= EnergyRecoverModel::Instance().GetEnergyRecoverMaxTime(); ++n) {
        const EnergyRecover* row = EnergyRecoverModel::Instance().GetEnergyRecoverByLimitNum(n);
        ASSERT_NE(row, nullptr) << n;
        prices.push_back(row->DiamondNum);
    }
    EXPECT_EQ(prices, (std::vector<int>{10, 20, 40, 80, 160}));
    std::set<int> documents;
    // Without rows the loop would check nothing and still pass.
    ASSERT_FALSE(NoteTipModel::Instance().GetNoteTips().empty());
    for (const NoteTip& tip : NoteTipModel::Instance().GetNoteTips()) {
        EXPECT_NE(NoteDocumentModel::Instance().GetNoteDocumentById(tip.documentID), nullptr) << tip.id;
        documents.insert(tip.documentID);
    }
    EXPECT_EQ(documents.size(), 2u);
    EXPECT_GT(ConstDataModel::Instance().GetIntById(1060), 0) << "the energy item";
    for (DocEnum doc : {DocEnum::power_recover_tips, DocEnum::power_recover_by_diamond, DocEnum::power_recover_last_time,
                        DocEnum::power_recover_by_item, DocEnum::power_recover_time_limit,
                        DocEnum::power_recover_item_not_enough, DocEnum::power_recovered})
        EXPECT_NE(DocModel::Instance().GetDocByEnum(doc), nullptr) << static_cast<int>(doc);
    EXPECT_EQ(DocModel::Instance().GetDocContentById(RecoverPowerPanel::kTooFewDiamondsDoc), "钻石不足");
    // The price must have taken the place of the {0} marker.
    EXPECT_EQ(DocModel::Instance().GetDocFormat(DocEnum::power_recover_by_diamond, 40).find("{0}"), std::string::npos);
    for (int sound : {2107, 2115}) EXPECT_NE(SoundModel::Instance().GetSoundById(sound), nullptr) << sound;
    // Stays last, so that a complaint logged by a load or lookup above fails the test.
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
