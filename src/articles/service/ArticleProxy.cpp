/*
 * Keeps the server's card records and the one open reading in step with the network. Records come
 * in as a full list after the login and as pushes later, and the card questions and badges are
 * worked out from that list when asked. A reading has to start with LoadData, which checks the
 * article file, resets the reading's members and only then sends the request whose reply restores
 * recorded progress. Scans, events, blocks and the ending then gather in those members until
 * FinishArticle sends them. The reply handlers go through Continue, which hands them the service
 * as an argument instead of a captured pointer.
 */
#include "articles/service/ArticleProxy.h"

#include "articles/LotteryCards.h"
#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/CommonArticleReading.h"
#include "articles/tables/AncestorsModel.h"
#include "articles/tables/DeepDivingConsumeModel.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "guide/GuideProxy.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "core/services/MainRedPointData.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModel.h"
#include "player/RedPointModuleType.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/StoryRules.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharEnum.h"
#include "tables/ConstDataModel.h"
#include "tables/ConstantRows.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/FileUtility.h"

#include <algorithm>

namespace Norvane {
namespace {

// Gives null both for a missing record and for one of another type, so one null check in the
// caller covers the two cases.
template <class Rsp>
std::shared_ptr<Rsp> As(const RecordPtr& r) {
    return std::dynamic_pointer_cast<Rsp>(r);
}

// A reward flag waits to be taken (1).
bool HasWaitingReward(const SprotoType::ArticleData& r) {
    return r.all_dlg() == 1 || r.star_1() == 1 || r.star_2() == 1 || r.star_3() == 1 || r.max_lv() == 1;
}

// An absent list turns into an empty vector, so callers can loop over the result without a check.
std::vector<int> ToVector(const sproto::List<std::int32_t>& list) {
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>{};
}

// Makes a list object even when there are no ids, so a request field set from it is not null.
sproto::List<std::int32_t> ToList(const std::vector<int>& ids) {
    return std::make_shared<std::vector<std::int32_t>>(ids.begin(), ids.end());
}

// The one key for both lookup and replacement: GetArticleById and the push merge have to agree on
// it, or a pushed record would not replace the one that is found.
std::int64_t IdOf(const SprotoType::ArticleData& r) { return r.id(); }

// Null for a record whose card has no table row; users of the row have to test it, as IsType does.
const ArticleAttr* RowOf(const SprotoType::ArticleData& r) { return ArticleAttrModel::Instance().GetArticleAttrById(r.id()); }

bool IsType(const ArticleAttr* row, ArticleType type) { return row && row->type == static_cast<int>(type); }

const PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// The player's record of the character is available (state 0 or more); the profile gives an empty
// record (state 0) for a character it does not hold.
bool Available(int chr) {
    // Without the player service no character counts as available, which keeps the badges that
    // depend on this off.
    const PlayerInfoProxy* player = Player();
    return player && player->GetCharacterInfoById(chr)->state() >= 0;
}

bool Marked(int module, int id) { return ServerRedPoints::CheckRedPoint(static_cast<RedPointModuleType>(module), id); }

// The badge system finds the leaves under those badges active, asked with a main-screen badge
// context whose deep-diving character is `chr`.
bool BadgesActive(const std::vector<int>& badges, int chr) {
    MainRedPointData context;
    // This is how the character reaches the child badges: GetRedPoint reads DivingChrId back from
    // the question's context for 60005 to 60007.
    context.DivingChrId = chr;
    return RedPointSystem::GetActive(RedPointModel::Instance().GetChild(badges), context);
}

}  // namespace

// Both the list and the article start as empty objects, not null, because the badge loops and
// isArticleTypeLock dereference ArticleData without a check.
ArticleProxy::ArticleProxy()
    : Proxy(NAME), ArticleData(std::make_shared<std::vector<Record>>()), sdata_(std::make_shared<Article>()) {
    Data = sdata_;
}

ArticleProxy::~ArticleProxy() = default;

void ArticleProxy::SetSData(std::shared_ptr<Article> article) {
    // The base class's Data has to follow sdata_; changing only one would leave the two showing
    // different articles.
    sdata_ = std::move(article);
    Data = sdata_;
}

// ---- registration ----

void ArticleProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&ArticleProxy::OnEventsReceived>(GameSystemEvents::OnLoginComplete, this);
    // The handler captures this, so it is wrapped by liveness_, and OnRemove takes it out of the
    // receiver again.
    NetReceiver::AddHandler<Protocol::PUpdateArticlesData>(liveness_.Wrap([this](const RecordPtr& push) -> RecordPtr {
        return UpdateArticlesData(push);
    }));
}

void ArticleProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateArticlesData>();
}

void ArticleProxy::OnEventsReceived(int key, const EventArgs& /*args*/) {
    if (key == static_cast<int>(GameSystemEvents::OnLoginComplete)) GetArticlesFromServer();
}

// ---- server records ----

void ArticleProxy::GetArticlesFromServer() {
    NetSender::Send<Protocol::PGetArticles>(std::make_shared<SprotoType::PGetArticles::request>(),
                                            Continue([](ArticleProxy& self, const RecordPtr& r) { self.OnReceiveArticles(r); }));
}

void ArticleProxy::OnReceiveArticles(const RecordPtr& reply) {
    auto rsp = As<SprotoType::PGetArticles::response>(reply);
    // A failed or mistyped reply ends here with the old list untouched.
    if (!rsp || rsp->result() != 0) return;
    // A new list is made instead of clearing the old one, so whoever still holds the list from an
    // earlier update event keeps its contents. It is made before the data is looked at, so a
    // success without data leaves an empty list.
    ArticleData = std::make_shared<std::vector<Record>>();
    if (const auto& data = rsp->data())
        for (const auto& record : *data)
            if (record) ArticleData->push_back(record);
    // Runs only after a successful fetch, with the new list already in place.
    LeaveUnreadableReading();
}

void ArticleProxy::LeaveUnreadableReading() {
    const PlayerInfoProxy* player = Player();
    // Falls back to 0, meaning no reading, while the player service or its data is not there yet.
    const int reading = player && player->playerInfo ? player->playerInfo->reading_article_id() : 0;
    // LoadArticle logs a failure but shows no toast, so this check is silent for the player. A
    // readable article is left alone and stays open to resume.
    if (reading < 1 || LoadArticle(reading)) return;
    CommonArticleReading::RequestExitReadArticle([](const RecordPtr&) {});
}

RecordPtr ArticleProxy::UpdateArticlesData(const RecordPtr& push) {
    // Records are matched by id: with 3101 and 3102 in the list, a push of 3102 and 3201 replaces
    // the second and appends the third.
    if (auto req = As<SprotoType::PUpdateArticlesData::request>(push))
        ListRules::ReplaceOrAppendAll(ArticleData, req->data(), IdOf);
    // Sent once, after the whole push is merged, so listeners see the final list and not a
    // half-updated one.
    QEventSystem::SendEvent(GameSystemEvents::OnArticleDataUpdate, EventArgs{ArticleData});
    return nullptr;
}

// ---- queries ----

ArticleProxy::Record ArticleProxy::GetArticleById(int id) const { return ListRules::FindBy(ArticleData, id, IdOf); }

// The states told apart in this service are -1 for not held, 0 for open and above 0 for completed.
// A card without a record is not complete.
bool ArticleProxy::ArticleIsComplete(int id) const {
    Record r = GetArticleById(id);
    return r && r->state() > 0;
}

bool ArticleProxy::HasAllGetReward(int articleId) const {
    Record r = GetArticleById(articleId);
    return r && r->all_dlg() == 1;
}

bool ArticleProxy::HasLevelReward(int articleId) const {
    Record r = GetArticleById(articleId);
    return r && (r->star_1() == 1 || r->star_2() == 1 || r->star_3() == 1 || r->max_lv() == 1);
}

// True exactly when HasAllGetReward or HasLevelReward is; a flag with a value other than 1 does
// not count.
bool ArticleProxy::HasRedPoint(int articleId) const {
    Record r = GetArticleById(articleId);
    return r && HasWaitingReward(*r);
}

bool ArticleProxy::HasGetAllCard() const {
    // With no LotteryCards provider the loop has no ids, so the answer is true. Only the presence
    // of a record is tested, so one in state -1 passes too.
    auto* lottery = Ports::Get<LotteryCards>();
    for (int cardId : lottery ? lottery->CardIds() : std::vector<int>())
        if (!GetArticleById(cardId)) return false;
    return true;
}

bool ArticleProxy::isArticleTypeLock(CharEnum charEnum, ArticleType articleType) const {
    // One held card of the kind is enough to unlock it. The character comes from the card's row
    // here, while the badge checks below use the record's chr_id.
    for (const Record& r : *ArticleData) {
        if (!r || r->state() == -1) continue;
        const ArticleAttr* row = RowOf(*r);
        if (row && row->chr == static_cast<int>(charEnum) && row->type == static_cast<int>(articleType)) return false;
    }
    return true;
}

// ---- badges ----

bool ArticleProxy::GetRedPoint(const BadgeQuestion& question) {
    // The id chooses the rule: 60001 to 60004 and 170001 to 170004 carry the character in their
    // last digit, the switch takes the single ids, and an unknown id gives false.
    const int id = question.id;
    // A badge the base class already finds active needs no further check.
    if (Proxy::GetRedPoint(question)) return true;
    const ArticleAttrModel& cards = ArticleAttrModel::Instance();
    // The last card of a kind the player can read now exists and is not yet completed.
    auto lastOpen = [&](int chr, ArticleType type) {
        const ArticleAttr* last = cards.GetLastArticleAttrByCharAndType(chr, type);
        if (!last) return false;
        Record r = GetArticleById(last->id);
        return r && r->state() == 0;
    };
    // Some record of the character whose card is of that kind satisfies the condition.
    auto anyRecord = [&](int chr, auto&& condition) {
        // The row handed to the condition may be null, so conditions test the kind through IsType.
        for (const Record& r : *ArticleData)
            if (r && r->chr_id() == chr && condition(*r, RowOf(*r))) return true;
        return false;
    };
    auto ancestorBadge = [&](int chr) {
        for (const Ancestors* a : AncestorsModel::Instance().GetAncestorsByCharacterId(chr))
            if (Marked(AncestorsModule, a->id)) return true;
        return false;
    };
    auto kindBadge = [&](int chr, ArticleType type) {
        return anyRecord(chr, [&](const SprotoType::ArticleData& r, const ArticleAttr* row) {
            // Lit by either source: the server's mark on the card or a reward still to be taken.
            return IsType(row, type) && (Marked(ArticleModule, r.id()) || HasWaitingReward(r));
        });
    };

    if (id >= 60001 && id <= 60004) {
        // For 60003 the character is 3, and the three child badges are asked with 3 in their
        // context.
        int chr = id - 60000;
        return Available(chr) && BadgesActive({60005, 60006, 60007}, chr);
    }
    if (id >= 170001 && id <= 170004) {
        int chr = id - 170000;
        return Available(chr) && anyRecord(chr, [](const SprotoType::ArticleData& r, const ArticleAttr* row) {
                   // A waiting reward on a card of any kind lights this badge, but the server's
                   // mark counts only for PEOPLE cards.
                   return HasWaitingReward(r) ||
                          (IsType(row, ArticleType::PEOPLE) && Marked(ArticleModule, r.id()));
               });
    }
    // The deep-diving character of a main-screen badge context (0 for any other context).
    const int divingChr = question.context ? question.context->DivingChrId : 0;
    switch (id) {
        case 60005: {
            const int chr = divingChr;
            // Without a context the character is 0, and the badge stays off.
            return chr >= 1 && Available(chr) && lastOpen(chr, ArticleType::NOW);
        }
        case 60006: {
            const int chr = divingChr;
            if (!Player() || Player()->GetLevel() < ConstDataModel::Instance().GetIntById(ConstantRows::kAncientLevel)) return false;
            // Once the level is reached, a question that names no character is answered true
            // without looking at the cards.
            return chr < 1 || (Available(chr) && lastOpen(chr, ArticleType::ANCIENT));
        }
        case 60007: {
            const int chr = divingChr;
            const PlayerInfoProxy* player = Player();
            if (!player) return false;
            // The result is used without a null check because the profile hands out an empty
            // record for a character it does not hold.
            const auto record = player->GetCharacterInfoById(chr);
            if (record->state() < 0 || record->branch_state() < 1) return false;
            return anyRecord(chr, [](const SprotoType::ArticleData& r, const ArticleAttr* row) {
                return IsType(row, ArticleType::PEOPLE) && r.state() == 0;
            });
        }
        case 180001: return kindBadge(question.chr.value_or(0), ArticleType::NOW);
        case 180002: return kindBadge(question.chr.value_or(0), ArticleType::ANCIENT);
        case 180003: {
            int chr = question.chr.value_or(0);
            // The PEOPLE badge also covers the ancestors, so it is lit whenever 180004 is for the
            // same character.
            return kindBadge(chr, ArticleType::PEOPLE) || ancestorBadge(chr);
        }
        case 180004: return ancestorBadge(question.chr.value_or(0));
        case 190001:
        // For the 19000x ids question.chr is passed on as a card id, not a character; when it is
        // absent, card 0 is looked up.
        case 190003: return HasAllGetReward(question.chr.value_or(0));
        case 190002: return HasLevelReward(question.chr.value_or(0));
        default: return false;
    }
}

// ---- the reading ----

std::shared_ptr<Article> ArticleProxy::LoadArticle(int articleAttrId) {
    const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(articleAttrId);
    if (!row) {
        Engine::Log::Error("ArticleProxy: no story card {}", articleAttrId);
        return nullptr;
    }
    auto loaded = FileUtility::LoadJson<Article>(Article::FilePath(row->chr, row->articleID), true);
    if (!loaded) return nullptr;
    // A reading starts at block 0, so an article without it is refused here and LoadData can rely
    // on the block.
    if (!loaded->GetNodeById(0)) {
        Engine::Log::Error("ArticleProxy: the article of story card {} has no block 0", articleAttrId);
        return nullptr;
    }
    return std::make_shared<Article>(std::move(*loaded));
}

bool ArticleProxy::CanRead(int articleAttrId) {
    // Reads and parses the file just to answer; nothing is kept, and LoadData loads it again.
    if (LoadArticle(articleAttrId)) return true;
    MessageTips::Show(std::string(NoArticleText));
    return false;
}

bool ArticleProxy::LoadData(int articleAttrId, bool useScanBuff, bool /*loadCur*/) {
    if (articleAttrId < 1) return false;
    // Loaded before any member changes, so a refused card leaves the previous reading whole.
    std::shared_ptr<Article> article = LoadArticle(articleAttrId);
    if (!article) {
        // The server is not asked: a reading it opened would spend energy and the scan bonus and
        // be kept as the reading in progress, with nothing to read.
        MessageTips::Show(std::string(NoArticleText));
        return false;
    }
    const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(articleAttrId);
    CurArticleAttr = *row;
    SetSData(article);
    blocks.clear();
    events.clear();
    ending_id = 0;
    ending_doc_id = 0;
    // The node is copied, so CurNode does not point into the article. LoadArticle has already made
    // sure that block 0 exists.
    CurNode = *article->GetNodeById(0);
    const PlayerInfoProxy* player = Player();
    // The points depend on the player's RP for the card's character, taken as 0 without the player
    // service.
    const int points = DeepDivingConsumeModel::Instance().GetConsumeByRp(player ? player->GetRP(row->chr) : 0);
    MaxActionPoint = points;
    CurActionPoint = points;
    // Sent last, because the reply handler charges scans against the points and adds to the events
    // reset above. The true returned below means the request was sent, not that the server
    // accepted it.
    ReadArticle(row->id, useScanBuff);
    return true;
}

void ArticleProxy::ReadArticle(int arrtId, bool useScanBuff) {
    // Looked up before sending and kept by the handler. It is null for a card without a record,
    // and then the reply supplies only the events.
    Record record = GetArticleById(CurArticleAttr ? CurArticleAttr->id : arrtId);
    auto req = std::make_shared<SprotoType::PReadArticle::request>();
    req->set_id(arrtId);
    req->set_use_scan_buff(useScanBuff ? 1 : 0);
    NetSender::Send<Protocol::PReadArticle>(req, Continue([record](ArticleProxy& self, const RecordPtr& r) {
        auto rsp = As<SprotoType::PReadArticle::response>(r);
        if (!rsp || rsp->result() != 0) {
            // On failure only the reader is closed; the members stay as LoadData set them.
            UIMgr::ClosePanel(ReaderPanel, false);
            return;
        }
        // A success without the reading's record is read as a reading with nothing recorded.
        const auto& desc = rsp->data();
        // Replaces the events with the server's recorded ones; the events of the interrupted
        // reading are added to them below.
        self.events = desc ? ToVector(desc->events()) : std::vector<int>{};
        // Has to run before the loops below, which read the events and the scan count from the
        // updated record, not from the reply.
        if (record && desc) StoryRules::ApplyReadingDesc(*record, *desc);
        if (record) {
            for (int id : ToVector(record->reading_events())) self.SetEventState(id, 2);
            // The scans already made in this reading cost their points again.
            for (int i = 0; i < record->reading_scan_count(); ++i) self.ChangeActionPoint();
        }
        // Drawn once, after all the scans are charged.
        self.UpdateReaderSlider();
    }));
}

const ArticleEvent* ArticleProxy::GetEventData(int id) const {
    if (id < 1 || !sdata_) return nullptr;
    return sdata_->GetEventById(id);
}

int ArticleProxy::GetEventState(int eventId) const {
    return std::find(events.begin(), events.end(), eventId) != events.end() ? 1 : 0;
}

void ArticleProxy::SetEventState(int eventId, int /*state*/) {
    // The check keeps each id once, in the order met, which is also the order FinishArticle sends.
    if (!GetEventState(eventId)) events.push_back(eventId);
}

bool ArticleProxy::ChangeActionPoint() {
    int cost = CurArticleAttr ? CurArticleAttr->comsume : 0;
    // Points equal to the cost still pay. With 5 points and a cost of 2 the calls leave 3, then 1,
    // and the third is refused with 1 left. Without a card the cost is 0 and the call succeeds.
    if (CurActionPoint < cost) {
        MessageTips::Show(std::string(NoActionPointText));
        return false;
    }
    CurActionPoint -= cost;
    return true;
}

void ArticleProxy::ResetActionPoint() {
    CurActionPoint = MaxActionPoint;
    UpdateReaderSlider();
}

void ArticleProxy::UpdateReaderSlider() const {
    if (auto* reader = UIMgr::GetPanel<DreamArticlePanel>()) reader->UpdateActionSlider(CurActionPoint, MaxActionPoint);
}

void ArticleProxy::AddEnding() {
    // Only the block's first link is looked at. When it matches no ending node, the ids noted
    // earlier stay as they are.
    if (!CurNode || CurNode->linkPort.empty() || !sdata_) return;
    const EndingNode* ending = sdata_->GetEndingNodeById(CurNode->linkPort.front().outEnding);
    if (!ending) return;
    ending_id = ending->ID;
    ending_doc_id = ending->docId;
}

void ArticleProxy::FinishArticle(FinishAction action, std::function<void()> failed) {
    auto data = std::make_shared<SprotoType::ArticleDataReq>();
    data->set_id(CurArticleAttr ? CurArticleAttr->id : 0);
    data->set_events(ToList(events));
    data->set_blocks(ToList(blocks));
    data->set_ending_id(ending_id);
    data->set_ending_doc_id(ending_doc_id);
    auto req = std::make_shared<SprotoType::PFinishArticle::request>();
    req->set_data(data);
    NetSender::Send<Protocol::PFinishArticle>(req, Continue([action = std::move(action), failed = std::move(failed)](ArticleProxy&, const RecordPtr& r) {
        auto rsp = As<SprotoType::PFinishArticle::response>(r);
        if (!rsp || rsp->result() != 0) {
            if (failed) failed();
            return;
        }
        // A success without items hands action an empty list, so it can loop without a null check.
        Items items = rsp->data() ? rsp->data() : std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
        if (action) action(items, rsp->sp_id());
        // Asked after action has run, and only on success; the failure path has returned before
        // this.
        if (GuideProxy* guide = ProxyManager::GetProxy<GuideProxy>()) guide->RequestGuideData();
    }));
}

}  // namespace Norvane
