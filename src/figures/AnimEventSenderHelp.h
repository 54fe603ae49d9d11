#pragma once
// Posts its `status` as an animation event (OnAnimEventTrigger) when Send is called (a control in
// content calls it). Template values: "status", "btn".
#include "engine/Component.h"

namespace Norvane {

class AnimEventSenderHelp : public Engine::Component {
public:
    static constexpr const char* kTypeName = "AnimEventSenderHelp";
    static void RegisterType();

    int status = 0;
    int btn = 0;

    void Send();
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
