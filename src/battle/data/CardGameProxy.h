#pragma once
// The card battle's data service: the client's copy of the server's card-battle state (the cards
// owned and whether each is healed, the decks, the reward tasks, the plays per mode, the stages),
// fetched after login and at every entry into the feature, merged from pushes and from the reply
// of a purchase of plays. It sends the player's seven actions (save a deck, claim a task reward,
// report a healing, Cognize, Memory or Dreamland battle, buy plays) and answers the feature's
// badges. The battle itself is played on the client (battle/model); only its outcome is sent.
//
//   proxy->RequestGetCardGameInfo([] { /* open the feature's main screen */ });
//   proxy->RequestFinishGold(missionId, beaten, [](int status, const CardGameProxy::ItemList& items) { ... });
//
// Requests go out with the network-wait mask. A refused request (non-zero result, already shown
// by the connection) changes nothing and calls nothing back, except a deck save, which calls back
// with false. "Post" is OnCardGameDataUpdate (2068) with no argument: after a push, a purchase,
// a report and a reward claim; never after a plain fetch. A push that comes before the first
// fetch is dropped. Replies and pushes that arrive after the service was removed do nothing.
// Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class DeepHypnosisData;
class DHCardData;
class DHEachDataDetail;
class DreamEachData;
class GoldAndEXPEachData;
class ItemData;
class LYMJEachCardGroup;
}  // namespace SprotoType

namespace Norvane {

class CardGameProxy : public Proxy {
public:
    static constexpr const char* NAME = "CardGameProxy";

    // The badges answered here (the rows of the badge table that name this service).
    static constexpr int EntryBadge = 10033;          // the module has marks, and the feature is open
    static constexpr int NewCardBadge = 300001;       // a mark other than -1
    static constexpr int TaskBadge = 300003;          // a task waits to be claimed
    static constexpr int CharacterCardBadge = 310001; // 310001 to 310004: a new card of character 1 to 4
    static constexpr int CharacterDeckBadge = 320001; // a character deck does not hold 5 cards
    static constexpr int GoldDeckBadge = 320002;      // the Cognize deck is not the size it should be
    static constexpr int ExpDeckBadge = 320003;       // the same for Memory
    static constexpr int CharacterDeckSize = 5;

    using Record = std::shared_ptr<SprotoType::DeepHypnosisData>;
    using ItemList = sproto::RecordList<SprotoType::ItemData>;
    using Callback = std::function<void()>;
    using SavedCallback = std::function<void(bool saved)>;
    using ItemsCallback = std::function<void(const ItemList& items)>;
    using StatusItemsCallback = std::function<void(int status, const ItemList& items)>;

    CardGameProxy();
    ~CardGameProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    // ---- requests (every callback optional) ----
    // PGetDeepHypnosisData: the reply's record replaces the stored one, then the callback.
    void RequestGetCardGameInfo(Callback callback = {});
    // PSaveCardGroup (type 1 the character deck of chr, 2 the Cognize deck, 3 the Memory deck);
    // the stored record is not changed (the saved deck comes back in a push or a fetch).
    void RequestSaveDeck(int chr, int type, std::vector<int> cards, SavedCallback callback = {});
    // PGetTaskRewards: the rewards to the callback.
    void RequestGetCardReward(int taskId, ItemsCallback callback = {});
    // PCardPurification: result 1 won, 0 lost.
    void RequestFinishHealing(int missionId, int result, Callback callback = {});
    // PDHGoldGame / PDHEXPdGame: result is the count of enemy cards beaten; the callback gets the
    // reply's status and rewards.
    void RequestFinishGold(int missionId, int result, StatusItemsCallback callback = {});
    void RequestFinishExp(int missionId, int result, StatusItemsCallback callback = {});
    // PDHDreamGame: result 1 won, 0 lost; the rewards to the callback.
    void RequestFinishDream(int missionId, int result, ItemsCallback callback = {});
    // PDHBuyGameNum (type 1 Cognize, 2 Memory, 3 Dreamland): the reply's record is merged as a
    // push is, then the callback.
    void RequestFullEnergy(int type, Callback callback = {});

    // ---- queries of the stored record ----
    // The stored record (null before the first fetch).
    const Record& GetCardGameInfo() const { return _Data; }
    // The parts of the record; null while no record is stored or the part is absent.
    sproto::RecordList<SprotoType::DHCardData> GetMyCards() const;
    // The status of the first entry of the card (1 healed, 0 not yet); -1 when it is not listed.
    int GetCardState(int cardId) const;
    sproto::RecordList<SprotoType::LYMJEachCardGroup> GetChrCards() const;
    // The first deck of the character, or null.
    std::shared_ptr<SprotoType::LYMJEachCardGroup> GetChrCards(int chr) const;
    std::shared_ptr<SprotoType::GoldAndEXPEachData> GetGoldStageInfo() const;
    std::shared_ptr<SprotoType::GoldAndEXPEachData> GetExpStageInfo() const;
    std::shared_ptr<SprotoType::DreamEachData> GetDreamlandStageInfo() const;
    // The first stage record of that id, or null.
    std::shared_ptr<SprotoType::DHEachDataDetail> GetStageInfo(int missionId) const;
    // Some mode still has plays today; Dreamland counts only when one of the characters 1 to 4
    // has cp_state 1 (the first such one decides). False while no record is stored.
    bool HasAllLeftTimes() const;

    // ---- handlers ----
    void OnReceiveGetCardGameInfo(const RecordPtr& reply, const Callback& callback);
    // The push: merged into the stored record (each part present replaces the stored part whole),
    // then posted; dropped while no record is stored, ignored without a record. No reply record.
    RecordPtr OnUpdateDeepHypnosisData(const RecordPtr& push);

private:
    void OnLoginComplete(int key, const EventArgs& args);
    // Merges a received record into the stored one; false (nothing changed) when either is null.
    bool Merge(const Record& received);

    Record _Data;
};

}  // namespace Norvane
