#pragma once
// The data service of the story cards. It keeps the server's record of every card the player has
// (fetched when the login completes, replaced record by record by PUpdateArticlesData, which
// posts OnArticleDataUpdate with the whole list), answers the card questions and badges of other
// features, and holds the one reading that can be open: the card's row, its article file, the
// current block, the action points, the events met, the blocks read and the ending reached.
//
//   proxy->LoadData(cardId, useScanBuff);   // loads the file, sends PReadArticle
//   if (proxy->ChangeActionPoint()) ...     // a scan: "集中力不足" when the points are short
//   proxy->AddEnding();
//   proxy->FinishArticle([](const auto& items, int spId) { ... });   // PFinishArticle
//
// A reading ends only when the next LoadData replaces it. Replies that arrive after the service
// is gone (a restart) do nothing. Main thread only.
#include "articles/format/Article.h"
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"
#include "tables/ArticleAttrModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace SprotoType {
class ArticleData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

enum class CharEnum;

class ArticleProxy : public Proxy {
public:
    static constexpr const char* NAME = "ArticleProxy";
    static constexpr const char* ReaderPanel = "DreamArticlePanel";
    static constexpr const char* NoActionPointText = "集中力不足";
    // The toast of a card whose article cannot be read (no row, no file, no first block).
    static constexpr const char* NoArticleText = "这一章的内容缺失，暂时无法阅读";
    // Badge modules of the server red points.
    static constexpr int ArticleModule = 1;
    static constexpr int AncestorsModule = 15;
    // The player level the ancient-chapter badge needs.

    using Record = std::shared_ptr<SprotoType::ArticleData>;
    using Items = sproto::RecordList<SprotoType::ItemData>;
    // The items granted and the standing-picture dialogue to play (0 for none).
    using FinishAction = std::function<void(const Items& items, int spId)>;

    ArticleProxy();
    ~ArticleProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    // ---- server records ----
    void OnEventsReceived(int key, const EventArgs& args);
    // Sends PGetArticles; a successful reply replaces the list.
    void GetArticlesFromServer();
    RecordPtr UpdateArticlesData(const RecordPtr& push);

    // ---- queries (in list order) ----
    Record GetArticleById(int id) const;
    bool ArticleIsComplete(int id) const;
    bool HasAllGetReward(int articleId) const;
    bool HasLevelReward(int articleId) const;
    bool HasRedPoint(int articleId) const;
    // Every card of the card-lottery rewards has a record (true for no rewards).
    bool HasGetAllCard() const;
    // False when some held card (state not -1) has a row of that character and kind.
    bool isArticleTypeLock(CharEnum charEnum, ArticleType articleType) const;

    // ---- the reading ----
    // The article of the card, or none (logged) when the card has no row, its file does not load
    // or it has no first block: such a card cannot be read.
    static std::shared_ptr<Article> LoadArticle(int articleAttrId);
    // Whether the card can be read; when not, the toast NoArticleText says so. The screens ask it
    // before opening the reader.
    static bool CanRead(int articleAttrId);
    // Opens a reading of the card and sends PReadArticle; true when it did. Nothing for an id
    // below 1; a card that cannot be read (CanRead) shows the toast, asks the server nothing (so
    // nothing is spent and no reading is kept) and leaves the last reading as it was. loadCur is
    // not used.
    bool LoadData(int articleAttrId, bool useScanBuff, bool loadCur = false);
    void ReadArticle(int arrtId, bool useScanBuff);
    // The event of the article being read; none for an id below 1 or without an article.
    const ArticleEvent* GetEventData(int id) const;
    // 1 when the event was met in this reading, else 0.
    int GetEventState(int eventId) const;
    // Notes the event as met (the state is not kept).
    void SetEventState(int eventId, int state);
    std::vector<int>& GetEventIds() { return events; }
    // Pays one scan: false, with the toast, when the points are short of the card's cost.
    bool ChangeActionPoint();
    void ResetActionPoint();
    // Notes the ending the current block leads to.
    void AddEnding();
    // Sends PFinishArticle with the reading; a successful reply calls action, then asks the guide
    // state again; any other reply calls failed (when given).
    void FinishArticle(FinishAction action, std::function<void()> failed = {});

    // The article being read: empty until the first reading.
    const std::shared_ptr<Article>& SData() const { return sdata_; }
    void SetSData(std::shared_ptr<Article> article);

    // ---- state ----
    // The server's records, in server order; never null.
    sproto::RecordList<SprotoType::ArticleData> ArticleData;
    std::optional<ArticleAttr> CurArticleAttr;
    std::optional<BlockNode> CurNode;
    int MaxActionPoint = 0;
    int CurActionPoint = 0;
    std::vector<int> events;
    std::vector<int> blocks;
    int ending_id = 0;
    int ending_doc_id = 0;

private:
    void OnReceiveArticles(const RecordPtr& reply);
    // A save from before unreadable cards were refused may hold a reading of one: nothing can go
    // on with it, so it is left as the reader's back button leaves a reading (PExitReadArticle),
    // and the server lets it go (reading_article_id 0, pushed), so the main screen does not offer
    // to resume it. Asked when the card records arrive after the login.
    void LeaveUnreadableReading();
    void UpdateReaderSlider() const;

    std::shared_ptr<Article> sdata_;
};

}  // namespace Norvane
