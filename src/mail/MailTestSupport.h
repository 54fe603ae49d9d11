#pragma once
// Shared pieces of the mail folder's tests: the services started as the program starts them
// against a fake game server, answers of that server, mail and note records, the player, and the
// shipped screen templates copied into the test world's content.
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "mail/MailFeature.h"
#include "mail/MailProxy.h"
#include "mail/NoteProxy.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/NoteData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/DialogHooks.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::mailtest {

using testkit::FakeGameServer;

// Answers a request of P with a reply of that result (in the record and the header), filled by
// `fill`.
template <class P, class F>
FakeGameServer::Handler Answer(int result, F fill) {
    return [result, fill](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<typename P::response>();
        rsp->set_result(result);
        fill(*rsp);
        return FakeGameServer::Reply{rsp, result, {}};
    };
}
template <class P>
FakeGameServer::Handler Answer(int result) {
    return Answer<P>(result, [](typename P::response&) {});
}

inline std::shared_ptr<SprotoType::ItemData> Item(int uid, int id, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_uid(uid);
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

inline sproto::RecordList<SprotoType::ItemData> Items(int n) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (int i = 0; i < n; ++i) list->push_back(Item(100 + i, 1, 10 * (i + 1)));
    return list;
}

inline std::shared_ptr<SprotoType::MailData> Mail(int id, int state, std::string dt = "2026-01-01 10:00",
                                                  std::int64_t expire = 2000000000, int items = 0) {
    auto mail = std::make_shared<SprotoType::MailData>();
    mail->set_mail_id(id);
    mail->set_mail_from("编辑部");
    mail->set_title("mail " + std::to_string(id));
    mail->set_content("dear %name");
    mail->set_dt(std::move(dt));
    mail->set_expire_dt(static_cast<std::int32_t>(expire));
    mail->set_mail_state(state);
    if (items) mail->set_item_data(Items(items));
    return mail;
}

inline MailProxy::MailList Mails(std::vector<std::shared_ptr<SprotoType::MailData>> mails) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::MailData>>>(std::move(mails));
}

inline std::shared_ptr<SprotoType::NoteData> Note(int id, int state) {
    auto note = std::make_shared<SprotoType::NoteData>();
    note->set_id(id);
    note->set_state(state);
    return note;
}

inline sproto::RecordList<SprotoType::NoteData> Notes(std::vector<std::shared_ptr<SprotoType::NoteData>> notes) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::NoteData>>>(std::move(notes));
}

// The services of the program (player and mail features) against the fake server, connected,
// with a player named "Ann" and the server's clock at kNow.
class MailTest : public nettest::NetTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        NetTest::SetUp();
        PlayerFeature::Install();
        MailFeature::Install();
        ProxyManager::Instance()->Init();
        mail = ProxyManager::GetProxy<MailProxy>();
        notes = ProxyManager::GetProxy<NoteProxy>();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(mail, nullptr);
        ASSERT_NE(notes, nullptr);
        ASSERT_NE(common, nullptr);
        ASSERT_NE(player, nullptr);
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_nick_name("Ann");
        player->playerInfo = record;
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
        // Every item counts as visible for the reward box.
        DialogHooks::Instance().itemRow = [](int) { return std::optional<DialogItemRow>(DialogItemRow{"item", true}); };
        DialogHooks::Instance().docText = [](int id) { return "doc " + std::to_string(id); };
        ASSERT_TRUE(ConnectNow());
    }

    // Waits until every request has its reply.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    template <class P>
    std::shared_ptr<typename P::request> LastSent() {
        std::shared_ptr<typename P::request> last;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) last = std::dynamic_pointer_cast<typename P::request>(r.record);
        return last;
    }
    // The toasts waiting in the pop-up queue (pause it first), oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        if (PopWndManager* queue = PopWndManager::Instance())
            for (const PopWndParam& p : queue->waiting())
                if (auto d = std::dynamic_pointer_cast<MessageTipsPanelData>(p.uiPanelData)) out.push_back(d->content);
        return out;
    }
    static void PauseQueue() { PopWndManager::Instance()->PausePop(true); }
    void MarkMail(bool on) {
        auto& list = common->redPoints.modules[7];
        if (on) list->assign(1, 0);
        else list->clear();
    }
    // A shipped file of the content folder, copied into the test world's content.
    void CopyContent(const std::string& relative) {
        const auto from = std::filesystem::path(NORVANE_CONTENT_DIR) / relative;
        const auto to = std::filesystem::path(world.contentPath()) / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }

    MailProxy* mail = nullptr;
    NoteProxy* notes = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
};

}  // namespace Norvane::mailtest
