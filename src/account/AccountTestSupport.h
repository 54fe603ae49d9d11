#pragma once
// Shared pieces of the account folder's tests: a logged-in player against the fault-injecting
// game server, with the player and account features installed, content tables written into the
// test world, replies and toasts.
#include "account/AccountFeature.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/MessageTips.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Norvane::accounttest {

inline void WriteContent(const testkit::TestWorld& world, const std::string& relative, const std::string& text) {
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / relative, text);
}

// The shipped template of a screen (content/Blueprints/UI/<panel>.json), copied into the test
// world's content, so the screen opens in the layout the game ships.
inline void UseShippedLayout(const testkit::TestWorld& world, const std::string& panel) {
    const std::string relative = "Blueprints/UI/" + panel + ".json";
    const auto into = std::filesystem::path(world.contentPath()) / relative;
    std::filesystem::create_directories(into.parent_path());
    std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative, into,
                               std::filesystem::copy_options::overwrite_existing);
}

// {"TableData": [rows]} as the table file of a container.
inline void WriteTable(const testkit::TestWorld& world, const std::string& container, const std::string& rows) {
    WriteContent(world, "Data/Table/" + container + ".json", "{\"TableData\":[" + rows + "]}");
}

// Answers a request of P with a reply of that result (in the record and the header), filled by
// `fill`.
template <class P, class F>
testkit::FakeGameServer::Handler Answer(int result, F fill) {
    return [result, fill](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<typename P::response>();
        rsp->set_result(result);
        fill(*rsp);
        return testkit::FakeGameServer::Reply{rsp, result, {}};
    };
}
template <class P>
testkit::FakeGameServer::Handler Answer(int result) {
    return Answer<P>(result, [](typename P::response&) {});
}

// A tap on the object itself, whatever covers it: pointer down, up and click, as the press and
// click listeners of list rows and cells need.
inline void Tap(Engine::GameObject* go) {
    Engine::PointerEventData data;
    data.pointerPress = go;
    data.rawPointerPress = go;
    data.eligibleForClick = true;
    data.clickCount = 1;
    Engine::ExecuteEvents::Execute(go, data, &Engine::IPointerDownHandler::OnPointerDown);
    Engine::ExecuteEvents::Execute(go, data, &Engine::IPointerUpHandler::OnPointerUp);
    Engine::ExecuteEvents::Execute(go, data, &Engine::IPointerClickHandler::OnPointerClick);
}

// The texts of the toasts on show.
inline std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (MessageTips* tips = MessageTips::Current())
        for (const auto& item : tips->shown())
            if (item && item->content) texts.push_back(item->content->text());
    return texts;
}

class AccountTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        PlayerFeature::Install();
        AccountFeature::Install();
        ProxyManager::Instance()->Init();
        player = std::make_shared<SprotoType::PlayerData>();
        player->set_uid(10001);
        player->set_open_id("guest");
        player->set_nick_name("Guest");
        player->set_head_id(1);
        player->set_head_list(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 3}));
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(player);
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override { NetTest::TearDown(); }

    CommonProxy& Common() { return *ProxyManager::GetProxy<CommonProxy>(); }
    template <class P>
    std::shared_ptr<typename P::request> LastSent() {
        std::shared_ptr<typename P::request> last;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) last = std::dynamic_pointer_cast<typename P::request>(r.record);
        return last;
    }
    // Waits until nothing is pending.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    std::shared_ptr<SprotoType::PlayerData> player;
};

}  // namespace Norvane::accounttest
