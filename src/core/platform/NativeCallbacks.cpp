/*
 * Offers each host callback to one taker after another: AndroidMgr, IOSMgr, NotificationMgr for
 * its one name, then the added routes. The first to accept ends the search, so a route under a
 * name that a live bridge handles never runs.
 */
#include "core/platform/NativeCallbacks.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/IOSMgr.h"
#include "core/platform/NotificationMgr.h"
#include "core/util/Singleton.h"
#include "engine/Log.h"
#include "engine/NativeHost.h"

#include <vector>

namespace Norvane {
namespace {

class Routes : public Singleton<Routes> {
    NORVANE_SINGLETON(Routes);

public:
    struct Route {
        int id;
        std::string method;
        NativeCallbacks::Handler handler;
    };
    std::vector<Route> routes;
    int nextId = 1;

private:
    Routes() = default;
};

}  // namespace

void NativeCallbacks::Attach() {
    Engine::NativeHost::Current().SetReceiver(
        [](const std::string& method, const std::string& text) { Dispatch(method, text); });
}

int NativeCallbacks::AddRoute(std::string method, Handler handler) {
    Routes& r = Routes::Instance();
    // Ids start at 1 and are not reused, so a late RemoveRoute cannot hit a newer route.
    int id = r.nextId++;
    r.routes.push_back({id, std::move(method), std::move(handler)});
    return id;
}

void NativeCallbacks::RemoveRoute(int id) {
    auto& routes = Routes::Instance().routes;
    std::erase_if(routes, [id](const Routes::Route& r) { return r.id == id; });
}

void NativeCallbacks::Dispatch(const std::string& method, const std::string& text) {
    try {
        if (AndroidMgr* android = AndroidMgr::instance(); android && android->Receive(method, text)) return;
        if (IOSMgr* ios = IOSMgr::instance(); ios && ios->Receive(method, text)) return;
        if (method == "OnNotification") {
            if (NotificationMgr* n = NotificationMgr::instance()) n->OnNotification(text);
            // Returns even without a NotificationMgr, so routes never see this name.
            return;
        }
        // Copy: a handler may add or remove routes.
        std::vector<Handler> handlers;
        for (const auto& r : Routes::Instance().routes)
            if (r.method == method) handlers.push_back(r.handler);
        // A route removed by an earlier handler still runs this once, from the copy.
        for (const Handler& h : handlers)
            if (h) h(text);
        if (handlers.empty()) Engine::Log::Debug("NativeCallbacks: nothing receives {}", method);
    } catch (const std::exception& e) {
        // An exception ends this callback, including handlers still waiting, but does not reach
        // the host.
        Engine::Log::Error("NativeCallbacks: {} failed: {}", method, e.what());
    }
}

}  // namespace Norvane
