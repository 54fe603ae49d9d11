/*
 * Turns the editor's article files into content files, and checks articles by their story tags.
 * ReadArticles loads a folder into editor records, Convert and Summary reduce them to the S_
 * records, and ToJson writes those; from_json and to_json are the hooks nlohmann calls for the
 * record types. The export routines work on what they read from disk, not on the Articles member.
 * The checks form a separate path: UpdateDiagsInfo has the blocks parse their tags and derive type
 * and error. The exports do not run it, so they carry the block types stored in the files.
 */
#include "articles/editor/Article_EditorDB.h"

#include "core/util/ContentJson.h"
#include "core/util/StringHelper2.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/SaveMissingWord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

namespace Norvane::OBArticle {
namespace {

using ordered = nlohmann::ordered_json;

// ---- text patterns of the editor ----

// The matches of "<open.*?</OB>" ('.' is any character but a line break), in order.
std::vector<std::string_view> TagMatches(std::string_view text, std::string_view open) {
    constexpr std::string_view kClose = "</OB>";
    std::vector<std::string_view> out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(open, from);
        if (at == std::string_view::npos) break;
        std::size_t close = text.find(kClose, at + open.size());
        std::size_t lineBreak = text.find('\n', at);
        // A tag that is not closed on its own line is no match. The search then moves on by one
        // character, not past the close, so in "<OB_TI=1" followed by a new line and
        // "<OB_TI=2>x</OB>" the second tag is still found.
        if (close == std::string_view::npos || (lineBreak != std::string_view::npos && lineBreak < close)) {
            from = at + 1;
            continue;
        }
        // These views point into the caller's text, which must stay unchanged while they are in
        // use.
        out.push_back(text.substr(at, close + kClose.size() - at));
        from = close + kClose.size();
    }
    return out;
}

// Removes every match of "<prefix.*?>" ('.' is any character but a line break).
std::string RemoveTags(std::string text, std::string_view prefix) {
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(prefix, from);
        if (at == std::string::npos) break;
        std::size_t close = text.find('>', at + prefix.size());
        std::size_t lineBreak = text.find('\n', at);
        if (close == std::string::npos || (lineBreak != std::string::npos && lineBreak < close)) {
            from = at + 1;
            continue;
        }
        text.erase(at, close + 1 - at);
        from = at;
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string WithoutLineBreaks(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }), text.end());
    return text;
}

// The event id and the tagged word of an event tag: the first match of the pattern
// "[0-9]{1,}([^<]+)" in it (digits, then at least one character up to the next '<'), split at
// '>' (the id, then the word); none when that gives no id and word.
std::optional<std::pair<int, std::string>> EventTag(std::string_view match) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string_view run;
    for (std::size_t p = 0; p < match.size() && run.empty();) {
        if (!isDigit(match[p])) {
            ++p;
            continue;
        }
        std::size_t q = p;
        while (q < match.size() && isDigit(match[q])) ++q;
        // For "<OB_TI=101>word</OB>" the digits end at '>', the run reaches to the next '<' and
        // becomes "101>word", which gives the id 101 and the word "word".
        if (q < match.size() && match[q] != '<') {
            std::size_t r = match.find('<', q);
            run = match.substr(p, (r == std::string_view::npos ? match.size() : r) - p);
        } else if (q - p >= 2) {
            // Such a run holds digits alone, so the missing '>' below turns it into no result; it
            // still ends the search, as the first match decides.
            run = match.substr(p, q - p);  // the last digit stands for the rest
        } else {
            p = q;
        }
    }
    if (run.empty()) return std::nullopt;
    std::size_t gt = run.find('>');
    if (gt == std::string_view::npos) return std::nullopt;
    std::string_view idText = run.substr(0, gt);
    int id = StringHelper2::ToInt(idText, -1);
    // Writing the number back and comparing refuses text that is not its plain decimal form, such
    // as "007", which would come back as "7".
    if (id < 0 || std::to_string(id) != idText) return std::nullopt;
    std::string_view word = run.substr(gt + 1);
    // A second '>' cuts the word: "101>a>b" gives "a".
    word = word.substr(0, word.find('>'));
    return std::make_pair(id, std::string(word));
}

// A reward id as a decimal number (0, logged, for other text).
int RewardNumber(const std::string& text, int articleId, int eventId) {
    std::string clean = WithoutLineBreaks(text);
    int value = StringHelper2::ToInt(clean, 0);
    // ToInt is given 0 as its fallback, so a result of 0 may be a real 0 or unreadable text; the
    // text itself has to tell them apart.
    if (value == 0 && clean != "0")
        Engine::Log::Warn("Article_EditorDB: article {} event {}: the reward id \"{}\" is not a number; 0 is used",
                          articleId, eventId, clean);
    return value;
}

bool WriteFile(const std::string& path, std::string_view text) {
    if (!FileUtility::Save(path, text)) {
        Engine::Log::Error("Article_EditorDB: cannot write {}", path);
        return false;
    }
    return true;
}

// ---- reading editor files ----

using ContentJson::Get;

}  // namespace

void from_json(const nlohmann::json& j, LinkPort& p) {
    // nlohmann finds these overloads through the namespace of the record types, so they must stay
    // outside the unnamed namespace above. The key strings are the names used in the editor files
    // and have to keep their spelling even if a member is renamed.
    Get(j, "outBlock", p.outBlock);
    Get(j, "outEnding", p.outEnding);
    Get(j, "outRect", p.outRect);
}

void from_json(const nlohmann::json& j, BlockNode& b) {
    Get(j, "linkPort", b.linkPort);
    Get(j, "rect", b.rect);
    Get(j, "rectRaw", b.rectRaw);
    Get(j, "ID", b.ID);
    Get(j, "text", b.text);
    Get(j, "extraData", b.extraData);
    Get(j, "blockType", b.blockType);
    Get(j, "blockBGM", b.blockBGM);
    Get(j, "blockEventId", b.blockEventId);
    Get(j, "textBgCount", b.textBgCount);
    Get(j, "textFxCount", b.textFxCount);
    Get(j, "textSoundFxCount", b.textSoundFxCount);
    Get(j, "errStr", b.errStr);
}

void from_json(const nlohmann::json& j, EndingNode& e) {
    Get(j, "rect", e.rect);
    Get(j, "rectRaw", e.rectRaw);
    Get(j, "ID", e.ID);
    Get(j, "docId", e.docId);
    Get(j, "rewardId", e.rewardId);
}

void from_json(const nlohmann::json& j, BranchEvent& b) {
    Get(j, "Tips", b.Tips);
    Get(j, "BranchIndex", b.BranchIndex);
    Get(j, "AwardId", b.AwardId);
}

void from_json(const nlohmann::json& j, ArticleEvent& e) {
    Get(j, "ID", e.ID);
    Get(j, "Name", e.Name);
    Get(j, "EventType", e.EventType);
    Get(j, "TextType", e.TextType);
    Get(j, "Consum", e.Consum);
    Get(j, "Tips", e.Tips);
    Get(j, "Res", e.Res);
    Get(j, "RewardId", e.RewardId);
    Get(j, "Branch", e.Branch);
    Get(j, "errStr", e.errStr);
}

void from_json(const nlohmann::json& j, Article& a) {
    Get(j, "Id", a.Id);
    Get(j, "FileName", a.FileName);
    Get(j, "Author", a.Author);
    Get(j, "Character", a.Character);
    Get(j, "Chapter", a.Chapter);
    Get(j, "ArticleName", a.ArticleName);
    Get(j, "ArticleLength", a.ArticleLength);
    Get(j, "ArticleType", a.ArticleType);
    Get(j, "ArticleEdColor", a.ArticleEdColor);
    Get(j, "BGM", a.BGM);
    Get(j, "Desc", a.Desc);
    Get(j, "BG", a.BG);
    Get(j, "NormalCount", a.NormalCount);
    Get(j, "CrackCount", a.CrackCount);
    Get(j, "CliffCount", a.CliffCount);
    Get(j, "BlockNodes", a.BlockNodes);
    Get(j, "EndingNodes", a.EndingNodes);
    Get(j, "Events", a.Events);
}

// ---- writing the export ----

void to_json(ordered& j, const S_LinkPort& p) { j = ordered{{"outBlock", p.outBlock}, {"outEnding", p.outEnding}}; }

// ordered_json keeps the order of insertion, so the order of the pairs here is the order of the
// keys in the written file.
void to_json(ordered& j, const S_BlockNode& b) {
    j = ordered{{"ID", b.ID},           {"text", b.text},         {"extraData", b.extraData},
                {"blockType", b.blockType}, {"blockBGM", b.blockBGM}, {"blockEventId", b.blockEventId},
                {"linkPort", b.linkPort}};
}

void to_json(ordered& j, const S_EndingNode& e) {
    j = ordered{{"ID", e.ID}, {"docId", e.docId}, {"rewardId", e.rewardId}};
}

void to_json(ordered& j, const S_BranchEvent& b) {
    j = ordered{{"Tips", b.Tips}, {"BranchIndex", b.BranchIndex}, {"AwardId", b.AwardId}};
}

void to_json(ordered& j, const S_ArticleEvent& e) {
    j = ordered{{"ID", e.ID},     {"Name", e.Name}, {"EventType", e.EventType}, {"TextType", e.TextType},
                {"Consum", e.Consum}, {"Tips", e.Tips}, {"Res", e.Res},             {"RewardId", e.RewardId},
                {"Branch", e.Branch}};
}

void to_json(ordered& j, const S_Article& a) {
    j = ordered{{"Id", a.Id},
                {"BGM", a.BGM},
                {"BG", a.BG},
                {"BlockNodes", a.BlockNodes},
                {"EndingNodes", a.EndingNodes},
                {"Events", a.Events}};
}

void to_json(ordered& j, const S_RewardConfig& r) { j = ordered{{"id", r.id}, {"reward_id", r.reward_id}}; }

void to_json(ordered& j, const S_ArticleConfig& c) {
    j = ordered{{"id", c.id},
                {"block_count", c.block_count},
                {"event_count", c.event_count},
                {"endings", c.endings},
                {"events", c.events}};
}

void to_json(ordered& j, const S_Config& c) { j = ordered{{"article_configs", c.article_configs}}; }

// ---- records ----

BlockNode::BlockNode() : rect(20, 200, 300, 100), rectRaw(rect) {}

// rectRaw copies rect, which works since the struct declares rect before it. The added exit starts
// with both targets at -1, which SetBlockType reports as unconnected.
BlockNode::BlockNode(Engine::Vector2 at, int id) : rect(at.x + 110, at.y - 10, 10, 10), rectRaw(rect), ID(id) {
    linkPort.emplace_back();
}

// A negative exitCount is raised to 0 first; cast to size_t as it is, it would ask for an enormous
// list.
BlockNode::BlockNode(Engine::Vector2 at, int exitCount, int id)
    : linkPort(static_cast<std::size_t>(std::max(0, exitCount))), rect(at.x, at.y, 300, 100), rectRaw(rect), ID(id) {}

// Two passes are needed, as "<OB" does not match "</OB": "<OB_TI=101>word</OB>" becomes
// "word</OB>" and then "word".
std::string BlockNode::PreviewText() const { return RemoveTags(RemoveTags(text, "<OB"), "</OB"); }

std::string BlockNode::BlockNameStr() const {
    static constexpr std::array<std::string_view, 3> kNames{"普通块-节点-", "记忆裂痕-节点-", "记忆断崖-节点-"};
    if (blockType < 0 || blockType >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames[static_cast<std::size_t>(blockType)]) + std::to_string(ID);
}

void BlockNode::UpdateNodeTextInfo() {
    // Event tags are gathered kind by kind, not in text order, and an id that occurs again
    // overwrites the earlier word, so itemsDict holds it once.
    itemsDict.clear();
    for (std::string_view open : {"<OB_TI=", "<OB_TK=", "<OB_NT="})
        for (std::string_view match : TagMatches(text, open)) {
            if (auto tag = EventTag(match))
                itemsDict[tag->first] = tag->second;
            else
                Engine::Log::Warn("Article_EditorDB: block {}: the event tag {} has no event id", ID, match);
        }
    textBgCount = static_cast<int>(TagMatches(text, "<OB_TBG=").size());
    textFxCount = static_cast<int>(TagMatches(text, "<OB_TFX=").size());
    textSoundFxCount = static_cast<int>(TagMatches(text, "<OB_SFX=").size());
    // Comes last because the type depends on the itemsDict just rebuilt.
    SetBlockType();
}

void BlockNode::SetBlockType() {
    const bool blockEvent = blockEventId >= 1;
    const bool textEvents = !itemsDict.empty();
    const bool branches = linkPort.size() >= 2;
    // A block event without text events gives type 2 whatever the number of exits. Text events
    // with fewer than two exits give type 1, even if a block event is set as well; with neither
    // event and fewer than two exits the type is 0. The two remaining cases, text events with
    // branches and branches without an event, set an error and leave blockType as it was.
    if (blockEvent && !textEvents) {
        blockType = 2;
        errStr.clear();
    } else if (textEvents && !branches) {
        blockType = 1;
        errStr.clear();
    } else if (textEvents) {
        errStr = "文字事件不能与分支共存";
    } else if (!branches) {
        blockType = 0;
        errStr.clear();
    } else {
        errStr = "有分支必须有块事件";
    }
    // Runs for a single exit too, and replaces an error set above: if an exit has neither a block
    // nor an ending, this is the message that remains.
    for (const LinkPort& p : linkPort)
        if (p.outBlock == -1 && p.outEnding == -1) errStr = "分支连接点未连接其他块或结局";
}

EndingNode::EndingNode(Engine::Vector2 at, int id) : rect(at.x, at.y, 300, 50), rectRaw(rect), ID(id) {}

ArticleEvent::ArticleEvent(int id, std::string name, int eventType, int textType)
    : ID(id), Name(std::move(name)), EventType(eventType), TextType(textType) {}

void ArticleEvent::CheckErr() {
    if (!Res.empty()) {
        errStr.clear();
        return;
    }
    switch (TextType) {
        case 0: errStr = "未配置图片资源"; break;
        case 1: errStr = "未配置音频资源"; break;
        // Types 2, 7 and 8 are the ones Summary lists as rewards, reading Res as a reward id.
        case 2:
        case 7:
        case 8: errStr = "未配置奖励ID"; break;
        case 3: errStr = "未配置消耗值，无消耗为0"; break;
        case 4: errStr = "未配置立绘对话ID"; break;
        case 5: errStr = "未配置剧场ID"; break;
        default: break;  // a branch event needs no resource
    }
}

Article::Article(int id, std::string name, int character, int chapter, int type)
    : Id(id), FileName(std::to_string(id)), Character(character), Chapter(chapter), ArticleName(std::move(name)),
      ArticleType(type) {}

int Article::UniqueID(int character, int /*chapter*/, int storyType, const std::function<bool(int)>& taken) {
    // Character 2 and storyType 1 give the base 30100 and ids from 30101 to 31098. The ranges of
    // neighbouring types overlap, type 2 starting at 30201, so an id does not tell its type and
    // uniqueness rests on taken.
    const int base = storyType * 100 + character * 10000 + 10000;
    auto free = [&](int id) { return !taken || !taken(id); };
    // Random draws first; when they keep hitting taken ids, the first free one in order.
    for (int attempt = 0; attempt < 4 * 998; ++attempt) {
        int id = base + Engine::Random::Range(1, 999);
        if (free(id)) return id;
    }
    // Goes through the whole range once, so -1 means that all 998 ids are in use, not that the
    // draws had bad luck.
    for (int n = 1; n <= 998; ++n)
        if (free(base + n)) return base + n;
    Engine::Log::Error("Article_EditorDB: no free article id for character {} and type {}", character, storyType);
    return -1;
}

// The pointer leads into BlockNodes, so it must not be kept once the vector grows or is
// rearranged. If ids repeat, the first block wins.
BlockNode* Article::GetNodeById(int id) {
    for (BlockNode& b : BlockNodes)
        if (b.ID == id) return &b;
    return nullptr;
}

ArticleEvent* Article::GetEventById(int id) {
    for (ArticleEvent& e : Events)
        if (e.ID == id) return &e;
    return nullptr;
}

// True means the id is free, not that it was found; setEventUniqueID keeps counting while this is
// false.
bool Article::searchEventIDs(int id) const {
    return std::none_of(Events.begin(), Events.end(), [id](const ArticleEvent& e) { return e.ID == id; });
}

int Article::setEventUniqueID() const {
    // With events 101, 102 and 104 the result is 103: gaps are filled before higher ids are used.
    int id = 101;
    while (!searchEventIDs(id)) ++id;
    return id;
}

void Article::UpdateDiagsInfo() {
    NormalCount = CrackCount = CliffCount = 0;
    BlockErrStrs.clear();
    for (BlockNode& b : BlockNodes) {
        if (b.blockType == 0) ++NormalCount;
        else if (b.blockType == 1) ++CrackCount;
        else if (b.blockType == 2) ++CliffCount;
        b.UpdateNodeTextInfo();
        // UpdateNodeTextInfo has just refreshed errStr, so it has to run before this line. The map
        // is keyed by block id, so of two faulty blocks with the same id the later error is kept.
        if (!b.errStr.empty()) BlockErrStrs[b.ID] = b.errStr;
    }
}

Engine::Color Article::GetColor() const {
    static constexpr std::array<std::string_view, 7> kColours{"FFE4B5", "00EEEE", "00BFFF", "EEB422",
                                                             "CD5C5C", "EE82EE", "FFA500"};
    // The codes start at 1 while the table starts at 0: code 3 picks "00BFFF", the DeepSkyBlue of
    // ArticleColorStrs.
    if (ArticleEdColor < 1 || ArticleEdColor > static_cast<int>(kColours.size())) return Engine::Color::white();
    return hexToColor(kColours[static_cast<std::size_t>(ArticleEdColor - 1)]).value_or(Engine::Color::white());
}

std::optional<Engine::Color> Article::hexToColor(std::string_view hex) {
    // The markers are removed wherever they stand, not just in front. A capital "0X" is kept, and
    // its X then fails as a digit.
    std::string digits = ReplaceAll(ReplaceAll(std::string(hex), "0x", ""), "#", "");
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    auto pair = [&](std::size_t at) -> std::optional<float> {
        int v = 0;
        for (std::size_t k = at; k < at + 2; ++k) {
            char c = digits[k];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        return static_cast<float>(v) / 255.0f;
    };
    auto r = pair(0), g = pair(2), b = pair(4);
    auto a = digits.size() == 8 ? pair(6) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) return std::nullopt;
    return Engine::Color(*r, *g, *b, *a);
}

std::string Article::colorToHex(Engine::Color color) {
    // Rounding lets a value that hexToColor made from a byte come back as that byte, where cutting
    // off could land one lower. Values outside 0 to 1 are clamped, and alpha is not written.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// ---- the database ----

Article* Article_EditorDB::GetArticleById(int id) {
    for (Article& a : Articles)
        if (a.Id == id) return &a;
    return nullptr;
}

int Article_EditorDB::UniqueID(int character, int chapter, int storyType) {
    return Article::UniqueID(character, chapter, storyType, [this](int id) { return GetArticleById(id) != nullptr; });
}

bool Article_EditorDB::ReadArticle(const std::string& text, Article& out, std::string& error) {
    JsonReadError why;
    Article article;
    if (!ContentJson::Read(text, article, why)) {
        error = why.message;
        return false;
    }
    out = std::move(article);
    return true;
}

std::optional<std::vector<Article>> Article_EditorDB::ReadArticles(const std::string& filePath) {
    namespace fs = std::filesystem;
    std::vector<Article> articles;
    std::error_code ec;
    // A path that is no folder gives an empty list, which the callers take as success; nullopt is
    // kept for errors.
    if (!fs::is_directory(filePath, ec)) return articles;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(filePath, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        Engine::Log::Error("Article_EditorDB: cannot list {}: {}", filePath, ec.message());
        return std::nullopt;
    }
    // Directory iteration has no defined order; sorting makes repeated exports list the articles
    // in the same sequence.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        Article article;
        std::string error;
        // One unreadable file discards the articles read so far, so a caller gets the complete set
        // or none.
        if (!ReadArticle(FileUtility::Load(file.string()), article, error)) {
            Engine::Log::Error("Article_EditorDB: {} is not an editor article: {}", file.string(), error);
            return std::nullopt;
        }
        articles.push_back(std::move(article));
    }
    return articles;
}

S_Article Article_EditorDB::Convert(const Article& a) {
    S_Article out;
    out.Id = a.Id;
    out.BGM = a.BGM;
    out.BG = a.BG;
    for (const BlockNode& b : a.BlockNodes) {
        S_BlockNode sb;
        sb.ID = b.ID;
        // Turns "<OB_TI=101>" into "<OB TI=101>". The replacement covers the whole text, so "OB_"
        // outside a tag changes as well.
        sb.text = ReplaceAll(b.text, "OB_", "OB ");
        sb.extraData = b.extraData;
        sb.blockType = b.blockType;
        sb.blockBGM = b.blockBGM;
        sb.blockEventId = b.blockEventId;
        for (const LinkPort& p : b.linkPort) sb.linkPort.push_back({p.outBlock, p.outEnding});
        out.BlockNodes.push_back(std::move(sb));
    }
    for (const EndingNode& e : a.EndingNodes) out.EndingNodes.push_back({e.ID, e.docId, e.rewardId});
    for (const ArticleEvent& e : a.Events) {
        // Filled by position, so the order must follow the members of S_ArticleEvent; two swapped
        // integers would still compile.
        S_ArticleEvent se{e.ID, e.Name, e.EventType, e.TextType, e.Consum, e.Tips, e.Res, e.RewardId, {}};
        for (const BranchEvent& b : e.Branch) se.Branch.push_back({b.Tips, b.BranchIndex, b.AwardId});
        out.Events.push_back(std::move(se));
    }
    return out;
}

S_ArticleConfig Article_EditorDB::Summary(const Article& a) {
    S_ArticleConfig c;
    c.id = a.Id;
    c.block_count = static_cast<int>(a.BlockNodes.size());
    // event_count covers events with EventType 0, whereas the events list below is picked by
    // TextType, so the two numbers need not agree.
    c.event_count = static_cast<int>(std::count_if(a.Events.begin(), a.Events.end(), [](const ArticleEvent& e) { return e.EventType == 0; }));
    for (const EndingNode& e : a.EndingNodes) c.endings.push_back({e.ID, e.rewardId});
    for (const ArticleEvent& e : a.Events) {
        const bool reward = e.TextType == 2 || e.TextType == 7 || e.TextType == 8;
        const bool pictureWithReward = e.TextType == 0 && !e.RewardId.empty();
        if (!reward && !pictureWithReward) continue;
        int rewardId = 0;
        if (!e.Res.empty()) rewardId = RewardNumber(e.Res, a.Id, e.ID);
        // RewardId is read last and so wins: Res "30" with RewardId "45" gives 45, with an empty
        // RewardId 30. A reward event with neither is still listed, with 0.
        if (!e.RewardId.empty()) rewardId = RewardNumber(e.RewardId, a.Id, e.ID);
        c.events.push_back({e.ID, rewardId});
    }
    return c;
}

std::string Article_EditorDB::ToJson(const S_Article& article) {
    // An indent of -1 puts everything on one line. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default would throw.
    return ordered(article).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Article_EditorDB::ToJson(const S_Config& config) {
    return ordered(config).dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Article_EditorDB::Export(const std::string& filePath, const std::string& exportPath,
                              const std::string& exportConfigPath, const std::function<void()>& callback) {
    auto articles = ReadArticles(filePath);
    if (!articles) return false;
    S_Config config;
    bool written = true;
    for (const Article& a : *articles) {
        if (a.Id <= 0) continue;
        config.article_configs.push_back(Summary(a));
        // Named by the id, which the reader finds the file by; a FileName of another value (or
        // one that climbs out of the folder) would go unread.
        if (a.FileName != std::to_string(a.Id))
            Engine::Log::Warn("Article_EditorDB: article {} has the file name \"{}\"; it is exported as {}.json", a.Id,
                              a.FileName, a.Id);
        // WriteFile stands left of && so that it runs even after an earlier failure: one article
        // that cannot be written does not stop the rest, but written stays false to the end.
        // Character 2 and Id 30101 give exportPath + "2/30101.json".
        written = WriteFile(exportPath + std::to_string(a.Character) + "/" + std::to_string(a.Id) + ".json",
                            ToJson(Convert(a))) &&
                  written;
    }
    Engine::Log::Info("Article_EditorDB: {} articles exported", config.article_configs.size());
    written = WriteFile(exportConfigPath + "article_config.json", ToJson(config)) && written;
    if (!written) return false;
    if (callback) callback();
    return true;
}

bool Article_EditorDB::ExportEventsInfo(const std::string& filePath, const std::string& exportConfigPath) {
    auto articles = ReadArticles(filePath);
    if (!articles) return false;
    std::string text;
    for (const Article& a : *articles) {
        if (a.Id <= 0) continue;
        text += "\n文章" + std::to_string(a.Id) + ": " + WithoutLineBreaks(a.ArticleName);
        for (const ArticleEvent& e : a.Events) text += "\n事件" + std::to_string(e.ID) + ": " + WithoutLineBreaks(e.Name);
        text += "\n\n";
    }
    return WriteFile(exportConfigPath + "article_event_config.txt", text);
}

bool Article_EditorDB::CheckMissWords(const std::string& filePath,
                                      const std::function<void(const std::string& text)>& callback) {
    auto articles = ReadArticles(filePath);
    if (!articles) return false;
    for (const Article& a : *articles) {
        if (a.Id <= 0) continue;
        // The loop binds to a member of the converted article, which keeps the whole temporary
        // alive until the loop ends. The text handed on is thus the exported form, with "OB ".
        for (const S_BlockNode& b : Convert(a).BlockNodes) {
            SaveMissingWord* collector = SaveMissingWord::Instance();
            if (!collector) return true;
            collector->filesInfo = fmt::format("{}-{}:", a.Id, b.ID);
            if (callback) callback(b.text);
        }
    }
    return true;
}

}  // namespace Norvane::OBArticle
