#pragma once
// Delivers the host's callbacks (method name, text) to the scene objects they are meant for:
// the bridge's callbacks to AndroidMgr (share results to IOSMgr when there is no Android bridge),
// "OnNotification" to NotificationMgr, and any method a screen asked the host to call back
// (e.g. a photo-saved callback) to the route it added. A callback whose object is gone is
// dropped, as the host's messages to a missing object are.
#include <functional>
#include <string>

namespace Norvane {

class NativeCallbacks {
public:
    // Makes the current host deliver to us; the bridge objects call it when they are made, the
    // program after installing another host.
    static void Attach();

    using Handler = std::function<void(const std::string& text)>;
    // Routes a callback method to a handler; returns an id for RemoveRoute.
    static int AddRoute(std::string method, Handler handler);
    static void RemoveRoute(int id);

    // One callback, as the host delivers it.
    static void Dispatch(const std::string& method, const std::string& text);
};

}  // namespace Norvane
