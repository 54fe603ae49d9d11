#pragma once
// The connection's part of a restart (the port NetRestart), provided by NetLayer::Install.
#include "core/boot/NetRestart.h"
#include "net/EncryptionHelp.h"
#include "net/NetLoadingPanel.h"
#include "net/NetworkManager.h"

namespace Norvane {

class ConnectionRestart final : public NetRestart {
public:
    void ResetCipher() override { EncryptionHelp::ResetCipher(); }
    void CloseWaitScreen() override { NetLoadingPanel::Close(); }
    void Disconnect() override { NetworkManager::DisConnected(); }
};

}  // namespace Norvane
