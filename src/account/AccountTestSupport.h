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
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/MessageTips.h"

#include <string>
#include <vector>

namespace Norvane::accounttest {

using nettest::Answer;
using testkit::WriteContent;
using testkit::WriteTable;

// The shipped template of a screen (content/Blueprints/UI/<panel>.json), copied into the test
// world's content, so the screen opens in the layout the game ships.
inline void UseShippedLayout(const testkit::TestWorld& world, const std::string& panel) {
    testkit::CopyContent(world, "Blueprints/UI/" + panel + ".json");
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

class AccountTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        PlayerFeature::Install();
        AccountFeature::Install();
        StartServices();
        player = std::make_shared<SprotoType::PlayerData>();
        player->set_uid(10001);
        player->set_open_id("guest");
        player->set_nick_name("Guest");
        player->set_head_id(1);
        player->set_head_list(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 3}));
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(player);
        ASSERT_TRUE(ConnectNow());
    }
    CommonProxy& Common() { return *ProxyManager::GetProxy<CommonProxy>(); }
    // This folder's tap and toasts (on the object itself; the toasts on show), not the queue's.
    static void Tap(Engine::GameObject* go) { accounttest::Tap(go); }
    static std::vector<std::string> Toasts() { return accounttest::Toasts(); }

    std::shared_ptr<SprotoType::PlayerData> player;
};

}  // namespace Norvane::accounttest
