#pragma once
// Routes framework messages that their sender's manager does not handle: audio messages are
// dropped, UI messages go to the UI root, every other block is posted on the bus by its id (with
// an empty argument array).
#include "ui/panels/QMsg.h"

namespace Norvane {

class QMsgCenter {
public:
    static void SendMsg(const QMsgPtr& msg);
};

}  // namespace Norvane
