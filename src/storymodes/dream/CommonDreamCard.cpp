/*
 * Keeps the player's card records as one list in CommonProxy that is swapped whole, not patched.
 * The login fetch, the three change requests and the server push all end in Replace, so the last
 * one to arrive decides what is kept. Look-ups scan that list and treat a missing proxy or list as
 * no record, while the cost and badge rules combine a record with the card and chapter tables.
 * Install has to run before the login fetch, since it binds the fetch, the push and the two ports
 * served by DreamFacts and DreamOutfits.
 */
#include "storymodes/dream/CommonDreamCard.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "items/store/ItemProxy.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "player/DreamCardFacts.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/PGetDreamCardData.h"
#include "protocol/SprotoType/PUpdateDreamCardData.h"
#include "protocol/StoryRules.h"
#include "story/eds/SweetDreamOutfits.h"
#include "storymodes/dream/DreamCardModel.h"
#include "tables/FragmentCost.h"
#include "storymodes/dream/DreamChapterModel.h"
#include "storymodes/dream/DreamModel.h"
#include "tables/ItemModel.h"

#include <algorithm>
#include <charconv>

namespace Norvane {

namespace {

using SprotoType::DreamCardData;

// Fetched anew on every use and possibly null, so each caller checks it.
CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

// Null entries are dropped. A null list is stored as an empty one, which forgets all earlier
// cards, so callers that want to keep the old list on failure must not call this.
void Replace(const sproto::RecordList<DreamCardData>& list) {
    CommonProxy* p = Common();
    if (!p) return;
    std::vector<std::shared_ptr<DreamCardData>> kept;
    if (list)
        for (const auto& r : *list)
            if (r) kept.push_back(r);
    p->dreamCards = std::move(kept);
}

// Sends one of the three changes; all three replies carry the whole new list.
template <class Tag, class P>
void SendChange(std::shared_ptr<typename P::request> req, CommonDreamCard::Callback done,
                CommonDreamCard::Callback refused) {
    // `Tag` selects the message and `P` its request and response types, so the two must belong to
    // the same protocol entry.
    NetSender::Send<Tag>(
        req, [done = std::move(done), refused = std::move(refused)](const RecordPtr& reply) {
            auto rsp = SucceededReply<typename P::response>(reply);
            if (!rsp) {
                if (refused) refused();
                return;
            }
            // The list is replaced before `done` runs, so a callback that redraws already reads
            // the new records.
            Replace(rsp->data());
            if (done) done();
        });
}

// Translates table rows and kept records into the plain values of DreamCardFacts. Costs are passed
// on as parsed counts: a `consume` of "1001&30" arrives as 30, without the item id.
class DreamFacts final : public DreamCardFacts {
public:
    std::vector<Card> CardsOf(int chr) override {
        std::vector<Card> out;
        for (const DreamCard* card : DreamCardModel::Instance().GetDreamCardsByCharacter(chr))
            out.push_back({card->id, card->acquireType, CommonDreamCard::ParseFragmentNum(card->consume)});
        return out;
    }
    std::optional<Record> RecordOf(int cardId) override {
        // The qualified name is needed: inside this class plain `Record` means the facts struct
        // returned below, not the shared pointer to the protocol record.
        CommonDreamCard::Record r = CommonDreamCard::GetDreamCardDataById(cardId);
        if (!r) return std::nullopt;
        return Record{r->stage(), r->schedule()};
    }
    std::vector<Chapter> ChaptersOf(int cardId) override {
        std::vector<Chapter> out;
        for (const DreamChapter* c : DreamChapterModel::Instance().GetDreamChaptersById(cardId))
            out.push_back({c->sort, CommonDreamCard::ParseFragmentNum(c->consume)});
        return out;
    }
};

// The dream-scene player dresses a sweet dream's character in the episode's outfit.
class DreamOutfits final : public SweetDreamOutfits {
public:
    std::optional<int> FashionOf(int dreamId) override {
        const Dream* row = DreamModel::Instance().GetDreamById(dreamId);
        // An unknown dream gives no value, which stays distinct from a row whose `fashion` is 0.
        if (!row) return std::nullopt;
        return row->fashion;
    }
};

}  // namespace

void CommonDreamCard::Install() {
    Ports::ProvideEntry<FetchDreamData>("storymodes", [](const FetchDreamData& f) { RequestDreamData(f.proxy); });
    BindCommonPush<Protocol::PUpdateDreamCardData>(&OnUpdateDreamCardData);

    // The player layer's dream-card badge reads the cards, records and chapters from here.
    Ports::Provide<DreamCardFacts>("storymodes", std::make_shared<DreamFacts>());
    Ports::Provide<SweetDreamOutfits>("storymodes", std::make_shared<DreamOutfits>());
}

void CommonDreamCard::RequestDreamData(CommonProxy& /*proxy*/) {
    NetSender::Send<Protocol::PGetDreamCardData>(std::make_shared<SprotoType::PGetDreamCardData::request>(),
                                                 [](const RecordPtr& reply) {
                                                     auto rsp = SucceededReply<SprotoType::PGetDreamCardData::response>(reply);
                                                     // A failed fetch leaves the list as it was.
                                                     if (rsp) Replace(rsp->data());
                                                 });
}

void CommonDreamCard::RequestActivationCard(int id, Callback done, Callback refused) {
    auto req = std::make_shared<SprotoType::PActivationCard::request>();
    req->set_id(id);
    SendChange<Protocol::PActivationCard, SprotoType::PActivationCard>(req, std::move(done), std::move(refused));
}

void CommonDreamCard::RequestActivationChapter(int chapterId, Callback done, Callback refused) {
    auto req = std::make_shared<SprotoType::PActivationChapter::request>();
    req->set_id(chapterId);
    SendChange<Protocol::PActivationChapter, SprotoType::PActivationChapter>(req, std::move(done), std::move(refused));
}

// `favorite` is sent unchanged as the status. GetFavoriteDreamCardData counts a record as marked
// when its value is above 0, so 0 stands for clearing the mark.
void CommonDreamCard::RequestFavoriteCard(int id, int favorite, Callback done, Callback refused) {
    auto req = std::make_shared<SprotoType::PFavoriteCardData::request>();
    req->set_id(id);
    req->set_status(favorite);
    SendChange<Protocol::PFavoriteCardData, SprotoType::PFavoriteCardData>(req, std::move(done), std::move(refused));
}

RecordPtr CommonDreamCard::OnUpdateDreamCardData(CommonProxy& /*proxy*/, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDreamCardData::request>(push);
    // Unlike a refused reply, a push of another record type or without a list empties the kept
    // list. The event follows the replacement so that its listeners read the new records.
    Replace(req ? req->data() : nullptr);
    QEventSystem::SendEvent(GameSystemEvents::OnDreamCardUpdate);
    return nullptr;
}

CommonDreamCard::Record CommonDreamCard::GetDreamCardDataById(int id) {
    CommonProxy* p = Common();
    if (!p || !p->dreamCards) return nullptr;
    for (const auto& r : *p->dreamCards)
        if (r && r->id() == id) return r;
    return nullptr;
}

CommonDreamCard::Record CommonDreamCard::GetFavoriteDreamCardData(int chr) {
    CommonProxy* p = Common();
    if (!p || !p->dreamCards) return nullptr;
    for (const auto& r : *p->dreamCards)
        if (r && r->chr() == chr && r->favorite() > 0) return r;
    return nullptr;
}

CommonDreamCard::Record CommonDreamCard::RecordOrPlaceholder(int cardId, int chr) {
    Record r = GetDreamCardDataById(cardId);
    return r ? r : StoryRules::DreamCardPlaceholder(cardId, chr);
}

int CommonDreamCard::ParseFragmentNum(std::string_view consume) { return FragmentCost::Parse(consume); }

int CommonDreamCard::FragmentCount(int chr) {
    const Item* fragment = ItemModel::Instance().GetFragmentItem(chr);
    const ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
    return fragment && items ? items->GetItemCount(fragment->id) : 0;
}

// Needs an exact match, not the next higher sort: schedule 2 looks for sort 3, and chapters sorted
// 1, 2, 4 give null. Null entries are skipped.
const DreamChapter* CommonDreamCard::NextChapter(const std::vector<const DreamChapter*>& chapters, int schedule) {
    for (const DreamChapter* c : chapters)
        if (c && c->sort == schedule + 1) return c;
    return nullptr;
}

int CommonDreamCard::NextChapterCost(int cardId, int schedule) {
    auto chapters = DreamChapterModel::Instance().GetDreamChaptersById(cardId);
    // Reorders only the local vector of pointers, not the table. Being stable, the sort keeps
    // table order among chapters of equal `sort`, so the first of those supplies the cost.
    std::stable_sort(chapters.begin(), chapters.end(), [](auto* a, auto* b) { return a->sort < b->sort; });
    const DreamChapter* next = NextChapter(chapters, schedule);
    return next ? ParseFragmentNum(next->consume) : 0;
}

// Before the card is obtained, only `acquireType` 1 can light the badge, and the fragments must
// cover the card's own cost: for "1001&30", 30 are enough and 29 are not. Once obtained, the next
// chapter's cost counts instead, so schedule 2 is measured against the chapter with sort 3.
// Complete cards and unknown stages show no badge.
bool CommonDreamCard::BadgeOn(const DreamCard& card, const DreamCardData& record, int fragments) {
    switch (record.stage()) {
        case kNotObtained: return card.acquireType == 1 && fragments >= ParseFragmentNum(card.consume);
        case kObtained: return fragments >= NextChapterCost(card.id, record.schedule());
        default: return false;
    }
}

}  // namespace Norvane
