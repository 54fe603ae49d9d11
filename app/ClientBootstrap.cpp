/*
 * Connects a chosen server and a step reporter to the start-up, and can drive the login screens
 * without a player. Install keeps both in file-level variables and hooks the start scene, the game
 * events and scene loading; the stored servers take effect later, when Start loads that scene. The
 * event handlers set the in-game and main-screen flags, which AutoPlayStep reads on each frame to
 * decide whether to look for a box, press a button or call the finish callback. Install therefore
 * has to run before Start.
 */
#include "app/ClientBootstrap.h"
#include "app/ClientWiring.h"
#include "localserver/LocalGameServer.h"
#include "net/NetActivity.h"
#include "net/NetCore.h"

#include "account/WebViewPanel.h"
#include "engine/ui/Button.h"
#include "core/boot/GamePlayManager.h"
#include "core/boot/StartScene.h"
#include "core/boot/StartSceneContent.h"
#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/time/TimeManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/NativeHost.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "net/NetworkManager.h"
#include "net/http/HttpManager.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginUiBinding.h"
#include "net/login/SplashView.h"
#include "net/login/LoginPanel.h"
#include "net/login/UserAgreementPanel.h"
#include "engine/Preferences.h"
#include "protocol/SprotoType/PlayerData.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "mainscreen/MainPanel.h"
#include "tables/ConstDataModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

namespace Norvane::App {
using namespace Norvane;

namespace {
// Kept from Install until the start scene is built, because ApplyServers writes to the
// GamePlayManager and does nothing while there is none.
ServerChoice g_servers;
StepReporter g_report;
EventSubscriptions g_subscriptions;
int g_sceneHook = 0;
std::function<void()> g_onInGame;
bool g_inGame = false;
bool g_mainShown = false;
// Doubles as a flag: empty means no box was met, and any text makes AutoPlayStep stop early on
// every later frame.
std::string g_boxBeforeMain;
// The screens the auto player has pressed through: a restart brings up new ones, which it plays
// again.
Engine::Ref<UserAgreementPanel> g_agreedOn;
// One panel needs two marks, since its guest and enter buttons are pressed separately and may
// become active on different frames.
Engine::Ref<LoginPanel> g_guestOn, g_enteredOn;
Engine::Ref<WebViewPanel> g_pageClosed;

// The wiring lives for the process (a restart keeps it); a test world starts without the last
// run's server choice, reporter (which may point into a finished test) and auto player.
void ResetBootstrapState() {
    g_servers = {};
    g_report = nullptr;
    g_subscriptions.Clear();
    g_sceneHook = 0;
    g_onInGame = nullptr;
    g_inGame = false;
    g_mainShown = false;
    g_boxBeforeMain.clear();
    g_agreedOn.Reset();
    g_guestOn.Reset();
    g_enteredOn.Reset();
    g_pageClosed.Reset();
}
// The constant exists for its initialiser, which registers the reset during static initialisation;
// its value is not read.
[[maybe_unused]] const bool kBootstrapReset = Engine::StaticState::Register(&ResetBootstrapState);

void Report(const std::string& line) {
    if (g_report) g_report(line);
}

// A direct host wins over a server list: with both set, host and port are taken and the list is
// ignored. The web service is applied in either case, and an empty choice leaves the manager's own
// value standing.
void ApplyServers() {
    auto* gpm = GamePlayManager::Instance();
    if (!gpm) return;
    gpm->ShowAdvice = false;
    if (!g_servers.host.empty()) {
        gpm->IsLocalTest = true;
        gpm->Host = g_servers.host;
        gpm->Port = g_servers.port;
        gpm->ServerName = g_servers.host;
        gpm->NetEncryption = false;
    } else if (!g_servers.serverList.empty()) {
        gpm->ServerUrl = g_servers.serverList;
    }
    if (!g_servers.webService.empty()) GamePlayManager::UseWebService(g_servers.webService);
}
}  // namespace

void ClientBootstrap::Install(const ServerChoice& servers, StepReporter reporter) {
    g_servers = servers;
    g_report = std::move(reporter);


    LoginUiBinding::Install();

    NetworkManager::RegisterWithCore();
    HttpManager::RegisterWithCore();

    // The program's start scene: the core's objects, the chosen servers and the splash view.
    Ports::Use<StartSceneContent>("core");
    // Runs when the start scene is built, not during Install. ApplyServers follows
    // BuildCoreObjects because it needs the GamePlayManager instance, and the splash view is added
    // last so that the servers are already chosen when it appears.
    Ports::ProvideEntry<StartSceneContent>("app", [](const StartSceneContent&) {
        StartScene::BuildCoreObjects();
        ApplyServers();
        auto* splash = Engine::GameObject::Create("SplashView");
        splash->AddComponent<SplashView>();
        Report("splash");
    });

    // Dropping the earlier subscriptions first keeps a repeated Install from reporting these
    // events twice.
    g_subscriptions.Clear();
    g_subscriptions.Listen(GameSystemEvents::OnLoginComplete, [](int, const EventArgs&) {
        Report("login complete");
    });
    g_inGame = false;
    g_subscriptions.Listen(GameSystemEvents::OnClientLoaded, [](int, const EventArgs&) {
        g_inGame = true;
        Report("PClientLoaded sent");
    });
    g_mainShown = false;
    g_subscriptions.Listen(GameSystemEvents::OnPanelShow, [](int, const EventArgs& args) {
        const auto* name = EventArg::Get<std::string>(args, 0);
        // Other panels raise the same event, and the main panel may be shown again later, so the
        // first showing alone is recorded and reported.
        if (g_mainShown || !name || *name != MainPanel::NAME) return;
        g_mainShown = true;
        Report("main screen shown");
    });
    g_sceneHook = Engine::SceneManager::AddSceneLoaded([](Engine::Scene& s, Engine::LoadSceneMode) {
        Report("scene loaded: " + s.name());
    });

    // Every hook of the lower layers that the ones above can answer; after the login binding, so
    // a message box it installs is kept.
    ClientWiring::InstallAll();
    Engine::HttpClient::AttachToRuntime();
    Engine::NativeHost::AttachToRuntime();
}

void ClientBootstrap::Start() { StartScene::Load(); }

void ClientBootstrap::AutoPlay(std::function<void()> onInGame) {
    g_onInGame = std::move(onInGame);
    g_agreedOn.Reset();
    g_guestOn.Reset();
    g_enteredOn.Reset();
    g_pageClosed.Reset();
}

bool ClientBootstrap::ReachedGame() { return g_inGame; }

bool ClientBootstrap::MainScreenShown() { return g_mainShown; }

const std::string& ClientBootstrap::BoxBeforeMainScreen() { return g_boxBeforeMain; }

bool ClientBootstrap::WaitsFor(const Norvane::LocalGameServer& server) {
    // Any one of the three is enough to wait: they cover the client's open requests, the server's
    // unsent output and input that has arrived but is not yet taken.
    return Norvane::ClientWaitsForPeer() || server.OutputPending() || Norvane::NetCore::InputPending();
}

bool ClientBootstrap::Press(Engine::GameObject* button) {
    if (!button || !button->activeInHierarchy()) return false;
    // The object that handles the click may differ from the one passed in, so the event goes to
    // the handler while rawPointerPress keeps the original. True means a handler received the
    // click, not that it acted on it.
    Engine::GameObject* handler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(button);
    if (!handler) return false;
    Engine::PointerEventData data;
    data.pointerPress = handler;
    data.rawPointerPress = button;
    data.eligibleForClick = true;
    data.clickCount = 1;
    Engine::ExecuteEvents::Execute(handler, data, &Engine::IPointerClickHandler::OnPointerClick);
    return true;
}

void ClientBootstrap::AutoPlayStep() {
    // A box before the main screen: what it says is the run's verdict; nothing presses it.
    if (!g_mainShown && g_boxBeforeMain.empty())
        if (MessageBox* box = MessageBox::Current(); box && box->IsShow() && box->gameObject()->activeInHierarchy()) {
            const MsgBoxInfo& info = box->current();
            // A title "Login" with the text "Refused" gives "Login: Refused"; without a title the
            // text stands alone.
            g_boxBeforeMain = info.mTitleTxt.empty() ? info.mContentTxt : info.mTitleTxt + ": " + info.mContentTxt;
            if (g_boxBeforeMain.empty()) g_boxBeforeMain = "(a box without text)";
            Report("box before the main screen: " + g_boxBeforeMain);
        }
    if (!g_boxBeforeMain.empty()) return;
    // The announcement page, which the start waits on until it is closed: its back button.
    if (auto* page = UIMgr::GetPanel<WebViewPanel>();
        page && page->gameObject()->activeInHierarchy() && g_pageClosed.Get() != page) {
        Engine::Button* back = page->backBtn();
        // The page is marked as handled only once its button can be pressed; until then later
        // frames try again, and this frame goes on to the screens below.
        if (back && back->gameObject()->activeInHierarchy() && back->IsInteractable()) {
            // The mark is set before the press, so a click that changes screens at once cannot
            // lead to a second press on the same page.
            g_pageClosed = page;
            Report("announcement closed");
            Press(back->gameObject());
            return;
        }
    }
    if (auto* agree = UIMgr::GetPanel<UserAgreementPanel>();
        agree && agree->gameObject()->activeInHierarchy() && g_agreedOn.Get() != agree) {
        Engine::Transform* accept = agree->transform()->Find("acceptBtn");
        if (accept && accept->gameObject()->activeInHierarchy()) {
            g_agreedOn = agree;
            Report("user agreement accepted");
            Press(accept->gameObject());
            // Returning here leaves the login panel to a later frame, after the accepted agreement
            // has had time to react.
            return;
        }
    }
    if (auto* login = UIMgr::GetPanel<LoginPanel>(); login && login->gameObject()->activeInHierarchy()) {
        auto* guest = PanelParts::Find<Engine::GameObject>(login, "guestBtn");
        auto* select = PanelParts::Find<Engine::GameObject>(login, "selectlogin");
        // The guest button counts only while the selectlogin object is active too.
        if (g_guestOn.Get() != login && guest && select && select->activeInHierarchy() && guest->activeInHierarchy()) {
            g_guestOn = login;
            Report("guest login");
            Press(guest);
        }
        auto* enter = PanelParts::Find<Engine::GameObject>(login, "enterButton");
        // There is no return after the guest press, so both buttons can be pressed in one frame if
        // the enter button is active by now.
        if (g_enteredOn.Get() != login && enter && enter->activeInHierarchy()) {
            g_enteredOn = login;
            Report("enter the game");
            Press(enter);
        }
    }
    if (g_inGame && g_mainShown && g_onInGame) {
        // The callback is moved out and the variable cleared before the call, so it runs once, and
        // a callback that calls AutoPlay again does not have its new one wiped afterwards.
        auto done = std::move(g_onInGame);
        g_onInGame = nullptr;
        done();
    }
}

}  // namespace Norvane::App
