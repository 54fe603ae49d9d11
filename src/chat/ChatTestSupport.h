#pragma once
// Test support of the chat tests: content files and tables in a test world's content folder, a
// fixture with the chat's services registered and connected to the fault-injecting test server,
// the server's replies, and the events the chat posts.
#include "articles/ArticlesFeature.h"
#include "chat/ChatFeature.h"
#include "chat/messages/MessageSystem.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Resources.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/widgets/PointerEventListener.h"
#include "engine/ui/Button.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::chattest {

using testkit::WriteContent;
using testkit::WriteTable;
// A bundled content file copied into the test world's content folder.
inline void CopyBundled(const testkit::TestWorld& world, const std::string& relative) {
    const auto text = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/" + relative);
    WriteContent(world, relative, text ? *text : std::string());
}

inline std::shared_ptr<SprotoType::DialogData> Dlg(int id, int state, int chr, std::int64_t uuid, std::string data = {}) {
    auto d = std::make_shared<SprotoType::DialogData>();
    d->set_id(id);
    d->set_state(state);
    d->set_chr(chr);
    d->set_uuid(uuid);
    d->set_data(std::move(data));
    return d;
}
inline sproto::RecordList<SprotoType::DialogData> Dlgs(std::vector<std::shared_ptr<SprotoType::DialogData>> list) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::DialogData>>>(std::move(list));
}

// A tap on a button: its pointer listener's click (how screens bind them), else the button's.
inline void Click(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    if (auto* listener = button->gameObject()->GetComponent<PointerEventListener>()) listener->onClick.Invoke();
    else button->onClick.Invoke();
}

// The toasts of that text waiting in the pop-up queue.
using nettest::ToastsWaiting;

// The chat's tables: characters 1 to 4 (type 1), 5 and 6 (type 2, on the phone) and 9 (type 2);
// dialogues of several kinds; the chat's timing constants (MsgMinDelayTime 1, OneCharDelayTime
// 0.05, MsgInputStateDelay 1.5) and lover constant 1099.
//   1001 chr 1 type 1 (a card topic)     1002 chr 1 type 3 (daily)   1003 chr 1 type 2 pushed
//   1004 chr 2 type 6 loveMsg            1005 chr 9 type 2 pushed    1099 chr 1 type 3
inline void WriteChatTables(const testkit::TestWorld& world) {
    WriteTable(world, "CharacterTable", R"(
        {"id":1,"type":1,"name":"A"},{"id":2,"type":1,"name":"B"},{"id":3,"type":1,"name":"C"},
        {"id":4,"type":1,"name":"D"},{"id":5,"type":2,"name":"E"},{"id":6,"type":2,"name":"F"},
        {"id":7,"type":3,"name":"G"},{"id":9,"type":2,"name":"I"})");
    WriteTable(world, "DialogueTable", R"(
        {"id":1,"dlgid":1001,"name":"初见","type":1,"chr":1},
        {"id":2,"dlgid":1002,"name":"日常","type":3,"chr":1},
        {"id":3,"dlgid":1003,"name":"来信","type":2,"chr":1,"aiPush":true},
        {"id":4,"dlgid":1004,"name":"晚安","type":6,"chr":2,"loveMsg":1},
        {"id":5,"dlgid":1005,"name":"远方","type":2,"chr":9,"aiPush":true},
        {"id":6,"dlgid":1099,"name":"秘密","type":3,"chr":1})");
    WriteTable(world, "ConstDataTable", R"(
        {"id":1071,"valueInt":1000},{"id":1072,"valueInt":50},{"id":1073,"valueInt":1500},
        {"id":8221,"valueInt":1099},{"id":8222,"valueInt":1099},{"id":8223,"valueInt":1099},{"id":8224,"valueInt":1099})");
    WriteTable(world, "ArticleAttrTable", R"({"id":3101,"chr":1,"type":1,"articleID":3101,"includeDS":"1001;1099"})");
}

// The chat's services registered and connected to the test server; toasts held in the queue.
class ChatNetTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        WriteChatTables(world);
        PopWndManager::Instance()->PausePop(true);
        ASSERT_TRUE(ConnectNow());
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ChatFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<DialogueProxy>();
        ASSERT_NE(proxy, nullptr);
        proxy->LoadRecord();  // every phone character has its (empty) list
    }
    void TearDown() override {
        ProxyManager::Instance()->UnInit();
        nettest::NetTest::TearDown();
    }

    // The server answers every request of tag with this record (and result).
    void Serve(int tag, std::shared_ptr<sproto::Record> record, int result = 0) {
        server.SetHandler(tag, [record, result](const testkit::FakeGameServer::Request&) {
            return std::optional<testkit::FakeGameServer::Reply>(testkit::FakeGameServer::Reply{record, result, {}});
        });
    }
    // Waits until the server has n requests of tag and no reply is pending.
    bool Settled(int tag, std::size_t n) {
        return PumpUntil([&] { return server.CountOf(tag) >= n && NetSender::PendingCount() == 0; });
    }
    // Pushes a record and waits until the client has handled it (the event it posts).
    template <class Event>
    bool PushAndWait(int tag, std::shared_ptr<sproto::Record> record, Event event) {
        bool seen = false;
        EventToken token = QEventSystem::Subscribe(event, [&](int, const EventArgs&) { seen = true; });
        server.Push(tag, std::move(record));
        return PumpUntil([&] { return seen; });
    }
    template <class Req>
    std::shared_ptr<Req> LastRequestOf(int tag) const {
        std::shared_ptr<Req> last;
        for (const auto& r : server.Received())
            if (r.tag == tag) last = std::dynamic_pointer_cast<Req>(r.record);
        return last;
    }
    // The player's record: the phone characters given (state 1) with their last card read.
    void SetPlayer(std::map<int, int> lastCards, const std::string& nickname = "Guest") {
        auto data = std::make_shared<SprotoType::PlayerData>();
        data->set_nick_name(nickname);
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (const auto& [chr, card] : lastCards) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(chr);
            c->set_state(1);
            c->set_last_readed_arrt_id(card);
            list->push_back(c);
        }
        data->set_characters(list);
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(data);
    }
    void MarkRedPoint(int module, std::vector<std::int32_t> ids) {
        *ProxyManager::GetProxy<CommonProxy>()->redPoints.modules[module] = std::move(ids);
    }
    ChatRecordPtr NewRecord(int dlgid, std::int64_t uuid, int over = 0) {
        auto r = std::make_shared<ChatRecord>();
        r->DlgId = dlgid;
        r->uuid = uuid;
        r->over = over;
        return r;
    }

    DialogueProxy* proxy = nullptr;
};

}  // namespace Norvane::chattest
