#pragma once
// The chat's timing constants, read from the constants table (in thousandths) each time they are
// used, as seconds.
namespace Norvane {

class LocalConstData {
public:
    static constexpr int MsgMinDelayTimeId = 1071;     // shortest typing time of a message
    static constexpr int OneCharDelayTimeId = 1072;    // typing time per character
    static constexpr int MsgInputStateDelayId = 1073;  // pause before the character starts typing

    static float MsgMinDelayTime();
    static float OneCharDelayTime();
    static float MsgInputStateDelay();
};

}  // namespace Norvane
