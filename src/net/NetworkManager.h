#pragma once
// Owns the game-server connection for the rest of the client: initialises and tears down the
// connection core, the sender and the receiver, connects when the login flow asks, reconnects a
// logged-in player when a send finds the connection gone (announcing it again with PReconnect
// under session -999), disconnects on a restart or a fatal error, and lets the core dispatch the
// received packets on the main thread once per frame.
//
// The connection state, the two one-shot callbacks, the Connected flag and the address of the
// last Connect outlive the manager (a restart disposes the manager; the next Instance() makes a
// fresh one with an empty LoginError and WaitForReload off, and m_host / m_port still naming the
// server last connected to, so a reconnect before the next Connect goes there). The callbacks are dropped when their attempt fails, when
// the connection is cleared (Init) and on UnInit, so no later connect runs them.
#include "core/util/Singleton.h"
#include "net/ConnectFailure.h"

#include <functional>
#include <string>

namespace Engine {
class Runtime;
}

namespace Norvane {

enum class SocketConnectState { UnInitialized = -1, Initialized = 0, Disconnect = 1, Connecting = 2, Connected = 3, Unknown = 4 };

class NetworkManager : public Singleton<NetworkManager> {
    NORVANE_SINGLETON(NetworkManager);

public:
    std::string m_host;
    int m_port = 0;
    std::string LoginError;
    bool WaitForReload = false;

    static void Init();
    static void UnInit();
    void Connect(const std::string& host, int port, std::function<void()> callback);
    static void ReConnect();
    static void DisConnected();
    // The outcome of a connection attempt; a failure is logged with its reason ("Connect Timeout",
    // "Connect refused by HOST:PORT", or "Connect failed: ...").
    static void SocketConnected(bool result, ConnectFailure failure = ConnectFailure::None,
                                const std::string& why = {});

    static SocketConnectState socketState();
    static void SetSocketState(SocketConnectState state);
    static bool Connected();

    // Hooks this layer into the start-up object's manager registry.
    static void RegisterWithCore();

private:
    NetworkManager();
    ~NetworkManager() override;
    void OnSingletonInit() override;
    static void ClearNet();
    static void ReConnectCallback();

    Engine::Runtime* runtime_ = nullptr;
    int hook_ = 0;
};

}  // namespace Norvane
