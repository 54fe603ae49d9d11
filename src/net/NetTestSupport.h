#pragma once
// Test support for the connection layer: a test world, a local game server, recording fakes of
// the message box and the wait masks, and the hooks set to a logged-in player.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "net/EncryptionHelp.h"
#include "net/NetCore.h"
#include "net/NetHooks.h"
#include "net/NetLoadingPanel.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "protocol/Protocol.h"
#include "engine/Time.h"
#include "testkit/FakeGameServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace Norvane::nettest {

struct Box {
    std::string title, text;
    std::function<void()> onClose;
    bool connectedAtShow = false;
};

class RecordingMessageBox : public INetMessageBox {
public:
    void Show(const std::string& title, const std::string& text, std::function<void()> onClose) override {
        boxes.push_back({title, text, std::move(onClose), NetCore::connected()});
    }
    void Close(std::size_t i) {
        if (i < boxes.size() && boxes[i].onClose) boxes[i].onClose();
    }
    std::vector<Box> boxes;
};

class RecordingMask : public INetWaitMaskView {
public:
    void SetMask(bool shown) override { mask = shown; }
    void SetBgMask(bool shown) override { bgMask = shown; }
    bool mask = false, bgMask = false;
};

class NetTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        EncryptionHelp::ResetCipher();
        ASSERT_TRUE(server.Start());
        auto& hooks = NetHooks::Instance();
        hooks.loginStatus = [this] { return loginStatus; };
        hooks.netEncryption = [this] { return netEncryption; };
        hooks.switchLogger = [this] { return switchLogger; };
        hooks.reload = [this] { ++reloads; };
        hooks.playerUid = [] { return 4242; };
        hooks.imei = [] { return std::string("device-1"); };
        hooks.openId = [] { return std::string("open-1"); };
        hooks.errorRow = [this](int code) -> std::optional<ErrorCodeRow> {
            auto it = errorRows.find(code);
            if (it == errorRows.end()) return std::nullopt;
            return it->second;
        };
        hooks.messageBox = box;
        hooks.waitMask = mask;
        NetworkManager::Init();
    }
    void TearDown() override {
        NetworkManager::UnInit();
        server.Stop();
        EncryptionHelp::ResetCipher();
        // The hooks read this fixture: screens still open close with the world, after it is gone.
        auto& hooks = NetHooks::Instance();
        hooks.loginStatus = nullptr;
        hooks.netEncryption = nullptr;
        hooks.switchLogger = nullptr;
        hooks.reload = nullptr;
        hooks.errorRow = nullptr;
    }

    // Runs frames without moving the clock until cond holds; false if it never does.
    bool PumpUntil(const std::function<bool()>& cond, int maxFrames = 3000000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            world.StepFrames(1, 0.0);
            std::this_thread::yield();
        }
        return cond();
    }
    bool ConnectNow() {
        bool done = false;
        const int before = server.acceptedCount();
        NetworkManager::Instance().Connect("127.0.0.1", server.port(), [&done] { done = true; });
        // Connected on both sides: pushes from the server reach this connection.
        return PumpUntil([&] { return done && server.acceptedCount() > before; });
    }
    // Waits until the server has received n requests of tag.
    bool ServerGot(int tag, std::size_t n) {
        return PumpUntil([&] { return server.CountOf(tag) >= n; });
    }
    int LogCount(const std::string& text) const {
        int n = 0;
        for (const auto& e : world.Logs()) n += e.text.find(text) != std::string::npos;
        return n;
    }

    testkit::FakeGameServer server;
    std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
    std::shared_ptr<RecordingMask> mask = std::make_shared<RecordingMask>();
    std::map<int, ErrorCodeRow> errorRows;
    int loginStatus = 2;
    bool netEncryption = false;
    bool switchLogger = false;
    int reloads = 0;
};

}  // namespace Norvane::nettest
