#pragma once
// The gesture a guide step waits for (the `actionType` of a GuideAction row).
#include <cstdint>

namespace Norvane {

enum class GuideActionType : std::uint8_t {
    OnClick = 1,
    OnPressHold = 2,
    OnLongClick = 3,
    SwipeUp = 4,
    SwipeDown = 5,
    SwipeLeft = 6,
    SwipeRight = 7,
};

}  // namespace Norvane
