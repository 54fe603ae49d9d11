// NamesInContent: the ids and names the shipped content gives itself (app/testing/ContentNames.h).
#include "app/testing/ContentNames.h"

#include "core/time/TimeManager.h"
#include "localserver/modules/Nicknames.h"
#include "tables/CharacterModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A column of a table whose cells name content: the cell, with `prefix` before it, is the name;
// a cell equal to `none` (or empty, or 0 and below for ids) names nothing.
struct Column {
    const char* table;
    const char* column;
    ContentKind kind;
    // A row of kColumns that stops after its kind gets no prefix and "-1" as its empty mark. A row
    // that needs another mark must spell out its prefix too, as the GuideActionTable row does.
    const char* prefix = "";
    const char* none = "-1";
};

// The columns the code reads as a text id, a picture, a sound, a scene or a template, with the
// folder the code puts before them. A column is added here with the code that reads it.
constexpr Column kColumns[] = {
    {"CharacterDocTable", "docId", ContentKind::Doc},
    {"CharacterDocTable", "loveDocId", ContentKind::Doc},
    {"SkipTable", "docId", ContentKind::Doc},
    {"TexIconTable", "picName", ContentKind::Icon},
    {"EmojiTable", "resource", ContentKind::Icon},
    {"DreamCardTable", "staticCG", ContentKind::Sprite, "Textures/Texture/DreamCards/"},
    {"DreamCardTable", "thumbnail", ContentKind::Sprite, "Textures/Texture/DreamCards/"},
    {"DreamCardTable", "dynamicCG", ContentKind::Template, "Prefabs/DreamCards/"},
    {"SoundTable", "id", ContentKind::Sound},  // every row's clip
    {"WhisperInfoTable", "voice", ContentKind::Sound},
    {"CafeBGMTable", "bgmId", ContentKind::Sound},
    {"GardenBGTable", "bgs", ContentKind::Sound},
    {"TaskLevelTable", "DiveBgmChr1", ContentKind::Sound},
    {"TaskLevelTable", "DiveBgmChr2", ContentKind::Sound},
    {"TaskLevelTable", "DiveBgmChr3", ContentKind::Sound},
    {"TaskLevelTable", "DiveBgmChr4", ContentKind::Sound},
    {"TaskLevelTable", "DiveOldBgmChr1", ContentKind::Sound},
    {"TaskLevelTable", "DiveOldBgmChr2", ContentKind::Sound},
    {"TaskLevelTable", "DiveOldBgmChr3", ContentKind::Sound},
    {"TaskLevelTable", "DiveOldBgmChr4", ContentKind::Sound},
    {"GardenBGTable", "res", ContentKind::Scene},
    {"EdsTable", "sceneRes", ContentKind::Scene},
    {"BannerTable", "res", ContentKind::Template, "Prefabs/UI/Store/Banner/"},
    {"ActivityTable", "resBanner", ContentKind::Template, "Prefabs/UI/Main/Banner/"},
    {"GuideActionTable", "res", ContentKind::Template, "Prefabs/GuideAdapt/", "NULL"},
};

// Where a badge row's template is (ui/widgets/UIEffects.h: EffectFolder).
constexpr const char* kBadgeFolder = "Blueprints/Effects/";

// The id goes only into the place text of a finding, so a row without one is still collected and
// shows "?" instead.
std::string RowName(const Json& row) {
    auto id = row.find("id");
    return id != row.end() ? CellText(*id) : std::string("?");
}

// Walks kColumns in order and reads the table again for each of its columns, so TaskLevelTable is
// parsed eight times. The badge table has its own pass below, because a holder's name is joined
// from two cells and the prefab depends on a third.
void FromTables(const fs::path& content, std::vector<ContentName>& out) {
    for (const Column& c : kColumns) {
        const std::string file = std::string("Data/Table/") + c.table + ".json";
        std::optional<Json> table = ReadContentJson(content / file);
        // `rows` points into `table` and copies nothing, so `table` has to live as long as the
        // loop over the rows.
        const Json* rows = table ? TableRows(*table) : nullptr;
        if (!rows) continue;  // a missing table is the tables' own test's finding
        for (const Json& row : *rows) {
            if (!row.is_object()) continue;
            auto cell = row.find(c.column);
            if (cell == row.end()) continue;
            const std::string value = CellText(*cell);
            // The mark is compared as text, so the number -1 and the string "-1" both match it.
            // Cells CellText cannot turn into a name (null, true, 1.5) arrive here empty and drop
            // out the same way.
            if (value.empty() || value == c.none || (cell->is_number_integer() && cell->get<long long>() <= 0)) continue;
            // For example, a GardenBGTable row with id 3 and bgs 12 gives the sound "12", placed
            // at "Data/Table/GardenBGTable.json id 3 bgs".
            out.push_back({c.kind, c.prefix + value, file + " id " + RowName(row) + " " + c.column});
        }
    }
    // Badge rows: the holder in the screen's template and the badge's own template.
    const std::string file = "Data/Table/RedPointTable.json";
    std::optional<Json> table = ReadContentJson(content / file);
    if (const Json* rows = table ? TableRows(*table) : nullptr) {
        for (const Json& row : *rows) {
            if (!row.is_object()) continue;
            const std::string where = file + " id " + RowName(row);
            // value() falls back to the default only when the key is absent. A cell that is
            // present must hold the type asked for, else the JSON library throws; the column loop
            // above tests types instead.
            const std::string window = row.value("window", std::string());
            const std::string path = row.value("path", std::string());
            // Lookups::Missing splits this name at its first space, so the window must hold none
            // while the path may: "A b/c d" becomes the window "A" and the path "b/c d". An empty
            // path leaves the space at the end and is read back as empty.
            if (!window.empty()) out.push_back({ContentKind::BadgeHolder, window + " " + path, where});
            std::string prefab = row.value("prefab", std::string());
            // Keeps what stands before the first ';': "a;b" gives "a". Without a ';', find returns
            // npos and the whole text stays.
            prefab = prefab.substr(0, prefab.find(';'));
            // A row marked important still gives its holder above, but no template.
            if (!prefab.empty() && prefab != "-1" && !row.value("important", false))
                out.push_back({ContentKind::Template, kBadgeFolder + prefab, where + " prefab"});
        }
    }
}

// The fields of a template's components that name content.
void FromObject(const Json& object, const std::string& file, const std::string& path, std::vector<ContentName>& out) {
    // Covers both a file whose root is no object and a stray entry among the children; either adds
    // nothing.
    if (!object.is_object()) return;
    const std::string name = object.value("name", std::string("GameObject"));
    // The path from the root serves only the place text: an Image on "Top" under the root "Panel"
    // is reported as "Panel/Top Image.sprite" after the file name.
    const std::string here = path.empty() ? name : path + "/" + name;
    // Gives an empty string for a missing key and for a value of another type, so one odd
    // component does not stop the walk.
    auto text = [&](const Json& c, const char* key) {
        auto it = c.find(key);
        return it != c.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const Json& c : *components) {
            if (!c.is_object()) continue;
            const std::string type = text(c, "type");
            const std::string where = file + ": " + here + " " + type;
            // The three types share the field name "sprite". A path and a bare sprite name are
            // both passed on as they are; the look-up tells them apart by the '/'.
            if (type == "Image" || type == "SpriteRenderer" || type == "SpriteMask") {
                if (std::string s = text(c, "sprite"); !s.empty()) out.push_back({ContentKind::Sprite, s, where + ".sprite"});
            } else if (type == "Animator") {
                if (std::string s = text(c, "controller"); !s.empty())
                    out.push_back({ContentKind::Controller, s, where + ".controller"});
            } else if (type == "Animation") {
                if (std::string s = text(c, "clip"); !s.empty()) out.push_back({ContentKind::AnimationClip, s, where + ".clip"});
                // A clip named both here and in "clip" is listed twice under different places;
                // MissingContent merges the name and keeps both places.
                if (auto clips = c.find("clips"); clips != c.end() && clips->is_array())
                    for (const Json& clip : *clips)
                        if (clip.is_string() && !clip.get<std::string>().empty())
                            out.push_back({ContentKind::AnimationClip, clip.get<std::string>(), where + ".clips"});
            } else if (type == "Localization") {
                if (auto id = c.find("docId"); id != c.end() && id->is_number_integer() && id->get<long long>() > 0)
                    out.push_back({ContentKind::Doc, std::to_string(id->get<long long>()), where + ".docId"});
            } else if (type == "PlayAudioAction") {
                if (auto ids = c.find("audioId"); ids != c.end() && ids->is_array())
                    for (const Json& id : *ids)
                        if (id.is_number_integer() && id.get<long long>() > 0)
                            out.push_back({ContentKind::Sound, std::to_string(id.get<long long>()), where + ".audioId"});
            }
        }
    }
    // Parents come before their children, and `here` becomes the path the children's names are
    // added to.
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children) FromObject(child, file, here, out);
}

void FromTemplates(const fs::path& content, std::vector<ContentName>& out) {
    for (const char* folder : {"Blueprints", "Prefabs", "Scenes"}) {
        const fs::path root = content / folder;
        // The directory iterator throws on a folder that does not exist, so content without one of
        // these folders has to be skipped first.
        if (!fs::is_directory(root)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified. Sorting keeps the places of a name in the same order on
        // each run, which matters because MissingContent prints just the first three.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            // A file that does not open or parse is passed over without a finding.
            std::optional<Json> doc = ReadContentJson(f);
            if (doc) FromObject(*doc, fs::relative(f, content).generic_string(), "", out);
        }
    }
}

// The clips of the animator controllers' states.
void FromControllers(const fs::path& content, std::vector<ContentName>& out) {
    const fs::path root = content / "AnimatorController";
    if (!fs::is_directory(root)) return;
    // These files are not sorted. MissingContent orders the names itself, so only the order of a
    // name's places can follow the directory.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::optional<Json> doc = ReadContentJson(entry.path());
        if (!doc || !doc->is_object()) continue;
        const std::string file = fs::relative(entry.path(), content).generic_string();
        // An absent "layers" gives an empty array and the loop does nothing; the same holds for
        // "states" below.
        for (const Json& layer : doc->value("layers", Json::array())) {
            if (!layer.is_object()) continue;
            for (const Json& state : layer.value("states", Json::array())) {
                if (!state.is_object()) continue;
                const std::string clip = state.value("clip", std::string());
                // A state may have no clip, which is not a finding.
                if (!clip.empty())
                    out.push_back({ContentKind::AnimationClip, clip, file + ": state " + state.value("name", std::string())});
            }
        }
    }
}

// Every sprite of the atlas list: its atlas exists and carries it.
void FromAtlasList(const fs::path& content, std::vector<ContentName>& out) {
    const std::string file = "Data/AtlasConfig.json";
    std::optional<Json> doc = ReadContentJson(content / file);
    if (!doc || !doc->is_object()) return;
    for (const Json& atlas : doc->value("lstAtlas", Json::array())) {
        if (!atlas.is_object()) continue;
        // Used only in the place text, so an atlas without this key still has its sprites listed.
        const std::string name = atlas.value("altasName", std::string());
        for (const Json& sprite : atlas.value("sprites", Json::array()))
            if (sprite.is_string()) out.push_back({ContentKind::Sprite, sprite.get<std::string>(), file + " atlas " + name});
    }
}

}  // namespace

// An unopened file and broken JSON give the same empty result, so callers cannot tell them apart.
std::optional<Json> ReadContentJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // The `false` turns off exceptions: a syntax error comes back as a discarded value, which the
    // next line tests for.
    Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// Accepts a bare array of rows or an object holding them under "TableData"; other shapes give
// null. The result points into `table`, so the caller must keep that alive.
const Json* TableRows(const Json& table) {
    if (table.is_array()) return &table;
    auto it = table.is_object() ? table.find("TableData") : table.end();
    return it != table.end() && it->is_array() ? &*it : nullptr;
}

// Ids may be written as numbers or strings: 4518 and "4518" both give "4518". Other kinds of cell
// give an empty text, which FromTables takes as no name.
std::string CellText(const Json& cell) {
    if (cell.is_string()) return cell.get<std::string>();
    if (cell.is_number_integer()) return std::to_string(cell.get<long long>());
    return {};
}

// Collects names that come from running the program's own functions. It needs the character table
// loaded, since without main characters no room is asked for.
std::vector<ContentName> NamesTheProgramComputes() {
    std::vector<ContentName> out;
    // The refusals of a name the player gives, which the local server answers with error codes.
    constexpr int kLimit = 7;
    // Each sample is meant to draw a refusal; the third has 32 characters against a limit of 7. A
    // result of 0 adds nothing, and samples that share a code become one name in MissingContent.
    for (const char* name : {"", "  ", "a name far longer than the limit", "\x01"})
        if (const int code = Norvane::NicknameRefusal(name, kLimit))
            out.push_back({ContentKind::ErrorCode, std::to_string(code), "the local server's refusal of a nickname"});
    // Asks for all 24 hours, so a scene used at several hours is listed once for each. If it is
    // missing for hours 0 to 5, the report shows three places "and 3 more".
    for (const Norvane::Character* c : Norvane::CharacterModel::Instance().GetMainCharacters())
        for (int hour = 0; hour < 24; ++hour)
            out.push_back({ContentKind::Scene, Norvane::TimeManager::GetRoomScene(c->id, hour),
                           "the room of character " + std::to_string(c->id) + " at " + std::to_string(hour) + " o'clock"});
    return out;
}

// Only collects: nothing is looked up here and duplicates stay in. MissingContent does both the
// merging and the checking.
std::vector<ContentName> NamesInContent(const fs::path& content) {
    std::vector<ContentName> out;
    FromTables(content, out);
    FromTemplates(content, out);
    FromControllers(content, out);
    FromAtlasList(content, out);
    return out;
}

}  // namespace Norvane::App
