#pragma once
// The client's copy of three kinds of server records and the requests that change them:
//   dream scenes (EDSData)                    edsDatas by owner key, allEDSDic by id, allDatasList
//   sweet dreams (DreamData)                  sweetDreamEDS
//   standing-picture dialogues (SPDialogData) spDatas by owner key, allSPDic by id, allSpDatasList
// plus one pushed dream scene per romanceable character (pushDialogs, slots 1 to 4).
//
// Login completed: PGetEDS, PGetDreams and PGetSPDialogs go out in that order. A successful full
// fetch replaces its kind whole: the id map keeps the first record of an id, the full list is the
// reply's own list, and the owner lists (keys 0 to 4 for scenes, 0 to 9 for dialogues) hold every
// record under key 0 when its table row has type 1, else under the record's chr. Pushes replace a
// record of a known id where it stands and append a new one. A record without a table row, or
// whose chr has no owner list, is kept in the id map and the full list only; a push that comes
// before the first full fetch creates the owner lists first.
//
// Main thread only. The records are shared with the replies and pushes they came in, never copied.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"

#include "sproto/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace SprotoType {
class EDSData;
class EDSReqData;
class DreamData;
class SPDialogData;
}  // namespace SprotoType

namespace Norvane {

class EDSProxy : public Proxy {
public:
    using EDSRecord = std::shared_ptr<SprotoType::EDSData>;
    using DreamRecord = std::shared_ptr<SprotoType::DreamData>;
    using SPRecord = std::shared_ptr<SprotoType::SPDialogData>;
    using EDSGroups = std::map<int, std::vector<EDSRecord>>;
    using SPGroups = std::map<int, std::vector<SPRecord>>;

    static constexpr int kEdsGroupCount = 5;  // owner keys 0 to 4
    static constexpr int kSpGroupCount = 10;  // owner keys 0 to 9
    static constexpr int kVideoGroupCount = 5;
    static constexpr int kPushSlots = 4;      // characters 1 to 4
    static constexpr int kSceneBadge = 50006;

    EDSProxy();
    ~EDSProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    // Badge 50006 with the character id (an int) as data: some scene of type 2 of that character
    // whose record has state 0. Any other badge: false.
    bool GetRedPoint(const BadgeQuestion& question) override;

    // OnLoginComplete: the three full fetches.
    void OnLogin(int key, const EventArgs& args);

    // ---- requests ----
    void RequestGetAllData();
    void RequestUnlockEDS(int edsId);
    void RequestFinishEDS(std::shared_ptr<SprotoType::EDSReqData> data);
    void RequestGetAllSweetDream();
    void RequestFinishDream(int edsId);
    // The callback (replacing one still waiting) runs after the reply, successful or not.
    void RequestGetAllSPDialog(std::function<void()> callback);
    // The callback gets the reply's record on success (it is not stored); never on a failure or a
    // reply without the record.
    void RequestSpdialog(int spdId, std::function<void(const SPRecord&)> callback);

    // ---- replies (the response records of the protocols) ----
    void OnReceiveGetAllEDS(const RecordPtr& rsp);
    void OnReceiveUnlockEDS(const RecordPtr& rsp);
    void OnReceiveFinishEDS(const RecordPtr& rsp);
    void OnReceiveGetDreams(const RecordPtr& rsp);
    void OnReceiveFinishDream(const RecordPtr& rsp);
    void OnReceiveAllSPDialog(const RecordPtr& rsp);

    // ---- pushes (the request records of the pushes; no reply) ----
    RecordPtr OnUpdateEDSData(const RecordPtr& req);
    RecordPtr OnUpdatePushEDS(const RecordPtr& req);
    RecordPtr OnUpdateDreamData(const RecordPtr& req);
    RecordPtr OnUpdateSpDialogDate(const RecordPtr& req);

    // ---- look-ups ----
    const EDSGroups& GetAllDatas() const { return edsDatas; }
    // The state of the scene record of that id; 0 without one.
    int GetState(int edsId) const;
    // The pushed scene of a character 1 to 4 (0: none, also for any other character).
    int GetPushEDS(int chrId) const;
    // The edsID of the row that the character's slot names; -1 for an empty slot, a character
    // outside 1 to 4, or a slot naming no row (logged). Sends nothing.
    int RequestPushEDS(int chr) const;
    // A new list sharing the stored sweet-dream records.
    std::vector<DreamRecord> GetSweetDream() const;
    const SPGroups& GetAllSpDialog() const { return spDatas; }
    // Keys 0 to 4, each with the records of that owner list whose row has type 1 or 2, or whose
    // row is dialogue 1 (empty where the stored lists have none).
    SPGroups GetAllVideoSpDialog() const;
    // The live owner list of chr, or an empty list when there is none.
    const std::vector<SPRecord>& GetSPDialogByChr(int chr) const;
    bool HasSpDlg(int chrId, int id) const;
    SPRecord GetSpDlg(int chrId, int id) const;

    // ---- fields ----
    EDSGroups edsDatas;
    std::map<int, EDSRecord> allEDSDic;
    sproto::RecordList<SprotoType::EDSData> allDatasList;
    std::vector<int> pushDialogs;
    sproto::RecordList<SprotoType::DreamData> sweetDreamEDS;
    SPGroups spDatas;
    std::map<int, SPRecord> allSPDic;
    sproto::RecordList<SprotoType::SPDialogData> allSpDatasList;
    std::function<void()> _GetSpCallback;

private:
    RpcReqHandler Push(RecordPtr (EDSProxy::*method)(const RecordPtr&));

};

}  // namespace Norvane
