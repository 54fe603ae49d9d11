/*
 * Runs a login as a graph of small states, from the stored record or an account answer through
 * connecting, logging in and the real-name check to Exit. A state does its work in OnEnter or
 * OnUpdate, raises a trigger where its edges need one, and calls Finish; the edges laid in
 * FSMLogin::Init pick the next state. States pass data on through the machine's public fields:
 * loginInfo and loginData on the way to the server, playerInfo on the way back, errorCode and
 * errorDescribe for the error box. The two account login states wait for an outside call,
 * OnSDKLoginSuccess or OnSDKLoginFailure, to raise the trigger. Init must run before Start, and
 * Instance sees to that.
 */
#include "net/login/FSMLogin.h"

#include "net/login/ChannelRealName.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/util/Singleton.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/Liveness.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/EncryptionHelp.h"
#include "net/NetLoadingPanel.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "net/http/HttpProtoco.h"
#include "net/login/LoginPlayer.h"
#include "net/login/LoginUi.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PGetCipher.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PReceivedAllLoginData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Norvane {
namespace {

// Owns the one login machine. Keeping it behind a pointer lets UnInit free the machine and a later
// Instance build a new one with fresh states.
class Holder : public Singleton<Holder> {
    NORVANE_SINGLETON(Holder);

public:
    // Null until the first FSMLogin::Instance call, and null again after UnInit.
    std::unique_ptr<FSMLogin> fsm;

private:
    Holder() = default;
};

// May be null, so the callers in this namespace test it and fall back to an empty value or skip
// the step.
GamePlayManager* Gpm() { return GamePlayManager::Instance(); }

std::string IdVerifyRealType() {
    auto* gpm = Gpm();
    if (!gpm) return {};
    // ServerData is a std::any; the pointer form of any_cast gives null instead of throwing when
    // it is empty or holds another type, and the setting then reads as an empty string.
    if (const auto* data = std::any_cast<HttpProtoco::server_data>(&gpm->ServerData))
        return data->settings.id_verify_real_type;
    return {};
}

int ChannelId() { return Gpm() ? static_cast<int>(Gpm()->channelType) : 0; }
std::string DeviceId() { return Gpm() ? Gpm()->IMEI() : std::string(); }

// Fills the fields that a record login and an account login share. The real-name state and the age
// stay unset here, since the callers decide whether they are sent, and the callers also add
// channel_user_data.
std::shared_ptr<SprotoType::LoginData> NewLoginData(int type, std::string openId, std::string code) {
    auto data = std::make_shared<SprotoType::LoginData>();
    data->set_login_type(type);
    data->set_open_id(std::move(openId));
    data->set_auth_code(std::move(code));
    data->set_auth_data("");
    data->set_channel(ChannelId());
    data->set_version(Engine::Application::version());
    data->set_imei(DeviceId());
    return data;
}

// A JSON member read as an integer text ("17" or 17); nothing otherwise.
std::optional<int> IntMember(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int>();
    if (!it->is_string()) return std::nullopt;
    const std::string& s = it->get_ref<const std::string&>();
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number that fits an int: "17" gives 17, while "17a", "x", an empty
    // text and one out of range give nothing.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Reads a member as text whatever its JSON type: a string comes without quotes, the number 5
// becomes "5", an object becomes its JSON text, and a missing or null member becomes an empty
// string.
std::string TextMember(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// Base of the login states: gives them the machine as an FSMLogin, a way to end their work, and a
// wrapper for callbacks that may come back late.
class LoginState : public FSMStateBase {
public:
    LoginState(std::string name, FSMLogin* login) : FSMStateBase(std::move(name), login), login(login) {}
    // Not owned: the machine holds this state, and the states hand data to one another through its
    // fields.
    FSMLogin* login;
    // Marks the work of this visit as done. States that raise a trigger do so before calling this,
    // so the choice of the next edge is already made.
    void Finish() { running = false; }

protected:
    // The continuation runs only while this state, and so its machine, still exists: a connect,
    // a reply or a box may come back after a restart has freed both.
    template <class F>
    auto WhileAlive(F fn) {
        return liveness_.Wrap(std::move(fn));
    }

private:
    // Goes away with the state, which is what turns the callbacks wrapped by WhileAlive into
    // no-ops.
    Engine::Liveness liveness_;
};

// Decides between logging in with the stored record and asking for an account login. NO covers
// automatic login being off, no readable record, and a record of a login type that is not accepted
// here.
class CheckLoginRecordState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        bool yes = false;
        if (Gpm() && Gpm()->AutoLogin) {
            // Kept in the machine even when its type is refused below, because AutoLoginState
            // tells the screen whether a record exists.
            login->loginInfo = LoginRecord::Read();
            if (login->loginInfo) {
                const auto t = static_cast<LoginType>(login->loginInfo->login_type);
                // Types outside this list, such as HuaWei, must log in through their channel
                // again, so their record is not replayed.
                yes = t == LoginType::WeChat || t == LoginType::QQ || t == LoginType::Account || t == LoginType::Apple;
            }
        }
        login->SetTrigger(yes ? FSMLogin::YES : FSMLogin::NO);
        Finish();
    }
};

// Builds the login request from the stored record, with no screen and no account answer involved.
class RecordLoginState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        // Dereferenced without a test: this state is reached by the YES edge of CheckLoginRecord
        // alone, and that trigger is raised there after a record was read.
        const auto& info = *login->loginInfo;
        auto data = NewLoginData(info.login_type, info.open_id, info.auth_code);
        data->set_channel_user_data("");
        // With the setting at "2" the request carries state 1 and age 19, the same pair
        // OnSDKLoginSuccess fills in when the answer has neither value. Otherwise both fields stay
        // unset.
        if (IdVerifyRealType() == "2") {
            data->set_id_verify_state(1);
            data->set_age(19);
        }
        login->loginData = data;
        login->SetTrigger(FSMLogin::YES);
        Finish();
    }
};

// Picks the login screen from the host's channel name: "huawei" leads to the automatic one,
// "tencent" or an unknown name to the manual one.
class CheckLoginChannelState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        const int type = FSMLogin::GetLoginType(AndroidMgr::GetChannel());
        login->SetTrigger(FSMLogin::IsAutoChannelLogin(type) ? FSMLogin::AutoLogin : FSMLogin::ManualLogin);
        Finish();
    }
};

// Shows the channel login and finishes at once, yet the machine rests here: both edges out need
// YES or NO, which OnSDKLoginSuccess or OnSDKLoginFailure raises later.
class AutoLoginState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        if (auto* ui = Ports::Get<LoginUi>()) ui->ShowAutoLogin(login->loginInfo.has_value());
        Finish();
    }
};

// Waits for the account answer in the same way as AutoLoginState, behind the manual choice screen.
class ManualLoginState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        if (auto* ui = Ports::Get<LoginUi>()) ui->ShowManualLogin();
        Finish();
    }
};

// Connects to the game server. Its edge to GameLogin has no trigger, so the connect callback's
// Finish is what lets the login go on.
class GameConnectState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        // Listens during this state alone, as OnExit drops the subscription. A failed connect
        // raises no trigger: the box is shown, and closing it reloads the game. The screen is
        // looked up again at that moment, so the callback holds no pointer to it.
        subscriptions_.Listen(GameSystemEvents::OnLoginFailed, [](int, const EventArgs&) {
            if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox("连接服务器失败", [] {
                if (auto* again = Ports::Get<LoginUi>()) again->Reload();
            });
        });
        if (auto* ui = Ports::Get<LoginUi>()) ui->OpenLoadingMask();
        std::string host = Gpm() ? Gpm()->Host : std::string();
        int port = Gpm() ? Gpm()->Port : 0;
        NetworkManager::Instance().Connect(host, port, WhileAlive([this] { Finish(); }));
    }
    void OnExit() override { subscriptions_.Clear(); }

private:
    EventSubscriptions subscriptions_;
};

// Sends PLogin, after fetching the cipher when enciphering is on, and judges the reply. The number
// in attempt_ ties a callback to the visit that sent the request.
class GameLoginState : public LoginState {
public:
    using LoginState::LoginState;
    // Seconds spent in this visit, summed from the steps. It restarts in OnEnter alone, so the
    // cipher request and PLogin share one time limit.
    float timer = 0;

    void OnEnter() override {
        // Takes a new number on entry. A first visit has 1, its timeout raises the count to 2 and
        // the next visit takes 3, so a late reply to 1 matches nothing.
        const int attempt = ++attempt_;
        if (!login->loginData) {
            // errorCode is left at -1, so the error state shows this text instead of a code.
            login->errorDescribe = "login data is empty.";
            login->SetTrigger(FSMLogin::NO);
            Finish();
            return;
        }
        timer = 0;
        if (auto* ui = Ports::Get<LoginUi>()) ui->OpenLoadingMask();
        if (Gpm() && Gpm()->NetEncryption) {
            // PLogin is sent from this reply, after SetCipher, so the login goes out with the
            // session cipher already in place.
            NetSender::Send<Protocol::PGetCipher>(
                std::make_shared<SprotoType::PGetCipher::request>(),
                WhileAlive([this, attempt](const RecordPtr& r) {
                    if (attempt != attempt_ || !running) return;
                    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetCipher::response>(r);
                    if (!rsp || rsp->result() != 0) {
                        if (auto* ui = Ports::Get<LoginUi>()) ui->CloseLoadingMask();
                        // Sets no code or text; with errorDescribe empty the error state ends
                        // without a box and the login choice comes back.
                        login->SetTrigger(FSMLogin::NO);
                        Finish();
                        return;
                    }
                    const std::string& c = rsp->cipher();
                    std::vector<std::uint8_t> bytes(c.begin(), c.end());
                    if (Gpm()) Gpm()->NetCipher = bytes;
                    EncryptionHelp::SetCipher(bytes);
                    SendLogin(attempt);
                }),
                false, std::nullopt, false);
        } else {
            SendLogin(attempt);
        }
    }

    // Ends the attempt when the summed time exceeds Timeout. With steps of 0.1 s, the hundredth
    // step carries the float sum just past 10.
    void OnUpdate(float deltaTime) override {
        timer += deltaTime;
        if (timer > FSMLogin::Timeout) {
            ++attempt_;  // a reply of this attempt that still comes is ignored
            if (auto* ui = Ports::Get<LoginUi>()) ui->CloseLoadingMask();
            login->errorDescribe = "login time out.";
            login->SetTrigger(FSMLogin::NO);
            Finish();
        }
    }

private:
    // Hands the request to the player service with a handler that drops a reply of an ended
    // attempt, and also a second reply, since running is false after the first one. Without a
    // player service the timer ends the attempt.
    void SendLogin(int attempt) {
        RpcRspHandler handler = WhileAlive([this, attempt](const RecordPtr& r) {
            if (attempt != attempt_ || !running) {
                Engine::Log::Warn("a login reply came after its attempt ended; ignored");
                return;
            }
            OnLoginReply(r);
        });
        // The player service sends it (and fills in the device); nothing goes out without it.
        if (auto* player = Ports::Get<LoginPlayer>()) player->SendLogin(login->loginData, std::move(handler));
    }

    // Turns the reply into YES or NO. The checks come first and return early, so playerInfo and
    // the server's codes are taken over after a complete, accepted reply.
    void OnLoginReply(const RecordPtr& r) {
        if (auto* ui = Ports::Get<LoginUi>()) ui->CloseLoadingMask();
        auto rsp = std::dynamic_pointer_cast<SprotoType::PLogin::response>(r);
        // A reply that is missing or of another type counts as -1. The error state shows codes
        // above 0 by number, such as 12, and falls back to the LoginError text for the rest.
        const int result = rsp ? rsp->result() : -1;
        if (!rsp || result != 0) {
            login->errorCode = result;
            login->errorDescribe = NetworkManager::Instance().LoginError;
            login->SetTrigger(FSMLogin::NO);
            Finish();
            return;
        }
        if (!rsp->HasData() || !rsp->data()) {
            Engine::Log::Error("the login reply carries no player record");
            login->errorDescribe = "login data is empty.";
            login->SetTrigger(FSMLogin::NO);
            Finish();
            return;
        }
        login->playerInfo = rsp->data();
        if (auto* player = Ports::Get<LoginPlayer>()) player->SetPlayerRecord(rsp->data());
        const auto& chars = rsp->data()->characters();
        // A profile without a list counts as 0 characters. A count other than 8 is logged, and the
        // login still goes on.
        if ((chars ? chars->size() : 0) != 8) {
            std::string line = "角色信息数据错误(c != 8)";
            for (int i = 0; i < 45; ++i) line += "！";
            Engine::Log::Error("{}", line);
        }
        // A reply without the flag counts as a returning player.
        login->isNewPlay = rsp->HasIs_new_player() && rsp->is_new_player() == 1;
        // The codes returned by the server replace those that were sent. LoginSuccessState stores
        // them, so the next record login uses the new ones.
        login->loginData->set_open_id(rsp->data()->open_id());
        login->loginData->set_auth_code(rsp->data()->auth_code());
        login->SetTrigger(FSMLogin::YES);
        Finish();
    }

    int attempt_ = 0;
};

// Stores the outcome of the login, announces it, then polls until the requests that followed have
// been answered.
class LoginSuccessState : public LoginState {
public:
    using LoginState::LoginState;
    // Taken from the real-time clock, unlike the summed timer of GameLoginState, so this limit
    // does not depend on the step length.
    double startTime = 0;

    void OnEnter() override {
        if (auto& p = login->playerInfo) {
            const std::string uid = std::to_string(p->uid());
            // A new player is registered with the platform before the user info is set.
            if (login->isNewPlay) AndroidMgr::Register(p->nick_name(), uid);
            AndroidMgr::SetUserInfo(p->nick_name(), uid);
        }
        const auto& d = *login->loginData;
        // Rebuilt from loginData, which by now holds the server's codes, and then written as the
        // record for the next start.
        login->loginInfo = LoginInfo{d.login_type(), d.open_id(), d.auth_code()};
        if (Gpm()) Gpm()->loginType = static_cast<LoginType>(d.login_type());
        Engine::Preferences::SetString("openid", d.open_id());
        LoginRecord::Write(*login->loginInfo);
        // Requests sent in answer to this event, such as the heartbeat, count as pending, so
        // OnUpdate holds back its message until they are done.
        QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
        Engine::Preferences::SetInt("lastlogintype", d.login_type());
        startTime = Engine::Time::realtimeSinceStartup();
        login->AddLog("Check Before " + std::to_string(NetLoadingPanel::SendingCount()));
    }

    // Checks in order for the time limit, a reported login error, and an empty request queue. Each
    // of the three ends the state, so a box or the final message appears once per visit.
    void OnUpdate(float) override {
        // Clears the error and the login status before reloading; left in place, they would make
        // the next run's error check fire on an old failure. It captures nothing, so the box may
        // call it after this state is gone.
        auto restart = [] {
            NetworkManager::Instance().LoginError.clear();
            if (Gpm()) Gpm()->LoginStatus = 0;
            if (auto* ui = Ports::Get<LoginUi>()) ui->Reload();
        };
        if (Engine::Time::realtimeSinceStartup() - startTime > FSMLogin::Timeout) {
            Engine::Log::Warn("the login data did not arrive within {} s: the game restarts when the box is closed",
                              FSMLogin::Timeout);
            if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox("获取信息超时", restart);
            Finish();
            return;
        }
        const std::string& err = NetworkManager::Instance().LoginError;
        if (Gpm() && Gpm()->LoginStatus == 1 && !err.empty()) {
            if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox("获取信息失败，请重试~ (" + err + ")", restart);
            Finish();
            return;
        }
        // Requests are still pending; look again at the next step.
        if (NetLoadingPanel::SendingCount() != 0) return;
        // Sent without waiting for the answer: the machine moves on, and LoginStatus becomes 2
        // when the reply arrives, possibly after the machine has stopped. The callback touches no
        // state, so it needs no WhileAlive.
        NetSender::Send<Protocol::PReceivedAllLoginData>(
            std::make_shared<SprotoType::PReceivedAllLoginData::request>(), [](const RecordPtr&) {
                if (Gpm()) Gpm()->LoginStatus = 2;
            });
        Finish();
    }

    void OnExit() override { Engine::Analytics::Current().UploadEvent("104", " "); }
};

// Shows the reason of a failed login and stays until its box is closed; the machine then returns
// to the channel check.
class LoginErrorState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        if (login->errorCode > 0) {
            const int code = login->errorCode;
            // Reset before the box opens, so a later failure that brings no code is not shown with
            // this one.
            login->errorCode = -1;
            if (auto* ui = Ports::Get<LoginUi>()) ui->ErrorBox(code, Done());
            return;
        }
        login->errorCode = -1;
        // With neither a code nor a text there is nothing to show, and the login choice comes back
        // directly.
        if (login->errorDescribe.empty()) {
            Finish();
            return;
        }
        std::string text = std::move(login->errorDescribe);
        // A moved-from string has an unspecified value, so it is emptied explicitly.
        login->errorDescribe.clear();
        if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox(text, Done());
    }
    void OnExit() override { Engine::Analytics::Current().UploadEvent("105", " "); }

private:
    // Closing the box ends the visit that showed it; the box may outlive the visit (a later one
    // shows its own box) and the machine (a restart).
    std::function<void()> Done() {
        const int visit = ++visits_;
        return WhileAlive([this, visit] {
            if (visit == visits_) Finish();
        });
    }
    // Number of the latest visit that showed a box; a box carrying an older number closes without
    // effect.
    int visits_ = 0;
};

// Asks for identification when the channel row says 1 and the profile's state is -1. With need 1
// and state 0, or with no row or no channel table, the player passes.
class CheckIdentificationTypeState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        bool yes = true;
        auto* channels = Ports::Find<ChannelRealName>();
        std::optional<int> need = channels ? channels->NeedRealName(ChannelId()) : std::nullopt;
        if (need && *need == 1 && login->playerInfo && login->playerInfo->id_verify_state() == -1) yes = false;
        login->SetTrigger(yes ? FSMLogin::YES : FSMLogin::NO);
        Finish();
    }
};

// Opens the identification screen and rests, since its one edge needs the YES that
// OnIdentificationSuccess raises.
class InnerIdentificationState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override {
        if (auto* ui = Ports::Get<LoginUi>()) ui->OpenIdentification();
        Finish();
    }
};

class IdentificationSuccessState : public LoginState {
public:
    using LoginState::LoginState;
    void OnEnter() override { Finish(); }
};

}  // namespace

FSMLogin::FSMLogin() = default;
FSMLogin::~FSMLogin() = default;

// Creates and initialises the machine on first use but does not start it. After UnInit it builds a
// new one, so code that must not bring a machine into being asks Exists first.
FSMLogin& FSMLogin::Instance() {
    auto& h = Holder::Instance();
    if (!h.fsm) {
        h.fsm = std::make_unique<FSMLogin>();
        h.fsm->Init();
    }
    return *h.fsm;
}

// The holder is tested first, so the question itself creates nothing.
bool FSMLogin::Exists() { return Holder::Exists() && Holder::Instance().fsm != nullptr; }

// Frees the machine together with its states; callbacks they handed out through WhileAlive do
// nothing from then on. References obtained from Instance are invalid afterwards.
void FSMLogin::UnInit() {
    if (Holder::Exists()) Holder::Instance().fsm.reset();
}

// Builds the graph. Parameters and states must be added before the edges, which look both up by
// name.
void FSMLogin::Init() {
    FSMManager::Init();
    for (const char* t : {YES, NO, AutoLogin, ManualLogin}) AddParameter(std::make_unique<FSMTriggerParameter>(t));
    AddState(std::make_unique<CheckLoginRecordState>(CheckLoginRecord, this));
    AddState(std::make_unique<RecordLoginState>(LoginWithRecord, this));
    AddState(std::make_unique<CheckLoginChannelState>(CheckLoginChannel, this));
    AddState(std::make_unique<AutoLoginState>(SDKAutoLogin, this));
    AddState(std::make_unique<ManualLoginState>(SDKManualLogin, this));
    AddState(std::make_unique<GameLoginState>(GameLogin, this));
    AddState(std::make_unique<GameConnectState>(GameConnect, this));
    AddState(std::make_unique<LoginSuccessState>(LoginSuccess, this));
    AddState(std::make_unique<LoginErrorState>(LoginError, this));
    AddState(std::make_unique<CheckIdentificationTypeState>(CheckIdentificationType, this));
    AddState(std::make_unique<InnerIdentificationState>(InnerIdentity, this));
    AddState(std::make_unique<IdentificationSuccessState>(IdentificationSuccess, this));

    // Adds one transition; a null trigger gives an edge without a condition.
    auto edge = [this](const char* from, const char* to, const char* trigger) {
        auto t = trigger ? std::make_unique<FSMTransition>(GetState(from), GetState(to),
                                                           std::make_unique<FSMTriggerCondition>(GetParameter(trigger)))
                         : std::make_unique<FSMTransition>(GetState(from), GetState(to));
        AddTransition(std::move(t));
    };
    edge(Enter, CheckLoginRecord, nullptr);
    edge(CheckLoginRecord, LoginWithRecord, YES);
    edge(CheckLoginRecord, CheckLoginChannel, NO);
    edge(CheckLoginChannel, SDKAutoLogin, AutoLogin);
    edge(CheckLoginChannel, SDKManualLogin, ManualLogin);
    edge(SDKAutoLogin, GameConnect, YES);
    edge(SDKAutoLogin, LoginError, NO);
    edge(SDKManualLogin, GameConnect, YES);
    edge(SDKManualLogin, LoginError, NO);
    edge(LoginWithRecord, GameConnect, YES);
    edge(LoginWithRecord, LoginError, NO);
    edge(GameConnect, GameLogin, nullptr);
    edge(GameLogin, LoginSuccess, YES);
    edge(GameLogin, LoginError, NO);
    // Failures lead back to the channel check and not to the record check, so a refused record is
    // not sent again in a loop.
    edge(LoginError, CheckLoginChannel, nullptr);
    edge(LoginSuccess, CheckIdentificationType, nullptr);
    edge(CheckIdentificationType, InnerIdentity, NO);
    edge(CheckIdentificationType, IdentificationSuccess, YES);
    edge(InnerIdentity, IdentificationSuccess, YES);
    edge(IdentificationSuccess, Exit, nullptr);
}

// Clears what an earlier run left in the request and error fields before the base class starts the
// graph. playerInfo is kept until the next accepted reply replaces it.
void FSMLogin::Start() {
    loginInfo.reset();
    loginData.reset();
    isNewPlay = false;
    errorCode = -1;
    errorDescribe.clear();
    Engine::Analytics::Current().UploadEvent("103", " ");
    FSMManager::Start();
}

void FSMLogin::AddLog(std::string_view text) {
    FSMManager::AddLog(text);
    if (auto* ui = Ports::Get<LoginUi>()) ui->PanelLog(std::string(text));
}

// Clears the record before stopping, so the next Start finds none and asks for a login.
void FSMLogin::SwitchAccount() {
    LoginRecord::Clear();
    Stop();
}

// Takes the account login's JSON answer, builds loginData from it and lets the waiting login state
// go on. An empty or unreadable answer raises NO and leaves loginData as it was.
void FSMLogin::OnSDKLoginSuccess(const std::string& json) {
    if (json.empty()) {
        SetTrigger(NO);
        return;
    }
    // Exceptions are switched off in this call: broken text gives a discarded value, which the
    // next test catches.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    // The login type must be a JSON integer; the text "2" is refused here, although IntMember
    // would accept such text for the optional fields.
    if (j.is_discarded() || !j.is_object() || !j.contains("logintype") || !j["logintype"].is_number_integer()) {
        Engine::Log::Warn("an account login answer that cannot be read; the login fails");
        SetTrigger(NO);
        return;
    }
    auto data = NewLoginData(j["logintype"].get<int>(), TextMember(j, "openid"), TextMember(j, "code"));
    data->set_channel_user_data(TextMember(j, "channel_user_data"));
    auto state = IntMember(j, "id_verify_state");
    auto age = IntMember(j, "age");
    if (state) data->set_id_verify_state(*state);
    if (age) data->set_age(*age);
    // Filled in as a pair, and only when neither value could be read. An answer with age "20"
    // alone keeps 20 and leaves the state unset.
    if (!state && !age && IdVerifyRealType() == "2") {
        data->set_id_verify_state(1);
        data->set_age(19);
    }
    // Stored before YES is raised, because GameLoginState refuses to run without it.
    loginData = data;
    SetTrigger(YES);
}

// The reason becomes the text of the error box; an empty one shows no box.
void FSMLogin::OnSDKLoginFailure(const std::string& reason) {
    errorDescribe = reason;
    SetTrigger(NO);
}

// The argument has no influence: a guest and a verified player go on alike.
void FSMLogin::OnIdentificationSuccess(bool) { SetTrigger(YES); }

// Compares the whole name, case included, and gives LoginType::None when no entry matches.
int FSMLogin::GetLoginType(const std::string& channel) {
    static const std::pair<const char*, LoginType> kMap[] = {
        {"huawei", LoginType::HuaWei}, {"oppo", LoginType::OPPO},       {"vivo", LoginType::VIVO},
        {"bilibili", LoginType::Bilibili}, {"xiaomi", LoginType::XiaoMi}, {"meizu", LoginType::Meizu},
        {"tencent", LoginType::Tencent_QQ}, {"uc", LoginType::UC},      {"baidu", LoginType::Baidu},
        {"qihoo", LoginType::Qihoo},
    };
    for (const auto& [name, type] : kMap)
        if (channel == name) return static_cast<int>(type);
    return static_cast<int>(LoginType::None);
}

// Not every type GetLoginType knows is listed: Baidu, Qihoo and Tencent_QQ fall to the default and
// so get the manual login.
bool FSMLogin::IsAutoChannelLogin(int t) {
    switch (static_cast<LoginType>(t)) {
        case LoginType::Meizu: case LoginType::UC: case LoginType::XiaoMi: case LoginType::HuaWei:
        case LoginType::OPPO: case LoginType::VIVO: case LoginType::Bilibili:
            return true;
        default:
            return false;
    }
}

}  // namespace Norvane
