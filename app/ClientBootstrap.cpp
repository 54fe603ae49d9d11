#include "app/ClientBootstrap.h"
#include "app/ClientWiring.h"

#include "core/boot/CoreConstants.h"
#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "core/boot/StartScene.h"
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
#include "net/NetHooks.h"
#include "net/NetworkManager.h"
#include "net/http/HttpManager.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginHooks.h"
#include "net/login/LoginUiBinding.h"
#include "net/login/SplashView.h"
#include "net/login/LoginPanel.h"
#include "net/login/UserAgreementPanel.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "testkit/FakeGameServer.h"
#include "testkit/HttpTestServer.h"
#include "ui/dialogs/DialogHooks.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"

#include <ctime>

namespace norvane {
using namespace Norvane;

namespace {
ServerChoice g_servers;
StepReporter g_report;
std::vector<EventToken> g_tokens;
int g_sceneHook = 0;
std::function<void()> g_onInGame;
bool g_guestTapped = false, g_enterTapped = false, g_inGame = false;
EventToken g_loadedToken;

// The wiring lives for the process (a restart keeps it); a test world starts without the last
// run's server choice, reporter (which may point into a finished test) and auto player.
void ResetBootstrapState() {
    g_servers = {};
    g_report = nullptr;
    g_tokens.clear();
    g_sceneHook = 0;
    g_onInGame = nullptr;
    g_guestTapped = g_enterTapped = g_inGame = false;
    g_loadedToken.Reset();
}
[[maybe_unused]] const bool kBootstrapReset = Engine::StaticState::Register(&ResetBootstrapState);

void Report(const std::string& line) {
    if (g_report) g_report(line);
}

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
}
}  // namespace

void ClientBootstrap::Install(const ServerChoice& servers, StepReporter reporter) {
    g_servers = servers;
    g_report = std::move(reporter);

    auto& net = NetHooks::Instance();
    auto gpm = [] { return GamePlayManager::Instance(); };
    net.loginStatus = [gpm] { return gpm() ? gpm()->LoginStatus : 0; };
    net.netEncryption = [gpm] { return gpm() && gpm()->NetEncryption; };
    net.switchLogger = [gpm] { return gpm() && gpm()->SwitchLogger; };
    net.reload = [gpm] { if (gpm()) gpm()->Reload(); };
    net.imei = [gpm] { return gpm() ? gpm()->IMEI() : std::string(); };
    net.openId = [] { return Engine::Preferences::GetString("openid"); };
    net.playerUid = [] {
        return FSMLogin::Exists() && FSMLogin::Instance().playerInfo ? FSMLogin::Instance().playerInfo->uid() : 0;
    };
    net.currentServerTime = [] { return TimeManager::CurrentTime(); };
    net.setServerTime = [](std::int64_t t, double at) { TimeManager::SetServerTime(t, at); };
    net.errorRow = [](int code) -> std::optional<ErrorCodeRow> {
        if (const auto* row = ErrorCodeModel::Instance().GetErrorCodeById(code))
            return ErrorCodeRow{row->cnDesc, row->client_need_reload};
        return std::nullopt;
    };

    CoreConstants::SetIntSource([](int id) -> std::optional<int> {
        if (!ConstDataModel::Instance().GetConstDataById(id)) return std::nullopt;
        return ConstDataModel::Instance().GetIntById(id);
    });
    auto& dlg = DialogHooks::Instance();
    dlg.docText = [](int id) { return DocModel::Instance().GetDocContentById(id); };
    dlg.errorText = [](int id) -> std::optional<std::string> {
        if (const auto* row = ErrorCodeModel::Instance().GetErrorCodeById(id)) return row->cnDesc;
        return std::nullopt;
    };
    dlg.constInt = [](int id) -> std::optional<int> {
        if (!ConstDataModel::Instance().GetConstDataById(id)) return std::nullopt;
        return ConstDataModel::Instance().GetIntById(id);
    };

    LoginUiBinding::Install();
    auto& login = LoginHooks::Instance();
    login.docText = dlg.docText;
    login.reload = [gpm] { if (gpm()) gpm()->Reload(); };

    NetworkManager::RegisterWithCore();
    HttpManager::RegisterWithCore();
    ManagerRegistry::SetRestartStep(RestartStep::TearDownUI, [] { QUIManager::TearDown(); });
    ManagerRegistry::SetRestartStep(RestartStep::LoadStartScene, [] { StartScene::LoadAsync(); });

    StartScene::SetBuilder([] {
        StartScene::BuildCoreObjects();
        ApplyServers();
        auto* splash = Engine::GameObject::Create("SplashView");
        splash->AddComponent<SplashView>();
        Report("splash");
    });

    g_tokens.clear();
    g_tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnLoginComplete, [](int, const EventArgs&) {
        Report("login complete");
    }));
    g_tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnClientLoaded, [](int, const EventArgs&) {
        Report("PClientLoaded sent");
    }));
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
    g_guestTapped = g_enterTapped = g_inGame = false;
    g_loadedToken = QEventSystem::Subscribe(GameSystemEvents::OnClientLoaded, [](int, const EventArgs&) { g_inGame = true; });
}

void ClientBootstrap::AutoPlayStep() {
    if (auto* agree = UIMgr::GetPanel<UserAgreementPanel>(); agree && agree->gameObject()->activeSelf()) {
        Report("user agreement accepted");
        agree->OnAcceptBtnClick();
        return;
    }
    if (auto* login = UIMgr::GetPanel<LoginPanel>()) {
        auto* guest = login->Widget("guestBtn");
        auto* select = login->Widget("selectlogin");
        if (!g_guestTapped && guest && select && select->activeSelf() && guest->activeSelf()) {
            g_guestTapped = true;
            Report("guest login");
            login->OnGuestBtnClick();
        }
        auto* enter = login->Widget("enterButton");
        if (!g_enterTapped && enter && enter->activeSelf()) {
            g_enterTapped = true;
            Report("enter the game");
            login->OnenterButtonClick();
        }
    }
    if (g_inGame && g_onInGame) {
        auto done = std::move(g_onInGame);
        g_onInGame = nullptr;
        done();
    }
}

// ---- the in-process world ----

LocalWorld::LocalWorld() : game_(std::make_unique<testkit::FakeGameServer>()), http_(std::make_unique<testkit::HttpTestServer>()) {}
LocalWorld::~LocalWorld() {
    http_->Stop();
    game_->Stop();
}

bool LocalWorld::Start() {
    if (!game_->Start()) return false;
    game_->SetHandler(Protocol::PLogin::Tag, [](const testkit::FakeGameServer::Request& r) {
        auto rsp = std::make_shared<SprotoType::PLogin::response>();
        auto req = std::dynamic_pointer_cast<SprotoType::PLogin::request>(r.record);
        auto player = std::make_shared<SprotoType::PlayerData>();
        player->set_uid(10001);
        player->set_nick_name("Guest");
        const std::string open = req && req->login_data() ? req->login_data()->open_id() : std::string("guest");
        player->set_open_id(open);
        player->set_auth_code("local-" + open);
        player->set_id_verify_state(1);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (int i = 1; i <= 8; ++i) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            chars->push_back(c);
        }
        player->set_characters(chars);
        rsp->set_result(0);
        rsp->set_data(player);
        rsp->set_is_new_player(0);
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    game_->SetHandler(Protocol::PHeartbeatReq::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PHeartbeatReq::response>();
        rsp->set_result(0);
        rsp->set_time(static_cast<std::int32_t>(std::time(nullptr)));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    const std::string list = std::string(R"({"code":0,"msg":"","notice_url":"","hotfit":"","hotfix_version":"",)") +
                             R"("settings":{"valid":"1","release":"0","id_verify_real_type":"","use_hotfit":"0",)" +
                             R"("use_proto_encrypt":"1"},"update_info":{"update_url":""},"server_list":[{"name":"Local",)" +
                             R"("host":"127.0.0.1","port":)" + std::to_string(game_->port()) +
                             R"(,"state":1,"state_desc":""}]})";
    http_->Body("/paycenter/serverlist", list, "application/json");
    return true;
}

int LocalWorld::gamePort() const { return game_->port(); }
std::string LocalWorld::serverListUrl() const { return http_->Url("/paycenter/serverlist"); }

}  // namespace norvane
