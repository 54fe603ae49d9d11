/*
 * Exercises the mail service against a fake game server. A test installs a handler for a protocol
 * tag, sends a request or a push, waits until the traffic has settled and then checks the held
 * list, the continuations and the events. Some steps write the held list or call the push handler
 * directly. A handler stays in place until the next one for its tag, so the order of answers
 * within a test matters.
 */
#include "mail/MailProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "mail/MailTestSupport.h"
#include "protocol/SprotoType/PGetAllMailItems.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailDetail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PUpdateMailData.h"
#include "ui/dialogs/PopWndManager.h"

namespace Norvane {
namespace {

using namespace mailtest;

class MailProxyTest : public MailTest {
protected:
    // An entry that is null appears as -1, so a hole in the list fails the comparison instead of
    // crashing.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& m : *mail->GetAllMails()) ids.push_back(m ? m->mail_id() : -1);
        return ids;
    }
    // The list goes into the reply whatever the result is, so a refused fetch can carry mails that
    // the service has to ignore. The handler holds its own copy of the list handle because it runs
    // after this call has returned.
    void AnswerMailbox(int result, MailProxy::MailList mails) {
        server.SetHandler(Protocol::PGetMail::Tag,
                          Answer<SprotoType::PGetMail>(result, [mails](auto& rsp) { rsp.set_data(mails); }));
    }
};

// State 12 has attachments (12 % 100 >= 10) but its units are 2, so they count as claimed and the
// badge stays dark; 11 differs only in the units and lights it.
TEST_F(MailProxyTest, TheBadgeFollowsUnreadMailAndWaitingAttachmentsOrTheServerMark) {
    struct Case {
        int state;
        bool badge;
    };
    // Unread (hundreds) or waiting attachments (tens and units 1); a units 1 without tens is not.
    for (const Case c : {Case{100, true}, Case{110, true}, Case{111, true}, Case{11, true}, Case{0, false},
                         Case{10, false}, Case{12, false}, Case{1, false}}) {
        // A quiet mail stands first, so the badge has to look past it to find the one under test.
        mail->MailDatas = Mails({Mail(1, 0), Mail(2, c.state)});
        EXPECT_EQ(mail->GetRedPoint({0, {}}), c.badge) << c.state;
    }
    mail->MailDatas = Mails({});
    EXPECT_FALSE(mail->GetRedPoint({0, {}}));
    MarkMail(true);
    EXPECT_TRUE(mail->GetRedPoint({0, {}})) << "the server's mail mark lights the badge without any mail";
}

TEST_F(MailProxyTest, APushReplacesHeldMailsInPlaceAppendsNewOnesAndTellsTheMailScreenOnce) {
    AnswerMailbox(0, Mails({Mail(1, 111), Mail(2, 0)}));
    mail->RequestGetAllMail({});
    ASSERT_TRUE(Settled());
    // Taken before the push: the comparison below is by list object, so a service that built a new
    // merged list would fail it even with equal contents.
    const MailProxy::MailList shared = mail->GetAllMails();
    std::vector<std::pair<int, std::string>> events;
    EventToken a = QEventSystem::Subscribe(GameSystemEvents::OnMailUpdate,
                                           [&](int k, const EventArgs&) { events.emplace_back(k, ""); });
    EventToken b = QEventSystem::Subscribe(GameSystemEvents::OnPanelUpdate, [&](int k, const EventArgs& args) {
        const auto* name = EventArg::Get<std::string>(args, 0);
        events.emplace_back(k, name ? *name : "?");
    });

    SprotoType::PUpdateMailData::request push;
    // Mail 1 goes from 111 to 11 in its place and mail 3 is unknown, so ids 1, 2 become 1, 2, 3.
    push.set_data(Mails({Mail(1, 11), Mail(3, 100)}));
    server.Push(Protocol::PUpdateMailData::Tag, std::make_shared<SprotoType::PUpdateMailData::request>(push));
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mail->GetMailById(1)->mail_state(), 11);
    EXPECT_EQ(mail->GetAllMails(), shared) << "the screens keep sharing the one list";
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{2041, ""}, {3, "MailPanel"}}));

    // An empty push still tells the listeners.
    mail->OnMailDataUpdate(std::make_shared<SprotoType::PUpdateMailData::request>());
    // Two events from the first push and two from the empty one, delivered before the direct call
    // returned.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mail->GetMailById(9), nullptr);
}

TEST_F(MailProxyTest, AFailedFetchKeepsTheHeldBoxAndEveryFetchAnswersItsOwnCaller) {
    AnswerMailbox(0, Mails({Mail(1, 111), Mail(2, 0)}));
    std::vector<std::string> calls;
    mail->RequestGetAllMail([&](const MailProxy::MailList& l) { calls.push_back("first " + std::to_string(l->size())); });
    // Both requests go out before either is answered, so a service that kept one shared
    // continuation would lose or repeat a caller here.
    mail->RequestGetAllMail([&](const MailProxy::MailList& l) { calls.push_back("second " + std::to_string(l->size())); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "second 2"}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));

    // Mail 5 in the refused reply is the telltale: were the result ignored, the box would read 5
    // instead of 1, 2.
    AnswerMailbox(7, Mails({Mail(5, 0)}));
    MailProxy::MailList handed;
    mail->RequestGetAllMail([&](const MailProxy::MailList& l) { handed = l; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2})) << "a refused fetch keeps the box";
    EXPECT_EQ(handed, mail->GetAllMails()) << "and hands on the held one";
    EXPECT_EQ(calls.size(), 2u) << "earlier callers are not called again";

    // A successful reply without a list is an empty box.
    server.SetHandler(Protocol::PGetMail::Tag, Answer<SprotoType::PGetMail>(0));
    mail->RequestGetAllMail({});
    ASSERT_TRUE(Settled());
    ASSERT_NE(mail->GetAllMails(), nullptr);
    EXPECT_TRUE(mail->GetAllMails()->empty());
}

TEST_F(MailProxyTest, DetailsAndClaimsSendTheMailAndAnswerOnlyForSuccess) {
    server.SetHandler(Protocol::PGetMailDetail::Tag, Answer<SprotoType::PGetMailDetail>(0, [](auto& rsp) {
                          rsp.set_mail(Mail(4, 111));
                      }));
    MailProxy::MailPtr detail;
    // Kept apart from the pointer, since a null mail alone cannot tell a refused answer from a
    // continuation that never ran.
    bool called = false;
    mail->RequestGetMailDetail(4, [&](const MailProxy::MailPtr& m) {
        called = true;
        detail = m;
    });
    ASSERT_TRUE(Settled());
    ASSERT_NE(LastSent<SprotoType::PGetMailDetail>(), nullptr);
    EXPECT_EQ(LastSent<SprotoType::PGetMailDetail>()->mail_id(), 4);
    ASSERT_TRUE(called);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->mail_id(), 4);
    EXPECT_TRUE(mail->GetAllMails()->empty()) << "the detail is not stored";

    server.SetHandler(Protocol::PGetMailDetail::Tag, Answer<SprotoType::PGetMailDetail>(3));
    // The pointer still holds mail 4 from the first answer, so null below proves that the refusal
    // overwrote it.
    called = false;
    mail->RequestGetMailDetail(4, [&](const MailProxy::MailPtr& m) {
        called = true;
        detail = m;
    });
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(called);
    EXPECT_EQ(detail, nullptr) << "a refused detail hands on none";

    // One mail's claim shows the reward box; a refused one shows nothing.
    PopWndManager* queue = PopWndManager::Instance();
    ASSERT_NE(queue, nullptr);
    // Pausing keeps the reward box in the waiting queue, where it can be counted without opening a
    // window.
    queue->PausePop(true);
    server.SetHandler(Protocol::PGetMailItems::Tag,
                      Answer<SprotoType::PGetMailItems>(0, [](auto& rsp) { rsp.set_items(Items(2)); }));
    mail->RequestGetMaiLItems(4);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<SprotoType::PGetMailItems>()->mail_id(), 4);
    ASSERT_EQ(queue->waiting().size(), 1u);
    server.SetHandler(Protocol::PGetMailItems::Tag, Answer<SprotoType::PGetMailItems>(2));
    mail->RequestGetMaiLItems(4);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(queue->waiting().size(), 1u);

    // The claim of every mail hands its items to its caller, only on success.
    server.SetHandler(Protocol::PGetAllMailItems::Tag,
                      Answer<SprotoType::PGetAllMailItems>(0, [](auto& rsp) { rsp.set_items(Items(3)); }));
    std::size_t got = 0;
    mail->RequestGetAllReward([&](const MailProxy::ItemList& items) { got = items ? items->size() : 0; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(got, 3u);
    server.SetHandler(Protocol::PGetAllMailItems::Tag, Answer<SprotoType::PGetAllMailItems>(2));
    // 99 is a sentinel that the continuation would replace with 0; finding it intact proves that a
    // refused claim calls nobody.
    got = 99;
    mail->RequestGetAllReward([&](const MailProxy::ItemList&) { got = 0; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(got, 99u);
}

TEST_F(MailProxyTest, NothingIsFetchedAtLoginAndTheNameFillsEveryPlaceholder) {
    server.ClearReceived();
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PGetMail::Tag), 0u);
    // Covers a placeholder at the start, one in the middle and two side by side, where the second
    // begins exactly at the end of the first.
    EXPECT_EQ(MailProxy::WithNickName("%name, dear %name%name!", "Ann"), "Ann, dear AnnAnn!");
    EXPECT_EQ(MailProxy::WithNickName("no name", "Ann"), "no name");
    EXPECT_EQ(MailProxy::WithNickName("%nam", "Ann"), "%nam");
}

}  // namespace
}  // namespace Norvane
