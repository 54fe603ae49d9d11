#pragma once
// Base of the client's managers (audio, atlases, time, downloads, network, data services, ...).
// A manager is a component on a scene object of its own that survives scene loads; its static
// Instance() forwards to ComponentSingletonProperty, which finds or makes it. The base carries no
// state: each manager implements ISingleton itself and has its own Init and UnInit, which the
// start-up object calls (GamePlayManager::InitManager and Reload).
#include "engine/Component.h"

namespace Norvane {

class ManagerBase : public Engine::Component {
public:
    ~ManagerBase() override = default;

protected:
    ManagerBase() = default;
};

}  // namespace Norvane
