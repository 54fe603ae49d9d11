// Lists the server holds that are longer than one frame carries, in the running program: a bag
// of 16,000 entries reaches the client whole at the login (the reply and the pushes that follow
// it) and the start goes on to the main screen without a box; a mailbox of 2,000 mails is kept
// to its newest hundred, which the mail screen lists.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "items/store/ItemProxy.h"
#include "localserver/LocalServerState.h"
#include "mail/MailProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "testkit/TempDir.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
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
