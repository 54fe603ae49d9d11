/*
 * Drives the start-up wiring as the rest of the program would: each test installs it into a test
 * world, then asks the lower layers (manager registry, port list, dialogs, table look-ups, patch
 * settings) what they can reach. Content that a test needs, table rows or a settings file, is
 * written into the world before the install. The wiring is reached through static calls, so it
 * outlasts any one object; the fixture undoes it after each test, and tests that install once per
 * case also undo it inside their loop.
 */
#include "app/ClientWiring.h"

#include "app/StartupCheck.h"

#include "core/boot/ManagerRegistry.h"
#include "core/ports/Ports.h"
#include "core/hotupdate/DownloaderManager.h"
#include "engine/HotPatch.h"
#include "net/NetDialogs.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/NetWaitMaskPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/PathHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {
namespace {

class ClientWiringTest : public ::testing::Test {
protected:
    // gtest calls this before it destroys the fixture, so the hooks are cleared while `world` is
    // still alive. It also runs when an ASSERT has ended the test early. After a test that resets
    // inside its loop, this is a second reset in a row.
    void TearDown() override { ClientWiring::ResetAll(); }

    // Takes raw text and not a JSON value, so that a case can store a file that does not parse. A
    // second call replaces the earlier content.
    void WriteSettings(const std::string& text) {
        const auto dir = std::filesystem::path(world.persistentPath()) / "config";
        // An ofstream does not create missing folders: without this the open would fail silently
        // and the case would run as if there were no file.
        std::filesystem::create_directories(dir);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the caller goes on to InstallAll.
        std::ofstream(dir / "settings.json") << text;
    }

    testkit::TestWorld world;
};

TEST_F(ClientWiringTest, EveryHookIsSetAfterInstall) {
    ClientWiring::InstallAll();

    for (ManagerId id : {ManagerId::AudioManager, ManagerId::AtlasManager, ManagerId::PopWndManager,
                         ManagerId::SaveMissingWord, ManagerId::DownloaderManager, ManagerId::RedPointSystem}) {
        // The two halves are checked apart, so a manager registered with an init but no un-init is
        // still reported, by name.
        EXPECT_TRUE(ManagerRegistry::HasInit(id)) << ManagerName(id);
        EXPECT_TRUE(ManagerRegistry::HasUnInit(id)) << ManagerName(id);
    }
    // Compared with what PathHelper answers now, not with a fixed folder, so the check holds
    // wherever the test world keeps its data.
    EXPECT_EQ(DownloaderManager::settings().downloadPath, PathHelper::AppRemoteDocPath());
    EXPECT_EQ(DownloaderManager::settings().remoteUrl, PathHelper::AppRemoteUrl());
}

// The program's own wiring provides every port its features use, each by one feature.
TEST_F(ClientWiringTest, TheProgramsWiringProvidesEveryRequiredPort) {
    ClientWiring::InstallAll();
    EXPECT_THAT(Norvane::App::StartupCheck::Gaps(), ::testing::IsEmpty());
    std::vector<std::string> ports;
    // The provider is joined to the name so that a port filled by the wrong feature fails too.
    for (const auto& p : Ports::List()) ports.push_back(std::string(p.info.name) + " by " + p.provider);
    // A superset check: these are samples, and a newly added port does not break the test.
    EXPECT_THAT(ports, ::testing::IsSupersetOf({"StartEncounter by dating", "ServerErrorCheck by net", "DialogTables by app"}));
}

// Without one feature's Install the start-up check names each port it should have provided and
// who uses it.
TEST_F(ClientWiringTest, AFeatureLeftOutIsAStartUpErrorNamingItsPorts) {
    // `leftOut` is the folder name passed to InstallAllBut, and each row's gap names that same
    // folder as the expected provider. The message is matched whole, so moving a port to another
    // feature, or changing who uses it, means changing its row here.
    struct Case {
        const char* leftOut;
        std::string gap;
    } cases[] = {
        {"dating", "port StartEncounter is not provided: expected from dating, used by mainscreen"},
        {"dating", "port OpenSweetiePanel is not provided: expected from dating, used by mainscreen"},
        {"net", "port ServerErrorCheck is not provided: expected from net, used by core"},
        {"player", "port LoginPlayer is not provided: expected from player, used by net"},
        {"guide", "port OpeningGuide is not provided: expected from guide, used by net"},
        {"chat", "port OpenMessageTopBar is not provided: expected from chat, used by net"},
        {"account", "port OpenWebPage is not provided: expected from account, used by net"},
        {"player", "port DevicePlayer is not provided: expected from player, used by core"},
        {"player", "port InfoBarFacts is not provided: expected from player, used by ui"},
        {"net", "port HostLoginReceiver is not provided: expected from net, used by core"},
        {"shop", "port HostPurchaseReceiver is not provided: expected from shop, used by core"},
        {"bonds", "port HostShareReceiver is not provided: expected from bonds, used by core"},
        {"dating", "port HostNotificationReceiver is not provided: expected from dating, used by core"},
        {"dating", "port FetchCharacterDateEvents is not provided: expected from dating, used by core"},
        {"player", "port CommonBadges is not provided: expected from player, used by core"},
        {"rooms", "port FetchCafeData is not provided: expected from rooms, used by core"},
        {"account", "port ServerNoticeScreen is not provided: expected from account, used by core"},
        {"mail", "port PropChangeTips is not provided: expected from mail, used by core"},
        {"shop", "port FetchFundData is not provided: expected from shop, used by navigation"},
        {"festivals", "port FetchSecretsData is not provided: expected from festivals, used by navigation"},
        {"events", "port EventBadges is not provided: expected from events, used by navigation"},
        {"net", "port NetRestart is not provided: expected from net, used by core"},
        {"mainscreen", "port MainScreenOpener is not provided: expected from mainscreen, used by ui"},
        {"events", "port CloseSignInCat is not provided: expected from events, used by mainscreen"},
        {"shop", "port CloseTopUpOffers is not provided: expected from shop, used by mainscreen"},
        {"story", "port OpenReplayGallery is not provided: expected from story, used by mainscreen"},
        {"mail", "port OpenMail is not provided: expected from mail, used by mainscreen"},
        {"items", "port OpenBag is not provided: expected from items, used by mainscreen"},
        {"storymodes", "port OpenCaseNotebook is not provided: expected from storymodes, used by mainscreen"},
        {"chat", "port OpenMessageList is not provided: expected from chat, used by mainscreen"},
        {"cards", "port OpenCardSelection is not provided: expected from cards, used by mainscreen"},
        {"navigation", "port OpenBigMap is not provided: expected from navigation, used by mainscreen"},
        {"events", "port OpenSevenDays is not provided: expected from events, used by mainscreen"},
        {"events", "port OpenEventList is not provided: expected from events, used by mainscreen"},
        {"festivals", "port OpenSecretsHub is not provided: expected from festivals, used by mainscreen"},
        {"shop", "port OpenTimePacks is not provided: expected from shop, used by mainscreen"},
    };
    for (const auto& c : cases) {
        ClientWiring::InstallAllBut(c.leftOut);
        // Contains, not equality, because one missing feature leaves several gaps at once: without
        // "dating" both StartEncounter and OpenSweetiePanel are reported, and each has its own
        // row.
        EXPECT_THAT(Norvane::App::StartupCheck::Gaps(), ::testing::Contains(c.gap)) << c.leftOut;
        // TearDown runs just once, after the last row, so each round has to undo its own install.
        ClientWiring::ResetAll();
    }
}

TEST_F(ClientWiringTest, AWaitMaskShownThroughTheConnectionOpensTheMaskPanel) {
    ClientWiring::InstallAll();
    NetDialogs* dialogs = Ports::Find<NetDialogs>();
    ASSERT_NE(dialogs, nullptr);
    // Hiding comes first, while no panel exists yet: a hide request must not create the panel
    // merely to hide it.
    dialogs->SetMask(false);
    EXPECT_EQ(UIMgr::GetPanel<NetWaitMaskPanel>(), nullptr) << "hiding opens nothing";

    dialogs->SetMask(true);
    auto* panel = UIMgr::GetPanel<NetWaitMaskPanel>();
    ASSERT_NE(panel, nullptr);
    // The two masks are separate flags on one panel; showing the first must leave the background
    // one off.
    EXPECT_TRUE(panel->maskShown());
    EXPECT_FALSE(panel->bgMaskShown());
    dialogs->SetBgMask(true);
    EXPECT_TRUE(panel->bgMaskShown());
    dialogs->SetMask(false);
    dialogs->SetBgMask(false);
    // Read through the pointer taken above, so this relies on the panel staying open once both
    // masks are hidden.
    EXPECT_FALSE(panel->maskShown());
    EXPECT_FALSE(panel->bgMaskShown());
}

TEST_F(ClientWiringTest, TheConnectionsBoxesReachTheMessageBox) {
    ClientWiring::InstallAll();
    NetDialogs* dialogs = Ports::Find<NetDialogs>();
    ASSERT_NE(dialogs, nullptr);
    struct Case {
        std::string title, text;
    } cases[] = {{"错误", "server error"}, {"", "服务器关闭，请重新登录尝试~"}};
    for (const auto& c : cases) {
        int closed = 0;
        // The callback holds `closed` by reference, so the box has to be confirmed within the same
        // round, as OnOK does below.
        dialogs->ShowMessageBox(c.title, c.text, [&closed] { ++closed; });
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr) << c.text;
        EXPECT_TRUE(box->IsShow()) << c.text;
        EXPECT_EQ(box->current().mTitleTxt, c.title);
        EXPECT_EQ(box->current().mContentTxt, c.text);
        // Showing the box must not run the callback; only the confirmation does, and exactly once.
        EXPECT_EQ(closed, 0);
        box->OnOK();
        EXPECT_EQ(closed, 1) << c.text;
    }
}

// The shared dialogs read the tables through the program's wiring: the error box's text, the
// item rows, the visibility of reward lists, the constants and the road-map nodes; a missing row
// answers none.
TEST_F(ClientWiringTest, TheDialogsReadTheTablesThroughTheWiring) {
    testkit::WriteTable(world, "ErrorCodeTable", R"({"id":30,"code":"E30","cnDesc":"服务器列表不可用"})");
    testkit::WriteTable(world, "ItemTable",
                        R"({"id":1,"name":"金币","visible":true},{"id":2,"name":"暗格","visible":false})");
    testkit::WriteTable(world, "ConstDataTable", R"({"id":1070,"type":1,"valueInt":3})");
    testkit::WriteTable(world, "RPdiagramTable", R"({"id":5,"Chr":1,"Type":2,"Icon":-1})");
    ClientWiring::InstallAll();

    // Code 30 has a row and shows its cnDesc; 31 has none and falls back to the text built from
    // the number.
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{{30, "服务器列表不可用"}, {31, "Error Code 31"}}) {
        MessageBox::ShowError(code);
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->current().mContentTxt, text);
        box->OnOK();
    }
    ASSERT_TRUE(DialogTables::ItemRowOf(1));
    EXPECT_EQ(DialogTables::ItemRowOf(1)->name, "金币");
    EXPECT_FALSE(DialogTables::ItemRowOf(3));
    // The middle value is the item id. Item 2 is stored as not visible, so alone it gives false;
    // adding item 1, which is visible, turns the answer true: one visible entry is enough.
    EXPECT_FALSE(DialogTables::HasVisible(std::vector<DialogItem>{{0, 2, 1}}));
    EXPECT_TRUE(DialogTables::HasVisible(std::vector<DialogItem>{{0, 2, 1}, {0, 1, 1}}));
    // Here the ids sit in a string, entries split by ';' with the id before '&'. "2&3" names just
    // the hidden item 2, while "2&3;1&5" also names item 1 and so counts as visible.
    EXPECT_FALSE(DialogTables::HasVisible(std::vector<DialogReward>{{1, "2&3"}}));
    EXPECT_TRUE(DialogTables::HasVisible(std::vector<DialogReward>{{2, "2&3;1&5"}}));
    EXPECT_EQ(DialogTables::ConstIntOf(1070), 3);
    EXPECT_FALSE(DialogTables::ConstIntOf(1071));
    ASSERT_TRUE(DialogTables::RoadNodeOf(5));
    EXPECT_EQ(DialogTables::RoadNodeOf(5)->Type, 2);
    // A negative value must come through unchanged and not be taken for a missing one.
    EXPECT_EQ(DialogTables::RoadNodeOf(5)->Icon, -1);
    EXPECT_FALSE(DialogTables::RoadNodeOf(6));
}

TEST_F(ClientWiringTest, PatchKeyComesFromTheSettingsFileOrStaysEmpty) {
    struct Case {
        const char* name;
        // nullopt means that no file is written at all, which is a different case from a file with
        // unusable text.
        std::optional<std::string> file;
        std::string key;
    } cases[] = {
        {"no file", std::nullopt, ""},
        {"no member", R"({"Host": "10.0.0.5"})", ""},
        {"not a string", R"({"HotPatchPublicKey": 12})", ""},
        {"not JSON", "{", ""},
        {"a key", R"({"HotPatchPublicKey": "ab01cd"})", "ab01cd"},
    };
    for (const auto& c : cases) {
        // Clears the file of the round before; otherwise a row without a file, placed after one
        // that has it, would read the old text. Removing a folder that does not exist is no error,
        // so the first round passes too.
        std::filesystem::remove_all(std::filesystem::path(world.persistentPath()) / "config");
        if (c.file) WriteSettings(*c.file);
        ClientWiring::InstallAll();
        // Read from the patch engine's own settings and not from PatchPublicKeyFromSettings, so
        // the hand-over during the install is covered as well as the parsing.
        EXPECT_EQ(Engine::HotPatch::settings().publicKey, c.key) << c.name;
        ClientWiring::ResetAll();
    }
}

}  // namespace
}  // namespace Norvane
