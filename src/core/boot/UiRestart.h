#pragma once
// What a restart (GamePlayManager::Reload) asks of the UI layer, after the disconnection and
// before the managers' teardown.
#include "core/ports/Ports.h"

namespace Norvane {

class UiRestart {
public:
    static constexpr PortInfo port{"UiRestart", "ui", PortNeed::Required, {}};
    virtual ~UiRestart() = default;
    // QUIManager.UnInit, then the UI root's object is destroyed.
    virtual void TearDown() = 0;
};

}  // namespace Norvane
