#pragma once
// Test support for the connection layer: a test world, a local game server, recording fakes of
// the message box and the wait masks, and the hooks set to a logged-in player.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "net/EncryptionHelp.h"
#include "net/NetCore.h"
#include "net/ErrorCodeRows.h"
#include "net/NetDialogs.h"
#include "net/NetSession.h"
#include "net/NetLoadingPanel.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "protocol/Protocol.h"
#include "engine/Time.h"
#include "testkit/FakeGameServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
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

class RecordingMessageBox {
public:
    void Show(const std::string& title, const std::string& text, std::function<void()> onClose) {
        boxes.push_back({title, text, std::move(onClose), NetCore::connected()});
    }
    void Close(std::size_t i) {
        if (i < boxes.size() && boxes[i].onClose) boxes[i].onClose();
    }
    std::vector<Box> boxes;
};

class RecordingMask {
public:
    void SetMask(bool shown) { mask = shown; }
    void SetBgMask(bool shown) { bgMask = shown; }
    bool mask = false, bgMask = false;
};

class NetTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        EncryptionHelp::ResetCipher();
        ASSERT_TRUE(server.Start());
        Ports::Stand<NetSession>(std::make_shared<FixtureSession>(*this));
        Ports::Stand<ErrorCodeRows>(std::make_shared<FixtureErrorRows>(*this));
        Ports::Stand<NetDialogs>(std::make_shared<FixtureDialogs>(box, mask));
        NetworkManager::Init();
    }
    void TearDown() override {
        NetworkManager::UnInit();
        server.Stop();
        EncryptionHelp::ResetCipher();
        // The stand-ins read this fixture: screens still open close with the world, after it is
        // gone, and meet neutral ones.
        Ports::Stand<NetSession>(std::make_shared<NeutralNet>());
        Ports::Stand<ErrorCodeRows>(std::make_shared<NeutralNet>());
    }

    // Runs frames without moving the clock until cond holds; false if it never does. What cond
    // waits for comes from other threads (the sockets, the fake server), so the wait is bounded
    // by real time, kWaitLimit, however slow the machine: a frame count would run out sooner on a
    // busy one. A test that shows something does not happen waits for what does happen first (the
    // request that was sent arriving) and then reads the client's own state.
    static constexpr std::chrono::seconds kWaitLimit{60};
    bool PumpUntil(const std::function<bool()>& cond) {
        const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
        while (std::chrono::steady_clock::now() < deadline) {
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

    // The session as this fixture sets it: a logged-in player 4242 on device-1, open id open-1.
    struct FixtureSession : NetSession {
        explicit FixtureSession(NetTest& t) : t(t) {}
        int LoginStatus() override { return t.loginStatus; }
        bool NetEncryption() override { return t.netEncryption; }
        bool SwitchLogger() override { return t.switchLogger; }
        void Reload() override {
            if (t.onReload) t.onReload();
            else ++t.reloads;
        }
        std::string Imei() override { return "device-1"; }
        std::string OpenId() override { return "open-1"; }
        std::int32_t PlayerUid() override { return 4242; }
        std::int64_t CurrentServerTime() override { return 0; }
        void SetServerTime(std::int64_t serverTime, double receivedAt) override {
            if (t.onServerTime) t.onServerTime(serverTime, receivedAt);
        }
        NetTest& t;
    };
    struct FixtureErrorRows : ErrorCodeRows {
        explicit FixtureErrorRows(NetTest& t) : t(t) {}
        std::optional<ErrorCodeRow> Row(int code) override {
            auto it = t.errorRows.find(code);
            if (it == t.errorRows.end()) return std::nullopt;
            return it->second;
        }
        NetTest& t;
    };
    struct FixtureDialogs : NetDialogs {
        FixtureDialogs(std::shared_ptr<RecordingMessageBox> box, std::shared_ptr<RecordingMask> mask)
            : box(std::move(box)), mask(std::move(mask)) {}
        void ShowMessageBox(const std::string& title, const std::string& text, std::function<void()> onClose) override {
            box->Show(title, text, std::move(onClose));
        }
        void SetMask(bool shown) override { mask->SetMask(shown); }
        void SetBgMask(bool shown) override { mask->SetBgMask(shown); }
        std::shared_ptr<RecordingMessageBox> box;
        std::shared_ptr<RecordingMask> mask;
    };
    // Logged out, no rows, nothing restarts.
    struct NeutralNet : NetSession, ErrorCodeRows {
        int LoginStatus() override { return 0; }
        bool NetEncryption() override { return false; }
        bool SwitchLogger() override { return false; }
        void Reload() override {}
        std::string Imei() override { return {}; }
        std::string OpenId() override { return {}; }
        std::int32_t PlayerUid() override { return 0; }
        std::int64_t CurrentServerTime() override { return 0; }
        void SetServerTime(std::int64_t, double) override {}
        std::optional<ErrorCodeRow> Row(int) override { return std::nullopt; }
    };

    testkit::FakeGameServer server;
    std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
    std::shared_ptr<RecordingMask> mask = std::make_shared<RecordingMask>();
    std::map<int, ErrorCodeRow> errorRows;
    int loginStatus = 2;
    bool netEncryption = false;
    bool switchLogger = false;
    int reloads = 0;
    std::function<void()> onReload;  // instead of counting the restart
    std::function<void(std::int64_t serverTime, double receivedAt)> onServerTime;
};

}  // namespace Norvane::nettest
