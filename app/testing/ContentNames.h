#pragma once
// What the program and its content name: every text, error code, picture, sound, scene, template,
// animator state, animation clip and badge holder that the sources or the shipped content refer to
// by id or name, each with the place that names it. The whole-content check
// (ContentCheck.h, MissingContent) asks the program's own look-ups whether each exists.
//
//   auto names = NamesInSources(checkout);          // src/, app/, localserver/ (no tests)
//   auto more = NamesInContent(checkout / "content"); // table columns, template fields
//
// The sources are read as C++ tokens, comments and the preprocessor left out. A name is taken
// from:
//   - a call of one of the forms of CodeNames.cpp (kCallForms) whose argument is a literal, a
//     constant of the file or of a header it includes (constexpr, const or static declarations,
//     enumerators), an element of such a list of literals (`kIcons[chr - 1]`, a map's values), or
//     either branch of a `?:` of those; an argument the code computes (a table's field, a
//     format) is not read;
//   - such an id plus a character's id (`kTitleDoc + chr`): one id per main character;
//   - every `DocEnum::` enumerator used, and every integer constant named as a sound
//     (`kWheelSound`, `kOpenBgm`, ...);
//   - every string literal shaped like an atlas sprite's name ("Area_img_...", "Area_icon_...",
//     "_btn_", "_txt_", "_bg_"), or like a resource path ("Blueprints/...", "Prefabs/...",
//     "Scenes/..."), that stands alone (not glued to other text by `+`, a format, or the value of
//     a `...Prefix` or `...Folder` constant).
// Names the code computes from a table row are checked through that table's column
// (NamesInContent); the few the code computes otherwise are asked of the code itself
// (NamesTheProgramComputes).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::App {

enum class ContentKind {
    Doc,            // a row of the Doc table, with words
    ErrorCode,      // a row of the ErrorCode table, with words
    Sprite,         // an atlas sprite (its atlas listing it), or a picture resource by path
    Icon,           // a texture-icon row's picture: an atlas sprite, or a texture under Textures/Texture/
    Sound,          // a row of the Sound table and its clip
    Scene,          // a scene (the template "Scenes/<name>")
    Template,       // a template (prefab) by resource path
    Controller,     // an animator controller by resource path
    AnimatorState,  // a state that code plays by name on an animator
    AnimationClip,  // an animation clip by resource path
    BadgeHolder,    // "<window> <path>": the object of an open screen that holds a badge
};

std::string_view KindName(ContentKind kind);

struct ContentName {
    ContentKind kind;
    std::string name;   // the id in decimal, a sprite's name, a resource path, a state's name
    std::string where;  // "src/chat/skins/MessageStylePanel.cpp:40", "Data/Table/SkipTable.json id 3 docId"
    // The name is an id to which the code adds a character's id (`kTitleDoc + chr`): it stands
    // for one id per main character.
    bool perCharacter = false;
};

// The names the program's sources below `checkout` give: src/, app/ (not its test harness and
// end-to-end tests) and localserver/; tests and test support files are left out.
std::vector<ContentName> NamesInSources(const std::filesystem::path& checkout);

// The names the content gives itself: the columns of the tables that hold ids or names, the
// fields of templates and scenes that name pictures, controllers, clips, sounds and texts, the
// states and clips of the animator controllers, the atlases' sprites, and the badge rows'
// holders and templates.
std::vector<ContentName> NamesInContent(const std::filesystem::path& content);

// The one reader of the shipped content's JSON files for the checks: the document, or none when
// the file is missing or is not JSON.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file);
// The rows of a table document ({"TableData": [rows]} or a bare list); null when it has none.
const nlohmann::json* TableRows(const nlohmann::json& table);
// A cell as text: a string as it stands, an integer in decimal, anything else empty.
std::string CellText(const nlohmann::json& cell);

// The names the program computes, asked of its own functions in the running world: the error
// codes of a refused nickname, and the scene of every main character's room at every hour.
std::vector<ContentName> NamesTheProgramComputes();

}  // namespace Norvane::App
