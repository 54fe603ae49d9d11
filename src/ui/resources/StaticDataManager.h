#pragma once
// Holds the process-wide status of the phone-message top bar: -1 at start, 0 once the main
// screen has built its view, 1 when the main screen has no opening dialogue to play or a room has
// been entered. The top bar shows only while it is 1 or more.
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"

namespace Norvane {

class StaticDataManager : public ManagerBase, public ISingleton {
public:
    static StaticDataManager* Instance();

    static int& MsgTopBarStatus();

    void Init() { MsgTopBarStatus() = -1; }
    void UnInit() { MsgTopBarStatus() = -1; }
    void OnSingletonInit() override {}

    // Back to the start value (the test world's static-state reset).
    static void Reset() { MsgTopBarStatus() = -1; }
};

}  // namespace Norvane
