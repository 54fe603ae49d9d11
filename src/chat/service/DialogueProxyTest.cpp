// The dialogue service against the test server: the login fetches, the two pushes, the finish
// report and the detail fetch on the wire; topics, states, history records, badges and pushed
// chats on the records they received.
#include "chat/service/DialogueProxy.h"

#include "chat/ChatTestSupport.h"
#include "core/services/MainRedPointData.h"
#include "net/NetReceiver.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PGetChrRecentDialogs.h"
#include "protocol/SprotoType/PGetDialogDataDetail.h"
#include "protocol/SprotoType/PGetDialogs.h"
#include "protocol/SprotoType/PGetStarDialog.h"
#include "protocol/SprotoType/PPushDialog.h"
#include "protocol/SprotoType/PStarDialog.h"
#include "protocol/SprotoType/PUpdateDialogData.h"
#include "player/RedPointModuleType.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "guide/GuideProxy.h"
#include "protocol/SprotoType/PGetGuide.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvane {
namespace {

using chattest::Dlg;
using chattest::Dlgs;
using SprotoType::DialogData;

// Keeps list order and repeated uuids, so a comparison checks position as well as content. The
// list pointer is dereferenced unchecked and must not be null.
std::vector<std::int64_t> Uuids(const sproto::RecordList<DialogData>& list) {
    std::vector<std::int64_t> out;
    for (const auto& d : *list) out.push_back(d->uuid());
    return out;
}

// Repeats are kept on purpose: GetValidTopics may give one dialogue twice, and the tests compare
// that.
std::vector<int> Ids(const std::vector<DialogueInfo>& list) {
    std::vector<int> out;
    for (const auto& d : list) out.push_back(d.dialogId);
    return out;
}

std::vector<int> DlgIds(const std::vector<ChatRecordPtr>& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r->DlgId);
    return out;
}

// Fixture for the service on a test server. Login puts the three login replies in place, sends the
// login event and waits for the last request, so a test starts with the lists, records and stars
// it asked for. Tests that need no server list skip Login and work on the records directly.
class DialogueProxyTest : public chattest::ChatNetTest {
protected:
    // The replies are in place before the event goes out, because the event itself sends the
    // requests. A null recent1 leaves chr1_data unset, so character 1 starts without a recent
    // chat. The function returns void because ASSERT_TRUE needs that.
    void Login(sproto::RecordList<DialogData> dialogs, sproto::RecordList<DialogData> recent1 = nullptr,
               std::vector<std::int32_t> stars = {}) {
        auto all = std::make_shared<SprotoType::PGetDialogs::response>();
        all->set_data(std::move(dialogs));
        Serve(Protocol::PGetDialogs::Tag, all);
        auto recent = std::make_shared<SprotoType::PGetChrRecentDialogs::response>();
        if (recent1) recent->set_chr1_data(std::move(recent1));
        Serve(Protocol::PGetChrRecentDialogs::Tag, recent);
        auto star = std::make_shared<SprotoType::PGetStarDialog::response>();
        star->set_data(std::make_shared<std::vector<std::int32_t>>(std::move(stars)));
        Serve(Protocol::PGetStarDialog::Tag, star);
        // The server's count is cumulative, so the wait is for one more than the present number.
        // The star request is the last of the three, which is why the wait is placed on it.
        const std::size_t before = server.CountOf(Protocol::PGetStarDialog::Tag);
        QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
        ASSERT_TRUE(Settled(Protocol::PGetStarDialog::Tag, before + 1));
    }
};

TEST_F(DialogueProxyTest, LoginFetchesInOrderAndFailedRepliesKeepWhatIsHeld) {
    Login(Dlgs({Dlg(1001, 0, 1, 11), Dlg(1002, 1, 1, 12, "10"), Dlg(1001, 0, 1, 11)}), Dlgs({Dlg(1002, 1, 1, 12, "10")}),
          {1002});
    // Keeps the requests whose tag lies from PGetDialogs to PStarDialog. An extra or repeated
    // request in that range would break the comparison below just as a wrong order would.
    std::vector<int> order;
    for (const auto& r : server.Received())
        if (r.tag >= Protocol::PGetDialogs::Tag && r.tag <= Protocol::PStarDialog::Tag) order.push_back(r.tag);
    EXPECT_EQ(order, (std::vector<int>{Protocol::PGetDialogs::Tag, Protocol::PGetChrRecentDialogs::Tag,
                                       Protocol::PGetStarDialog::Tag}));
    // Two dialogues of one uuid: the map keeps the first, the list both.
    EXPECT_EQ(Uuids(proxy->dialogDatasList), (std::vector<std::int64_t>{11, 12, 11}));
    EXPECT_EQ(proxy->allDialogues.size(), 2u);
    // Shared pointers compare by address: the map holds the very object at index 0 of the list,
    // not the equal one at index 2.
    EXPECT_EQ(proxy->allDialogues.at(11), proxy->dialogDatasList->at(0));
    // The recent chat of character 1 is a finished record; "10" reads back as two choices.
    ASSERT_NE(proxy->GetChatRecords(1), nullptr);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(proxy->GetChatRecords(1)->size(), 1u);
    const ChatRecord& recent = *proxy->GetChatRecords(1)->front();
    EXPECT_EQ(recent.Answers, (std::vector<int>{1, 0}));
    EXPECT_EQ(recent.over, 1);
    EXPECT_EQ(recent.DlgName, "日常");
    EXPECT_EQ(proxy->allDlgStarList, (std::vector<int>{1002}));
    EXPECT_TRUE(proxy->CheckDlgStar(1002));
    // Every phone character has a list; character 7 (type 3) has none.
    for (int chr : {1, 2, 3, 4, 5, 6, 9}) EXPECT_NE(proxy->GetChatRecords(chr), nullptr) << chr;
    EXPECT_EQ(proxy->GetChatRecords(7), nullptr);

    // Failed replies change nothing: not the list, not the records, not the stars.
    int starEvents = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnDialogueStarUpdate, [&](int, const EventArgs&) { ++starEvents; });
    // The last argument is the reply's result, here not 0. The bodies are empty, so applying one
    // by mistake would show as a lost list, record or star.
    Serve(Protocol::PGetDialogs::Tag, std::make_shared<SprotoType::PGetDialogs::response>(), 5);
    Serve(Protocol::PGetChrRecentDialogs::Tag, std::make_shared<SprotoType::PGetChrRecentDialogs::response>(), 5);
    Serve(Protocol::PGetStarDialog::Tag, std::make_shared<SprotoType::PGetStarDialog::response>(), 5);
    Serve(Protocol::PStarDialog::Tag, std::make_shared<SprotoType::PStarDialog::response>(), 5);
    // The event is sent directly, because Login would first put successful replies back in place.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    proxy->RequestStarChat(1002);
    ASSERT_TRUE(Settled(Protocol::PStarDialog::Tag, 1));
    EXPECT_EQ(Uuids(proxy->dialogDatasList), (std::vector<std::int64_t>{11, 12, 11}));
    EXPECT_EQ(proxy->GetChatRecords(1)->size(), 1u);
    EXPECT_EQ(proxy->allDlgStarList, (std::vector<int>{1002}));
    // Covers both failing star replies, the login fetch and the toggle: neither posts.
    EXPECT_EQ(starEvents, 0);

    // A successful star reply carries the whole list.
    auto toggled = std::make_shared<SprotoType::PStarDialog::response>();
    // The reply names 1001 and 1002 although only 1001 is requested below; the held list becomes
    // exactly what the reply carries, in its order.
    toggled->set_data(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1001, 1002}));
    Serve(Protocol::PStarDialog::Tag, toggled);
    proxy->RequestStarChat(1001);
    // The count is 2 because the failed toggle above was the first PStarDialog request.
    ASSERT_TRUE(Settled(Protocol::PStarDialog::Tag, 2));
    EXPECT_EQ(LastRequestOf<SprotoType::PStarDialog::request>(Protocol::PStarDialog::Tag)->id(), 1001);
    EXPECT_EQ(proxy->allDlgStarList, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(starEvents, 1);
}

TEST_F(DialogueProxyTest, PushesReplaceAppendAndWithdrawByUuid) {
    // Uuid 11 stands at index 0 and index 2, so the test can tell which of the two a push touches.
    Login(Dlgs({Dlg(1001, 0, 1, 11), Dlg(1002, 0, 1, 12), Dlg(1001, 0, 1, 11)}));
    int posted = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnDialogueDataUpdate, [&](int, const EventArgs&) { ++posted; });
    auto push = std::make_shared<SprotoType::PUpdateDialogData::request>();
    // A withdrawal of an unknown uuid changes nothing; an open one of an unknown uuid is
    // appended; a known uuid replaces the first entry of it.
    push->set_data(Dlgs({Dlg(1003, 2, 1, 99), Dlg(1099, 0, 1, 13), Dlg(1001, 1, 1, 11, "0")}));
    ASSERT_TRUE(PushAndWait(Protocol::PUpdateDialogData::Tag, push, GameSystemEvents::OnDialogueDataUpdate));
    // Three dialogues in one push make one event, not three.
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Uuids(proxy->dialogDatasList), (std::vector<std::int64_t>{11, 12, 11, 13}));
    EXPECT_EQ(proxy->dialogDatasList->at(0)->state(), 1);
    // The second entry of uuid 11 keeps its old state, since a push replaces only the first match.
    EXPECT_EQ(proxy->dialogDatasList->at(2)->state(), 0);
    // The std::int64_t is needed: a plain 11 is an int and would pick the overload that looks up
    // by dlgid. The lookup by uuid must give the replacing dialogue, not the one from login.
    EXPECT_EQ(proxy->GetDialogueData(std::int64_t{11})->state(), 1);

    push = std::make_shared<SprotoType::PUpdateDialogData::request>();
    // State 2 on a listed uuid takes the entry out and closes the gap, so {11, 12, 11, 13} becomes
    // {11, 11, 13}.
    push->set_data(Dlgs({Dlg(1002, 2, 1, 12)}));
    ASSERT_TRUE(PushAndWait(Protocol::PUpdateDialogData::Tag, push, GameSystemEvents::OnDialogueDataUpdate));
    EXPECT_EQ(Uuids(proxy->dialogDatasList), (std::vector<std::int64_t>{11, 11, 13}));
    // A withdrawn dialogue must also be gone from the lookup by uuid, not just from the list.
    EXPECT_EQ(proxy->GetDialogueData(std::int64_t{12}), nullptr);

    // An empty push still posts.
    ASSERT_TRUE(PushAndWait(Protocol::PUpdateDialogData::Tag, std::make_shared<SprotoType::PUpdateDialogData::request>(),
                            GameSystemEvents::OnDialogueDataUpdate));
    EXPECT_EQ(posted, 3);
    // Taking the services down runs OnRemove, which has to unbind both pushes, as their handlers
    // call into this service. The proxy pointer must not be used after this line.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateDialogData>());
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PPushDialog>());
}

TEST_F(DialogueProxyTest, PushedSlotsResetOnANewCountAndKeepOnAZero) {
    // Builds a new request per call, with v[i] as the uuid for character i + 1.
    auto slots = [](std::vector<std::int64_t> v) {
        auto push = std::make_shared<SprotoType::PPushDialog::request>();
        push->set_data(std::make_shared<std::vector<std::int64_t>>(std::move(v)));
        return push;
    };
    // With no slots yet, the first push of three already counts as a new slot count.
    EXPECT_TRUE(proxy->GetPushDlg().empty());
    ASSERT_TRUE(PushAndWait(Protocol::PPushDialog::Tag, slots({0, 21, 0}), GameSystemEvents::OnDialoguePushUpdate));
    EXPECT_EQ(proxy->GetPushDlg(), (std::vector<std::int64_t>{0, 21, 0}));
    ASSERT_TRUE(PushAndWait(Protocol::PPushDialog::Tag, slots({31, 0, 0}), GameSystemEvents::OnDialoguePushUpdate));
    EXPECT_EQ(proxy->GetPushDlg(), (std::vector<std::int64_t>{31, 21, 0})) << "a received 0 keeps the slot";
    // Going from three slots to four drops 31 and 21 even though the push carries 0 in their
    // places; with an unchanged count those zeros would have kept them.
    ASSERT_TRUE(PushAndWait(Protocol::PPushDialog::Tag, slots({0, 0, 0, 41}), GameSystemEvents::OnDialoguePushUpdate));
    EXPECT_EQ(proxy->GetPushDlg(), (std::vector<std::int64_t>{0, 0, 0, 41})) << "a new count resets every slot";
}

TEST_F(DialogueProxyTest, TheFinishReportSendsTheAnswersAsDigitsAndRewardsOnlyOnSuccess) {
    // The guide's service is there to fetch the guides again.
    ProxyManager::Instance()->UnInit();
    // Registered between UnInit and Init so that Init brings up the guide service together with
    // the others. The proxy is fetched again because the earlier pointer belongs to the services
    // taken down.
    ProxyManager::RegisterService<GuideProxy>("GuideProxy");
    ProxyManager::Instance()->Init();
    proxy = ProxyManager::GetProxy<DialogueProxy>();
    ASSERT_NE(proxy, nullptr);
    // This test does no login, so the characters' record lists are built here directly.
    proxy->LoadRecord();
    auto guide = [&] { return server.CountOf(Protocol::PGetGuide::Tag); };
    std::vector<int> toasted;
    // The lookup of an item's row serves as the sign of a toast: it notes the id, then gives no
    // row.
    uitest::StandDialogTables::Stand().items = [&](int itemId) -> std::optional<DialogItemRow> {
        toasted.push_back(itemId);
        return std::nullopt;  // no row: the toast itself is not shown
    };
    auto rsp = std::make_shared<SprotoType::PFinishDialogs::response>();
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_id(7);
    item->set_count(2);
    rsp->set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, item));
    Serve(Protocol::PFinishDialogs::Tag, rsp);
    std::vector<int> finished;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnDialogueFinish, [&](int, const EventArgs& a) {
        // Get gives null when the argument is not an int; nothing is noted then, and the
        // comparison of finished characters fails.
        if (const int* chr = EventArg::Get<int>(a, 0)) finished.push_back(*chr);
    });
    std::vector<bool> outcomes;
    proxy->RequestDialogueReaded(1, 1001, 77, 1, {0, 2, 1}, {301, 2}, [&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(Settled(Protocol::PFinishDialogs::Tag, 1));
    auto sent = LastRequestOf<SprotoType::PFinishDialogs::request>(Protocol::PFinishDialogs::Tag);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->id(), 1001);
    // One digit per answer, in order and without separators: {0, 2, 1} is sent as "021". The login
    // test reads the same form back, one choice per character.
    EXPECT_EQ(sent->data(), "021");
    EXPECT_EQ(*sent->rewards(), (std::vector<std::int32_t>{301, 2}));
    EXPECT_EQ(sent->uuid(), 77);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(finished, (std::vector<int>{1}));
    EXPECT_EQ(guide(), 1u);
    // The toast goes by the reply's items, not by the rewards 301 and 2 in the request. An item
    // with count 2 still makes one toast.
    EXPECT_EQ(toasted, (std::vector<int>{7}));

    // Type 3: no guide fetch. A failure: the callback alone.
    proxy->RequestDialogueReaded(1, 1002, 78, DialogueProxy::kNoGuideType, {}, {}, [&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(Settled(Protocol::PFinishDialogs::Tag, 2));
    EXPECT_EQ(guide(), 1u);
    // A chat without answers is still reported, with an empty string.
    EXPECT_EQ(LastRequestOf<SprotoType::PFinishDialogs::request>(Protocol::PFinishDialogs::Tag)->data(), "");
    // The same body with its item is sent with result 9, so a missing toast shows that the result
    // is checked before the items are used.
    Serve(Protocol::PFinishDialogs::Tag, rsp, 9);
    proxy->RequestDialogueReaded(1, 1001, 77, 1, {}, {}, [&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(Settled(Protocol::PFinishDialogs::Tag, 3));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false}));
    // Two entries against three outcomes: the type 3 report posts the finish event and shows its
    // toast like the first, and the failed one does neither.
    EXPECT_EQ(finished, (std::vector<int>{1, 1}));
    EXPECT_EQ(toasted, (std::vector<int>{7, 7}));
}

// Each detail request keeps its own callback; a dialogue that carries its answers calls back at
// once; the fetched answers reach the replay record.
TEST_F(DialogueProxyTest, EveryDetailRequestIsAnsweredByItsOwnReply) {
    Login(Dlgs({Dlg(1001, 1, 1, 11), Dlg(1002, 1, 1, 12, "1")}));
    auto detail = std::make_shared<SprotoType::PGetDialogDataDetail::response>();
    detail->set_data(Dlgs({Dlg(1001, 1, 1, 11, "20")}));
    Serve(Protocol::PGetDialogDataDetail::Tag, detail);
    // Holding the replies keeps both requests for 1001 open at once. Otherwise the first reply
    // could store the answers, and the second call would return at once without a request.
    server.HoldReplies(Protocol::PGetDialogDataDetail::Tag);
    std::vector<std::string> calls;
    proxy->RequestChatDetail(1001, [&](bool ok) { calls.push_back(ok ? "first ok" : "first failed"); });
    proxy->RequestChatDetail(1001, [&](bool ok) { calls.push_back(ok ? "second ok" : "second failed"); });
    proxy->RequestChatDetail(1002, [&](bool ok) { calls.push_back(ok ? "carried" : "carried failed"); });
    proxy->RequestChatDetail(5555, [&](bool ok) { calls.push_back(ok ? "unlisted ok" : "unlisted"); });
    // Checked before a reply can arrive: 1002 already has its answers and 5555 is not listed, so
    // both call back inside the call, while the two calls for 1001 wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"carried", "unlisted"}));
    // Four calls, but two requests: the ones answered at once never reach the server.
    ASSERT_TRUE(ServerGot(Protocol::PGetDialogDataDetail::Tag, 2));
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 4; }));
    std::sort(calls.begin() + 2, calls.end());  // the held replies go out in either order
    EXPECT_EQ(calls, (std::vector<std::string>{"carried", "unlisted", "first ok", "second ok"}));
    EXPECT_EQ(*LastRequestOf<SprotoType::PGetDialogDataDetail::request>(Protocol::PGetDialogDataDetail::Tag)->ids(),
              (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(proxy->GetChatRecord(1001)->Answers, (std::vector<int>{2, 0}));
    // The listed dialogue has uuid 11, but the replay record carries 0 and so is not tied to that
    // instance.
    EXPECT_EQ(proxy->GetChatRecord(1001)->uuid, 0);

    server.ClearHandler(Protocol::PGetDialogDataDetail::Tag);
    Serve(Protocol::PGetDialogDataDetail::Tag, std::make_shared<SprotoType::PGetDialogDataDetail::response>(), 4);
    // The answers fetched above are emptied again; with them still there, the call would give true
    // at once and the failing reply would never be used.
    proxy->dialogDatasList->at(0)->set_data("");
    proxy->RequestChatDetail(1001, [&](bool ok) { calls.push_back(ok ? "third ok" : "third failed"); });
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 5; }));
    EXPECT_EQ(calls.back(), "third failed");
}

// A pushed chat starts only while its character runs no unfinished chat, once per uuid; a
// pushed dialogue whose row is not pushed is passed over; one without a script keeps its record.
TEST_F(DialogueProxyTest, PushedChatsStartWhenTheirCharacterIsFree) {
    // One node with a single line and no choice, so this chat can run to its end without the
    // player, which the wait further down needs. Dialogue 1005 gets no script on purpose.
    chattest::WriteContent(world, "Data/DS/1003.json", R"({"nodes":[{"uType":0,"comment":[{"text":"hey"}],"next":[-1]}]})");
    Login(Dlgs({Dlg(1003, 0, 1, 13), Dlg(1004, 0, 2, 14), Dlg(1005, 0, 9, 15)}));
    auto slots = std::make_shared<SprotoType::PPushDialog::request>();
    // Slot i belongs to character i + 1, so uuid 15 for character 9 stands at index 8. The zeros
    // between are empty slots.
    slots->set_data(std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{13, 14, 0, 0, 0, 0, 0, 0, 15}));
    ASSERT_TRUE(PushAndWait(Protocol::PPushDialog::Tag, slots, GameSystemEvents::OnDialoguePushUpdate));
    auto unfinished = NewRecord(1001, 11);
    proxy->RecordDialogue(1, unfinished);

    proxy->RequestPushDialogue();
    MessageSystem* chats = MessageSystem::Instance();
    EXPECT_FALSE(chats->IsChatting(1)) << "character 1 has an unfinished chat";
    EXPECT_EQ(proxy->GetChatRecords(1)->size(), 1u);
    EXPECT_TRUE(world.LogContains("dlg == null || !dialog.aiPush")) << "1004 is not pushed";
    // A passed-over dialogue leaves no record behind. The list itself exists and is empty.
    EXPECT_TRUE(proxy->GetChatRecords(2)->empty());
    ASSERT_EQ(proxy->GetChatRecords(9)->size(), 1u) << "no script: the record stays";
    // The record is stored and marked as a new reply although nothing can be played. Having it is
    // also what keeps the next call from starting uuid 15 again.
    EXPECT_TRUE(proxy->GetChatRecords(9)->front()->NewReply);
    EXPECT_TRUE(world.LogContains("dialogData 1005 is null"));
    EXPECT_FALSE(chats->IsChatting(9));

    // Marking the record as over frees character 1. No new push is needed, as the slot still holds
    // 13 and is tried again.
    unfinished->over = 1;
    proxy->RequestPushDialogue();
    ASSERT_TRUE(chats->IsChatting(1));
    ASSERT_EQ(proxy->GetChatRecords(1)->size(), 2u);
    const ChatRecord& pushed = *proxy->GetChatRecords(1)->back();
    EXPECT_EQ(pushed.DlgId, 1003);
    EXPECT_EQ(pushed.uuid, 13);
    EXPECT_EQ(pushed.DlgName, "来信");
    EXPECT_TRUE(pushed.IsNew);
    EXPECT_EQ(proxy->GetChatRecords(9)->size(), 1u) << "not started again";
    // The state was -1 for as long as no record existed. Now the record is there and the server
    // still lists the dialogue as open, so the state is 0.
    EXPECT_EQ(proxy->GetState2(13), 0);
    ASSERT_TRUE(PumpUntil([&] {
        world.StepFrames(1, 0.1);
        return !chats->IsChatting(1);
    }));
    // The slot still holds 13 and character 1 is free, so the record with that uuid is the only
    // thing that stops a second start.
    proxy->RequestPushDialogue();
    EXPECT_FALSE(chats->IsChatting(1)) << "a pushed dialogue with a record never starts again";
}

TEST_F(DialogueProxyTest, RecordsAreAppendedByDialogueAndReplacedOnlyByTheirUuid) {
    // A reference to the live list, so the checks below see each change without fetching it again.
    auto& list = *proxy->GetChatRecords(1);
    auto first = NewRecord(1001, 11);
    proxy->RecordDialogue(1, first);
    ASSERT_EQ(list.size(), 1u);
    // Same dialogue and same uuid but another object; the check compares addresses, so it proves
    // that the stored record was swapped.
    auto replacement = NewRecord(1001, 11);
    replacement->Progress = 3;
    proxy->RecordDialogue(1, replacement);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], replacement);
    // Known dialogue, unknown uuid: nothing is stored.
    proxy->RecordDialogue(1, NewRecord(1001, 99));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], replacement);
    proxy->RecordDialogue(1, NewRecord(1002, 12));
    EXPECT_EQ(DlgIds(list), (std::vector<int>{1001, 1002}));
    // The result reads the other way round from the name: true means that no record of the
    // dialogue exists.
    EXPECT_FALSE(proxy->CheckChatRecord(1, 1002));
    EXPECT_TRUE(proxy->CheckChatRecord(1, 1003));
    // A character without a list gets one.
    proxy->RecordDialogue(12, NewRecord(1005, 5));
    ASSERT_NE(proxy->GetChatRecords(12), nullptr);
    // Both records are marked so that the check covers the whole list, not just its last entry.
    list[0]->NewReply = list[1]->NewReply = true;
    proxy->ForceRecordStatus2Readed(1);
    EXPECT_FALSE(list[0]->NewReply || list[1]->NewReply);
}

TEST_F(DialogueProxyTest, TopicsStatesAndTheStoryCardsTopics) {
    SetPlayer({{1, 3101}, {2, 0}});
    // For character 1, 1001 drops out as a card topic, 1003 as pushed and 4242 for want of a row.
    // The second 1002 and 1004 belong to character 2. That leaves 1002 and 1099.
    Login(Dlgs({Dlg(1001, 0, 1, 11), Dlg(1002, 0, 1, 12), Dlg(1003, 0, 1, 13), Dlg(1099, 0, 1, 14),
                Dlg(1002, 0, 2, 15), Dlg(4242, 0, 1, 16), Dlg(1004, 1, 2, 17)}));
    // Open, of the character, not pushed, not a card topic, no record yet; 4242 has no row.
    EXPECT_EQ(Ids(proxy->GetTopics(1)), (std::vector<int>{1002, 1099}));
    EXPECT_EQ(world.LogContains("dialogue 4242 has no Dialogue row"), true);
    // The first call has logged 4242; clearing the logs lets the check below see only what the
    // second call writes.
    world.ClearLogs();
    EXPECT_EQ(Ids(proxy->GetTopics(1)), (std::vector<int>{1002, 1099}));
    EXPECT_FALSE(world.LogContains("4242")) << "logged once";
    // The card's dialogues (1001, 1099) in state 0, then the topics: 1099 twice.
    EXPECT_EQ(Ids(proxy->GetValidTopics(1)), (std::vector<int>{1001, 1099, 1002, 1099}));
    const auto valid = proxy->GetValidTopics(1);
    // A card topic carries the uuid of its server dialogue, which the finish report later needs.
    EXPECT_EQ(valid[0].uuid, 11);
    EXPECT_TRUE(proxy->HasNewReplyOrNewTopic(1));
    EXPECT_FALSE(proxy->HasNewReplyOrNewTopic(3));

    EXPECT_EQ(proxy->GetState(1001), 0);
    // The lookup by dlgid spans the characters: 1004 belongs to character 2.
    EXPECT_EQ(proxy->GetState(1004), 1);
    EXPECT_EQ(proxy->GetState(1005), -1) << "not listed";
    // 4242 is in the server's list, so it is the missing row alone that gives -1.
    EXPECT_EQ(proxy->GetState(4242), -1) << "no row";
    EXPECT_EQ(proxy->GetState2(11), -1) << "no record yet";
    // One record turns both answers round: GetState goes from 0 to -1 and GetState2 from -1 to 0.
    // The first serves topics not yet started, the second chats that have been.
    proxy->RecordDialogue(1, NewRecord(1001, 11));
    EXPECT_EQ(proxy->GetState(1001), -1) << "a record of it";
    EXPECT_EQ(proxy->GetState2(11), 0);
    EXPECT_EQ(proxy->GetState2(999), -1);
    // 1001 leaves the card part because of its record; 1099 has none and is still given by both
    // parts.
    EXPECT_EQ(Ids(proxy->GetValidTopics(1)), (std::vector<int>{1099, 1002, 1099}));

    // A record waiting for an answer or with a new reply is news even without topics.
    EXPECT_FALSE(proxy->HasNewReplyOrNewTopic(5));
    proxy->RecordDialogue(5, NewRecord(1003, 13));
    proxy->GetChatRecords(5)->back()->WaitReply = true;
    EXPECT_TRUE(proxy->HasNewReplyOrNewTopic(5));
}

TEST_F(DialogueProxyTest, BadgesOfTopicsAndMessagesFallBackToTheSkinBadge) {
    SetPlayer({{1, 3101}});
    Login(Dlgs({Dlg(1001, 0, 1, 11), Dlg(1099, 0, 1, 14)}));
    const int dialogueModule = static_cast<int>(RedPointModuleType::Dialogue);
    // 80001: a card topic of type 1 with the server's mark; 80002: type 3.
    MainRedPointData main;
    main.mainChrId = 1;
    // The topic is open, but without a red point mark it does not count as new.
    EXPECT_FALSE(proxy->GetRedPoint({DialogueProxy::kCardTopicBadge, main}));
    MarkRedPoint(dialogueModule, {1001, 1099});
    EXPECT_TRUE(proxy->GetRedPoint({DialogueProxy::kCardTopicBadge, main}));
    // The same question with a bare int in place of the data object. Of the two marked dialogues
    // 1099 answers here and 1001 answered the card badge, so neither type counts for the other.
    EXPECT_TRUE(proxy->GetRedPoint({DialogueProxy::kDailyTopicBadge, 1}));
    EXPECT_FALSE(proxy->GetRedPoint({DialogueProxy::kEventTopicBadge, 1}));
    EXPECT_FALSE(proxy->GetRedPoint({DialogueProxy::kCardTopicBadge, 2}));
    EXPECT_FALSE(proxy->GetRedPoint({12345, 1}));

    // 10029: character 1 has topics; without news anywhere the skin badge answers.
    EXPECT_TRUE(proxy->GetRedPoint({DialogueProxy::kMessageBadge, {}}));
    // Emptying the list and then setting the character's card to 0 takes away what made topics, so
    // that only the skin badge can answer.
    proxy->dialogDatasList->clear();
    SetPlayer({{1, 0}});
    EXPECT_FALSE(proxy->GetRedPoint({DialogueProxy::kMessageBadge, {}}));
    auto skin = std::make_shared<SprotoType::MessageSkinData>();
    skin->set_id(3);
    // The skin is put among the player's skins and marked under the same id, 3. With the topics
    // gone, a true answer can come only from the fallback.
    ProxyManager::GetProxy<PlayerInfoProxy>()->msgSkinData->push_back(skin);
    MarkRedPoint(static_cast<int>(RedPointModuleType::MsgSkin), {3});
    EXPECT_TRUE(proxy->GetRedPoint({DialogueProxy::kMessageBadge, {}}));
}

TEST_F(DialogueProxyTest, HistoryAndStarredRecords) {
    Login(Dlgs({Dlg(1099, 1, 1, 14, "01"), Dlg(1001, 1, 1, 11, "2"), Dlg(1003, 1, 1, 13), Dlg(1002, 0, 1, 12)}), nullptr,
          {1003, 4242, 1001, 1004, 1002});
    // Index 1 is dialogue 1001. The times are set on the listed object after login, and the
    // history call below reads them from there.
    proxy->dialogDatasList->at(1)->set_got_dt(100);
    proxy->dialogDatasList->at(1)->set_read_dt(200);
    // Read dialogues of type 1 or 2, in list order.
    const auto history = proxy->GetAllChatRecords(1);
    // 1099 is read but is of type 3, and 1002 is still open, so both stay out.
    EXPECT_EQ(DlgIds(history), (std::vector<int>{1001, 1003}));
    EXPECT_EQ(history[0]->Answers, (std::vector<int>{2}));
    EXPECT_TRUE(history[0]->IsStar);
    EXPECT_EQ(history[0]->activetime, 100);
    EXPECT_EQ(history[0]->finishtime, 200);
    EXPECT_EQ(history[0]->over, 1);
    // Starred: the star list's order; 1004 is character 2's, 4242 has no row, 1002 is listed.
    const auto starred = proxy->GetStarChatRecords(1);
    // Unlike the history, the starred records do not ask for a read dialogue: 1002 is open and
    // still included.
    EXPECT_EQ(DlgIds(starred), (std::vector<int>{1003, 1001, 1002}));
    EXPECT_TRUE(starred[0]->IsStar);
    EXPECT_EQ(starred[0]->uuid, 0);
    // Takes 1002, the last entry, out of the server list while its star stays, which is the case
    // that gets logged.
    proxy->dialogDatasList->pop_back();
    EXPECT_EQ(DlgIds(proxy->GetStarChatRecords(1)), (std::vector<int>{1003, 1001}));
    EXPECT_TRUE(world.LogContains("Can not find 1002 in dlgList"));
}

TEST_F(DialogueProxyTest, MessageStateWalksThePlayersPhoneCharacters) {
    SetPlayer({{1, 0}, {2, 0}, {5, 0}});
    Login(Dlgs({Dlg(1004, 0, 2, 17)}));
    // The same two flags are passed to each call, so a call has to write false as well as true; a
    // value left over from the call before would fail the checks below.
    bool topic = false, news = false;
    proxy->GetMessageState(topic, news);
    EXPECT_TRUE(topic) << "character 2 has a topic and no unfinished chat";
    EXPECT_FALSE(news);
    // The record is of 1003, so 1004 remains an open topic of character 2; only the unfinished
    // chat keeps it from counting.
    proxy->RecordDialogue(2, NewRecord(1003, 13));
    proxy->GetMessageState(topic, news);
    EXPECT_FALSE(topic) << "an unfinished chat that does not wait hides the topic";
    proxy->GetChatRecords(2)->back()->WaitReply = true;
    proxy->GetMessageState(topic, news);
    EXPECT_TRUE(topic);
    // With the wait taken back, character 2 again gives no topic, so the result below comes from
    // character 5's new reply alone.
    proxy->GetChatRecords(2)->back()->WaitReply = false;
    proxy->RecordDialogue(5, NewRecord(1002, 12));
    proxy->GetChatRecords(5)->back()->NewReply = true;
    proxy->GetMessageState(topic, news);
    EXPECT_FALSE(topic);
    EXPECT_TRUE(news);
    EXPECT_TRUE(proxy->GetMsgRedPoint());
}

}  // namespace
}  // namespace Norvane
