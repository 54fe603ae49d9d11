/*
 * Runs the mail list, its rows and the detail panel on top of the mail service, with a fake server
 * answering. Mails reach a screen by a fetch, by a push or by writing the held box. The expected
 * strings and sprites pin down how each mail state and remaining time looks. Replies need
 * Settled(), and layout and closing need stepped frames, so the checks follow those calls, while a
 * mail pushed straight into the service is expected to redraw at once.
 */
#include "mail/MailDetailPanel.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "mail/MailListItem.h"
#include "mail/MailPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mail/MailPlayer.h"
#include "mail/MailTestSupport.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PGetAllMailItems.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailDetail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PUpdateMailData.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using namespace mailtest;

class MailScreensTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        CopyContent("Blueprints/UI/MailPanel.json");
        CopyContent("Blueprints/UI/MailDetailPanel.json");
    }
    void AnswerMailbox(MailProxy::MailList mails, int result = 0) {
        server.SetHandler(Protocol::PGetMail::Tag,
                          Answer<SprotoType::PGetMail>(result, [mails](auto& rsp) { rsp.set_data(mails); }));
    }
    // Answers with the id that was asked for, so a panel showing the wrong mail is noticed; a
    // record of another type gets a successful reply without a mail.
    void AnswerDetails() {
        server.SetHandler(Protocol::PGetMailDetail::Tag, [](const FakeGameServer::Request& r) {
            auto req = std::dynamic_pointer_cast<SprotoType::PGetMailDetail::request>(r.record);
            auto rsp = std::make_shared<SprotoType::PGetMailDetail::response>();
            rsp->set_result(0);
            if (req) rsp->set_mail(Mail(req->mail_id(), 111));
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // The fetch starts when the panel opens, so its reply is awaited first; the two frames then
    // let the list build its rows. Returns null when the panel did not open, which the callers
    // assert.
    MailPanel* Open() {
        UIMgr::OpenPanel<MailPanel>(UILevel::Level1, std::make_shared<MailPanelData>(), {}, {}, true);
        EXPECT_TRUE(Settled());
        world.StepFrames(2);
        return UIMgr::GetPanel<MailPanel>();
    }
    // The shown rows, top first.
    std::vector<MailListItem*> Rows(MailPanel* panel) {
        std::vector<MailListItem*> rows;
        Engine::LoopListView* list = panel->mailLoopListView();
        for (int i = 0; list && i < list->shownItemCount(); ++i)
            if (auto* item = list->GetShownItemAt(i)) rows.push_back(item->GetComponent<MailListItem>());
        return rows;
    }
    // Calls the push handler directly rather than through the server, so open screens have reacted
    // by the time it returns.
    void PushMail(std::shared_ptr<SprotoType::MailData> changed) {
        SprotoType::PUpdateMailData::request push;
        push.set_data(Mails({std::move(changed)}));
        mail->OnMailDataUpdate(std::make_shared<SprotoType::PUpdateMailData::request>(push));
    }
    // Replaces the whole held box with the one mail and passes the panel nothing but its id, so
    // the panel has to find the mail in the service.
    MailDetailPanel* OpenDetail(std::shared_ptr<SprotoType::MailData> shown) {
        mail->MailDatas = Mails({shown});
        auto data = std::make_shared<MailDetailPanelData>();
        data->mail_id = shown->mail_id();
        UIMgr::OpenPanel<MailDetailPanel>(UILevel::Level2, data);
        return UIMgr::GetPanel<MailDetailPanel>();
    }
};

// The list arrives in id order and must come out as 5, 4, 3, 2, 1: states 111, 100 and 11 need
// attention and go first, then 10 and 0, each group by later send time.
TEST_F(MailScreensTest, RowsSortAndShowTheStateOfEachMail) {
    AnswerMailbox(Mails({Mail(1, 0, "2026-03", kNow + 3 * 86400 + 5), Mail(2, 10, "2026-04", kNow + 3600),
                         Mail(3, 11, "2026-01", kNow + 125), Mail(4, 100, "2026-02", kNow - 1),
                         Mail(5, 111, "2026-05", kNow + 59 * 60 + 59)}));
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(server.CountOf(Protocol::PGetMail::Tag), 1u);
    EXPECT_FALSE(panel->noMail()->activeSelf());
    const std::vector<MailListItem*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 5u);
    struct Expect {
        int id;
        bool badge;
        const char* letter;
        const char* bg;
        const char* valid;
    };
    // The red point follows unread alone, so state 11 has none although its background is the blue
    // one. The remaining 3 * 86400 + 5 seconds read as 3 days, 3600 as 01:00 and 3599 still as
    // seconds.
    const Expect expected[] = {
        {5, true, "Mail_icon_noread_item", "mail_btn_noread_blue", "—有效期：3599s—"},
        {4, true, "Mail_img_letter_noread", "mail_btn_noread_blue", "—已失效—"},
        {3, false, "Mail_icon_readed_item", "mail_btn_noread_blue", "—有效期：125s—"},
        {2, false, "Mail_img_letter_readed", "mail_btn_readed_grey", "—有效期：01:00—"},
        {1, false, "Mail_img_letter_readed", "mail_btn_readed_grey", "—有效期：3天—"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expect& e = expected[i];
        ASSERT_NE(rows[i], nullptr);
        SCOPED_TRACE(e.id);
        EXPECT_EQ(rows[i]->MailData->mail_id(), e.id);
        EXPECT_EQ(rows[i]->redPoint()->activeSelf(), e.badge);
        EXPECT_EQ(rows[i]->mailFlag()->sprite(), e.letter);
        EXPECT_EQ(rows[i]->bg()->sprite(), e.bg);
        EXPECT_EQ(rows[i]->validTime()->text(), e.valid);
        // Colour 0 belongs to the blue background and colour 1 to the grey, so the expected index
        // comes from the sprite name of the same row.
        EXPECT_EQ(rows[i]->validTime()->color(), MailListItem::timeColCfg[std::string(e.bg).find("blue") != std::string::npos ? 0 : 1]);
        EXPECT_FALSE(rows[i]->readFlag()->enabled());
    }
    EXPECT_EQ(rows[4]->validTime()->color(), MailListItem::timeColCfg[1]);
    EXPECT_EQ(rows[0]->validTime()->color(), MailListItem::timeColCfg[0]);
    EXPECT_EQ(rows[0]->sender()->text(), "编辑部");
    EXPECT_EQ(rows[0]->sendTime()->text(), "2026-05");
    EXPECT_EQ(panel->MailsData(), mail->GetAllMails()) << "the screen shares the service's list";
}

TEST_F(MailScreensTest, TheOrderIsWeightFirstThenTheGreaterSendTime) {
    // A read mail sent later never passes a mail that needs attention.
    auto list = Mails({Mail(1, 0, "2026-12-31"), Mail(2, 100, "2026-01-01"), Mail(3, 11, "2026-06-01"),
                       Mail(4, 10, "2027-01-01"), nullptr, Mail(5, 111, "2026-06-01")});
    // Mails 3 and 5 tie on weight and send time and keep their incoming order. Mail 2 is older but
    // still precedes mail 4, sent in 2027, because state 100 needs attention and 10 does not. The
    // null entry sorts last instead of being dereferenced.
    MailPanel::SortMailList(list);
    std::vector<int> ids;
    for (const auto& m : *list) ids.push_back(m ? m->mail_id() : -1);
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 2, 4, 1, -1}));
}

TEST_F(MailScreensTest, TheValidityTexts) {
    struct Case {
        std::int64_t remaining;
        const char* row;
        const char* detail;
    };
    // The changes of unit are tried near their edges: 0 is already expired, 3599 is the last value
    // in seconds, 3600 the first in hours and minutes, and 86399 shows 23:59 with its 59 seconds
    // dropped. Days are whole days, so 2 * 86400 + 7 gives 2.
    for (const Case c : {Case{0, "—已失效—", "已失效"}, Case{-5, "—已失效—", "已失效"}, Case{1, "—有效期：1s—", "有效期：1s"},
                         Case{125, "—有效期：125s—", "有效期：125s"}, Case{3599, "—有效期：3599s—", "有效期：3599s"},
                         Case{3600, "—有效期：01:00—", "有效期：01:00"}, Case{86399, "—有效期：23:59—", "有效期：23:59"},
                         Case{86400 * 2 + 7, "—有效期：2天—", "有效期：2天"}}) {
        EXPECT_EQ(MailListItem::ValidTimeText(c.remaining, true), c.row) << c.remaining;
        EXPECT_EQ(MailListItem::ValidTimeText(c.remaining, false), c.detail) << c.remaining;
    }
}

TEST_F(MailScreensTest, AnEmptyBoxShowsThePictureAndAsksAgainOnEveryUpdate) {
    AnswerMailbox(Mails({}));
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->noMail()->activeSelf());
    EXPECT_FALSE(panel->mailLoopListView()->gameObject()->activeSelf());
    // The empty push changes no mail, yet its event makes the empty screen fetch again: one
    // request from opening plus one from the update. The count also shows that the second reply
    // sets off no third request.
    mail->OnMailDataUpdate(std::make_shared<SprotoType::PUpdateMailData::request>());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PGetMail::Tag), 2u);
}

TEST_F(MailScreensTest, UpdatesRedrawTheRowsInPlaceAndReadingTheLastUnreadMailClearsTheMark) {
    MarkMail(true);
    AnswerMailbox(Mails({Mail(1, 111, "2026-02"), Mail(2, 0, "2026-01")}));
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MailPlayer::MailMarked()) << "the fetch itself clears nothing";
    PushMail(Mail(3, 100, "2026-09"));  // arrives while the screen is open
    PushMail(Mail(1, 11, "2026-02"));
    ASSERT_TRUE(Settled());
    std::vector<MailListItem*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u) << "a new mail is listed when the screen is shown again";
    EXPECT_FALSE(rows[0]->redPoint()->activeSelf());
    EXPECT_EQ(rows[0]->mailFlag()->sprite(), "Mail_icon_readed_item");
    EXPECT_TRUE(MailPlayer::MailMarked()) << "mail 3 is still unread";

    // The last unread mail is now read. Mail 1 is still at 11, so waiting attachments alone do not
    // keep the mark.
    PushMail(Mail(3, 0, "2026-09"));
    EXPECT_FALSE(MailPlayer::MailMarked());
    // The mark goes out locally at once, whereas the report to the server needs pumping to arrive.
    ASSERT_TRUE(PumpUntil([&] { return server.CountOf(Protocol::PCleanRedPoints::Tag) > 0; }));
    auto report = LastSent<SprotoType::PCleanRedPoints>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->module(), 7);
    EXPECT_EQ(*report->list(), (std::vector<std::int32_t>{0}));

    // Shown again, the screen lists the held box in order.
    panel->Hide();
    UIMgr::OpenPanel<MailPanel>(UILevel::Level1);
    world.StepFrames(2);
    EXPECT_EQ(Rows(panel).size(), 3u);
    EXPECT_EQ(Rows(panel)[0]->MailData->mail_id(), 1) << "state 11 waits: it still needs attention";
}

TEST_F(MailScreensTest, ARowOpensTheDetailsAndTheClaimAllButtonShowsTheRewards) {
    AnswerMailbox(Mails({Mail(7, 111, "2026-02", kNow + 100, 2), Mail(8, 0, "2026-01")}));
    AnswerDetails();
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<MailListItem*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->onItemClick(rows[0]->itemIdx, rows[0]->ClickData);  // the row's click
    ASSERT_TRUE(Settled());
    ASSERT_NE(LastSent<SprotoType::PGetMailDetail>(), nullptr);
    EXPECT_EQ(LastSent<SprotoType::PGetMailDetail>()->mail_id(), 7);
    MailDetailPanel* detail = UIMgr::GetPanel<MailDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->uiLevel(), UILevel::Level2);
    EXPECT_EQ(detail->mail()->mail_id(), 7);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the list stays beneath";
    detail->CloseSelf(false);
    // Lets the closed detail leave first; otherwise the check after the refused request could find
    // this one.
    world.StepFrames(1);

    // A refused detail opens nothing.
    server.SetHandler(Protocol::PGetMailDetail::Tag, Answer<SprotoType::PGetMailDetail>(5));
    rows[1]->onItemClick(rows[1]->itemIdx, rows[1]->ClickData);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(UIMgr::GetPanel<MailDetailPanel>(), nullptr);

    PopWndManager::Instance()->PausePop(true);
    server.SetHandler(Protocol::PGetAllMailItems::Tag,
                      Answer<SprotoType::PGetAllMailItems>(0, [](auto& rsp) { rsp.set_items(Items(3)); }));
    panel->getAllMail()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(PopWndManager::Instance()->waiting().size(), 1u);
    EXPECT_EQ(PopWndManager::Instance()->waiting()[0].wndName, OpenRewardBox::port.name);
}

TEST_F(MailScreensTest, AReplyAfterTheScreenClosedIsDropped) {
    AnswerMailbox(Mails({Mail(1, 111)}));
    // Holding the reply fixes the order: the request reaches the server, the screen closes and is
    // gone, and only then does the answer arrive. A continuation that kept a bare panel pointer
    // would use a dead object here.
    server.HoldReplies(Protocol::PGetMail::Tag);
    UIMgr::OpenPanel<MailPanel>(UILevel::Level1);
    ASSERT_TRUE(ServerGot(Protocol::PGetMail::Tag, 1));
    UIMgr::ClosePanel<MailPanel>();
    world.StepFrames(2);
    ASSERT_EQ(UIMgr::GetPanel<MailPanel>(), nullptr);
    server.ReleaseHeld();
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(mail->GetAllMails()->size(), 1u) << "the service still takes the box";
}

TEST_F(MailScreensTest, TheDetailShowsUpToFourAttachmentsAndTheirClaim) {
    // Five attachments meet four cells, so the surplus one must be left out without disturbing the
    // rest.
    MailDetailPanel* detail = OpenDetail(Mail(3, 111, "2026-01", kNow + 86400 * 4, 5));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->titleText()->text(), "mail 3");
    EXPECT_EQ(detail->content()->text(), "dear Ann");
    EXPECT_EQ(detail->validTime()->text(), "有效期：4天");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(detail->rewardItem(i)->activeSelf()) << i;
        EXPECT_FALSE(detail->maskImage(i)->activeSelf()) << i;
    }
    EXPECT_TRUE(detail->mailItem()->activeSelf());
    EXPECT_TRUE(detail->getItemBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(detail->received()->activeSelf());
    // The background height is the text height plus a fixed margin, and that margin depends on
    // whether the attachment block is shown; the last check of the test uses the other one.
    EXPECT_FLOAT_EQ(detail->bgImg()->size().y, detail->mailContent()->size().y + MailDetailPanel::kBgExtraWithItems);
    EXPECT_GE(detail->mailContent()->size().y, MailDetailPanel::kBodyMinHeight);
    EXPECT_FLOAT_EQ(detail->mailContent()->size().x, MailDetailPanel::kBodyWidth);

    detail->getItemBtn()->onClick.Invoke();
    detail->getItemBtn()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PGetMailItems::Tag), 2u) << "each press sends one claim";
    EXPECT_EQ(LastSent<SprotoType::PGetMailItems>()->mail_id(), 3);

    // Claimed: the pushed state hides the button, shows the mark and masks the cells shown.
    auto claimed = Mail(3, 12, "2026-01", kNow + 86400 * 4, 2);
    // State 12 means attachments present (tens 1) but already claimed (units 2). The mail now
    // carries two items instead of five, so cells 2 and 3, shown before, must be hidden along with
    // their masks.
    PushMail(claimed);
    EXPECT_FALSE(detail->getItemBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(detail->received()->activeSelf());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(detail->rewardItem(i)->activeSelf(), i < 2) << i;
        EXPECT_EQ(detail->maskImage(i)->activeSelf(), i < 2) << i;
    }

    // Without attachments the block, the button and the mark go.
    PushMail(Mail(3, 100, "2026-01", kNow + 86400 * 4));
    // State 100 has no tens, so the block goes although the mail is unread, and the claimed mark
    // shown a moment ago must not linger.
    EXPECT_FALSE(detail->mailItem()->activeSelf());
    EXPECT_FALSE(detail->getItemBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(detail->received()->activeSelf());
    EXPECT_FLOAT_EQ(detail->bgImg()->size().y, detail->mailContent()->size().y + MailDetailPanel::kBgExtra);
}

TEST_F(MailScreensTest, AMailThatExpiresClosesTheDetailWithAMessage) {
    // Expiry equals the current time, so 0 seconds remain: the text already says expired, but the
    // panel closes only once the time has passed.
    MailDetailPanel* detail = OpenDetail(Mail(3, 100, "2026-01", kNow));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->validTime()->text(), "已失效") << "expiring this very second still opens";
    EXPECT_FALSE(detail->closing());
    // One second later the remainder is -1, and the push makes the panel look at it again.
    world.Step(1.0);
    PushMail(Mail(3, 0, "2026-01", kNow));
    EXPECT_TRUE(detail->closing());
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "邮件已失效");
    // Closing is delayed: one frame is not enough, while the further 0.15 s passes the 0.1 s wait.
    world.StepFrames(1);
    EXPECT_NE(UIMgr::GetPanel<MailDetailPanel>(), nullptr);
    world.Step(0.15);
    EXPECT_EQ(UIMgr::GetPanel<MailDetailPanel>(), nullptr) << "closed 0.1 s later";
}

}  // namespace
}  // namespace Norvane
