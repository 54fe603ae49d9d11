#pragma once
// Shared pieces of the mail folder's tests: the services started as the program starts them
// against a fake game server, answers of that server, mail and note records, the player, and the
// shipped screen templates copied into the test world's content.
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "mail/MailFeature.h"
#include "mail/MailItemCells.h"
#include "mail/MailProxy.h"
#include "mail/NoteProxy.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/NoteData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/dialogs/DialogTablesTestSupport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvane::mailtest {

using nettest::Answer;
using nettest::FakeGameServer;
using nettest::Item;
using nettest::ListOf;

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
    return ListOf(std::move(mails));
}

inline std::shared_ptr<SprotoType::NoteData> Note(int id, int state) {
    auto note = std::make_shared<SprotoType::NoteData>();
    note->set_id(id);
    note->set_state(state);
    return note;
}

inline sproto::RecordList<SprotoType::NoteData> Notes(std::vector<std::shared_ptr<SprotoType::NoteData>> notes) {
    return ListOf(std::move(notes));
}

// The services of the program (player and mail features) against the fake server, connected,
// with a player named "Ann" and the server's clock at kNow.
class MailTest : public nettest::ServiceTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        ServiceTest::SetUp();
        PlayerFeature::Install();
        MailFeature::Install();
        StartServices();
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
        uitest::StandDialogTables::Stand().items = uitest::EveryItem("item");
        uitest::StandDocTexts([](int id) { return "doc " + std::to_string(id); });
        ASSERT_TRUE(ConnectNow());
    }

    void MarkMail(bool on) {
        auto& list = common->redPoints.modules[7];
        if (on) list->assign(1, 0);
        else list->clear();
    }

    MailProxy* mail = nullptr;
    NoteProxy* notes = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
};

// A stand-in for the bag's item cells and counts, answering through the functions a test sets.
struct MailCellsStand final : MailItemCells {
    std::function<void(Engine::GameObject*, const SprotoType::ItemData&, bool isDetailView, bool fromBag)> show;
    std::function<std::optional<std::int64_t>(int itemId)> count;
    void ShowItemCell(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView,
                      bool fromBag) override {
        if (show) show(cell, item, isDetailView, fromBag);
    }
    std::optional<std::int64_t> BagItemCount(int itemId) override {
        return count ? count(itemId) : std::nullopt;
    }
};

}  // namespace Norvane::mailtest
