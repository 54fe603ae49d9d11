/*
 * Drives NoteProxy through the fake game server: the login event triggers the fetch, pushes change
 * the held list, and a reward claim brings back a reply. Each test sets the server's answer first,
 * lets the traffic settle, and then compares the list, the badge or the reply.
 */
#include "mail/NoteProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "mail/MailTestSupport.h"
#include "protocol/SprotoType/PGetNoteReward.h"
#include "protocol/SprotoType/PGetNotes.h"
#include "protocol/SprotoType/PUpdateNoteData.h"

namespace Norvane {
namespace {

using namespace mailtest;

class NoteProxyTest : public MailTest {
protected:
    // Gives (id, state) pairs in list order, so the comparisons check the order as well.
    std::vector<std::pair<int, int>> Held() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& n : *notes->GetNotes()) out.emplace_back(n->id(), n->state());
        return out;
    }
};

TEST_F(NoteProxyTest, TheLoginFetchFillsTheNotebookAndARefusedFetchKeepsIt) {
    server.SetHandler(Protocol::PGetNotes::Tag, Answer<SprotoType::PGetNotes>(0, [](auto& rsp) {
                          rsp.set_data(Notes({Note(101, 1), Note(102, 0)}));
                      }));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PGetNotes::Tag), 1u);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{101, 1}, {102, 0}}));

    // Result 4 stands for any nonzero result: the reply handler returns before it touches the
    // list.
    server.SetHandler(Protocol::PGetNotes::Tag, Answer<SprotoType::PGetNotes>(4));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{101, 1}, {102, 0}}));
}

TEST_F(NoteProxyTest, PushesMergeByIdAndTheBadgeFollowsUnreadNotes) {
    notes->notes = Notes({Note(101, 1), Note(102, 2)});
    EXPECT_TRUE(notes->GetRedPoint({0, {}}));
    int events = 0;
    // Counts panel updates, to show that merging a push sends none.
    EventToken any = QEventSystem::Subscribe(GameSystemEvents::OnPanelUpdate, [&](int, const EventArgs&) { ++events; });

    SprotoType::PUpdateNoteData::request push;
    push.set_data(Notes({Note(101, 2), Note(103, 0)}));
    // Sends a copy, so `push` can be filled again below.
    server.Push(Protocol::PUpdateNoteData::Tag, std::make_shared<SprotoType::PUpdateNoteData::request>(push));
    // Two held notes, one of them replaced and one new note appended, make three.
    ASSERT_TRUE(PumpUntil([&] { return notes->GetNotes()->size() == 3; }));
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{101, 2}, {102, 2}, {103, 0}}));
    EXPECT_FALSE(notes->GetRedPoint({0, {}})) << "states 0 and 2 never light the badge";
    EXPECT_EQ(events, 0) << "a note push posts nothing";

    push.set_data(Notes({Note(104, 1)}));
    // Calls the handler directly, so the merge is done when the call returns and no waiting is
    // needed.
    notes->OnNoteDataUpdate(std::make_shared<SprotoType::PUpdateNoteData::request>(push));
    EXPECT_TRUE(notes->GetRedPoint({0, {}}));
}

TEST_F(NoteProxyTest, TheClaimSendsTheTipAndHandsTheReplyOn) {
    server.SetHandler(Protocol::PGetNoteReward::Tag,
                      Answer<SprotoType::PGetNoteReward>(0, [](auto& rsp) { rsp.set_data(Items(2)); }));
    std::shared_ptr<SprotoType::PGetNoteReward::response> reply;
    // The handler writes to a local variable, which is read only after the traffic has settled.
    notes->RequestGetNoteReward(102, [&](const RecordPtr& r) {
        reply = std::dynamic_pointer_cast<SprotoType::PGetNoteReward::response>(r);
    });
    ASSERT_TRUE(Settled());
    ASSERT_NE(LastSent<SprotoType::PGetNoteReward>(), nullptr);
    EXPECT_EQ(LastSent<SprotoType::PGetNoteReward>()->id(), 102);
    // Null here means that the handler never ran or that the record had another type.
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->data()->size(), 2u);
}

}  // namespace
}  // namespace Norvane
