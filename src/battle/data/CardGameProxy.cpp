/*
 * Keeps the client's copy of the card-battle state in _Data, sends the battle's requests and
 * answers the screens' queries and badge questions from it. A successful fetch replaces _Data as a
 * whole, while pushes and bought plays are merged into it. Saved decks, rewards and stage results
 * do not touch _Data here: their replies go to the caller, and all but the deck save then send
 * OnCardGameDataUpdate. While _Data is null, queries answer null, -1 or false, so a fetch has to
 * succeed before they mean anything.
 */
#include "battle/data/CardGameProxy.h"

#include "battle/data/CardsModel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PSaveCardGroup.h"
#include "protocol/SprotoType/PUpdateDeepHypnosisData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"

namespace Norvane {
namespace {

using SprotoType::DeepHypnosisData;

// The event carries no data, so a listener has to query the proxy for the new state.
void Post() { QEventSystem::SendEvent(GameSystemEvents::OnCardGameDataUpdate); }

// A missing list counts as 0 entries, so the deck badges treat it like an empty deck.
template <class T>
std::size_t SizeOf(const sproto::List<T>& list) {
    return list ? list->size() : 0;
}

}  // namespace

CardGameProxy::CardGameProxy() : Proxy(NAME) {}

CardGameProxy::~CardGameProxy() = default;

// ---- registration ----

void CardGameProxy::OnRegister() {
    Proxy::OnRegister();
    // Login starts the first fetch, which pushes depend on: until _Data exists they are dropped.
    subscriptions_.Listen<&CardGameProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    // NetReceiver keeps this handler and the lambda holds a raw this, hence the wrapping in
    // liveness_ and the removal in OnRemove.
    NetReceiver::AddHandler<Protocol::PUpdateDeepHypnosisData>(liveness_.Wrap([this](const RecordPtr& push) -> RecordPtr {
        return OnUpdateDeepHypnosisData(push);
    }));
}

// Removal goes by protocol type, the counterpart of AddHandler in OnRegister.
void CardGameProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateDeepHypnosisData>();
}

// Passes no callback, and a fetch sends no event, so this fills _Data silently.
void CardGameProxy::OnLoginComplete(int, const EventArgs&) { RequestGetCardGameInfo(); }

// ---- requests ----

void CardGameProxy::RequestGetCardGameInfo(Callback callback) {
    // The callback moves into the continuation because the reply comes after this method has
    // returned. The lambda gets the proxy as self and so captures no this.
    NetSender::Send<Protocol::PGetDeepHypnosisData>(
        std::make_shared<SprotoType::PGetDeepHypnosisData::request>(),
        Continue([callback = std::move(callback)](CardGameProxy& self, const RecordPtr& r) {
            self.OnReceiveGetCardGameInfo(r, callback);
        }));
}

// On a failed reply the earlier _Data stays as it was and the callback is not run.
void CardGameProxy::OnReceiveGetCardGameInfo(const RecordPtr& reply, const Callback& callback) {
    auto rsp = SucceededReply<SprotoType::PGetDeepHypnosisData::response>(reply);
    if (!rsp) return;
    // A reply without a record stands for an empty state: the screens then list nothing.
    _Data = rsp->data() ? rsp->data() : std::make_shared<DeepHypnosisData>();
    // Runs after _Data is set, so the callback can already query the new state. It is the only
    // notice of a fetch, as no event follows.
    if (callback) callback();
}

// The one request here whose callback also runs on failure, with false. It neither changes _Data
// nor sends the event, so the stored decks stay as they were until a push or fetch brings the
// saved one.
void CardGameProxy::RequestSaveDeck(int chr, int type, std::vector<int> cards, SavedCallback callback) {
    auto req = std::make_shared<SprotoType::PSaveCardGroup::request>();
    req->set_chr(chr);
    req->set_type(type);
    // Copies the ids in their order into a list that the request owns.
    req->set_id_list(std::make_shared<std::vector<std::int32_t>>(cards.begin(), cards.end()));
    NetSender::Send<Protocol::PSaveCardGroup>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                             const RecordPtr& r) {
        const bool saved = SucceededReply<SprotoType::PSaveCardGroup::response>(r) != nullptr;
        if (callback) callback(saved);
    }));
}

void CardGameProxy::RequestGetCardReward(int taskId, ItemsCallback callback) {
    auto req = std::make_shared<SprotoType::PGetTaskRewards::request>();
    req->set_task_id(taskId);
    NetSender::Send<Protocol::PGetTaskRewards>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                              const RecordPtr& r) {
        auto rsp = SucceededReply<SprotoType::PGetTaskRewards::response>(r);
        if (!rsp) return;
        // The caller handles its items first; listeners of the event run after it. The stage
        // results below keep the same order.
        if (callback) callback(rsp->items());
        Post();
    }));
}

// A failed reply ends silently: neither callback nor event. The other stage results behave the
// same way, so a caller waiting on its callback gets no sign of failure.
void CardGameProxy::RequestFinishHealing(int missionId, int result, Callback callback) {
    auto req = std::make_shared<SprotoType::PCardPurification::request>();
    req->set_mission_id(missionId);
    req->set_result(result);
    NetSender::Send<Protocol::PCardPurification>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                                const RecordPtr& r) {
        if (!SucceededReply<SprotoType::PCardPurification::response>(r)) return;
        if (callback) callback();
        Post();
    }));
}

// Here result travels as the number of cards, unlike in the healing and dream requests, which send
// it as a result.
void CardGameProxy::RequestFinishGold(int missionId, int result, StatusItemsCallback callback) {
    auto req = std::make_shared<SprotoType::PDHGoldGame::request>();
    req->set_mission_id(missionId);
    req->set_card_num(result);
    NetSender::Send<Protocol::PDHGoldGame>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                          const RecordPtr& r) {
        auto rsp = SucceededReply<SprotoType::PDHGoldGame::response>(r);
        if (!rsp) return;
        // The status is passed on without being judged; SucceededReply has only settled that the
        // request itself went through.
        if (callback) callback(rsp->status(), rsp->items());
        Post();
    }));
}

// Follows the same path as RequestFinishGold under its own protocol, so a change to one usually
// concerns the other.
void CardGameProxy::RequestFinishExp(int missionId, int result, StatusItemsCallback callback) {
    auto req = std::make_shared<SprotoType::PDHEXPdGame::request>();
    req->set_mission_id(missionId);
    req->set_card_num(result);
    NetSender::Send<Protocol::PDHEXPdGame>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                          const RecordPtr& r) {
        auto rsp = SucceededReply<SprotoType::PDHEXPdGame::response>(r);
        if (!rsp) return;
        if (callback) callback(rsp->status(), rsp->items());
        Post();
    }));
}

// Sends a result as healing does, but hands the caller items, and no status.
void CardGameProxy::RequestFinishDream(int missionId, int result, ItemsCallback callback) {
    auto req = std::make_shared<SprotoType::PDHDreamGame::request>();
    req->set_mission_id(missionId);
    req->set_result(result);
    NetSender::Send<Protocol::PDHDreamGame>(req, Continue([callback = std::move(callback)](CardGameProxy&,
                                                                                           const RecordPtr& r) {
        auto rsp = SucceededReply<SprotoType::PDHDreamGame::response>(r);
        if (!rsp) return;
        if (callback) callback(rsp->items());
        Post();
    }));
}

// Merges first, then sends the event, then runs the callback, so both listeners and caller see the
// new number of plays. This is the reverse of the stage results, which run the callback first.
void CardGameProxy::RequestFullEnergy(int type, Callback callback) {
    auto req = std::make_shared<SprotoType::PDHBuyGameNum::request>();
    req->set_g_type(type);
    NetSender::Send<Protocol::PDHBuyGameNum>(req, Continue([type, callback = std::move(callback)](CardGameProxy& self,
                                                                                            const RecordPtr& r) {
        auto rsp = SucceededReply<SprotoType::PDHBuyGameNum::response>(r);
        if (!rsp) return;
        // The plays were bought: the caller goes on even when the reply brings no record to merge.
        if (!rsp->data()) Engine::Log::Warn("CardGameProxy: the purchase of plays of mode {} came back without a record", type);
        // Merge refuses a missing record, and also any record before the first fetch. In both
        // cases no event is sent, yet the callback still runs.
        if (self.Merge(rsp->data())) Post();
        if (callback) callback();
    }));
}

// ---- pushes ----

bool CardGameProxy::Merge(const Record& received) {
    // Without a fetched state there is nothing to merge into, and the received record is not taken
    // as a whole state in its place.
    if (!received || !_Data) return false;
    // The received record is the source and _Data the target. The object behind _Data stays the
    // same one, whereas a fetch puts a new one there.
    received->UpdateData(_Data.get());
    return true;
}

// Returns null on every path, since a push gets no reply record.
RecordPtr CardGameProxy::OnUpdateDeepHypnosisData(const RecordPtr& push) {
    auto update = RecordAs<SprotoType::PUpdateDeepHypnosisData::request>(push);
    if (!update || !update->data()) {
        Engine::Log::Warn("CardGameProxy: a card-battle push without a record; ignored");
        return nullptr;
    }
    if (!_Data) {
        Engine::Log::Info("CardGameProxy: a card-battle push before the first fetch; dropped");
        return nullptr;
    }
    // The result can be ignored: both conditions Merge tests were checked above.
    Merge(update->data());
    Post();
    return nullptr;
}

// ---- queries ----

sproto::RecordList<SprotoType::DHCardData> CardGameProxy::GetMyCards() const {
    // Hands out the shared list itself, not a copy, so callers should only read it.
    return _Data ? _Data->card_data() : nullptr;
}

// Gives -1 for a card the player does not have and equally when nothing has been fetched, so the
// two cannot be told apart here.
int CardGameProxy::GetCardState(int cardId) const {
    // Binding the returned pointer to a const reference keeps it alive for the whole if statement,
    // loop included.
    if (const auto& cards = GetMyCards())
        for (const auto& card : *cards)
            if (card && card->id() == cardId) return card->status();
    return -1;
}

sproto::RecordList<SprotoType::LYMJEachCardGroup> CardGameProxy::GetChrCards() const {
    return _Data ? _Data->lymj_cardgroup() : nullptr;
}

// Null when nothing is fetched or the character has no deck entry; callers must check.
std::shared_ptr<SprotoType::LYMJEachCardGroup> CardGameProxy::GetChrCards(int chr) const {
    if (const auto& decks = GetChrCards())
        for (const auto& deck : *decks)
            if (deck && deck->chr() == chr) return deck;
    return nullptr;
}

std::shared_ptr<SprotoType::GoldAndEXPEachData> CardGameProxy::GetGoldStageInfo() const {
    return _Data ? _Data->gold_data() : nullptr;
}

std::shared_ptr<SprotoType::GoldAndEXPEachData> CardGameProxy::GetExpStageInfo() const {
    return _Data ? _Data->exp_data() : nullptr;
}

std::shared_ptr<SprotoType::DreamEachData> CardGameProxy::GetDreamlandStageInfo() const {
    return _Data ? _Data->dream_data() : nullptr;
}

// Finds a stage's record by mission id; null means no record, so callers must check before reading
// it.
std::shared_ptr<SprotoType::DHEachDataDetail> CardGameProxy::GetStageInfo(int missionId) const {
    if (_Data && _Data->data_detail())
        for (const auto& stage : *_Data->data_detail())
            if (stage && stage->id() == missionId) return stage;
    return nullptr;
}

// True as soon as one mode has a play left, not when all have. With gold 0 and exp 2 it is true;
// with both at 0, dream plays decide, and they count only if one of characters 1 to 4 has cp_state
// 1.
bool CardGameProxy::HasAllLeftTimes() const {
    if (!_Data) return false;
    const auto& gold = _Data->gold_data();
    const auto& exp = _Data->exp_data();
    bool left = (gold && gold->day_num() > 0) || (exp && exp->day_num() > 0);
    // Without the player service the dream plays are left out and gold and exp alone decide.
    if (const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>()) {
        for (int chr = 1; chr <= 4; ++chr) {
            if (player->GetCharacterInfoById(chr)->cp_state() != 1) continue;
            const auto& dream = _Data->dream_data();
            left = left || (dream && dream->day_num() > 0);
            // One such character is enough, because the dream plays are a single count and not
            // kept per character.
            break;
        }
    }
    return left;
}

// ---- badges ----

bool CardGameProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    // A badge the base class already shows stays on; the cases below can only add to it.
    if (Proxy::GetRedPoint(question)) return true;
    constexpr auto kModule = RedPointModuleType::DeepHypnosis;
    switch (id) {
    case EntryBadge: {
        const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // A state of 0 or more counts as open. A missing service or missing player info counts as
        // closed, which hides the badge whatever the server marks.
        const bool open = player && player->playerInfo && player->playerInfo->deep_hypnosis_state() >= 0;
        return open && ServerRedPoints::CheckRedPoint(kModule);
    }
    case NewCardBadge:
        // A mark of -1 does not light this badge; any other value matches.
        return ServerRedPoints::CheckRedPoint(kModule, [](int mark) { return mark != -1; });
    // One task with status 1 is enough; null entries are passed over.
    case TaskBadge:
        if (_Data && _Data->task_data())
            for (const auto& task : *_Data->task_data())
                if (task && task->status() == 1) return true;
        return false;
    // Lights when a listed deck's size differs from CharacterDeckSize, too many cards included. A
    // character without a deck entry does not light it.
    case CharacterDeckBadge:
        if (_Data && _Data->lymj_cardgroup())
            for (const auto& deck : *_Data->lymj_cardgroup())
                if (deck && SizeOf(deck->id_list()) != static_cast<std::size_t>(CharacterDeckSize)) return true;
        return false;
    case GoldDeckBadge:
    case ExpDeckBadge: {
        const auto mode = _Data ? (id == GoldDeckBadge ? _Data->gold_data() : _Data->exp_data()) : nullptr;
        // Compares the saved deck with the mode's card_count: 4 cards against a count of 5 light
        // the badge, 5 against 5 do not. The cast makes both sides signed.
        return mode && static_cast<std::int64_t>(SizeOf(mode->cardgroup())) != mode->card_count();
    }
    default:
        break;
    }
    // Four consecutive ids stand for characters 1 to 4; CharacterCardBadge + 2, for example, asks
    // for character 3.
    if (id >= CharacterCardBadge && id < CharacterCardBadge + 4) {
        const int chr = id - CharacterCardBadge + 1;
        const auto cards = GetMyCards();
        if (!cards) return false;
        for (const auto& card : *cards) {
            // The server marks single cards and not characters, so each marked card has to be
            // traced to its character.
            if (!card || !ServerRedPoints::CheckRedPoint(kModule, card->id())) continue;
            // A card without its rows is left out of the badges.
            const Cards* row = CardsModel::Instance().GetCard(card->id());
            // A card row names no character itself here: its articleId leads to the article row,
            // whose chr is compared.
            const ArticleAttr* story = row ? ArticleAttrModel::Instance().GetArticleAttrById(row->articleId) : nullptr;
            if (story && story->chr == chr) return true;
        }
    }
    return false;
}

}  // namespace Norvane
