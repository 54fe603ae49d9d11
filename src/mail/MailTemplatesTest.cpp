// The shipped screen templates hold every part their screens drive: opening each screen from its
// template makes no missing object or component.
#include "mail/MailDetailPanel.h"
#include "mail/MailPanel.h"
#include "mail/NotebookPanel.h"
#include "mail/PlayerPropTipsPanel.h"
#include "mail/RecoverPowerPanel.h"
#include "mail/UpLevelPanel.h"

#include "engine/Log.h"
#include "mail/MailTestSupport.h"
#include "protocol/SprotoType/PGetMail.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using namespace mailtest;

// Each test gets its own copies of the screen templates, effects and tables. The log is set to
// Debug so that messages about missing parts can reach the log that the test reads.
class MailTemplatesTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        for (const char* screen : {"MailPanel", "MailDetailPanel", "RecoverPowerPanel", "PlayerPropTipsPanel",
                                   "UpLevelPanel", "NotebookPanel"})
            CopyContent(std::string("Blueprints/UI/") + screen + ".json");
        CopyContent("Blueprints/Effects/Effect_Menu_Note.json");
        CopyContent("Blueprints/Effects/Effect_Note_Chip.json");
        for (const char* table : {"NoteTipTable", "NoteDocumentTable", "EnergyRecoverTable"})
            CopyContent(std::string("Data/Table/") + table + ".json");
        // The log level is shared by the whole process, so the level in force is kept here and put
        // back in TearDown; otherwise later tests would run at Debug.
        level = Engine::Log::Level();
        Engine::Log::SetLevel(Engine::LogLevel::Debug);
    }
    void TearDown() override {
        Engine::Log::SetLevel(level);
        MailTest::TearDown();
    }
    Engine::LogLevel level = Engine::LogLevel::Info;
};

TEST_F(MailTemplatesTest, EveryScreenFindsItsPartsInItsTemplate) {
    // Mail 1 expires 100 seconds after the server clock and carries two items; mail 2 has state 0
    // and no items.
    server.SetHandler(Protocol::PGetMail::Tag, Answer<SprotoType::PGetMail>(0, [](auto& rsp) {
                          rsp.set_data(Mails({Mail(1, 111, "a", kNow + 100, 2), Mail(2, 0)}));
                      }));
    UIMgr::OpenPanel<MailPanel>(UILevel::Level1);
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    auto detail = std::make_shared<MailDetailPanelData>();
    // Has to be the id of a mail in the answer above; 1 is the one with items.
    detail->mail_id = 1;
    UIMgr::OpenPanel<MailDetailPanel>(UILevel::Level2, detail);
    UIMgr::OpenPanel<RecoverPowerPanel>(UILevel::Level2);
    auto tip = std::make_shared<PlayerPropTipsPanelData>();
    tip->propChanged = {{0, 1}, {1, 1}, {7, 1}};
    UIMgr::OpenPanel(PlayerPropTipsPanel::NAME, UILevel::AlwayTop, tip);
    auto level = std::make_shared<UpLevelPanelData>();
    level->infos = Items(2);
    UIMgr::OpenPanel<UpLevelPanel>(UILevel::Level2, level);
    auto notebook = std::make_shared<NotebookPanelData>();
    // Two unread notes and a read one.
    notebook->notes = Notes({Note(101, 1), Note(102, 2), Note(201, 1)});
    UIMgr::OpenPanel<NotebookPanel>(UILevel::Level1, notebook);
    // Some parts are looked up only in delayed calls and tween callbacks, such as the pieces of
    // the notebook's fog effect, so time has to pass before the log is read.
    world.Step(1.0);
    // A screen that never opened would log no missing part, so the check below means something
    // only if each screen is there.
    for (const char* screen : {"MailPanel", "MailDetailPanel", "RecoverPowerPanel", "PlayerPropTipsPanel", "UpLevelPanel",
                               "NotebookPanel"})
        EXPECT_NE(UIMgr::GetPanel(screen), nullptr) << screen;

    std::vector<std::string> made;
    for (const auto& e : world.Logs()) {
        // Missing parts are recognised by these two phrases of the log text; if the wording of
        // those messages changes, this has to change with it.
        const bool missing = e.text.find("has no child") != std::string::npos ||
                             e.text.find("has no component") != std::string::npos;
        // The shared top bar comes with its own template (not part of these screens).
        if (missing && e.text.rfind("'common_info", 0) != 0) made.push_back(e.text);
    }
    EXPECT_TRUE(made.empty()) << ::testing::PrintToString(made);
}

}  // namespace
}  // namespace Norvane
