// The chat engine on the manual clock, reporting to the test server: the typing pauses, node 0
// at once, choices and early answers, asides, reward codes, the end of a chat whatever its
// report says, and what breaks a script. Also the rebuild of a chat from its record.
#include "chat/messages/MessageSystem.h"

#include "chat/ChatTestSupport.h"
#include "chat/messages/DialogueModelChat.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "story/eds/DialogueModelExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane {
namespace {

// 1001: the character's two lines at once, a 40-character line typed after a pause, a choice
// (the second answer ends the chat), three lines of which the second earns a reward.
constexpr const char* kChat = R"({"nodes":[
    {"uType":0,"comment":[{"text":"one"},{"text":"two"}],"next":[1]},
    {"uType":0,"comment":[{"text":"0123456789012345678901234567890123456789","delay":0.5}],"next":[2]},
    {"uType":1,"comment":[{"text":"yes"},{"text":"no"}],"next":[3]},
    {"uType":0,"comment":[{"text":"a"},{"text":"b","rewardList":"5"},{"text":"c","rewardList":"x"}],"next":[-1]}]})";

struct Seen {
    std::string what;  // "msg:<text>", "typing", "wait", "over"
    // Game time at which the event arrived, so the difference between two entries is the pause the
    // engine made between them.
    double at;
};

class MessageSystemTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        chattest::WriteContent(world, "Data/DS/1001.json", kChat);
        // The listeners capture the fixture itself, so these subscriptions must not outlive it.
        // They log into one list, which keeps the order between different kinds of event.
        tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnMessageNewMsg, [this](int, const EventArgs& a) {
            // The message is read from argument 1. Should that argument not be a message, the log
            // gets "msg:?" and the comparison fails with a readable difference instead of a crash.
            const ChatMsgPtr* msg = EventArg::Get<ChatMsgPtr>(a, 1);
            seen.push_back({"msg:" + (msg ? (*msg)->content.text : std::string("?")), Engine::Time::time()});
            if (msg) messages.push_back(*msg);
        }));
        tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnMessageInputting,
                                                 [this](int, const EventArgs&) { seen.push_back({"typing", Engine::Time::time()}); }));
        tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnMessageWaitAnswer, [this](int, const EventArgs& a) {
            const auto* answers = EventArg::Get<std::vector<Comment>>(a, 1);
            // The count of offered answers is part of the entry, so a choice with two answers
            // reads "wait:2".
            seen.push_back({"wait:" + std::to_string(answers ? answers->size() : 0), Engine::Time::time()});
        }));
        tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnMessageChatOver,
                                                 [this](int, const EventArgs&) { seen.push_back({"over", Engine::Time::time()}); }));
    }

    // Asked for at each use and not kept, because a test disposes of the engine halfway and goes
    // on with the next one.
    MessageSystem& Chats() { return *MessageSystem::Instance(); }
    // Gives back the same record object that the engine works on, so a test can read Progress,
    // Answers and over from it while the chat runs. The script is looked up here, so its file has
    // to be written before the call.
    ChatRecordPtr Start(int chr, int dlgid, std::int64_t uuid) {
        auto record = NewRecord(dlgid, uuid);
        Chats().StartChat(chr, 0, record, DialogueModel::Instance().GetDialogueInfo(dlgid),
                           DialogueModelExtension::GetDialogueDataByDlgId(dlgid), CharacterModel::Instance().GetCharacterById(chr));
        return record;
    }
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.what);
        return out;
    }
    // Time of the first such event, or -1 when it never came.
    double At(const std::string& what) const {
        for (const Seen& s : seen)
            if (s.what == what) return s.at;
        return -1;
    }
    // Runs game time until the chat of chr is over and reported.
    bool RunToEnd(int chr, double seconds = 60) {
        // A chat that is already over returns before any time passes. After each tenth of a second
        // the pending requests are let through, since the chat is freed only once its report has
        // been answered and game time alone does not bring the answer.
        for (double t = 0; t < seconds; t += 0.1) {
            if (!Chats().IsChatting(chr)) return true;
            world.Step(0.1, 0.05);
            PumpUntil([&] { return NetSender::PendingCount() == 0; });
        }
        return !Chats().IsChatting(chr);
    }
    // The latest finish report the server received, null when there was none.
    std::shared_ptr<SprotoType::PFinishDialogs::request> Report() const {
        return LastRequestOf<SprotoType::PFinishDialogs::request>(Protocol::PFinishDialogs::Tag);
    }
    // A missing report and a report without rewards both give an empty list, so a test that needs
    // the report itself has to check Report() as well.
    std::vector<std::int32_t> ReportedRewards() const {
        auto report = Report();
        return report && report->rewards() ? *report->rewards() : std::vector<std::int32_t>{};
    }

    std::vector<EventToken> tokens;
    std::vector<Seen> seen;
    std::vector<ChatMsgPtr> messages;
};

TEST_F(MessageSystemTest, AChatTypesItsLinesWaitsForTheAnswerAndReportsItsRewards) {
    // Taken before the start, so the times below include the first frame of 0.05 s in which node 0
    // is said.
    const double t0 = Engine::Time::time();
    ChatRecordPtr record = Start(1, 1001, 71);
    world.Step(0.05, 0.05);
    // Node 0: at once, without typing.
    EXPECT_EQ(What(), (std::vector<std::string>{"msg:one", "msg:two"}));
    // Progress already names the node to be played next, not the one just said.
    EXPECT_EQ(record->Progress, 1);
    EXPECT_TRUE(record->NewReply);
    EXPECT_EQ(proxy->GetChatRecords(1)->back(), record) << "the record is stored";
    // Node 1: the input pause (1.5 s), the typing event, then max(1, 0.5, 0.05 x 40) = 2 s.
    world.Step(5, 0.05);
    // The 5 s are enough for the whole of node 1: it is said 0.05 + 1.5 + 2.0 = 3.55 s after the
    // start.
    const double typed = At("typing");
    EXPECT_NEAR(typed - t0, 0.05 + 1.5, 1e-6);
    EXPECT_NEAR(At("msg:0123456789012345678901234567890123456789") - typed, 2.0, 1e-6);
    // Node 2 waits for the answer, offering two.
    EXPECT_EQ(What().back(), "wait:2");
    EXPECT_TRUE(record->WaitReply);
    ASSERT_NE(Chats().GetCurNode(1), nullptr);
    EXPECT_EQ(Chats().GetWaitAnswers(1).size(), 2u);
    world.Step(30, 0.5);
    EXPECT_TRUE(Chats().IsChatting(1)) << "it waits as long as it takes";
    // The answer is an index into the comments of node 2 and also into its next entries: 0 says
    // "yes" and leads to node 3.
    Chats().Answer(1, 0);
    EXPECT_FALSE(record->WaitReply);
    ASSERT_TRUE(RunToEnd(1));
    EXPECT_EQ(record->Answers, (std::vector<int>{0}));
    EXPECT_EQ(record->over, 1);
    EXPECT_EQ(record->Progress, -1);
    EXPECT_EQ(What().back(), "over");
    // Guards the fixed indexes below. Messages 0 and 1 come from node 0, message 2 is the long
    // line, and message 3 is the player's answer, which is sent as a message like the others.
    ASSERT_GE(messages.size(), 5u);
    EXPECT_EQ(messages[3]->type, ChatMsg::Player);
    EXPECT_EQ(messages[3]->content.text, "yes");
    EXPECT_EQ(messages[0]->chrId, 1);
    EXPECT_EQ(messages[0]->dlgId, 1001);
    auto report = Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->data(), "0");
    // A reward is reported as node times 100 plus comment, so the second comment of node 3 gives 3
    // x 100 + 1 = 301.
    EXPECT_EQ(ReportedRewards(), (std::vector<std::int32_t>{301})) << "comment 1 of node 3; \"x\" earns none";
    EXPECT_EQ(report->uuid(), 71);
}

// Answers at or past the number of `next` entries end the chat; a failed report still marks the
// chat over and frees the character; starting a running chat only clears its new-reply mark.
TEST_F(MessageSystemTest, AnAnswerPastTheNextEntriesEndsAndAFailedReportStillFrees) {
    // Makes the server answer the finish report with an error for the whole test, the second chat
    // included.
    Serve(Protocol::PFinishDialogs::Tag, std::make_shared<SprotoType::PFinishDialogs::response>(), 9);
    ChatRecordPtr record = Start(1, 1001, 71);
    // Long enough to reach the choice, as the line before it is said after 3.55 s.
    world.Step(4, 0.05);
    ChatRecordPtr other = NewRecord(1002, 72);
    // Set by hand, so that the cleared mark below can only come from the second StartChat.
    record->NewReply = true;
    // The empty script and the null character show that nothing of the second call is taken up
    // while the first chat runs.
    Chats().StartChat(1, 0, other, DialogueModel::Instance().GetDialogueInfo(1002), DSData{}, nullptr);
    EXPECT_FALSE(record->NewReply);
    EXPECT_EQ(Chats().CurChatRecord(1), record) << "the running chat goes on";
    // Node 2 has two answers but a single next entry, so index 1 leads nowhere and the chat ends
    // there. The answer is still recorded and reported.
    Chats().Answer(1, 1);
    ASSERT_TRUE(RunToEnd(1));
    EXPECT_EQ(record->Answers, (std::vector<int>{1}));
    EXPECT_EQ(Report()->data(), "1");
    EXPECT_EQ(record->over, 1);

    // Free again: a new chat starts.
    seen.clear();
    // The log was emptied first, so what follows belongs to the second chat alone.
    ChatRecordPtr again = Start(1, 1001, 73);
    EXPECT_TRUE(Chats().IsChatting(1));
    world.Step(0.05, 0.05);
    EXPECT_EQ(What(), (std::vector<std::string>{"msg:one", "msg:two"}));
    EXPECT_EQ(Chats().CurChatRecord(1), again);
}

TEST_F(MessageSystemTest, AnEarlyAnswerIsTakenAtNodeZeroWithoutWaiting) {
    chattest::WriteContent(world, "Data/DS/1002.json", R"({"nodes":[
        {"uType":1,"comment":[{"text":"hi"}],"next":[1]},
        {"uType":0,"comment":[{"text":"hello"}],"next":[-1]}]})");
    ChatRecordPtr record = Start(9, 1002, 80);
    // Given before the first frame, so the answer is already there when node 0 is played.
    Chats().Answer(9, 0);
    world.Step(0.05, 0.05);
    EXPECT_EQ(What(), (std::vector<std::string>{"msg:hi"})) << "no wait event at node 0";
    EXPECT_TRUE(record->WaitReply) << "kept until the next answer";
    EXPECT_EQ(messages.at(0)->chrId, 9) << "a character past 7 has its own slots";
    ASSERT_TRUE(RunToEnd(9));
    // The second node is typed like any other line after node 0, and no wait entry appears in the
    // whole run.
    EXPECT_EQ(What(), (std::vector<std::string>{"msg:hi", "typing", "msg:hello", "over"}));
    EXPECT_EQ(proxy->GetChatRecords(9)->back(), record);
}

TEST_F(MessageSystemTest, AsidesAreSkippedWithTheirIndexAndBrokenScriptsEnd) {
    struct Case {
        const char* name;
        const char* script;
        // The complete event log of the case, so a stray typing or wait event fails it too.
        std::vector<std::string> said;
        // A node reached through an aside counts under the index of the aside. Node 3 behind the
        // aside at 2 therefore gives 2 x 100 + 0 = 200 and not 300, and node 1 behind the aside at
        // 0 gives 0 and is said without typing.
        std::vector<std::int32_t> rewards;
        // Text the log must contain, or null when the case expects none.
        const char* logged;
    } cases[] = {
        {"aside at 0: its lines at once",
         R"({"nodes":[{"uType":2,"next":[1]},{"uType":0,"comment":[{"text":"x","rewardList":"1"}],"next":[-1]}]})",
         {"msg:x", "over"}, {0}, nullptr},
        {"aside at 2: rewards with index 2",
         R"({"nodes":[{"uType":0,"comment":[{"text":"a"}],"next":[1]},{"uType":0,"comment":[{"text":"b"}],"next":[2]},
             {"uType":2,"next":[3]},{"uType":0,"comment":[{"text":"c","rewardList":"7"}],"next":[-1]}]})",
         {"msg:a", "typing", "msg:b", "typing", "msg:c", "over"}, {200}, nullptr},
        {"an aside chain that ends the script",
         R"({"nodes":[{"uType":0,"comment":[{"text":"a"}],"next":[1]},{"uType":2,"next":[-1]}]})",
         {"msg:a", "over"}, {}, "chrCurNode 1099 2"},
        {"a scene node", R"({"nodes":[{"uType":3,"comment":[{"text":"q"}],"next":[1]},{"uType":0,"next":[-1]}]})",
         {"over"}, {}, "chrCurNode 1099 3"},
        {"asides in a ring", R"({"nodes":[{"uType":2,"next":[1]},{"uType":2,"next":[0]}]})", {"over"}, {},
         "chrCurNode 1099 2"},
        {"no nodes", R"({"nodes":[]})", {"over"}, {}, "chrCurNode 1099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and logs are emptied for each case, as the cases share one engine and one server.
        seen.clear();
        world.ClearLogs();
        // The cases reuse one dialogue id, so the script has to be replaced before Start looks it
        // up.
        chattest::WriteContent(world, "Data/DS/1099.json", c.script);
        Start(1, 1099, 90);
        // Also frees character 1 for the next case. A chat left running would make the next Start
        // do nothing but clear a mark.
        ASSERT_TRUE(RunToEnd(1));
        EXPECT_EQ(What(), c.said);
        // The last report stays readable between cases, so an empty list right after the case with
        // 200 also shows that the broken script sent a report of its own.
        EXPECT_EQ(ReportedRewards(), c.rewards);
        if (c.logged) {
            EXPECT_TRUE(world.LogContains(c.logged));
        }
    }
}

TEST_F(MessageSystemTest, NoDelayDropsTheTimedWaitsButStillTypes) {
    Engine::Preferences::SetInt(MessageSystem::NoDelayKey, 1);
    // The preference is set first and the engine disposed of after it, so that the next Chats()
    // call gives an engine that starts with the preference in place.
    MessageSystem::Dispose();
    ASSERT_TRUE(Chats().NoDelay());
    ChatRecordPtr record = Start(1, 1001, 71);
    // Three frames of a millisecond each, far below the 1.5 s input pause, so the timed waits
    // cannot have run.
    world.StepFrames(3, 0.001);
    EXPECT_EQ(What(), (std::vector<std::string>{"msg:one", "msg:two", "typing",
                                                "msg:0123456789012345678901234567890123456789", "wait:2"}));
    Chats().Answer(1, 0);
    world.StepFrames(3, 0.001);
    // Five events up to the choice, one for the player's answer, a typing and a message for each
    // of the three lines, and the end: 5 + 1 + 6 + 1 = 13.
    EXPECT_EQ(What().size(), 5u + 1 + 3 * 2 + 1);
    EXPECT_EQ(What().back(), "over");
}

TEST_F(MessageSystemTest, AMissingScriptIsLoggedAndRecordsNothing) {
    // Dialogue 1002 gets no script file in this test, so the lookup has nothing to give to
    // StartChat.
    Chats().StartChat(1, 0, NewRecord(1002, 5), DialogueModel::Instance().GetDialogueInfo(1002),
                       DialogueModelExtension::GetDialogueDataByDlgId(1002), nullptr);
    EXPECT_TRUE(world.LogContains("dialogData 1002 is null"));
    EXPECT_FALSE(Chats().IsChatting(1));
    // A second of game time, to show that nothing was left behind to be played later.
    world.Step(1);
    EXPECT_TRUE(proxy->GetChatRecords(1)->empty());
    EXPECT_TRUE(seen.empty());
    // Marks without a current record are only logged.
    Chats().MarkNewMsg(4, true);
    EXPECT_TRUE(world.LogContains("can not find chatrecord 4"));
}

// A record rebuilt into messages: a finished chat whole with its title and end mark; a running
// one up to the node it plays; none when its answers run out or the walk never ends.
TEST_F(MessageSystemTest, LoadRecordRebuildsTheSaidMessages) {
    // Writes a message as its type and text, such as "1:yes" for the player. Types from 2 up, the
    // end mark and the title, carry their text in systemTips instead of content.
    auto texts = [](const std::vector<ChatMsgPtr>& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(std::to_string(m->type) + ":" + (m->type >= 2 ? m->systemTips : m->content.text));
        return out;
    };
    ChatRecord finished;
    finished.DlgId = 1001;
    finished.over = 1;
    // The one choice of the script, at node 2, takes this answer and goes on to node 3.
    finished.Answers = {0};
    const auto whole = DialogueModelChat::LoadRecord(finished, true, true);
    EXPECT_EQ(texts(whole), (std::vector<std::string>{"3:初见", "0:one", "0:two", "0:0123456789012345678901234567890123456789",
                                                      "1:yes", "0:a", "0:b", "0:c", "2:【初见】"}));
    // Index 0 is the title, so this is the first spoken line.
    EXPECT_TRUE(whole[1]->audioReaded && whole[1]->audioExpand && !whole[1]->audioTranslated);
    EXPECT_EQ(whole[1]->chrId, 1);
    // The same walk without title and end mark: 9 - 2 = 7.
    EXPECT_EQ(texts(DialogueModelChat::LoadRecord(finished, false, false)).size(), 7u);

    ChatRecord running = finished;
    running.over = 0;
    // Node 2 is the choice being played. The walk stops before it, so "yes" is left out although
    // the answer is in the record.
    running.Progress = 2;
    EXPECT_EQ(texts(DialogueModelChat::LoadRecord(running, true, false)),
              (std::vector<std::string>{"0:one", "0:two", "0:0123456789012345678901234567890123456789"}));
    // To reach node 3 the walk must pass the choice at node 2, and with no answer left it gives
    // nothing at all instead of the first three lines.
    running.Answers.clear();
    running.Progress = 3;
    EXPECT_TRUE(DialogueModelChat::LoadRecord(running, true, true).empty()) << "the answers run out";

    chattest::WriteContent(world, "Data/DS/1099.json",
                           R"({"nodes":[{"uType":0,"comment":[{"text":"a"}],"next":[1]},{"uType":0,"next":[0]}]})");
    ChatRecord ring;
    ring.DlgId = 1099;
    ring.over = 1;
    ring.Progress = -1;
    EXPECT_TRUE(DialogueModelChat::LoadRecord(ring, true, true).empty()) << "a walk without end";

    EXPECT_TRUE(DialogueModelChat::IsLoverMsg(1099)) << "a lover constant";
    EXPECT_TRUE(DialogueModelChat::IsLoverMsg(1004)) << "loveMsg 1";
    EXPECT_FALSE(DialogueModelChat::IsLoverMsg(1001));
    EXPECT_FALSE(DialogueModelChat::IsLoverMsg(5555));
}

}  // namespace
}  // namespace Norvane
