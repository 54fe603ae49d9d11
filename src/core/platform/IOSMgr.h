#pragma once
// The iOS counterpart of the platform bridge: it only receives share results.
#include "engine/Component.h"

#include <string>

namespace Norvane {

class IOSMgr : public Engine::Component {
public:
    static IOSMgr* instance();

    void Init() {}
    void ShareSuccess(const std::string& text);
    void ShareFailure(const std::string& text);
    // Handles a callback by name; false when it has no such callback.
    bool Receive(const std::string& method, const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Norvane
