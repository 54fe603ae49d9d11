/*
 * Forwards the login flow's requests to callbacks installed on the singleton, testing each first
 * because calling an empty std::function throws. Without a callback, boxes and web pages become
 * log warnings, toasts and the mask are dropped, and reload and quit go to the running game
 * manager or engine loop, if there is one.
 */
#include "net/login/LoginHooks.h"

#include "core/boot/GamePlayManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Norvane {

void LoginHooks::MessageBox(const std::string& text, Done onClose) {
    auto& h = Instance();
    if (h.messageBox) {
        h.messageBox(text, std::move(onClose));
    } else {
        // Without a box there is nothing to close, so onClose is not run; ErrorBox does the same.
        Engine::Log::Warn("login box: {}", text);
    }
}

void LoginHooks::ErrorBox(int code, Done onClose) {
    auto& h = Instance();
    if (h.errorBox) {
        h.errorBox(code, std::move(onClose));
    } else {
        Engine::Log::Warn("login error box: Error Code {}", code);
    }
}

void LoginHooks::Toast(const std::string& text) {
    auto& h = Instance();
    if (h.toast) h.toast(text);
}

void LoginHooks::OpenMakerPage(const std::string& title, const std::string& path) {
    // The two parts are joined as they are, so the path has to bring its own leading slash.
    OpenWebPage(title, Instance().makerSite + path);
}

bool LoginHooks::OpenWebPage(const std::string& title, const std::string& url, Done onClose) {
    auto& h = Instance();
    if (!h.openWebPage) {
        Engine::Log::Warn("web page {}: {}", title, url);
        return false;
    }
    h.openWebPage(title, url, std::move(onClose));
    return true;
}

void LoginHooks::OpenLoadingMask() {
    if (auto& f = Instance().openLoadingMask) f();
}

void LoginHooks::CloseLoadingMask() {
    if (auto& f = Instance().closeLoadingMask) f();
}

void LoginHooks::Reload() {
    if (auto& f = Instance().reload) {
        f();
        return;
    }
    if (auto* gpm = GamePlayManager::Instance()) gpm->Reload();
}

void LoginHooks::Quit() {
    if (auto& f = Instance().quit) {
        f();
        return;
    }
    if (auto* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
}

}  // namespace Norvane
