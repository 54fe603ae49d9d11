// The GM test screen against a fake game server: what each command row and test button sends
// (and when it sends nothing), which replies show their text or restart box, the item search and
// grants, the level-up test's ends, the typing-delay switch and the save deletion.
#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "devtools/DevtoolsFeature.h"
#include "devtools/gm/GMCommandItem.h"
#include "devtools/gm/SettingPanel.h"
#include "devtools/gm/SettingTestItem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/NativeHost.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "net/NetActivity.h"
#include "net/NetSender.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PAddItem.h"
#include "protocol/SprotoType/PDandelionAddActive4Test.h"
#include "protocol/SprotoType/PDandelionSubActiveDayTime4Test.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PTest4DelActivityData.h"
#include "protocol/SprotoType/PTest4TaskCardLevelUp.h"
#include "protocol/SprotoType/PTestChangeDateEventId.h"
#include "protocol/SprotoType/PTestChangeDateEventTime.h"
#include "protocol/SprotoType/PTestEmitEvent.h"
#include "protocol/SprotoType/PActiveSevenDays.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/DocModel.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/GameSaveUtil.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using testkit::FakeGameServer;

// Each test gets the same world: services running, a logged-in player record, two small tables and
// a connected fake server. The server and world objects come from the base fixture. The pointers
// at the end are borrowed from their owners, so a test must not delete them.
class SettingPanelTest : public nettest::ServiceTest {
protected:
    // The order matters: the three features are installed before StartServices, and the proxies
    // are fetched only after it. The connection comes last, when the record and tables are in
    // place. A failed ASSERT here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        settings = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards. Tests read the recorded native calls through it.
        auto recording = std::make_unique<Engine::RecordingNativeHost>();
        host = recording.get();
        Engine::NativeHost::Install(std::move(recording));
        PlayerFeature::Install();
        ItemsFeature::Install();
        DevtoolsFeature::Install();
        StartServices();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        bag = ProxyManager::GetProxy<ItemProxy>();
        ASSERT_TRUE(player && bag);
        // The record goes straight onto the proxy instead of coming from a login reply. The header
        // test expects uid 4242, and level 3 is where the level-up tests begin, matching the
        // server-side counter of their fixture.
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_uid(4242);
        record->set_level(3);
        player->playerInfo = record;
        // Two rows are type 1, subtype 1, one has another subtype and one another type, so a grant
        // by type and subtype has rows to leave out. The search text "重" is in the name of 110002
        // only.
        WriteTable("ItemTable", R"({"id":1,"name":"钻石","type":3,"subtype":1},)"
                                R"({"id":110001,"name":"初遇","type":1,"subtype":1},)"
                                R"({"id":110002,"name":"重逢","type":1,"subtype":1},)"
                                R"({"id":210001,"name":"白裙","type":1,"subtype":4})");
        // Rows 180 and 178 hold the text and title that the save deletion test compares with its
        // box.
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},)"
                               R"({"id":178,"content":"警告"},{"id":180,"content":"删除存档?"},)"
                               R"({"id":183,"content":"删除"})");
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        // The typing-delay test expects "On" at its first opening, so a value left by an earlier
        // run must not survive.
        Engine::Preferences::DeleteKey(SettingPanel::kNoDelay);
        ASSERT_TRUE(ConnectNow());
    }
    // The save deletion test raises the time scale to 10. It is reset here and not in that test,
    // so that a failed ASSERT there cannot leave the scale raised.
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        ServiceTest::TearDown();
    }
    // Returns whatever panel UIMgr holds after one frame, so callers check for null before using
    // it. It is also used to open the screen again after a close.
    SettingPanel* Open() {
        UIMgr::OpenPanel<SettingPanel>(UILevel::Level3, nullptr);
        world.StepFrames(1);
        return UIMgr::GetPanel<SettingPanel>();
    }
    // Answers tag with a response of result `result` (and nothing else).
    template <class M>
    void Answer(int result) {
        // The result is captured by value because the handler runs after Answer has returned. A
        // second call for the same message takes over from the first, which is how a test switches
        // from a refusal to a success.
        server.SetHandler(M::Tag, [result](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<typename M::response>();
            rsp->set_result(result);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    template <class M>
    std::vector<std::shared_ptr<typename M::request>> Sent() const {
        // The list keeps the order of arrival and covers everything since the last ClearReceived,
        // so tests that do not clear must index past their earlier requests.
        std::vector<std::shared_ptr<typename M::request>> out;
        for (const auto& r : server.Received())
            if (r.tag == M::Tag) out.push_back(std::dynamic_pointer_cast<typename M::request>(r.record));
        return out;
    }
    // Runs command row `row` (1 to 13) with the input, through its row on tab 1.
    void RunCommand(SettingPanel* gm, int row, const std::string& input) {
        // A failed ASSERT in this helper leaves only the helper, not the calling test, which then
        // goes on to its own checks.
        GMCommandItem* item = CommandRow(gm, row);
        ASSERT_NE(item, nullptr);
        item->commandInput->SetText(input);
        item->commandButton->Press();
        // The first frame follows the press, Settled() waits for the exchange with the server, and
        // the last two frames give a text or box raised by the reply time to appear before the
        // caller looks.
        world.StepFrames(1, 0.0);
        ASSERT_TRUE(Settled());
        world.StepFrames(2, 0.0);
    }
    // Tab 1 is clicked only when the holder is missing or too short, so consecutive commands reuse
    // the same rows. The holder is fetched again after the click, and a row that is still absent
    // gives null.
    GMCommandItem* CommandRow(SettingPanel* gm, int row) {
        Engine::GameObject* holder = gm->commandHolder();
        if (!holder || holder->childCount() < static_cast<std::size_t>(row)) {
            ClickTab(gm, 1);
            holder = gm->commandHolder();
        }
        if (!holder || holder->childCount() < static_cast<std::size_t>(row)) return nullptr;
        // Command rows count from 1 and children from 0: row 13 is child 12.
        return holder->GetChild(static_cast<std::size_t>(row - 1))->GetComponent<GMCommandItem>();
    }
    // Presses the tab's own button, so the screen's click handling runs too. Tabs count from 0,
    // and the index is not checked against the number of tabs.
    void ClickTab(SettingPanel* gm, int tab) {
        gm->tableGroup()->tableChilds[static_cast<std::size_t>(tab)].tableBtn->button->Press();
        world.StepFrames(1, 0.0);
    }
    // An empty result means that no box is showing. A box with an empty text would look the same,
    // so tests compare with the exact text when they expect one.
    static std::string BoxText() {
        MessageBox* box = MessageBox::Current();
        return box && box->IsShow() ? box->current().mContentTxt : std::string();
    }

    GamePlayManager* settings = nullptr;
    Engine::RecordingNativeHost* host = nullptr;
    PlayerInfoProxy* player = nullptr;
    ItemProxy* bag = nullptr;
};

// Only what leaves the client is examined here. The received list is cleared before each case, so
// that an earlier request cannot satisfy or spoil a count.
TEST_F(SettingPanelTest, CommandRowsSendTheirRequestOrNothingForABadInput) {
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->gmCommand().size(), 13u);

    // Row 3: exactly two parts.
    struct EmitCase {
        // When this is false no request may go out, and the two data fields of the case are not
        // looked at.
        std::string input;
        bool sends;
        std::string data1, data2;
    };
    // The split keeps an empty last part: "x;" gives "x" and "" and is sent, while "a;b;c" with
    // three parts and "abc" with one are not.
    for (const EmitCase& c : {EmitCase{"SD_ROOM_INTERACTION_TIMES;1", true, "SD_ROOM_INTERACTION_TIMES", "1"},
                              EmitCase{"a;b;c", false, "", ""}, EmitCase{"abc", false, "", ""},
                              EmitCase{"x;", true, "x", ""}}) {
        SCOPED_TRACE(c.input);
        server.ClearReceived();
        RunCommand(gm, 3, c.input);
        auto sent = Sent<SprotoType::PTestEmitEvent>();
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        // Nothing was sent in these cases, so reading sent[0] would run past the end of the list.
        if (!c.sends) continue;
        EXPECT_EQ(sent[0]->event_name(), "FINISH_SD_TASK");
        EXPECT_EQ(sent[0]->data1(), c.data1);
        // This matters for "x;": its second part is empty, yet the field must be present in the
        // request and not left unset.
        EXPECT_TRUE(sent[0]->HasData2());
        EXPECT_EQ(sent[0]->data2(), c.data2);
    }

    // Row 13: a date event id other than 0.
    for (const char* input : {"0", "abc"}) {
        server.ClearReceived();
        RunCommand(gm, 13, input);
        EXPECT_TRUE(Sent<SprotoType::PTestChangeDateEventId>().empty()) << input;
    }
    server.ClearReceived();
    RunCommand(gm, 13, "7002");
    ASSERT_EQ(Sent<SprotoType::PTestChangeDateEventId>().size(), 1u);
    EXPECT_EQ(Sent<SprotoType::PTestChangeDateEventId>()[0]->event_data_id(), 7002);

    // Defaults for inputs that are not numbers.
    server.ClearReceived();
    // The three requests share one received list and are told apart by their tags. Row 12 turns
    // "abc" into 0 and still sends it, unlike row 13 above; rows 7 and 8 turn an empty input into
    // 1.
    RunCommand(gm, 12, "abc");
    RunCommand(gm, 7, "");
    RunCommand(gm, 8, "");
    ASSERT_EQ(Sent<SprotoType::PTestChangeDateEventTime>().size(), 1u);
    EXPECT_EQ(Sent<SprotoType::PTestChangeDateEventTime>()[0]->event_time(), 0);
    ASSERT_EQ(Sent<SprotoType::PDandelionAddActive4Test>().size(), 1u);
    EXPECT_EQ(Sent<SprotoType::PDandelionAddActive4Test>()[0]->chr(), 1);
    ASSERT_EQ(Sent<SprotoType::PDandelionSubActiveDayTime4Test>().size(), 1u);
    EXPECT_EQ(Sent<SprotoType::PDandelionSubActiveDayTime4Test>()[0]->chr(), 1);
}

TEST_F(SettingPanelTest, TheCommandListIsBuiltOnceForEachClickOfTabOneAndOnlyHintsShowABox) {
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    ClickTab(gm, 0);
    EXPECT_EQ(gm->commandHolder()->childCount(), 0u) << "tab 0 builds nothing";
    ClickTab(gm, 1);
    // The second click must replace the rows and not add to them: the count below has to be 13,
    // not 26.
    ClickTab(gm, 1);
    Engine::GameObject* holder = gm->commandHolder();
    ASSERT_EQ(holder->childCount(), 13u);
    GMCommandItem* first = holder->GetChild(0)->GetComponent<GMCommandItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text->text(), "完成秘闻任务");
    EXPECT_EQ(first->btn_label->text(), "执行");
    EXPECT_EQ(holder->GetChild(12)->GetComponent<GMCommandItem>()->text->text(), "修改约会ID");

    // Row 2 has no hint: a tap on its label shows nothing; row 3's hint comes in a box.
    holder->GetChild(1)->GetComponent<GMCommandItem>()->OnHelpClick();
    world.StepFrames(2, 0.0);
    // This check has to come before row 3 is tapped, since the box opened there would make the
    // text non-empty.
    EXPECT_EQ(BoxText(), "");
    holder->GetChild(2)->GetComponent<GMCommandItem>()->OnHelpClick();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(BoxText(), "SD_ROOM_INTERACTION_TIMES;1");
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "命令提示");
}

TEST_F(SettingPanelTest, ARestartBoxFollowsOnlyASuccessfulReplyAndItsButtonRestarts) {
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    // The 5 is simply a result other than 0, which the screen treats as a failure.
    Answer<SprotoType::PActiveSevenDays>(5);
    RunCommand(gm, 2, "");
    EXPECT_TRUE(ToastsComingUp().empty()) << "a refused command shows no success text";
    Answer<SprotoType::PActiveSevenDays>(0);
    RunCommand(gm, 2, "");
    // Exactly one text across both runs shows that it came from the second reply, the one with
    // result 0.
    EXPECT_EQ(ToastsComingUp(), std::vector<std::string>{"激活七日任务"});

    Answer<SprotoType::PTest4DelActivityData>(5);
    RunCommand(gm, 9, "10001");
    // The comparison is with the restart text and not with an empty string, because a failed reply
    // may have brought up the network layer's own error box.
    EXPECT_NE(BoxText(), "执行成功, 需要重启") << "a refused deletion offers no restart";
    // With 0 as the default, a missing key passes as well. This is the baseline for the check
    // after OnOK, where the same key must read 1.
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::IsReloadKey, 0), 0);

    Answer<SprotoType::PTest4DelActivityData>(0);
    RunCommand(gm, 9, "10001");
    ASSERT_EQ(BoxText(), "执行成功, 需要重启");
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "");
    // Both the refused and the accepted deletion are in the list, so the newest one is at the
    // back.
    ASSERT_EQ(Sent<SprotoType::PTest4DelActivityData>().back()->activity_id(), 10001);
    MessageBox::Current()->OnOK();
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::IsReloadKey, 0), 1) << "the box's button restarts";
}

TEST_F(SettingPanelTest, TheItemSearchListsMatchesCopiesIdsAndGrantsOnlyThroughTheServer) {
    // The handler returns the requested id and count as one item operation. The client changes
    // nothing by itself, so an item found in the bag must have come through this reply.
    server.SetHandler(SprotoType::PAddItem::Tag, [](const FakeGameServer::Request& r) {
        auto req = std::dynamic_pointer_cast<SprotoType::PAddItem::request>(r.record);
        auto added = std::make_shared<SprotoType::ItemData>();
        // Every reply uses the same uid, whatever item was asked for. The bag's contents are
        // checked after the first grant only; later grants are judged by their requests.
        added->set_item_uid(77);
        added->set_item_id(req->item_id());
        added->set_count(req->count());
        auto op = std::make_shared<SprotoType::ItemDataOp>();
        op->set_op(1);
        op->set_data(added);
        auto rsp = std::make_shared<SprotoType::PAddItem::response>();
        rsp->set_result(0);
        rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(1, op));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->label("uIDText")->text(), "玩家ID：4242");
    // Only the fixed start of the line is compared, since the server time behind it keeps
    // changing.
    EXPECT_NE(gm->label("servertime")->text().find("uid:4242 server_time: "), std::string::npos);

    gm->field("searchId")->SetText("");
    gm->button("searchBtn")->Press();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(gm->items().size(), 4u) << "the empty text is in every row";
    gm->field("searchId")->SetText("重");
    gm->OnSearchClick();
    // The matches are ready as soon as OnSearchClick returns, but the list's visible rows are
    // looked for only after two more frames.
    ASSERT_EQ(gm->items().size(), 1u);
    world.StepFrames(2, 0.0);
    SettingTestItem* row = nullptr;
    // The index alone does not pick out the row: one without a content label or with an empty text
    // is passed over, so that the match is a row really showing an item.
    for (SettingTestItem* r : gm->loopListView()->gameObject()->GetComponentsInChildren<SettingTestItem>())
        if (r->itemIdx == 0 && r->content && r->content->text() != "") row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->content->text(), "ID-110002 重逢");

    row->copyId->Press();
    world.StepFrames(1, 0.0);
    // The copied id stays in this field, and the grant button tests further down rely on it.
    EXPECT_EQ(gm->field("addItemId")->text(), "110002");
    auto copies = host->CallsTo("CopyTextToClipboard");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(std::get<std::string>(copies[0].args.at(0)), "110002");
    EXPECT_EQ(server.CountOf(SprotoType::PAddItem::Tag), 0u) << "copying grants nothing";

    // A tap on the row (rows listen on the pointer).
    row->gameObject()->GetComponent<PointerEventListener>()->onClick.Invoke();
    world.StepFrames(1, 0.0);
    ASSERT_TRUE(Settled());
    // A single request at this point also shows that the earlier press on the copy button was not
    // taken for a tap on the row.
    ASSERT_EQ(Sent<SprotoType::PAddItem>().size(), 1u);
    EXPECT_EQ(Sent<SprotoType::PAddItem>()[0]->item_id(), 110002);
    EXPECT_EQ(Sent<SprotoType::PAddItem>()[0]->count(), 1);
    ASSERT_EQ(bag->items->size(), 1u) << "the bag follows the reply";
    EXPECT_EQ((*bag->items)[0]->item_id(), 110002);

    // The grant button: both fields at least 1.
    for (const char* count : {"0", "", "x"}) {
        // The id field still holds 110002 from the copy, so the count alone decides: 0, an empty
        // text and "x" all fall short of 1.
        gm->field("addItemCount")->SetText(count);
        gm->OnAddItemBtnClick();
    }
    world.StepFrames(1, 0.0);
    ASSERT_TRUE(Settled());
    // The one request is still the tap on the row; the three presses added none.
    EXPECT_EQ(Sent<SprotoType::PAddItem>().size(), 1u) << "no count, no grant";
    gm->field("addItemCount")->SetText("5");
    gm->button("addItemBtn")->Press();
    world.StepFrames(1, 0.0);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<SprotoType::PAddItem>().size(), 2u);
    EXPECT_EQ(Sent<SprotoType::PAddItem>()[1]->count(), 5);

    // All cards: the type 1, subtype 1 rows in table order.
    gm->OnUnlockAllCardsClick();
    world.StepFrames(1, 0.0);
    ASSERT_TRUE(Settled());
    auto sent = Sent<SprotoType::PAddItem>();
    // Two earlier grants plus two cards make four. Item 1 has another type and 210001 another
    // subtype, so neither is requested, and the new requests start at index 2.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2]->item_id(), 110001);
    EXPECT_EQ(sent[3]->item_id(), 110002);
}

// Stands in for a server that owns the level: the client sees it rise only through the pushed
// player data, never from the level-up reply itself.
class SettingPanelLevelUpTest : public SettingPanelTest {
protected:
    // Each level-up request: the level pushed `rise` higher, then the reply with `result`.
    void AnswerLevelUps(int rise, int result) {
        server.SetHandler(SprotoType::PTest4TaskCardLevelUp::Tag, [this, rise, result](const FakeGameServer::Request&) {
            auto data = std::make_shared<SprotoType::PlayerData>();
            // The push goes out even when the result is a failure, so a test can combine a rising
            // level with a refused reply. With a rise of 1 from level 3 the pushes carry 4, 5, 6
            // and so on.
            level += rise;
            data->set_level(level);
            auto push = std::make_shared<SprotoType::PUpdatePlayerData::request>();
            push->set_data(data);
            server.Push(SprotoType::PUpdatePlayerData::Tag, push);
            auto rsp = std::make_shared<SprotoType::PTest4TaskCardLevelUp::response>();
            rsp->set_result(result);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // Runs the test from the field's text until it ends (bounded).
    void LevelUpTo(SettingPanel* gm, const std::string& target) {
        gm->field("targetLevel")->SetText(target);
        gm->button("levelUpBtn")->Press();
        // The flag must already be set when the press returns, or the loop would end without a
        // step. At most 200 steps of 0.1, 20 seconds in all, are run; a test that never ends then
        // fails the last check instead of hanging.
        for (int i = 0; i < 200 && gm->levelUping(); ++i) world.Step(0.1);
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(gm->levelUping());
    }
    // Atomic because the server's handler changes it while the test body may be reading it.
    std::atomic<int> level{3};
};

TEST_F(SettingPanelLevelUpTest, TheLevelRisesToTheTargetOneReplyAtATime) {
    AnswerLevelUps(1, 0);
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    LevelUpTo(gm, "3");
    EXPECT_EQ(server.CountOf(SprotoType::PTest4TaskCardLevelUp::Tag), 0u) << "at the target already";
    LevelUpTo(gm, "6");
    // From level 3 the pushes bring 4, 5 and 6, one for each request, so reaching 6 takes three.
    EXPECT_EQ(server.CountOf(SprotoType::PTest4TaskCardLevelUp::Tag), 3u);
    EXPECT_EQ(player->GetLevel(), 6) << "the level comes from the server's pushes";

    server.ClearReceived();
    gm->field("targetLevel")->SetText("");
    gm->OnLevelUpClick();
    EXPECT_FALSE(gm->levelUping()) << "an empty field starts no routine";
    // An empty target still sends one request, but without the loop around it. The further second
    // of stepping shows that no other request follows.
    ASSERT_TRUE(ServerGot(SprotoType::PTest4TaskCardLevelUp::Tag, 1));
    world.Step(1);
    EXPECT_EQ(server.CountOf(SprotoType::PTest4TaskCardLevelUp::Tag), 1u);
}

TEST_F(SettingPanelLevelUpTest, AFailedReplyOrThreeRepliesThatKeepTheLevelEndTheTest) {
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    // The level does rise here, so the stall limit cannot be what stops the test after one
    // request; the result 9 must be.
    AnswerLevelUps(1, 9);
    LevelUpTo(gm, "10");
    EXPECT_EQ(server.CountOf(SprotoType::PTest4TaskCardLevelUp::Tag), 1u) << "a refused level-up ends the test";

    // The refused request's push is in before the next test starts from that level.
    ASSERT_TRUE(PumpUntil([&] { return player->GetLevel() == level.load(); }));
    server.ClearReceived();
    // Now every reply succeeds but the level stays at 4. After three such replies the test gives
    // up, far below the target of 10.
    AnswerLevelUps(0, 0);
    LevelUpTo(gm, "10");
    EXPECT_EQ(server.CountOf(SprotoType::PTest4TaskCardLevelUp::Tag),
              static_cast<std::size_t>(SettingPanel::kLevelUpStallLimit));
}

// The label names the state of the delay while the preference says that there is none, so the two
// run opposite: 0 reads "On" and 1 reads "Off".
TEST_F(SettingPanelTest, TheTypingDelayButtonFlipsThePreferenceAndNamesTheStateAfterTheClick) {
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    Engine::Text* label = gm->label("nodelayBtnText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "短信延迟On");
    gm->button("nodelayBtn")->Press();
    EXPECT_EQ(Engine::Preferences::GetInt(SettingPanel::kNoDelay, 0), 1);
    EXPECT_EQ(label->text(), "短信延迟Off");
    gm->OnNodelayClick();
    EXPECT_EQ(Engine::Preferences::GetInt(SettingPanel::kNoDelay, 0), 0);
    EXPECT_EQ(label->text(), "短信延迟On");

    // The stored value is changed behind the open screen, so the label can be right after
    // reopening only if it is read again then. The panel pointer must also be fetched anew after
    // the close.
    Engine::Preferences::SetInt(SettingPanel::kNoDelay, 1);
    UIMgr::ClosePanel<SettingPanel>();
    world.StepFrames(1);
    gm = Open();
    EXPECT_EQ(gm->label("nodelayBtnText")->text(), "短信延迟Off");
}

TEST_F(SettingPanelTest, AReplayOfADialogueWithoutARecordSaysSo) {
    server.SetHandler(SprotoType::PGetSPDialogs::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetSPDialogs::response>();
        rsp->set_result(0);
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::SPDialogData>>>();
        // The server has records for 4001 and 4002 only, while the field asks for 4003. The reply
        // succeeds, so the text shown comes from the missing id and not from a network error.
        for (int id : {4001, 4002}) {
            auto d = std::make_shared<SprotoType::SPDialogData>();
            d->set_id(id);
            list->push_back(d);
        }
        rsp->set_data(list);
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    gm->field("spdlRecordId")->SetText("4003");
    gm->button("testSpdlRecordBtn")->Press();
    // The request is awaited first and the reply second; otherwise Settled() might be asked before
    // anything was sent.
    ASSERT_TRUE(ServerGot(SprotoType::PGetSPDialogs::Tag, 1));
    ASSERT_TRUE(Settled());
    world.StepFrames(2, 0.0);
    EXPECT_EQ(ToastsComingUp(), std::vector<std::string>{"没有记录"});
}

TEST_F(SettingPanelTest, ADeletedSaveQuitsOneRealSecondLaterWhateverTheGameSpeed) {
    const std::filesystem::path save = GameSaveUtil::saveDataPath();
    testkit::WriteFile(save / "slot" / "a.json", "{}");
    Engine::Preferences::SetInt("kept", 1);
    SettingPanel* gm = Open();
    ASSERT_NE(gm, nullptr);

    gm->OnDeleteSave();
    world.StepFrames(2, 0.0);
    ASSERT_EQ(BoxText(), "删除存档?");
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "警告");
    MessageBox::Current()->OnCancel();
    // Two seconds is longer than the one-second delay before a quit, so a quit started by the
    // cancelled box would have shown by now.
    world.Step(2);
    EXPECT_TRUE(std::filesystem::exists(save / "slot" / "a.json")) << "cancelled: the saves stay";
    EXPECT_FALSE(world.runtime().quitRequested());

    // At this scale a wait in game time would be over after 0.1 real seconds. The check at 0.9
    // rules that out, and 0.9 + 0.2 = 1.1 passes the real second.
    Engine::Time::SetTimeScale(10);
    gm->button("deleteSaveBtn")->Press();
    world.StepFrames(2, 0.0);
    MessageBox::Current()->OnOK();
    // No frame is stepped in between: the files must be gone when OnOK returns, and only the quit
    // is delayed.
    EXPECT_FALSE(std::filesystem::exists(save / "slot" / "a.json"));
    EXPECT_EQ(Engine::Preferences::GetInt("kept", 0), 1) << "the preferences stay";
    world.Step(0.9);
    EXPECT_FALSE(world.runtime().quitRequested()) << "ten times the game speed does not hurry the quit";
    world.Step(0.2);
    EXPECT_TRUE(world.runtime().quitRequested());
}

}  // namespace
}  // namespace Norvane
