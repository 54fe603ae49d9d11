/*
 * Holds the player's record, task cards and chat skins and moves server data into them along two
 * paths. Replies to requests made here replace whole records: an accepted login stores the player
 * record and posts OnLoginComplete, which this same service hears and answers by asking for skins
 * and task cards. Pushes come in through the handlers set in OnRegister, change the held records
 * and then post an event so that listeners read the new state. The one exception is the comparison
 * of character values, which must run before the merge overwrites the old numbers. Queries read
 * the held records directly and give a neutral answer while no player record exists.
 */
#include "player/PlayerInfoProxy.h"
#include "tables/ConstantRows.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerPropChangeData.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "player/TaskLevelModel.h"
#include "protocol/InventoryRules.h"
#include "protocol/ListRules.h"
#include "protocol/PlayerDataMerge.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeMessageSkin.h"
#include "protocol/SprotoType/PCpPart.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PHeartbeat.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PSetMainCharacter.h"
#include "protocol/SprotoType/PUpdateLotteryTimesData.h"
#include "protocol/SprotoType/PUpdateMessageSkinData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTaskCardData.h"
#include "protocol/SprotoType/PVerifyIdName.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"

#include <array>
#include <exception>

namespace Norvane {
namespace {

using SprotoType::CharacterData;
using SprotoType::PlayerData;

// The remembered strongest attribute is process state: a fresh test world starts without it.
[[maybe_unused]] const bool kMaxAttrReset = Engine::StaticState::Register([] { PlayerInfoProxy::pInfoMaxAttr = 0; });

// A reply continuation runs on the service registered when the reply arrives (a restart makes a
// new one and drops the replies of the old session).
template <class Rsp, class F>
RpcRspHandler OnReply(F&& then) {
    // Rsp is the protocol class and its nested response is the type the reply must have. A null
    // reply or one of another type ends here silently, so the caller's callback does not run
    // either. The continuation gets the service as a reference because capturing it at send time
    // could leave a pointer to a removed one.
    return [then = std::forward<F>(then)](const RecordPtr& r) {
        auto* self = ProxyManager::GetProxy<PlayerInfoProxy>();
        auto rsp = std::dynamic_pointer_cast<typename Rsp::response>(r);
        if (!self || !rsp) return;
        then(*self, *rsp);
    };
}

template <class F>
void Safely(const char* what, const F& call) {
    // An empty callback is a normal case, since the requests default to one, and calling an empty
    // std::function would throw.
    if (!call) return;
    try {
        // Only exceptions derived from std::exception stop here and are logged under the given
        // name; anything else passes through to the code that delivers the reply.
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error("PlayerInfoProxy: {} failed: {}", what, e.what());
    }
}

// The values compared for rises, in property-key order.
struct KeyedValue {
    // Presence and value are separate accessors, so a field that was not sent can be told from one
    // sent as 0.
    bool (CharacterData::*has)() const;
    std::int32_t (CharacterData::*value)() const;
};
// The index in this table is the key written to propChanged: 0 is rp, 1 is courage, up to 7 for
// cp_rp. Reordering the rows would silently change the meaning of the keys for listeners, and the
// RpKey test in CheckChrPropChanged relies on rp keeping its place.
constexpr std::array<KeyedValue, 8> kKeyedValues{{
    {&CharacterData::HasRp, &CharacterData::rp},
    {&CharacterData::HasCourage, &CharacterData::courage},
    {&CharacterData::HasWisdom, &CharacterData::wisdom},
    {&CharacterData::HasTenacity, &CharacterData::tenacity},
    {&CharacterData::HasKindness, &CharacterData::kindness},
    {&CharacterData::HasTemperance, &CharacterData::temperance},
    {&CharacterData::HasTranscendence, &CharacterData::transcendence},
    {&CharacterData::HasCp_rp, &CharacterData::cp_rp},
}};

}  // namespace

// Both lists start as empty lists, not null, because GetRedPoint dereferences taskCardDatas
// without a test. playerInfo does start as null, which is why the queries check it.
PlayerInfoProxy::PlayerInfoProxy()
    : Proxy(NAME),
      taskCardDatas(std::make_shared<std::vector<std::shared_ptr<SprotoType::TaskCardData>>>()),
      msgSkinData(std::make_shared<std::vector<std::shared_ptr<SprotoType::MessageSkinData>>>()) {}

PlayerInfoProxy::~PlayerInfoProxy() = default;

// The push handlers capture this object directly, unlike the reply handlers, which look the
// service up again. They are therefore valid only until OnRemove takes them away, and a handler
// added here needs its counterpart there.
void PlayerInfoProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&PlayerInfoProxy::OnEventsReceived>(GameSystemEvents::OnLogin, this);
    subscriptions_.Listen<&PlayerInfoProxy::OnEventsReceived>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PHeartbeat>([this](const RecordPtr& r) { return OnHeartbeat(r); });
    NetReceiver::AddHandler<Protocol::PUpdatePlayerData>([this](const RecordPtr& r) { return UpdatePlayerData(r); });
    NetReceiver::AddHandler<Protocol::PUpdateTaskCardData>(
        [this](const RecordPtr& r) { return OnUpdateTaskCardData(r); });
    NetReceiver::AddHandler<Protocol::PUpdateLotteryTimesData>(
        [this](const RecordPtr& r) { return OnUpdateLotteryTimesData(r); });
    NetReceiver::AddHandler<Protocol::PUpdateMessageSkinData>(
        [this](const RecordPtr& r) { return OnUpdateMessageSkinData(r); });
}

void PlayerInfoProxy::OnRemove() {
    Proxy::OnRemove();
    // The pick is static and would outlive this object, so the next session would otherwise start
    // with a preference drawn from another player's characters.
    pInfoMaxAttr = 0;
    // Removes the same five protocols that OnRegister added; one left behind would call into a
    // service that is no longer registered.
    NetReceiver::RemoveHandler<Protocol::PHeartbeat>();
    NetReceiver::RemoveHandler<Protocol::PUpdatePlayerData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateTaskCardData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateLotteryTimesData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateMessageSkinData>();
}

// ---- login ----

void PlayerInfoProxy::Login(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler) {
    SendLogin(std::move(data), std::move(handler));
}

void PlayerInfoProxy::SendLogin(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler) {
    // Without a record nothing is sent and the handler is never called, so a caller that waits for
    // the reply gets no signal beyond the log line.
    if (!data) {
        Engine::Log::Error("PlayerInfoProxy: no login record to send");
        return;
    }
    // The platform fields are written into the caller's own record, which is shared and not copied
    // here.
    data->set_os(Engine::Application::platform());
    data->set_os_version(Engine::Application::Settings().operatingSystem);
    // The status is set before the request goes out, so it already reads 1 when the reply is
    // handled. Without a GamePlayManager the step is skipped and the login is still sent.
    if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->LoginStatus = 1;
    auto req = std::make_shared<SprotoType::PLogin::request>();
    req->set_login_data(std::move(data));
    NetSender::Send<Protocol::PLogin>(req, std::move(handler));
}

void PlayerInfoProxy::Login(std::shared_ptr<SprotoType::LoginData> data) {
    // The service is looked up when the reply arrives, so a reply that finds none registered is
    // dropped without touching a removed object.
    Login(std::move(data), [](const RecordPtr& r) {
        if (auto* self = ProxyManager::GetProxy<PlayerInfoProxy>()) self->SprotoPLoginHandler(r);
    });
}

// Handles the reply of the one-argument Login. A missing reply or a result other than 0 leaves the
// held record as it was and posts nothing; an accepted reply without a record is logged and also
// posts nothing.
void PlayerInfoProxy::SprotoPLoginHandler(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PLogin::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    if (!rsp->data()) {
        Engine::Log::Error("PlayerInfoProxy: the login reply carries no player record");
        return;
    }
    // Stored before OnLoginComplete goes out, because its listeners may query this service at
    // once.
    playerInfo = rsp->data();
    const std::string uid = std::to_string(playerInfo->uid());
    // The new-player flag is optional in the reply, so its presence is tested first. A new player
    // is registered and then also set as the user; a returning one takes only the second step.
    if (rsp->HasIs_new_player() && rsp->is_new_player() == 1) AndroidMgr::Register(playerInfo->nick_name(), uid);
    AndroidMgr::SetUserInfo(playerInfo->nick_name(), uid);
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // Written after the event, so a listener that reads this preference while handling
    // OnLoginComplete still finds the earlier value.
    Engine::Preferences::SetString("openid", playerInfo->open_id());
}

// Only exchanges the pointer. No event is posted, so the skins and task cards are not fetched
// until someone sends OnLoginComplete.
void PlayerInfoProxy::SetPlayerInfo(std::shared_ptr<SprotoType::PlayerData> record) { playerInfo = std::move(record); }

// One method serves both subscriptions and tells them apart by the key.
void PlayerInfoProxy::OnEventsReceived(int key, const EventArgs& args) {
    if (key == static_cast<int>(GameSystemEvents::OnLogin)) {
        // Argument 0 must hold a shared pointer to the login record. If it is absent or null, the
        // event is ignored.
        if (const auto* data = EventArg::Get<std::shared_ptr<SprotoType::LoginData>>(args, 0); data && *data)
            Login(*data);
        return;
    }
    if (key != static_cast<int>(GameSystemEvents::OnLoginComplete)) return;
    // The two requests do not depend on each other: each reply fills its own list and posts its
    // own event, so they may arrive in either order and one may fail alone.
    NetSender::Send<Protocol::PGetMessageSkins>(
        std::make_shared<SprotoType::PGetMessageSkins::request>(),
        [](const RecordPtr& r) {
            if (auto* self = ProxyManager::GetProxy<PlayerInfoProxy>()) self->OnReceiveMessageSkins(r);
        });
    NetSender::Send<Protocol::PGetTaskCardDatas>(
        std::make_shared<SprotoType::PGetTaskCardDatas::request>(),
        [](const RecordPtr& r) {
            if (auto* self = ProxyManager::GetProxy<PlayerInfoProxy>()) self->OnReceiveTaskCardDatas(r);
        });
}

void PlayerInfoProxy::OnReceiveMessageSkins(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetMessageSkins::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // The whole list is exchanged, not merged, so skins missing from the reply disappear. A reply
    // without a list becomes an empty list, which keeps the member from turning null.
    msgSkinData = rsp->data() ? rsp->data()
                              : std::make_shared<std::vector<std::shared_ptr<SprotoType::MessageSkinData>>>();
    // Derived from the new list before the event, so listeners see a matching id; it becomes -1
    // when no skin is in use.
    msgSkinId = GetMessageSkinId();
    QEventSystem::SendEvent(GameSystemEvents::OnMessageSkinDataUpdate);
}

void PlayerInfoProxy::OnReceiveTaskCardDatas(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetTaskCardDatas::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // Exchanges the list object itself, so code that kept the earlier pointer goes on seeing the
    // old cards.
    taskCardDatas = rsp->data() ? rsp->data()
                                : std::make_shared<std::vector<std::shared_ptr<SprotoType::TaskCardData>>>();
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
}

// ---- requests ----

void PlayerInfoProxy::RequestMainChr(int chrId, Callback callback) {
    auto req = std::make_shared<SprotoType::PSetMainCharacter::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PSetMainCharacter>(
        req, OnReply<SprotoType::PSetMainCharacter>([callback](PlayerInfoProxy&, const auto& rsp) {
            // Success is only reported to the caller. The held record is not changed here, so
            // CurCharacter keeps its answer until the record itself changes.
            if (rsp.result() == 0) Safely("the main-character callback", callback);
        }));
}

void PlayerInfoProxy::RequestChangeMsgSkin(int skinId, Callback callback) {
    auto req = std::make_shared<SprotoType::PChangeMessageSkin::request>();
    req->set_id(skinId);
    NetSender::Send<Protocol::PChangeMessageSkin>(
        req, OnReply<SprotoType::PChangeMessageSkin>([skinId, callback](PlayerInfoProxy& self, const auto& rsp) {
            if (rsp.result() != 0) return;
            // Set only once the server has accepted, and before the callback so that it can read
            // the new id. The states inside msgSkinData stay as they are, so GetMessageSkinId can
            // differ from this member until the list is updated.
            self.msgSkinId = skinId;
            Safely("the skin callback", callback);
        }));
}

void PlayerInfoProxy::RequestCpBreakup(int chrId, Callback callback) {
    auto req = std::make_shared<SprotoType::PCpPart::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PCpPart>(
        req, OnReply<SprotoType::PCpPart>([chrId, callback](PlayerInfoProxy&, const auto& rsp) {
            if (rsp.result() != 0) return;
            // A character without a table row still gets the message, with an empty name in the
            // text.
            const Norvane::Character* row = CharacterModel::Instance().GetCharacterById(chrId);
            const std::string name = row ? row->name : std::string();
            MessageBox::Show("提示", DocModel::Instance().GetDocFormatById(CpBreakupDoc, name), nullptr, false);
            // Runs right after the message is requested and does not wait for an answer from it.
            Safely("the break-up callback", callback);
        }));
}

void PlayerInfoProxy::RequestNickNameModify(int chrId, const std::string& nick_name,
                                            std::function<void(const RecordPtr& reply)> callback) {
    auto req = std::make_shared<SprotoType::PChangeCpNickName::request>();
    req->set_chr(chrId);
    req->set_nick_name(nick_name);
    // Does not go through OnReply, because that helper would swallow replies that failed to
    // decode, and this callback is promised a call in that case too.
    NetSender::Send<Protocol::PChangeCpNickName>(req, [callback](const RecordPtr& r) {
        if (!callback) return;
        auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeCpNickName::response>(r);
        try {
            callback(rsp);
        } catch (const std::exception& e) {
            Engine::Log::Error("PlayerInfoProxy: the nickname callback failed: {}", e.what());
        }
    });
}

void PlayerInfoProxy::RequestVerifyIdName(const std::string& name, const std::string& id,
                                          const std::string& verifyType, std::function<void(int result)> callback) {
    auto req = std::make_shared<SprotoType::PVerifyIdName::request>();
    req->set_name(name);
    req->set_id(id);
    req->set_id_verify_real_type(verifyType);
    NetSender::Send<Protocol::PVerifyIdName>(req, [callback](const RecordPtr& r) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PVerifyIdName::response>(r);
        if (!callback) return;
        try {
            // A null reply, or one of the wrong type, is reported as -1, so the caller hears about
            // every reply that is delivered.
            callback(rsp ? rsp->result() : -1);
        } catch (const std::exception& e) {
            Engine::Log::Error("PlayerInfoProxy: the verification callback failed: {}", e.what());
        }
    });
}

// ---- queries ----

PlayerInfoProxy::Character PlayerInfoProxy::GetCharacterInfoById(int id) const {
    if (playerInfo && playerInfo->characters())
        for (const auto& c : *playerInfo->characters())
            if (c && c->id() == id) return c;
    // The substitute lets callers read fields without a null test, and its values read as 0. It is
    // not added to the list, so anything written to it is lost; FindCharacter is the query that
    // tells whether a character is held.
    return std::make_shared<CharacterData>();
}

PlayerInfoProxy::Character PlayerInfoProxy::FindCharacter(int id) {
    // Static, so it needs its own lookup of the service and has to allow for none being
    // registered.
    const PlayerInfoProxy* self = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (self && self->playerInfo && self->playerInfo->characters())
        for (const auto& c : *self->playerInfo->characters())
            if (c && c->id() == id) return c;
    return nullptr;
}

PlayerInfoProxy::Character PlayerInfoProxy::GetCurCharacterInfo() const {
    const int cur = CurCharacter();
    if (playerInfo && playerInfo->characters())
        for (const auto& c : *playerInfo->characters())
            if (c && c->id() == cur) return c;
    // Without a player record cur is 0, so the log line names character 0 in that case.
    Engine::Log::Error("PlayerInfoProxy: the current character {} is not held", cur);
    return nullptr;
}

int PlayerInfoProxy::CurCharacter() const { return playerInfo ? playerInfo->cur_character() : 0; }

// Copies the pointers but not the records: the result can be walked while the held list changes,
// yet writing to an element changes the held character. Null entries are left out, so callers need
// no test.
std::vector<PlayerInfoProxy::Character> PlayerInfoProxy::GetChars() const {
    std::vector<Character> out;
    if (playerInfo && playerInfo->characters())
        for (const auto& c : *playerInfo->characters())
            if (c) out.push_back(c);
    return out;
}

std::vector<PlayerInfoProxy::Character> PlayerInfoProxy::GetMsgChars() const {
    std::vector<Character> out;
    for (const Character& c : GetChars()) {
        const Norvane::Character* row = CharacterModel::Instance().GetCharacterById(c->id());
        // A character without a table row is left out, as is one of type 3 even when its state is
        // 1.
        if (row && (row->type == 1 || row->type == 2) && c->state() == 1) out.push_back(c);
    }
    return out;
}

int PlayerInfoProxy::GetRP(int id) const {
    if (playerInfo && playerInfo->characters())
        for (const auto& c : *playerInfo->characters())
            if (c && c->id() == id) return c->rp();
    return 0;
}

int PlayerInfoProxy::GetLevel() const { return playerInfo ? playerInfo->level() : 0; }

int PlayerInfoProxy::GetAccount(int type) const {
    if (!playerInfo) return 0;
    switch (type) {
        case 1: return playerInfo->diamond();
        case 2: return playerInfo->gold();
        case 3: return playerInfo->dust();
        default: return 0;
    }
}

int PlayerInfoProxy::GetMaxAttrType(int chrId) {
    // A character that is not held reads as an empty record (every attribute 0).
    const Character c = GetCharacterInfoById(chrId);
    // The position gives the attribute type: courage is index 0 and type 1, transcendence is index
    // 5 and type 6. rp and cp_rp take no part, so these types are not the same list as
    // kKeyedValues.
    const std::array<int, 6> values{c->courage(), c->wisdom(), c->tenacity(), c->kindness(), c->temperance(),
                                    c->transcendence()};
    // Starts below 0 so that a record full of zeros still yields a maximum of 0, with all six
    // types tied.
    int max = -1;
    for (int v : values)
        if (v > max) max = v;
    std::vector<int> types;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == max) types.push_back(static_cast<int>(i) + 1);
    // With courage 7, wisdom 7 and the rest lower, types is {1, 2}; an earlier pick of 2 stays,
    // while 0 or 4 leads to a draw. An initial pick of 0 never matches because types start at 1.
    // If every value is below -1, max stays -1 and types is empty, so the guard avoids indexing it
    // and the earlier pick is returned.
    if (std::find(types.begin(), types.end(), pInfoMaxAttr) == types.end() && !types.empty())
        pInfoMaxAttr = types[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(types.size())))];
    return pInfoMaxAttr;
}

bool PlayerInfoProxy::CanCoveryHP() const { return playerInfo && playerInfo->cur_hp() < playerInfo->max_hp(); }

bool PlayerInfoProxy::CanWhisper() const {
    // Energy exactly equal to the table constant is enough; without a player record the answer is
    // no.
    return playerInfo && playerInfo->cur_hp() >= ConstDataModel::Instance().GetIntById(ConstantRows::kWhisperEnergy);
}

bool PlayerInfoProxy::CanDreamDungon() const {
    return playerInfo && playerInfo->cur_hp() >= ConstDataModel::Instance().GetIntById(ConstantRows::kDreamChapterEnergy);
}

void PlayerInfoProxy::AddHP(int /*addhp*/) {}

bool PlayerInfoProxy::HasMessageSkin(int skinId) const {
    auto idOf = [](const SprotoType::MessageSkinData& s) -> std::int64_t { return s.id(); };
    return ListRules::FindBy(msgSkinData, skinId, idOf) != nullptr;
}

// Reads the states in the list and not msgSkinId, so after a push it can name another skin than
// that member does.
int PlayerInfoProxy::GetMessageSkinId() const {
    auto skin = InventoryRules::CurrentSkin(msgSkinData);
    return skin ? skin->id() : -1;
}

bool PlayerInfoProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    // The base class is asked first for every id, and a yes from it is final; the rules below can
    // only add light, not take it away.
    if (Proxy::GetRedPoint(question)) return true;
    if (id == MsgSkinBadge) return ServerRedPoints::CheckRedPoint(RedPointModuleType::MsgSkin);
    if (id != GoalBadge) return false;
    // One card with a state below 1 keeps the goal badge dark. Null entries are skipped, and with
    // no cards at all the decision falls to the level alone.
    for (const auto& card : *taskCardDatas)
        if (card && card->state() < 1) return false;
    // At the highest level of the table the badge stays dark even when all cards have state 1 or
    // more.
    return GetLevel() != TaskLevelModel::Instance().GetMaxLevel();
}

// ---- pushes ----

void PlayerInfoProxy::CheckChrPropChanged(const PlayerData& pushed) {
    // A push without characters, or a first push with no record to compare with, produces no
    // events.
    if (!pushed.HasCharacters() || !pushed.characters() || !playerInfo) return;
    for (const auto& c : *pushed.characters()) {
        // Paired with the stored character of the same id; one without a stored partner (and
        // the id-0 records the merge skips) has nothing to rise from.
        if (!c || c->id() == 0) continue;
        std::shared_ptr<CharacterData> stored;
        if (playerInfo->characters())
            for (const auto& s : *playerInfo->characters())
                if (s && s->id() == c->id()) {
                    stored = s;
                    break;
                }
        if (!stored) continue;
        // A new object for each character, since the event shares it with listeners that may keep
        // it.
        auto change = std::make_shared<PlayerPropChangeData>();
        for (std::size_t k = 0; k < kKeyedValues.size(); ++k) {
            const KeyedValue& kv = kKeyedValues[k];
            if (!((*c).*kv.has)()) continue;  // an absent field keeps the stored value
            const int before = ((*stored).*kv.value)();
            const int after = ((*c).*kv.value)();
            // Only rises are recorded, as differences: a stored rp of 120 and a pushed 150 give
            // key 0 the value 30, and -2 to 3 gives 5. Equal or falling values leave no entry.
            if (before < after) change->propChanged[static_cast<int>(k)] = after - before;
        }
        if (change->propChanged.empty()) continue;
        change->chrId = c->id();
        // Holds the rp before the push only when rp itself rose; if just another value rose it is
        // 0, even for a character with stored rp.
        change->originalValue = change->propChanged.count(PlayerPropChangeData::RpKey) ? stored->rp() : 0;
        QEventSystem::SendEvent(GameSystemEvents::OnPlayerPropUpdate, EventArgs{change});
    }
}

RecordPtr PlayerInfoProxy::UpdatePlayerData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdatePlayerData::request>(push);
    if (!req) return nullptr;
    PlayerData empty;
    // A push without data is treated as an empty record, so the steps below need no null case and
    // the update event is still posted.
    PlayerData& pushed = req->data() ? *req->data() : empty;
    // Has to stay ahead of ApplyPush: after the merge the stored values equal the pushed ones and
    // no rise could be found.
    CheckChrPropChanged(pushed);
    PlayerDataMerge::ApplyPush(playerInfo, pushed);
    // playerInfo is read after the merge because ApplyPush can create the record when none was
    // held; listeners get the held object, not a copy.
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{playerInfo});
    return nullptr;
}

RecordPtr PlayerInfoProxy::OnUpdateTaskCardData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateTaskCardData::request>(push);
    if (!req) return nullptr;
    // A card already held keeps its object and takes over the state; an unknown one is added to
    // the list.
    InventoryRules::PushTaskCards(taskCardDatas, req->data());
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
    return nullptr;
}

RecordPtr PlayerInfoProxy::OnUpdateMessageSkinData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateMessageSkinData::request>(push);
    if (!req) return nullptr;
    // A pushed skin takes the place of the held one with the same id, or is appended. msgSkinId is
    // left alone here, even if the states now name another skin.
    ListRules::ReplaceOrAppendAll(msgSkinData, req->data(),
                                  [](const SprotoType::MessageSkinData& s) -> std::int64_t { return s.id(); });
    QEventSystem::SendEvent(GameSystemEvents::OnMessageSkinDataUpdate);
    return nullptr;
}

RecordPtr PlayerInfoProxy::OnUpdateLotteryTimesData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateLotteryTimesData::request>(push);
    if (!req) return nullptr;
    // The draw counts are not kept in this service; the pushed list is handed on as it is, so a
    // listener that needs it later has to hold on to it.
    QEventSystem::SendEvent(GameSystemEvents::OnDrawCardDataUpdate, EventArgs{req->data()});
    return nullptr;
}

// The push carries nothing used here, and the null return means that no reply record is sent.
RecordPtr PlayerInfoProxy::OnHeartbeat(const RecordPtr& /*push*/) { return nullptr; }

}  // namespace Norvane
