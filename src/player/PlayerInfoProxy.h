#pragma once
// The logged-in player's server record and what hangs on it: the chat skins and the task cards
// of the goal board. The service sends the login request, fetches skins and task cards once the
// login is complete, merges the server's pushes into its records (turning rises of character
// values into OnPlayerPropUpdate events first), answers two badges and carries the player-level
// requests that have no other home. Nothing outside this service writes the records.
//
// Events: 1001 after its own login reply, 2000 after every profile push, 2002 when the task cards
// change, 2003 per character whose values rose (before the merge), 2033 with every pushed list of
// draw counts, 2040 when the skins change. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
class LoginData;
class MessageSkinData;
class PChangeCpNickName;
class PlayerData;
class TaskCardData;
}  // namespace SprotoType

namespace Norvane {

class PlayerInfoProxy : public Proxy {
public:
    static constexpr const char* NAME = "PlayerInfoProxy";
    // Badges answered here.
    static constexpr int MsgSkinBadge = 70001;
    static constexpr int GoalBadge = 10014;
    // Constants of the energy checks.
    static constexpr int CpBreakupDoc = 1501;

    using Character = std::shared_ptr<SprotoType::CharacterData>;
    using Callback = std::function<void()>;

    PlayerInfoProxy();
    ~PlayerInfoProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    // ---- login ----
    // Marks the login as running (LoginStatus 1), names the platform in the record and sends
    // PLogin; the handler gets the reply.
    void Login(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler);
    // What Login sends, for a start without the data services.
    static void SendLogin(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler);
    // The same, answered by this service (SprotoPLoginHandler).
    void Login(std::shared_ptr<SprotoType::LoginData> data);
    void SprotoPLoginHandler(const RecordPtr& reply);
    // The login state machine stores the reply's record here itself.
    void SetPlayerInfo(std::shared_ptr<SprotoType::PlayerData> record);

    // ---- requests (callbacks optional) ----
    void RequestMainChr(int chrId, Callback callback = {});
    void RequestChangeMsgSkin(int skinId, Callback callback = {});
    void RequestCpBreakup(int chrId, Callback callback = {});
    // The callback gets the reply whatever its result (null when it did not decode).
    void RequestNickNameModify(int chrId, const std::string& nick_name,
                               std::function<void(const RecordPtr& reply)> callback = {});
    // The callback (required) gets the reply's result.
    void RequestVerifyIdName(const std::string& name, const std::string& id, const std::string& verifyType,
                             std::function<void(int result)> callback);

    // ---- queries ----
    // The first character record with that id; a new empty record when there is none.
    Character GetCharacterInfoById(int id) const;
    // The registered service's first character record with that id; null when there is none or
    // no service is registered.
    static Character FindCharacter(int id);
    // The record of cur_character, or null (logged) when there is none.
    Character GetCurCharacterInfo() const;
    int CurCharacter() const;
    std::vector<Character> GetChars() const;
    // Characters whose Character row has type 1 or 2 and whose state is 1, in record order.
    std::vector<Character> GetMsgChars() const;
    // The rp of the character of that id; 0 when it is not held.
    int GetRP(int id) const;
    int GetLevel() const;
    // diamond (1), gold (2), dust (3); 0 for any other type.
    int GetAccount(int type) const;
    // The attribute type (1 to 6) with the highest value; among equal highest ones the pick of an
    // earlier call is kept, else one is drawn at random and remembered (one pick for the process).
    int GetMaxAttrType(int chrId);
    bool CanCoveryHP() const;
    bool CanWhisper() const;
    bool CanDreamDungon() const;
    void AddHP(int addhp);
    bool HasMessageSkin(int skinId) const;
    // The id of the first skin in use (state 1), -1 when none is.
    int GetMessageSkinId() const;

    // ---- push handlers (no reply record) ----
    RecordPtr UpdatePlayerData(const RecordPtr& push);
    RecordPtr OnUpdateTaskCardData(const RecordPtr& push);
    RecordPtr OnUpdateMessageSkinData(const RecordPtr& push);
    RecordPtr OnUpdateLotteryTimesData(const RecordPtr& push);
    RecordPtr OnHeartbeat(const RecordPtr& push);

    // Posts 2003 for each pushed character whose values rose above the stored ones.
    void CheckChrPropChanged(const SprotoType::PlayerData& pushed);

    // ---- records ----
    std::shared_ptr<SprotoType::PlayerData> playerInfo;
    // Never null: empty until the first reply.
    sproto::RecordList<SprotoType::TaskCardData> taskCardDatas;
    sproto::RecordList<SprotoType::MessageSkinData> msgSkinData;
    int msgSkinId = -1;
    // The pick of GetMaxAttrType, shared by every instance; back to 0 when a service is removed.
    static inline int pInfoMaxAttr = 0;

private:
    void OnEventsReceived(int key, const EventArgs& args);
    void OnReceiveMessageSkins(const RecordPtr& reply);
    void OnReceiveTaskCardDatas(const RecordPtr& reply);
};

}  // namespace Norvane
