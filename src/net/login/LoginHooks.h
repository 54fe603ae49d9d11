#pragma once
// What the login flow needs of the layers above the connection and of the screens: the player
// service (sending PLogin, holding the player record), the channel table, the message box and
// toasts, the login mask, the identification screen and the login panel's callbacks. The
// start-up wiring fills them; an unset hook does nothing and answers the neutral value (no row,
// no guide group, no panel), so the state machine can be driven on its own.
#include "core/util/Singleton.h"
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace SprotoType {
class LoginData;
class PlayerData;
}  // namespace SprotoType

namespace Norvane {

struct LoadingRow;

class LoginHooks : public Singleton<LoginHooks> {
    NORVANE_SINGLETON(LoginHooks);

public:
    using Done = std::function<void()>;

    // PlayerInfoProxy.Login: sends PLogin with the record; unset, the login flow sends it itself.
    std::function<void(std::shared_ptr<SprotoType::LoginData>, RpcRspHandler)> sendLogin;
    // PlayerInfoProxy.playerInfo is replaced by the login reply's profile.
    std::function<void(std::shared_ptr<SprotoType::PlayerData>)> setPlayerRecord;

    // UI: message box without title (one button), the error box of an error code, a toast.
    std::function<void(const std::string& text, Done onClose)> messageBox;
    std::function<void(int code, Done onClose)> errorBox;
    std::function<void(const std::string& text)> toast;
    std::function<void()> openLoadingMask;   // LoginLoadingPanel on AlwayTop
    std::function<void()> closeLoadingMask;
    std::function<void()> openIdentification;  // IdentificationPanel on Level2
    // WebViewPanel on Level2 with its title and the page's full address; onClose (may be empty)
    // runs once when the page is closed by its back button or at its own request.
    std::function<void(const std::string& title, const std::string& url, Done onClose)> openWebPage;
    // The address of the maker's web site that serves the agreement and privacy pages (a client
    // setting, filled by the start-up wiring; no trailing slash).
    std::string makerSite;
    // The login panel, when it exists.
    std::function<void(bool hasRecord)> showAutoLogin;
    std::function<void()> showManualLogin;
    std::function<void(const std::string& line)> panelLog;
    // Entering the game: whether the guide records hold the opening group 100, finishing it
    // (the callback gets whether the reply succeeded), a loading-screen row, the top bar.
    std::function<bool()> hasOpeningGuide;
    std::function<void(std::function<void(bool ok)>)> finishOpeningGuide;
    std::function<std::shared_ptr<LoadingRow>()> loadingRow;
    std::function<void()> openMessageTopBar;
    std::function<std::string(int docId)> docText;
    // GamePlayManager.Reload.
    std::function<void()> reload;
    // ConstDataModel.SetTable: the constants are read again from the table files.
    std::function<void()> reloadConstants;
    // The picName of a texture-icon row; nothing when the table has no such id.
    std::function<std::optional<std::string>(int texIconId)> texIconPicName;
    // Quits the application. The program leaves it unset: the running engine loop is asked to
    // end; tests count the quits here.
    std::function<void()> quit;

    static void MessageBox(const std::string& text, Done onClose);
    static void ErrorBox(int code, Done onClose);
    static void Toast(const std::string& text);
    // Opens the maker's page at `path` ("/user-policy") of `makerSite` in the web-view screen.
    static void OpenMakerPage(const std::string& title, const std::string& path);
    // Opens the page in the web-view screen; false (nothing opened, onClose not called) when no
    // screen is installed.
    static bool OpenWebPage(const std::string& title, const std::string& url, Done onClose = {});
    static void OpenLoadingMask();
    static void CloseLoadingMask();
    static void Reload();
    static void Quit();

private:
    LoginHooks() = default;
};

}  // namespace Norvane
