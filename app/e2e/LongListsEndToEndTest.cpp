// Lists the server holds that are longer than one frame carries, in the running program: a bag
// of 16,000 entries reaches the client whole at the login (the reply and the pushes that follow
// it) and the start goes on to the main screen without a box; so does a chat history of 6,000
// chats (the history whole, the recent chats their newest) and a notebook of 20,000 tips (its
// newest, every new one among them); a mailbox of 2,000 mails is kept to its newest hundred,
// which the mail screen lists.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "chat/service/DialogueProxy.h"
#include "items/store/ItemProxy.h"
#include "localserver/modules/ChatRules.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/MailRules.h"
#include "mail/MailProxy.h"
#include "mail/NoteProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/NoteData.h"
#include "testkit/TempDir.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Norvane::App {
namespace {

using namespace Norvane;

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

bool NoBox() {
    const MessageBox* box = MessageBox::Current();
    return !box || !box->IsShow();
}

TEST(LongListsEndToEndTest, ABagOf16000EntriesReachesTheClientWholeAtTheLogin) {
    EndToEnd e2e;  // the client begun, not yet logged in
    constexpr int kEntries = 16000;
    std::size_t held = 0;
    e2e.server().WithState([&](LocalServerState& s) {
        // Entries of an item of the tables (the bag screen looks its rows up), at the largest
        // values an entry takes.
        const int item = (*s.items)[0]->item_id();
        for (int i = static_cast<int>(s.items->size()); i < kEntries; ++i) {
            auto entry = std::make_shared<SprotoType::ItemData>();
            entry->set_item_uid(2000000000 + i);
            entry->set_item_id(item);
            entry->set_count(2000000000);
            entry->set_got_time(2000000000);
            s.items->push_back(std::move(entry));
        }
        held = s.items->size();
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* bag = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return bag->GetBagItemInfo() && bag->GetBagItemInfo()->size() == held; }, 10))
        << (bag->GetBagItemInfo() ? bag->GetBagItemInfo()->size() : 0) << " of " << held;
    EXPECT_EQ((*bag->GetBagItemInfo())[held - 1]->item_uid(), 2000000000 + kEntries - 1) << "in the server's order";
    EXPECT_TRUE(NoBox());
    EXPECT_FALSE(e2e.world().LogContains("does not fit in a frame"));
}

TEST(LongListsEndToEndTest, YearsOfChatsAndTipsReachTheClientAtTheLoginWithoutLockingThePlayerOut) {
    constexpr int kChats = 6000;  // 142 kB whole: the reply that once locked the player out
    constexpr int kTips = 20000;
    struct Case {
        const char* name;
        std::function<void(LocalServerState&)> grow;
        std::function<void()> check;  // on the client, at the main screen
    };
    const Case cases[] = {
        {"a chat history of 6,000 chats",
         [](LocalServerState& s) {
             auto& dialogs = s.Get<ChatRules::ChatState>().dialogs;
             const auto sample = *dialogs;
             for (int n = 0; n < kChats; ++n) {
                 auto d = std::make_shared<SprotoType::DialogData>(*sample[n % sample.size()]);
                 d->set_uuid(7000000000LL + n);
                 d->set_state(1);
                 d->set_data("0102");
                 dialogs->push_back(d);
             }
         },
         [] {
             auto* chats = ProxyManager::GetProxy<DialogueProxy>();
             ASSERT_NE(chats, nullptr);
             constexpr std::int64_t kFirst = 7000000000LL;
             for (std::int64_t uuid : {kFirst, kFirst + kChats / 2, kFirst + kChats - 1})
                 EXPECT_TRUE(chats->GetDialogueData(uuid)) << "chat " << uuid << " of the history";
         }},
        {"a notebook of 20,000 tips",
         [](LocalServerState& s) {
             auto& notes = s.Get<MailRules::MailState>().notes;
             for (int id = 1; id <= kTips; ++id) {
                 auto note = std::make_shared<SprotoType::NoteData>();
                 note->set_id(900000 + id);
                 note->set_state(id == 1 ? 1 : 2);  // the oldest a new tip, its reward waiting
                 notes->push_back(note);
             }
         },
         [] {
             const auto& notes = ProxyManager::GetProxy<NoteProxy>()->GetNotes();
             ASSERT_TRUE(notes);
             EXPECT_EQ(notes->size(), MailRules::kNotebookLimit);
             bool newTip = false, newest = false;
             for (const auto& n : *notes) {
                 newTip = newTip || n->id() == 900001;
                 newest = newest || n->id() == 900000 + kTips;
             }
             EXPECT_TRUE(newTip) << "the new tip stays";
             EXPECT_TRUE(newest);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndToEnd e2e;
        e2e.server().WithState(c.grow);
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        e2e.Step(1);  // the pushes that follow the login replies
        c.check();
        EXPECT_TRUE(NoBox());
        EXPECT_FALSE(e2e.world().LogContains("does not fit in a frame"));
    }
}

TEST(LongListsEndToEndTest, AMailboxOf2000MailsIsKeptToItsNewestHundredWhichTheMailScreenLists) {
    testkit::TempDir content("norvane-long-mailbox");
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    std::string mails = "[";
    for (int id = 1; id <= 2000; ++id)
        mails += std::string(id > 1 ? "," : "") + R"({"mail_id": )" + std::to_string(id) +
                 R"(, "mail_from": "编辑部", "title": "通知", "dt": "2026-12-01 10:00", "expire_dt": 604800,)" +
                 R"( "mail_state": 100, "content": "一封普通的来信，没有附件。"})";
    testkit::WriteFile(content.path() / "Server/Mail/mails.json", mails + "]");
    EndToEnd e2e(EndToEnd::Options{content.path().string()});
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    const std::string out = e2e.Run("click mail\nstep 1");
    ASSERT_TRUE(Has(out, "screen MailPanel")) << out;
    const MailProxy::MailList& held = ProxyManager::GetProxy<MailProxy>()->GetAllMails();
    ASSERT_TRUE(held);
    ASSERT_EQ(held->size(), 100u);
    EXPECT_EQ(held->front()->mail_id(), 1901) << "the oldest went first";
    EXPECT_EQ(held->back()->mail_id(), 2000);
    EXPECT_TRUE(NoBox());
}

}  // namespace
}  // namespace Norvane::App
