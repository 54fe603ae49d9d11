/*
 * Reads dialogue graphs from the editor's JSON files, checks them, and turns them into game
 * documents, a reward list and two text reports. The three export routines start with
 * ReadEditorFiles, which hands back the whole set or nothing; Export then passes every dialogue
 * through ToExport before its first save, while the reports work on the editor form directly. The
 * member lists of SPDNodeFields.h drive the JSON readers, the writers and the copy into the export
 * types, so a listed member must exist under the same name in each of those types. In a link, -1
 * means no target and 0 means the start node.
 */
#include "story/spd/SPD_EditorDB.h"
#include "story/spd/SPDNodeFields.h"
#include "engine/Utf8.h"

#include "core/util/ContentJson.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Norvane::OBDS {

using ContentJson::Get;

// ---- records ----

SPD_EditorDB::BlockNode::BlockNode() : rect(20, 200, 300, 100) {}

// The link starts with all three targets at -1, so UpdateErr reports the node until it is
// connected. Award, CGShow and Bgm stay 0 here, unlike in the handle form below, which sets them
// to -1.
SPD_EditorDB::BlockNode::BlockNode(const Engine::Rect& from, int id, int characterId)
    : ID(id), Position(1), CharacterId(characterId), linkPort(1), rect(from.x, from.y + 200, 300, 100) {}

SPD_EditorDB::BlockNode::BlockNode(Engine::Vector2 at, int id, int characterId)
    : ID(id),
      Position(1),
      CharacterId(characterId),
      Award(-1),
      CGShow(-1),
      Bgm(-1),
      linkPort(1),
      rect(at.x + 110, at.y - 10, 10, 10) {}

// A negative linkCount is raised to 0 before the cast, because as a std::size_t it would become a
// huge vector length.
SPD_EditorDB::BlockNode::BlockNode(Engine::Vector2 at, int linkCount, int id, int characterId, bool /*unused*/)
    : ID(id),
      Position(1),
      CharacterId(characterId),
      linkPort(static_cast<std::size_t>(std::max(0, linkCount))),
      rect(at.x, at.y, 300, 100) {}

// One target other than -1 is enough for a link to pass. The first unconnected link decides the
// answer, and a node without links has no error.
std::optional<std::string> SPD_EditorDB::BlockNode::UpdateErr() const {
    for (const LinkPort& l : linkPort)
        if (l.outBlock == -1 && l.outExtraBlock == -1 && l.outEnding == -1) return std::string("未连接块或结局");
    return std::nullopt;
}

SPD_EditorDB::ExtraBlockNode::ExtraBlockNode() = default;

SPD_EditorDB::ExtraBlockNode::ExtraBlockNode(Engine::Vector2 at, int id)
    : ID(id),
      ScreenWhite(-1),
      SwitchBG(-1),
      ChangeFashionCharacter(-1),
      PerformPhoto(-1),
      PerformCharacterBg(-1),
      linkPort(1),
      rect(at.x + 110, at.y - 10, 10, 10) {}

SPD_EditorDB::EndingNode::EndingNode() = default;
SPD_EditorDB::EndingNode::EndingNode(Engine::Vector2 at, int id) : ID(id), rect(at.x, at.y, 300, 50) {}

SPD_EditorDB::Dialogue::Dialogue(int id, std::string title, int type, int subType, int chara)
    : Id(id), Type(type), SubType(subType), Chara(chara), DialogName(std::move(title)) {}

// The pointer goes into BlockNodes, so adding or removing nodes can invalidate it.
const SPD_EditorDB::BlockNode* SPD_EditorDB::Dialogue::GetNodeById(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= BlockNodes.size()) return nullptr;
    return &BlockNodes[static_cast<std::size_t>(id)];
}

// Clearing first drops the entries of nodes that have been connected since the last call. Only the
// map is refreshed; each node's own errStr stays as it was.
void SPD_EditorDB::Dialogue::UpdateDiagsInfo() {
    BlockErrStrs.clear();
    for (const BlockNode& n : BlockNodes)
        if (auto err = n.UpdateErr(); err && !err->empty()) BlockErrStrs[n.ID] = *err;
}

// Draws again until the id is free among Dialogues; CurrentDia is not looked at. The id is not
// reserved, so the new dialogue has to be added to Dialogues before the next call for that call to
// see it.
int SPD_EditorDB::setUniqueDialogID() const {
    for (;;) {
        const int id = Engine::Random::Range(100000, 999999);
        const bool taken = std::any_of(Dialogues.begin(), Dialogues.end(), [id](const Dialogue& d) { return d.Id == id; });
        if (!taken) return id;
    }
}

// The pointer goes into Dialogues and can dangle once that vector grows or shrinks.
SPD_EditorDB::Dialogue* SPD_EditorDB::GetDialogueById(int id) {
    for (Dialogue& d : Dialogues)
        if (d.Id == id) return &d;
    return nullptr;
}

void SPD_EditorDB::Save(const Dialogue& /*dialogue*/) const {}

// ---- export records ----

namespace {

// Copies the listed members by name, so a type mismatch shows up when compiling. The editor's
// outRect is not in the list and stays behind.
S_LinkPort ToExportLink(const SPD_EditorDB::LinkPort& l) {
    S_LinkPort out;
#define COPY(member) out.member = l.member;
    NORVANE_SPD_LINK_MEMBERS(COPY)
#undef COPY
    return out;
}

std::vector<S_LinkPort> ToExportLinks(const std::vector<SPD_EditorDB::LinkPort>& links) {
    std::vector<S_LinkPort> out;
    out.reserve(links.size());
    for (const auto& l : links) out.push_back(ToExportLink(l));
    return out;
}

// Tests for 0 exactly, since an unset target is -1: the targets (-1, -1, 2) pass, while (-1, 0,
// -1) is a link to the start. One 0 among the three is enough.
bool LinksToStart(const SPD_EditorDB::LinkPort& l) { return l.outBlock == 0 || l.outExtraBlock == 0 || l.outEnding == 0; }

}  // namespace

// The first forbidden link or id ends the conversion and the partly filled record is dropped, so a
// caller gets a whole record or none. A block node may have id 0, an extra node may not.
// Rectangles, errStr, the title and the selection are left out of the record.
std::optional<S_Dialogue> SPD_EditorDB::ToExport(const Dialogue& d) {
    S_Dialogue out;
    out.Id = d.Id;
    out.Type = d.Type;
    out.Bg = d.Bg;
    for (const BlockNode& n : d.BlockNodes) {
        for (const LinkPort& l : n.linkPort)
            if (LinksToStart(l)) return std::nullopt;
        S_BlockNode b;
#define COPY(member) b.member = n.member;
        NORVANE_SPD_BLOCK_MEMBERS(COPY)
#undef COPY
        b.linkPort = ToExportLinks(n.linkPort);
        out.BlockNodes.push_back(std::move(b));
    }
    for (const ExtraBlockNode& n : d.ExtraBlockNodes) {
        if (n.ID == 0) return std::nullopt;
        for (const LinkPort& l : n.linkPort)
            if (LinksToStart(l)) return std::nullopt;
        S_ExtraBlockNode e;
#define COPY(member) e.member = n.member;
        NORVANE_SPD_EXTRA_MEMBERS(COPY)
#undef COPY
        e.linkPort = ToExportLinks(n.linkPort);
        out.ExtraBlockNodes.push_back(std::move(e));
    }
    // The values are matched to S_EndingNode by position, so the order of its fields matters here.
    // The third is 0 for every ending.
    for (const EndingNode& n : d.EndingNodes) out.EndingNodes.push_back(S_EndingNode{n.ID, n.index, 0});
    return out;
}

// Testing above 0 treats both the default 0 and the -1 of a handle-made node as no reward. The
// list can come back empty, and Export then leaves the dialogue out.
S_DialogueConfig SPD_EditorDB::ToConfig(const Dialogue& d) {
    S_DialogueConfig config;
    config.id = d.Id;
    for (const BlockNode& n : d.BlockNodes)
        if (n.Award > 0) config.rewards.push_back({n.ID, n.Award});
    return config;
}

// ---- reading the editor files ----

namespace {

// Every "*.json" below the folder (sub-folders too) in path order, read as dialogues; none (logged)
// when one of them does not read. A missing folder has none.
std::optional<std::vector<SPD_EditorDB::Dialogue>> ReadEditorFiles(const std::string& filePath) {
    namespace fs = std::filesystem;
    std::vector<SPD_EditorDB::Dialogue> out;
    std::error_code ec;
    // An empty or missing folder gives an empty set, not a failure, so the export routines carry
    // on: Export still writes its reward list and calls cb.
    if (filePath.empty() || !fs::is_directory(filePath, ec)) return out;
    std::vector<fs::path> files;
    // The error_code forms report trouble through ec instead of throwing; an error while advancing
    // ends the loop and is handled below. The extension is compared exactly, so "a.JSON" is passed
    // over.
    for (fs::recursive_directory_iterator it(filePath, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        Engine::Log::Error("SPD_EditorDB: cannot list {}: {}", filePath, ec.message());
        return std::nullopt;
    }
    // Directory iteration has no set order. Sorting makes the reports repeatable and settles which
    // of two dialogues with the same Id is saved last under their shared file name.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // A new Dialogue for each file matters, because reading adds to BlockErrStrs without
        // clearing it.
        SPD_EditorDB::Dialogue d;
        JsonReadError error;
        if (!ReadJson(FileUtility::Load(file.string()), d, error)) {
            Engine::Log::Error("SPD_EditorDB: {} is not a dialogue: {}", file.string(), error.message);
            return std::nullopt;
        }
        if (d.Id > 0) out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

// Works in two passes: all dialogues are converted first, so one refused dialogue means that no
// file is written. The second pass keeps going after a failed save and only remembers it, so files
// can already be on disk when the answer is false.
bool SPD_EditorDB::Export(const std::string& filePath, const std::string& exportPath, const std::string& exportConfigPath,
                          const std::function<void()>& cb) {
    auto dialogues = ReadEditorFiles(filePath);
    if (!dialogues) return false;
    std::vector<S_Dialogue> records;
    for (const Dialogue& d : *dialogues) {
        auto record = ToExport(d);
        if (!record) {
            Engine::Log::Error("立绘对话中有功能节点为第一个节点的错误：{}", d.Id);
            return false;
        }
        records.push_back(std::move(*record));
    }
    S_DialogueConfigs configs;
    bool written = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Index i fits both vectors, since the first pass added one record per dialogue or
        // returned.
        S_DialogueConfig config = ToConfig((*dialogues)[i]);
        if (!config.rewards.empty()) configs.spd_configs.push_back(std::move(config));
        // Save stands to the left of &&, so it runs even when an earlier save has failed; with the
        // operands swapped, the first failure would skip all later files.
        written = FileUtility::Save(exportPath + std::to_string(records[i].Id) + ".json", WriteDocument(records[i])) &&
                  written;
    }
    written = FileUtility::Save(exportConfigPath + "spds_config.json", WriteConfigs(configs)) && written;
    if (!written) return false;
    if (cb) cb();
    return true;
}

// Unlike Export, it goes through the whole set and collects every finding, and it answers true
// even when there are some. Without findings the report is empty but still saved. A link is listed
// once even if two of its targets are 0, while a node with two such links is listed twice.
bool SPD_EditorDB::ExportSPDInfo(const std::string& filePath, const std::string& exportConfigPath,
                                 const std::function<void()>& cb) {
    auto dialogues = ReadEditorFiles(filePath);
    if (!dialogues) return false;
    std::string report;
    for (const Dialogue& d : *dialogues) {
        for (const ExtraBlockNode& n : d.ExtraBlockNodes)
            if (n.ID == 0) report += fmt::format("\n立绘{}: ExtraBlock", d.Id);
        for (const BlockNode& n : d.BlockNodes)
            for (const LinkPort& l : n.linkPort)
                if (LinksToStart(l)) report += fmt::format("\n立绘{}: {} 错误链接初始节点", d.Id, n.ID);
        for (const ExtraBlockNode& n : d.ExtraBlockNodes)
            for (const LinkPort& l : n.linkPort)
                if (LinksToStart(l)) report += fmt::format("\n立绘{}: {} 错误链接初始节点", d.Id, n.ID);
    }
    if (!FileUtility::Save(exportConfigPath + "spd_info_config.txt", report)) return false;
    if (cb) cb();
    return true;
}

// Counts code points, not bytes, and whatever is not in the list counts, digits included: "你好,
// A1!" gives 4, as the comma, the space and the exclamation mark drop out.
int SPD_EditorDB::CountCharacters(std::string_view text) {
    static const std::u32string kRemoved =
        U" []^-_*×―()（）$%~!@#…&￥—+=<>《》！?？:：•·、。，；,.;‘’“”`\"";
    int count = 0;
    for (char32_t c : Engine::Utf8::Decode(text))
        if (kRemoved.find(c) == std::u32string::npos) ++count;
    return count;
}

bool SPD_EditorDB::ExportConfig(const std::string& filePath, const std::string& /*exportPath*/,
                                const std::string& exportConfigPath, const std::function<void()>& cb) {
    auto dialogues = ReadEditorFiles(filePath);
    if (!dialogues) return false;
    std::string report;
    for (const Dialogue& d : *dialogues) {
        // These are indices into DialogTypeStrs: 5 is 恋人 and 2 is 主线.
        if (d.Type != 5 && d.Type != 2) continue;
        for (const BlockNode& n : d.BlockNodes) {
            // Lets through the player (0), a character (1) and the narrator (3) of BlockCharaStrs.
            // This also keeps the index into that array in range further down, so widening the
            // test means checking that lookup too.
            if (n.CharacterType != 0 && n.CharacterType != 1 && n.CharacterType != 3) continue;
            // A character index outside the editor's list has no label.
            std::string_view label;
            if (n.CharacterType == 1) {
                if (n.CharacterId >= 0 && static_cast<std::size_t>(n.CharacterId) < CharacterStrs.size())
                    label = CharacterStrs[static_cast<std::size_t>(n.CharacterId)];
            } else {
                label = BlockCharaStrs[static_cast<std::size_t>(n.CharacterType)];
            }
            // The text belongs to the links, so a node gives one row per link and none without
            // links. A row holds dialogue id, title, node id, label, text and count, as in
            // "100001,Title,3,旁白,你好!,2".
            for (const LinkPort& l : n.linkPort)
                report += fmt::format("{0},{1},{2},{3},{4},{5}\n", d.Id, d.DialogName, n.ID, label, l.text,
                                      CountCharacters(l.text));
        }
    }
    if (!FileUtility::Save(exportConfigPath + "SPDChatacterCount.txt", report)) return false;
    if (cb) cb();
    return true;
}

// ---- the editor file form ----

namespace {

using ojson = nlohmann::ordered_json;

// The order x, y, width, height is part of the file format for every rectangle of nodes and links.
ojson RectJson(const Engine::Rect& r) { return ojson::array({r.x, r.y, r.width, r.height}); }

// The graph part every linked node of the editor file has: its links and its place.
template <class Node>
void ReadGraphPart(const nlohmann::json& j, Node& n) {
    Get(j, "linkPort", n.linkPort);
    Get(j, "rect", n.rect);
    Get(j, "rectRaw", n.rectRaw);
}

template <class Node>
void WriteGraphPart(ojson& j, const Node& n) {
    j["linkPort"] = n.linkPort;
    j["rect"] = RectJson(n.rect);
    j["rectRaw"] = RectJson(n.rectRaw);
}

}  // namespace

// #member turns the member's name into the JSON key, so renaming a listed member also changes the
// key that files are read and written with.
void from_json(const nlohmann::json& j, SPD_EditorDB::LinkPort& l) {
#define READ(member) Get(j, #member, l.member);
    NORVANE_SPD_LINK_MEMBERS(READ)
#undef READ
    Get(j, "outRect", l.outRect);
}

void to_json(ojson& j, const SPD_EditorDB::LinkPort& l) {
    j = ojson::object();
#define WRITE(member) j[#member] = l.member;
    NORVANE_SPD_LINK_MEMBERS(WRITE)
#undef WRITE
    j["outRect"] = RectJson(l.outRect);
}

void from_json(const nlohmann::json& j, SPD_EditorDB::BlockNode& n) {
    // Resetting first keeps values of a reused node from surviving where the document has no key
    // for them. The extra and ending readers do the same.
    n = SPD_EditorDB::BlockNode();
#define READ(member) Get(j, #member, n.member);
    NORVANE_SPD_BLOCK_MEMBERS(READ)
#undef READ
    ReadGraphPart(j, n);
    Get(j, "errStr", n.errStr);
}

void to_json(ojson& j, const SPD_EditorDB::BlockNode& n) {
    // An ordered_json keeps keys in the order they are added: the listed members, then linkPort,
    // rect and rectRaw, then errStr.
    j = ojson::object();
#define WRITE(member) j[#member] = n.member;
    NORVANE_SPD_BLOCK_MEMBERS(WRITE)
#undef WRITE
    WriteGraphPart(j, n);
    j["errStr"] = n.errStr;
}

void from_json(const nlohmann::json& j, SPD_EditorDB::ExtraBlockNode& n) {
    n = SPD_EditorDB::ExtraBlockNode();
#define READ(member) Get(j, #member, n.member);
    NORVANE_SPD_EXTRA_MEMBERS(READ)
#undef READ
    ReadGraphPart(j, n);
}

void to_json(ojson& j, const SPD_EditorDB::ExtraBlockNode& n) {
    j = ojson::object();
#define WRITE(member) j[#member] = n.member;
    NORVANE_SPD_EXTRA_MEMBERS(WRITE)
#undef WRITE
    WriteGraphPart(j, n);
}

// Endings have no links, so the shared graph helpers do not fit and the keys are read one by one.
void from_json(const nlohmann::json& j, SPD_EditorDB::EndingNode& n) {
    n = SPD_EditorDB::EndingNode();
    Get(j, "ID", n.ID);
    Get(j, "index", n.index);
    Get(j, "rect", n.rect);
    Get(j, "rectRaw", n.rectRaw);
}

void to_json(ojson& j, const SPD_EditorDB::EndingNode& n) {
    j = ojson{{"ID", n.ID}, {"index", n.index}, {"rect", RectJson(n.rect)}, {"rectRaw", RectJson(n.rectRaw)}};
}

void from_json(const nlohmann::json& j, SPD_EditorDB::NodeSelection& s) {
    Get(j, "block", s.block);
    Get(j, "extra", s.extra);
    Get(j, "ending", s.ending);
}

// All three keys are written for each selection, with null for the kinds that are not selected.
void to_json(ojson& j, const SPD_EditorDB::NodeSelection& s) {
    j = ojson::object();
    j["block"] = s.block ? ojson(*s.block) : ojson(nullptr);
    j["extra"] = s.extra ? ojson(*s.extra) : ojson(nullptr);
    j["ending"] = s.ending ? ojson(*s.ending) : ojson(nullptr);
}

// Does not reset d as the node readers do: entries already in BlockErrStrs stay unless the
// document has the same id.
void from_json(const nlohmann::json& j, SPD_EditorDB::Dialogue& d) {
    Get(j, "Id", d.Id);
    Get(j, "Type", d.Type);
    Get(j, "SubType", d.SubType);
    Get(j, "Chara", d.Chara);
    Get(j, "Bg", d.Bg);
    Get(j, "DialogName", d.DialogName);
    if (auto it = j.find("BlockErrStrs"); it != j.end() && !it->is_null()) {
        for (const auto& [key, value] : it->items()) {
            std::size_t used = 0;
            int id = 0;
            try {
                id = std::stoi(key, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // JSON keys are strings, so the node id has to be parsed back. std::stoi stops at the
            // first character that does not fit: "12a" uses 2 of 3 characters and is refused. An
            // empty or out-of-range key makes it throw, which leaves used at 0 and is refused here
            // as well.
            if (used == 0 || used != key.size())
                throw nlohmann::json::other_error::create(501, "BlockErrStrs key " + key + " is not a node id", nullptr);
            d.BlockErrStrs[id] = value.get<std::string>();
        }
    }
    Get(j, "BlockNodes", d.BlockNodes);
    Get(j, "ExtraBlockNodes", d.ExtraBlockNodes);
    Get(j, "EndingNodes", d.EndingNodes);
    Get(j, "selectedNodes", d.selectedNodes);
}

bool ReadJson(const std::string& text, SPD_EditorDB::Dialogue& out, JsonReadError& error) {
    return ContentJson::Read(text, out, error);
}

std::string WriteJson(const SPD_EditorDB::Dialogue& d) {
    ojson j = ojson::object();
    j["Id"] = d.Id;
    j["Type"] = d.Type;
    j["SubType"] = d.SubType;
    j["Chara"] = d.Chara;
    j["Bg"] = d.Bg;
    j["DialogName"] = d.DialogName;
    ojson errors = ojson::object();
    // The map is sorted by number, so node 2 comes before node 10 although the keys are written as
    // strings.
    for (const auto& [id, text] : d.BlockErrStrs) errors[std::to_string(id)] = text;
    j["BlockErrStrs"] = errors;
    j["BlockNodes"] = d.BlockNodes;
    j["ExtraBlockNodes"] = d.ExtraBlockNodes;
    j["EndingNodes"] = d.EndingNodes;
    j["selectedNodes"] = d.selectedNodes;
    // Indent -1 puts the document on one line, and false leaves non-ASCII text as UTF-8 instead of
    // escaping it. With the replace handler, invalid UTF-8 becomes U+FFFD; the default handler
    // would throw.
    return j.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

}  // namespace Norvane::OBDS
