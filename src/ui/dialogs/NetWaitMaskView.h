#pragma once
// The UI side of the network-wait masks, in the shape the connection layer calls (SetMask,
// SetBgMask). The start-up wiring wraps one of these in the connection layer's view interface.
// Showing a mask opens the mask panel when it is not open (or was closed by a restart) and moves
// it behind the other panels of its layer; hiding a mask never opens the panel.
#include "engine/Ref.h"

namespace Norvane {

class NetWaitMaskPanel;

class NetWaitMaskView {
public:
    void SetMask(bool shown);
    void SetBgMask(bool shown);

    // The open mask panel, or nullptr.
    NetWaitMaskPanel* panel() const;

private:
    NetWaitMaskPanel* Ensure();
};

}  // namespace Norvane
