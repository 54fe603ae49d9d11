#pragma once
// A bottle: its state is shared by every bottle and outlives the scene, so a bottle made later
// shows the last state set (until its first refresh applies its record).
#include "rooms/CommonRoomItem.h"

namespace Norvane {

class BottleItem : public CommonRoomItem {
public:
    static constexpr const char* TypeName = "Norvane.BottleItem";
    // The last bottle state, -1 before any (process-wide; a test world resets it).
    static int staticState;

    void SetState(int state) override;

protected:
    void Setup() override;
};

}  // namespace Norvane
