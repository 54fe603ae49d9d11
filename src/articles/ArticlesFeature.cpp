/*
 * Joins the article services and the reader to the rest of the game through ports. Install names
 * the ports it uses, registers the two proxies, provides the record and finish objects, registers
 * the component types and adds the entries that open or steer the reader. The provided objects
 * hold no state: they look up their proxy, panel or preference at each call, so callers get the
 * current records.
 */
#include "articles/ArticlesFeature.h"

#include "articles/reader/OpenActionPointRefill.h"
#include "articles/reader/CloseDeepDivingPages.h"
#include "articles/reader/OpenArticleSettlement.h"

#include "items/ArticleRecordIds.h"
#include "protocol/SprotoType/ArticleData.h"

#include "articles/LotteryCards.h"
#include "articles/ancestors/AncestorEntryView.h"
#include "articles/ancestors/AncestorView.h"
#include "articles/reader/DreamArticlePanel.h"
#include "articles/reader/DreamBgView.h"
#include "articles/reader/DreamScanEffectController.h"
#include "articles/reader/DreamSideBarGroupView.h"
#include "articles/reader/DreamSideView.h"
#include "articles/reader/TextEventItem.h"
#include "articles/service/ArticleCardProxy.h"
#include "articles/service/ArticleProxy.h"
#include "articles/views/BlockItemFXView.h"
#include "articles/views/BlockItemView.h"
#include "articles/views/BlockKeywordView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "engine/Preferences.h"
#include "mainscreen/MainScreenPorts.h"
#include "net/NetSender.h"
#include "items/followups/DreamArticlePanelData.h"
#include "net/NetSender.h"
#include "player/ArticleFacts.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "story/spd/ShowArticleBranch.h"
#include "ui/widgets/FingerController.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/widgets/ArticleFinish.h"
#include "items/followups/ItemFollowUps.h"

#include <memory>
#include <string>

namespace Norvane {
namespace {

// The items' compose results record the ids of the held article records.
class RecordIds final : public ArticleRecordIds {
public:
    // Without the proxy the list is empty, and null records are left out. The loop counts on the
    // proxy holding a list, even if it is an empty one.
    std::vector<int> Ids() override {
        std::vector<int> ids;
        if (const ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>())
            for (const auto& record : *proxy->ArticleData)
                if (record) ids.push_back(record->id());
        return ids;
    }
};

// The card records the player layer's card lists read, and the card last read of a character
// (the reader keeps it in the preferences).
class CardProgress final : public ArticleFacts {
public:
    // No proxy and no record of that id give the same empty answer. The scan flag is a number in
    // the record, and just the value 1 becomes true.
    std::optional<Record> RecordOf(int articleId) override {
        const ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
        if (!proxy) return std::nullopt;
        ArticleProxy::Record r = proxy->GetArticleById(articleId);
        if (!r) return std::nullopt;
        return Record{r->state(), r->dt(), r->using_scan_buff() == 1};
    }
    // The key is the shared prefix followed by the character's number, so 3 gives the prefix plus
    // "3". It must match the key under which the id is saved; with nothing saved the answer is -1.
    int LastReadingId(int chr) override {
        return Engine::Preferences::GetInt(std::string(LocalSaveTag::LAST_READING_ID_PREFIX) + std::to_string(chr), -1);
    }
};

void InstallCardProgress() { Ports::Provide<ArticleFacts>("articles", std::make_shared<CardProgress>()); }

// The cast gives null both for a null answer and for one of another type, so either reaches the
// caller as -1 and not as a result of the server.
template <class Rsp>
int ResultOf(const RecordPtr& r) {
    auto rsp = std::dynamic_pointer_cast<Rsp>(r);
    return rsp ? rsp->result() : -1;
}

// A card read and finished without the reader: PReadArticle without the scan bonus, then
// PFinishArticle with no events, no blocks and no ending.
void InstallEntries() {
    // Both requests answer later, so done is moved into the reply handler and lives there until
    // the answer comes. It may be empty; the request is sent all the same.
    struct CardArticle final : ArticleFinish {
        void Read(int articleId, Done done) override {
        auto req = std::make_shared<SprotoType::PReadArticle::request>();
        req->set_id(articleId);
        req->set_use_scan_buff(0);
        NetSender::Send<Protocol::PReadArticle>(req, [done = std::move(done)](const RecordPtr& r) {
            if (done) done(ResultOf<SprotoType::PReadArticle::response>(r));
        });
        }
        void Finish(int articleId, Done done) override {
        auto data = std::make_shared<SprotoType::ArticleDataReq>();
        data->set_id(articleId);
        // The lists are set although they are empty, so the request carries them as lists with no
        // elements and not as null pointers.
        data->set_events(std::make_shared<std::vector<std::int32_t>>());
        data->set_blocks(std::make_shared<std::vector<std::int32_t>>());
        data->set_ending_id(0);
        data->set_ending_doc_id(0);
        auto req = std::make_shared<SprotoType::PFinishArticle::request>();
        req->set_data(data);
        NetSender::Send<Protocol::PFinishArticle>(req, [done = std::move(done)](const RecordPtr& r) {
            if (done) done(ResultOf<SprotoType::PFinishArticle::response>(r));
        });
        }
        void CloseReader() override { UIMgr::ClosePanel<DreamArticlePanel>(false); }
    };
    Ports::Provide<ArticleFinish>("articles", std::make_shared<CardArticle>());
}

// The reader's entries: the branch of an article dialogue's ending and the main screen's resume
// entry OpenUnfinishedArticle.
void InstallReader() {
    Ports::ProvideEntry<ShowArticleBranch>("articles", [](const ShowArticleBranch& a) {
        // A branch that arrives while no reader is open is dropped; the entry does not open one.
        if (auto* reader = UIMgr::GetPanel<DreamArticlePanel>()) reader->ShowBranch(a.index);
    });
    Ports::ProvideEntry<OpenUnfinishedArticle>("articles", [](const OpenUnfinishedArticle& a) {
        // Checked before the record is built: a card that cannot be read opens nothing, and the
        // caller is not told.
        if (!ArticleProxy::CanRead(a.articleId)) return;
        auto data = std::make_shared<DreamArticlePanelData>();
        data->ArticleAttrId = a.articleId;
        data->use_scan_buff = a.scanBuff;
        UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, data);
    });
    // The bag's secret article.
    Ports::ProvideEntry<OpenSecretArticle>("articles", [](const OpenSecretArticle& a) {
        // The id to check comes from the record, so data is tested first. Without a record the
        // check is skipped and the null goes on to OpenPanel.
        if (a.data && !ArticleProxy::CanRead(a.data->ArticleAttrId)) return;
        UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, a.data, false);
    });
}

}  // namespace

void ArticlesFeature::Install() {
    // The reader's settlement and action-point refill are the story modes' screens.
    Ports::Use<OpenArticleSettlement>("articles");
    Ports::Use<CloseDeepDivingPages>("articles");
    Ports::Use<OpenActionPointRefill>("articles");
    Ports::Use<LotteryCards>("articles");  // the "every lottery card owned" test
    // Everything provided below reaches these services through ProxyManager at call time, so none
    // of it keeps a pointer to a proxy from here.
    ProxyManager::RegisterService<ArticleCardProxy>(ArticleCardProxy::NAME);
    ProxyManager::RegisterService<ArticleProxy>(ArticleProxy::NAME);
    Ports::Provide<ArticleRecordIds>("articles", std::make_shared<RecordIds>());
    InstallCardProgress();
    InstallEntries();
    BlockItemView::RegisterType();
    BlockItemFXView::RegisterType();
    FunctionBlockItemView::RegisterType();
    BlockKeywordView::RegisterType();
    TextEventItem::RegisterType();
    DreamScanEffectController::RegisterType();
    DreamSideView::RegisterType();
    DreamSideBarGroupView::RegisterType();
    DreamBgView::RegisterType();
    FingerController::RegisterType();  // the family tree's drag and pinch
    AncestorView::RegisterType();
    AncestorEntryView::RegisterType();
    // The entries added here open DreamArticlePanel, so they come after the component types have
    // been registered.
    InstallReader();
}

}  // namespace Norvane
