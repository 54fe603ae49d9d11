#include "articles/ArticlesFeature.h"

#include "articles/ArticleHooks.h"
#include "articles/service/ArticleCardProxy.h"
#include "articles/service/ArticleProxy.h"
#include "articles/views/BlockItemFXView.h"
#include "articles/views/BlockItemView.h"
#include "articles/views/BlockKeywordView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/Preferences.h"
#include "engine/Singleton.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "tables/ArticleAttrModel.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/widgets/FeatureEntry.h"

#include <memory>
#include <string>

namespace Norvane {
namespace {

// What the card lists read of the player's progress: the card records of the article service,
// level and resonance from the player's records, the last card read from the preferences.
class CardProgress final : public ArticleProgress {
public:
    std::optional<Record> GetArticleRecord(int articleId) const override {
        const ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
        if (!proxy) return std::nullopt;
        ArticleProxy::Record r = proxy->GetArticleById(articleId);
        if (!r) return std::nullopt;
        return Record{r->state(), r->dt()};
    }
    int GetLevel() const override { return ArticleHooks::PlayerLevel(); }
    int GetRP(int chr) const override {
        auto record = ArticleHooks::CharacterRecordOf(chr);
        return record ? record->rp : 0;
    }
    // The detective cases and the chat dialogues are not built: no case is finished, no dialogue held.
    bool IsDetectiveFinish(int /*theme*/) const override { return false; }
    int GetLastReadingId(int chr) const override {
        return Engine::Preferences::GetInt(std::string(LocalSaveTag::LAST_READING_ID_PREFIX) + std::to_string(chr), -1);
    }
    std::optional<std::pair<std::int64_t, int>> GetDialogueRecord(int /*dialogId*/) const override {
        return std::nullopt;
    }
};

// The progress lives in the catalogue for the process; a fresh test world starts without it.
[[maybe_unused]] const bool kProgressReset = Engine::StaticState::Register([] { ArticleAttrModel::SetProgress(nullptr); });

template <class Rsp>
int ResultOf(const RecordPtr& r) {
    auto rsp = std::dynamic_pointer_cast<Rsp>(r);
    return rsp ? rsp->result() : -1;
}

// A card read and finished without the reader: PReadArticle without the scan bonus, then
// PFinishArticle with no events, no blocks and no ending.
void InstallEntries() {
    auto& s = FeatureEntry::services();
    s.readArticle = [](int articleId, FeatureEntry::ResultCallback done) {
        auto req = std::make_shared<SprotoType::PReadArticle::request>();
        req->set_id(articleId);
        req->set_use_scan_buff(0);
        NetSender::Send<Protocol::PReadArticle>(req, [done = std::move(done)](const RecordPtr& r) {
            if (done) done(ResultOf<SprotoType::PReadArticle::response>(r));
        });
    };
    s.finishArticle = [](int articleId, FeatureEntry::ResultCallback done) {
        auto data = std::make_shared<SprotoType::ArticleDataReq>();
        data->set_id(articleId);
        data->set_events(std::make_shared<std::vector<std::int32_t>>());
        data->set_blocks(std::make_shared<std::vector<std::int32_t>>());
        data->set_ending_id(0);
        data->set_ending_doc_id(0);
        auto req = std::make_shared<SprotoType::PFinishArticle::request>();
        req->set_data(data);
        NetSender::Send<Protocol::PFinishArticle>(req, [done = std::move(done)](const RecordPtr& r) {
            if (done) done(ResultOf<SprotoType::PFinishArticle::response>(r));
        });
    };
}

}  // namespace

void ArticlesFeature::Install() {
    ProxyManager::RegisterService<ArticleCardProxy>(ArticleCardProxy::NAME);
    ProxyManager::RegisterService<ArticleProxy>(ArticleProxy::NAME);
    ArticleAttrModel::SetProgress(std::make_shared<CardProgress>());
    InstallEntries();
    BlockItemView::RegisterType();
    BlockItemFXView::RegisterType();
    FunctionBlockItemView::RegisterType();
    BlockKeywordView::RegisterType();
}

}  // namespace Norvane
