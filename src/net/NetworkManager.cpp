/*
 * Drives the game connection as a small state machine around NetCore. Connect and ReConnect store
 * a one-shot callback and start an attempt; NetCore reports the outcome to SocketConnected, which
 * either runs the callbacks or shows a box and posts OnLoginFailed. While the connection is up, a
 * frame service has NetCore dispatch what arrived. ConnectionState holds what must survive
 * Dispose, so the static methods work on it rather than on the manager.
 */
#include "net/NetworkManager.h"

#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/EncryptionHelp.h"
#include "net/NetCore.h"
#include "net/NetDialogs.h"
#include "net/NetSession.h"
#include "net/NetLoadingPanel.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "net/SwitchLogger.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PReconnect.h"

namespace Norvane {

namespace {
// State that lives on when the manager is disposed.
class ConnectionState : public Singleton<ConnectionState> {
    NORVANE_SINGLETON(ConnectionState);

public:
    SocketConnectState socketState = SocketConnectState::UnInitialized;
    std::function<void()> connectCallback;
    std::function<void()> reConnectCallback;
    // Turns true later than socketState reaches Connected: SocketConnected sets it after the
    // reconnect callback has run. The frame service dispatches nothing while it is false.
    bool connected = false;
    // The address of the last Connect: a manager made after a restart reconnects there too.
    std::string host;
    int port = 0;

    // The one-shot callbacks belong to the attempt that set them: a failed attempt, a cleared
    // connection and a teardown drop them, so a later connect never runs an earlier caller's.
    void DropCallbacks() {
        connectCallback = nullptr;
        reConnectCallback = nullptr;
    }

private:
    ConnectionState() = default;
};
}  // namespace

NetworkManager::NetworkManager() : m_host(ConnectionState::Instance().host), m_port(ConnectionState::Instance().port) {}

NetworkManager::~NetworkManager() {
    // The pointer comparison comes before any use of runtime_: if another runtime has become
    // current, the stored one is not touched.
    if (hook_ && runtime_ && Engine::Runtime::Current() == runtime_) runtime_->RemoveHook(hook_);
    ConnectionState::Instance().connected = false;
    if (NetCore::Exists()) NetCore::Disconnect();
    ConnectionState::Instance().socketState = SocketConnectState::Disconnect;
}

void NetworkManager::OnSingletonInit() {
    runtime_ = Engine::Runtime::Current();
    if (!runtime_) return;
    hook_ = runtime_->AddFrameService([] {
        if (ConnectionState::Instance().connected && NetCore::connected()) NetCore::Dispatch();
    });
}

SocketConnectState NetworkManager::socketState() { return ConnectionState::Instance().socketState; }
void NetworkManager::SetSocketState(SocketConnectState state) { ConnectionState::Instance().socketState = state; }
bool NetworkManager::Connected() { return ConnectionState::Instance().connected; }

// Goes further than DisConnected: the sender, the receiver and the callbacks are cleared too. The
// address and socketState stay as they are.
void NetworkManager::ClearNet() {
    NetCore::Disconnect();
    NetSender::clearAll();
    NetReceiver::clearAll();
    ConnectionState::Instance().connected = false;
    ConnectionState::Instance().DropCallbacks();
}

void NetworkManager::Init() {
    Instance();
    SwitchLogger::Instance();
    SetSocketState(SocketConnectState::Initialized);
    ClearNet();
    NetCore::Init();
    NetSender::Init();
    NetReceiver::Init();
}

void NetworkManager::UnInit() {
    SetSocketState(SocketConnectState::UnInitialized);
    // Disposing comes first, so the frame service is gone before the core, sender and receiver are
    // torn down.
    Dispose();
    NetCore::Disconnect();
    NetCore::UnInit();
    NetSender::UnInit();
    NetReceiver::UnInit();
    ConnectionState::Instance().connected = false;
    ConnectionState::Instance().DropCallbacks();
}

void NetworkManager::Connect(const std::string& host, int port, std::function<void()> callback) {
    auto& s = ConnectionState::Instance();
    s.connectCallback = std::move(callback);
    m_host = s.host = host;
    m_port = s.port = port;
    // Set before the attempt starts, so an outcome reported from within NetCore::Connect is not
    // overwritten. It also makes ReConnect return at once meanwhile.
    s.socketState = SocketConnectState::Connecting;
    NetCore::Connect(host, port, &NetworkManager::SocketConnected);
}

void NetworkManager::SocketConnected(bool result, ConnectFailure failure, const std::string& why) {
    auto& s = ConnectionState::Instance();
    if (!result) {
        // Done before the event goes out, so a listener that calls Connect again from it keeps its
        // new callback.
        s.DropCallbacks();
        switch (failure) {
        case ConnectFailure::Refused:
            Engine::Log::Warn("Connect refused by {}:{} ({})", s.host, s.port, why);
            break;
        case ConnectFailure::Other:
            Engine::Log::Warn("Connect failed to {}:{}: {}", s.host, s.port, why);
            break;
        // Takes the remaining values, ConnectFailure::None included: SocketConnected(false) alone
        // logs a timeout.
        default:
            Engine::Log::Warn("Connect Timeout");
            break;
        }
        if (NetDialogs* dialogs = Ports::Get<NetDialogs>())
            dialogs->ShowMessageBox("", "连接服务器超时", [] { SetSocketState(SocketConnectState::Disconnect); });
        QEventSystem::SendEvent(GameSystemEvents::OnLoginFailed);
        return;
    }
    s.socketState = SocketConnectState::Connected;
    // The reconnect callback runs before the connect callback, so PReconnect is sent ahead of
    // whatever that one sends. Each is moved out and its field emptied before the call, so it runs
    // once and may store a successor.
    if (auto cb = std::move(s.reConnectCallback)) {
        s.reConnectCallback = nullptr;
        cb();
    }
    s.connected = true;
    if (auto cb = std::move(s.connectCallback)) {
        s.connectCallback = nullptr;
        cb();
    }
}

void NetworkManager::ReConnect() {
    auto& self = Instance();
    if (self.WaitForReload) return;
    auto state = socketState();
    // Judges by the recorded state, not the socket: after a loss, DisConnected must have run, or
    // this returns without doing anything.
    if (state == SocketConnectState::Connecting || state == SocketConnectState::Connected) return;
    // Why the connection went was said where it went (lost, no replies, an error code).
    NetSession* session = Ports::Get<NetSession>();
    // Only status 2 reconnects. With status 1, for example, Reload is called and no attempt
    // starts.
    if (!session || session->LoginStatus() != 2) {
        Engine::Log::Info("the connection is gone before the login completed: the game restarts");
        if (session) session->Reload();
        return;
    }
    Engine::Log::Info("reconnect to {}:{}", self.m_host, self.m_port);
    // Stored before connecting, since SocketConnected looks for it when the outcome arrives.
    ConnectionState::Instance().reConnectCallback = &NetworkManager::ReConnectCallback;
    NetCore::Connect(self.m_host, self.m_port, &NetworkManager::SocketConnected);
}

void NetworkManager::ReConnectCallback() {
    NetSession* session = Ports::Get<NetSession>();
    // Asked again because the status may have changed while the attempt ran. The new connection
    // then stays open without a PReconnect.
    if (!session || session->LoginStatus() != 2) {
        Engine::Log::Info("其他登陆状态，不重连");
        return;
    }
    Engine::Log::Info("ReConnectCallback");
    auto req = std::make_shared<SprotoType::PReconnect::request>();
    req->set_uid(session->PlayerUid());
    req->set_imei(session->Imei());
    req->set_open_id(session->OpenId());
    NetSender::Send<Protocol::PReconnect>(
        req, [](const RecordPtr&) { Engine::Log::Info("OnReceiveReconnect"); }, false, NetSender::kReconnectSession,
        false);
}

// Leaves the sender's waiting requests and the address alone, so a later ReConnect can return to
// the same server and those requests can be resent.
void NetworkManager::DisConnected() {
    NetCore::Disconnect();
    ConnectionState::Instance().connected = false;
    SetSocketState(SocketConnectState::Disconnect);
}

void NetworkManager::RegisterWithCore() {
    ManagerRegistry::Register(ManagerId::NetworkManager, [] { NetworkManager::Init(); }, [] { NetworkManager::UnInit(); });
}

}  // namespace Norvane
