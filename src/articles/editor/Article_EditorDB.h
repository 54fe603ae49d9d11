#pragma once
// The article editor's database: the editor's records of articles (graphs of blocks, endings and
// events, one editor file per article, JSON by field name), their checks, and the exports. The
// editor window is not part of the program; the missing-word checker walks the exported block
// texts through CheckMissWords.
//
//   Export            every article with an Id above 0 becomes the content file
//                     exportPath + Character + "/" + Id + ".json" (the article file format:
//                     articles/format/Article.h, with the editor's "OB_" turned into "OB "), and
//                     all of them one summary, exportConfigPath + "article_config.json"
//   ExportEventsInfo  the list of articles and their events, exportConfigPath + "article_event_config.txt"
//   CheckMissWords    each exported block text, labelled "<article>-<block>:" on the collector
//
// Each reads every "*.json" below filePath (sub-folders too, in path order) as one editor
// article; a missing folder has none. A file that does not read as an article stops the routine
// with a log line before anything is written. Every file is written whole through a temporary
// file and a rename. Paths are joined by plain concatenation, so folder arguments end with a
// separator. The routines call their callback once everything is written; a failed write does
// not call it.
#include "engine/Math.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::OBArticle {

// ---- editor records ----

struct LinkPort {
    int outBlock = -1;
    int outEnding = -1;
    Engine::Rect outRect;
};

struct BlockNode {
    std::vector<LinkPort> linkPort;
    Engine::Rect rect, rectRaw;
    int ID = 0;
    std::string text;  // story tags in the editor's form ("<OB_TI=101>word</OB>")
    std::string extraData;
    int blockType = 0;
    std::string blockBGM;
    int blockEventId = 0;
    std::map<int, std::string> itemsDict;  // event id to tagged word, from the text; not stored
    int textBgCount = 0;
    int textFxCount = 0;
    int textSoundFxCount = 0;
    std::string errStr;

    // No exits, at (20, 200), 300 by 100.
    BlockNode();
    // One unconnected exit, a 10 by 10 handle at (x + 110, y - 10).
    BlockNode(Engine::Vector2 at, int id);
    // exitCount unconnected exits, at the point, 300 by 100.
    BlockNode(Engine::Vector2 at, int exitCount, int id);

    // The text without its story tags' markup.
    std::string PreviewText() const;
    // "普通块-节点-", "记忆裂痕-节点-" or "记忆断崖-节点-" and the id; empty for another type.
    std::string BlockNameStr() const;
    // Rebuilds itemsDict and the tag counts from the text, then SetBlockType.
    void UpdateNodeTextInfo();
    // The block's type from its block event, text events and exits, and the error of the three.
    void SetBlockType();
};

struct EndingNode {
    Engine::Rect rect, rectRaw;
    int ID = 0;
    int docId = 0;
    int rewardId = 0;

    EndingNode() = default;
    // At the point, 300 by 50.
    EndingNode(Engine::Vector2 at, int id);
};

struct BranchEvent {
    std::string Tips;
    int BranchIndex = 0;
    int AwardId = 0;
};

struct ArticleEvent {
    int ID = 0;
    std::string Name;
    int EventType = 0;
    int TextType = 0;
    int Consum = 0;
    std::string Tips;
    std::string Res;
    std::string RewardId;
    std::vector<BranchEvent> Branch;
    std::string errStr;

    ArticleEvent() = default;
    ArticleEvent(int id, std::string name, int eventType, int textType);
    // The missing-resource error of the event's text type (none once Res is set).
    void CheckErr();
};

struct Article {
    int Id = 0;
    std::string FileName;  // the id in decimal for an article made in the editor
    int Author = 0;
    int Character = 0;
    int Chapter = 0;
    std::string ArticleName;
    int ArticleLength = 0;
    int ArticleType = 0;
    int ArticleEdColor = 0;
    std::string BGM;
    std::string Desc;
    std::string BG;
    int NormalCount = 0;
    int CrackCount = 0;
    int CliffCount = 0;
    std::map<int, std::string> BlockErrStrs;  // not stored
    std::vector<BlockNode> BlockNodes;
    std::vector<EndingNode> EndingNodes;
    std::vector<ArticleEvent> Events;

    Article() = default;
    Article(int id, std::string name, int character, int chapter, int type);

    // storyType x 100 + character x 10000 + a draw from 1 to 998 + 10000, drawn again while
    // `taken` says the id is in use; -1 (logged) when every draw is taken.
    static int UniqueID(int character, int chapter, int storyType, const std::function<bool(int)>& taken = {});

    BlockNode* GetNodeById(int id);
    ArticleEvent* GetEventById(int id);
    // The first event id from 101 upward that no event has.
    int setEventUniqueID() const;
    // No event has the id.
    bool searchEventIDs(int id) const;
    // Recounts the blocks by type, re-reads every block's text and collects the blocks' errors.
    void UpdateDiagsInfo();
    // The editor colour of ArticleEdColor (white for 0 and unknown values).
    Engine::Color GetColor() const;
    // "#RRGGBB", "0xRRGGBB" or with a fourth pair of alpha; none for other text.
    static std::optional<Engine::Color> hexToColor(std::string_view hex);
    static std::string colorToHex(Engine::Color color);
};

// A resource entry of the editor's catalogues.
struct ImagRes {
    int id = 0;
    int type = 0;
    std::string title;
    std::string fileName;
};
using SoundRes = ImagRes;
using EffectRes = ImagRes;

// A node of the editor's article browser.
struct ArticleTreeModel {
    int id = 0;
    std::string name;
    int chara = 0;
    bool catalog = false;
    std::vector<ArticleTreeModel> childData;

    ArticleTreeModel(int id_, std::string name_, int chara_, bool catalog_)
        : id(id_), name(std::move(name_)), chara(chara_), catalog(catalog_) {}
};

// ---- export records (the content file, in field order) ----

struct S_LinkPort {
    int outBlock = 0;
    int outEnding = 0;
};
struct S_BlockNode {
    int ID = 0;
    std::string text;
    std::string extraData;
    int blockType = 0;
    std::string blockBGM;
    int blockEventId = 0;
    std::vector<S_LinkPort> linkPort;
};
struct S_EndingNode {
    int ID = 0;
    int docId = 0;
    int rewardId = 0;
};
struct S_BranchEvent {
    std::string Tips;
    int BranchIndex = 0;
    int AwardId = 0;
};
struct S_ArticleEvent {
    int ID = 0;
    std::string Name;
    int EventType = 0;
    int TextType = 0;
    int Consum = 0;
    std::string Tips;
    std::string Res;
    std::string RewardId;
    std::vector<S_BranchEvent> Branch;
};
struct S_Article {
    int Id = 0;
    std::string BGM;
    std::string BG;
    std::vector<S_BlockNode> BlockNodes;
    std::vector<S_EndingNode> EndingNodes;
    std::vector<S_ArticleEvent> Events;
};

// ---- configuration summary ----

struct S_RewardConfig {
    int id = 0;
    int reward_id = 0;
};
struct S_ArticleConfig {
    int id = 0;
    int block_count = 0;
    int event_count = 0;
    std::vector<S_RewardConfig> endings;
    std::vector<S_RewardConfig> events;
};
struct S_Config {
    std::vector<S_ArticleConfig> article_configs;
};
// Declared for the dialogue scripts' summaries; nothing fills them.
struct DS_Config {
    int id = 0;
    std::vector<S_RewardConfig> events;
};
struct DS_Configs {
    std::vector<DS_Config> ds_configs;
};
struct EDS_Configs {
    std::vector<DS_Config> eds_configs;
};

class Article_EditorDB {
public:
    // ---- labels of the editor's codes ----
    static constexpr std::array<std::string_view, 2> BlockOptTypeStrs{"点击", "滑动"};
    static constexpr std::array<std::string_view, 2> TextShowTypeStrs{"淡入", "打字"};
    static constexpr std::array<std::string_view, 4> AuthorStrs{"编辑甲", "编辑乙", "编辑丙", "编辑丁"};
    static constexpr std::array<std::string_view, 6> CharacterStrs{"", "沈川", "林夜", "顾言", "苏白", "其他"};
    static constexpr std::array<std::string_view, 3> LengthStrs{"小", "中", "大"};
    static constexpr std::array<std::string_view, 3> ArticleTypeStrs{"隐私", "主线", "支线"};
    static constexpr std::array<std::string_view, 8> ArticleColorStrs{"white",     "Moccasin",  "cyan",   "DeepSkyBlue",
                                                                      "Goldenrod", "IndianRed", "Violet", "Orange"};
    static constexpr std::array<std::string_view, 3> ArticleRarityStrs{"SSR", "SR", "R"};
    static constexpr std::array<std::string_view, 7> ChapterStrs1{"商周早期文明", "秦汉早期帝国", "魏晋六朝分裂",
                                                                  "唐宋中期帝国", "元明清晚期",   "一鸦近现代",
                                                                  "现代"};
    static constexpr std::array<std::string_view, 7> ChapterStrs2{"石器铜器铁器", "古希腊古罗马", "中世纪早期",
                                                                  "中世纪中后期", "文艺复兴启蒙", "工业革命两战",
                                                                  "现代"};
    static constexpr std::array<std::string_view, 3> BlockTypeStrs{"普通块", "记忆裂痕", "记忆断崖"};
    static constexpr std::array<std::string_view, 2> EventTypeStrs{"文字事件", "块事件"};
    static constexpr std::array<std::string_view, 9> TextTypeStrs{"图片", "音频", "道具", "纯消耗", "对话",
                                                                  "剧场", "分支", "话题", "笔记"};

    // ---- editor settings ----
    std::string videRoot;
    int skinIndex = 0;
    int startID = 0;
    int curFocusID = 0;
    bool autosave = true;
    int Character = 0;
    int newFileChapter = 0;
    int newFileType = 0;
    int SelectResId = 0;
    int CurrentArticle = -1;  // the index in Articles of the article being edited, -1 for none

    std::vector<Article> Articles;
    std::vector<ImagRes> ImageList;
    std::vector<SoundRes> SoundList;
    std::vector<EffectRes> EffectList;

    // The first article with that Id, or null.
    Article* GetArticleById(int id);
    // Editor files are written by the editor window; nothing here.
    void Save(const Article& /*article*/) {}
    // Article::UniqueID, drawing again while an article of Articles has the id.
    int UniqueID(int character, int chapter, int storyType);

    // False (logged) when a file could not be read or written.
    bool Export(const std::string& filePath, const std::string& exportPath, const std::string& exportConfigPath,
                const std::function<void()>& callback);
    bool ExportEventsInfo(const std::string& filePath, const std::string& exportConfigPath);
    bool CheckMissWords(const std::string& filePath, const std::function<void(const std::string& text)>& callback);

    // ---- the pieces of the exports ----
    // The editor articles of every "*.json" below the folder, in path order; none (logged) when a
    // file does not read as one.
    static std::optional<std::vector<Article>> ReadArticles(const std::string& filePath);
    static S_Article Convert(const Article& article);
    static S_ArticleConfig Summary(const Article& article);
    // The content file's text of an exported article, and the summary's (indented).
    static std::string ToJson(const S_Article& article);
    static std::string ToJson(const S_Config& config);
    // The editor file's text as an article; false when it does not read as one.
    static bool ReadArticle(const std::string& text, Article& out, std::string& error);
};

}  // namespace Norvane::OBArticle
