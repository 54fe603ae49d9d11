#include "app/testing/ContentCheck.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/SoundModel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"


#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace Norvane::App {

namespace {

// The phrases of the lines that report missing content or a request nobody answers.
constexpr std::array<std::string_view, 34> kMissing{
    "Error doc id",                    // tables/DocModel: a text without a row
    "can not find texture",            // tables/TexIconModel, figures: a texture or texture row
    "Get Icon Failed",                 // tables/TexIconModel: an icon row
    "no texture-icon row",             // the login backgrounds
    "Cannot open panel",               // ui/panels: no template and no panel class
    "no template",                     // skeletons, object pools
    "template \"",                     // Resources: a template that does not read
    "Cant find effect blueprint",      // ui/widgets/UGUIHelper: an effect
    "没有找到资源",                     // the effect and badge resources
    "Can not find file",               // ui/resources/FileUtility: a data file
    "Can not find id(",                // the dialogue table and the dialogue scripts
    "has no row",                      // items and goods without their table row
    "no goods row",                    // shop/GoodsModel
    "no rows for",                     // tables/DandelionModel
    "ConstData: no constant",          // tables/ConstDataModel
    "Can not found data",              // dating: a date event row
    "SoundTable does not exist",       // ui/audio: a sound row
    "can't found res",                 // ui/audio: a sound clip
    "not exist",                       // ui/panels/QUIManager: a panel
    "is missing",                      // the atlas list, the invitation puzzle
    "Cannot find emoji",               // ui/atlas
    "No find ",                        // ui/atlas: a sprite no atlas has
    "does not carry the sprite",       // ui/atlas: a sprite its atlas lacks
    "no clip \"",                      // engine/media: an animation clip a template names or plays
    "has no state",                    // engine/media: an animator state a screen plays
    "Animator: no controller",         // engine/media: an animator controller a template names
    "the content has no scene",        // engine/SceneManager: a scene loaded by name
    "Cant find child blueprint",       // ui/widgets/UIChildren: a template made under a screen
    "SetLayer: unknown layer",         // ui/widgets/UILayers: a render layer by name
    "has no Recharge row",             // the event packs
    "can not find emoji",              // chat bubbles
    "no DailyTime",                    // tables/DailyTimeModel
    "local server: no handler for",    // a request no module answers
    "local server: no HTTP route for", // a web request no module serves
};

bool Reports(std::string_view line) {
    if (line == "No find ") return false;  // a sprite cleared by its empty name
    return std::any_of(kMissing.begin(), kMissing.end(), [line](std::string_view phrase) {
        return line.find(phrase) != std::string_view::npos;
    });
}

using Norvane::AtlasManager;
using Norvane::Doc;
using Norvane::DocModel;
using Norvane::ErrorCode;
using Norvane::ErrorCodeModel;
using Norvane::Sound;
using Norvane::SoundModel;

// Names the content need not have, each with the reason. Keep it short: a name belongs here only
// when the program copes without it by design.
struct Exception {
    ContentKind kind;
    std::string_view name;
    std::string_view reason;
};
constexpr Exception kExceptions[] = {
    {ContentKind::Template, "UIRoot", "the UI root is built by its code when the content has no template for it"},
    {ContentKind::AnimatorState, "Wait",
     "played by the item scan effect on the animator its template gives; no template of the content carries the effect"},
    {ContentKind::Scene, "Photo_ios", "the figure viewer's loader of this scene is never started (see the README)"},
    {ContentKind::Template, "Blueprints/UI/NetLoadingPanel",
     "the network wait's masks are made by its code; without a template they take no taps while a request waits"},
    {ContentKind::Template, "Blueprints/UI/UITestReactive", "compiled into the developer tools (Resources::RegisterTemplate)"},
    {ContentKind::Template, "Blueprints/UI/SettingPanel", "compiled into the developer tools (Resources::RegisterTemplate)"},
};

bool Excepted(const ContentName& n) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions),
                       [&](const Exception& e) { return e.kind == n.kind && e.name == n.name; });
}

std::optional<int> IdOf(const std::string& text) {
    try {
        std::size_t used = 0;
        const int id = std::stoi(text, &used);
        if (used == text.size()) return id;
    } catch (...) {
    }
    return std::nullopt;
}

// Asks the program's look-ups for one name; nothing when it exists, else why not.
class Lookups {
public:
    Lookups() {
        // The running program's atlas manager has read its list already.
        if (AtlasManager* atlases = AtlasManager::Instance(); atlases && atlases->AtlasSpriteMap().empty()) atlases->Init();
    }
    ~Lookups() {
        if (holder_) Engine::Destroy(holder_);
    }

    std::optional<std::string> Missing(const ContentName& n) {
        switch (n.kind) {
            case ContentKind::Doc: {
                auto id = IdOf(n.name);
                const Doc* row = id ? DocModel::Instance().GetDocById(*id) : nullptr;
                if (!row) return "no row in the Doc table";
                if (row->content.empty()) return "its row has no words";
                return std::nullopt;
            }
            case ContentKind::ErrorCode: {
                auto id = IdOf(n.name);
                const ErrorCode* row = id ? ErrorCodeModel::Instance().GetErrorCodeById(*id) : nullptr;
                if (!row) return "no row in the ErrorCode table";
                if (row->cnDesc.empty()) return "its row has no words";
                return std::nullopt;
            }
            case ContentKind::Sprite:
                if (n.name.find('/') != std::string::npos) {
                    if (Engine::Resources::LoadSprite(n.name)) return std::nullopt;
                    return "no picture, metadata or atlas entry at that path";
                }
                return MissingSprite(n.name);
            case ContentKind::Icon:
                if (Pictures().count(Lower(n.name))) return std::nullopt;
                if (auto why = MissingSprite(n.name))
                    return *why + ", and no texture of Textures/Texture/ or figure of Prefabs/Model/ has that name";
                return std::nullopt;
            case ContentKind::Sound: {
                auto id = IdOf(n.name);
                const Sound* row = id ? SoundModel::Instance().GetSoundById(*id) : nullptr;
                if (!row) return "no row in the Sound table";
                const std::string clip = "Sound/" + std::to_string(row->type) + "/" + row->resName;
                if (row->resName.empty() || !Engine::AudioClip::Load(clip)) return "no clip \"" + clip + "\"";
                return std::nullopt;
            }
            case ContentKind::Scene:
                if (Engine::Resources::HasTemplate("Scenes/" + n.name)) return std::nullopt;
                return "no template \"Scenes/" + n.name + "\"";
            case ContentKind::Template:
                if (Engine::Resources::HasTemplate(n.name)) return std::nullopt;
                return "no such template";
            case ContentKind::Controller:
                if (Controller(n.name)) return std::nullopt;
                return "no such controller, or it does not read";
            case ContentKind::AnimatorState: {
                for (const std::string& path : ControllerFiles()) {
                    Engine::Animator* animator = Controller(path);
                    if (!animator) continue;
                    for (int layer = 0; layer < animator->layerCount(); ++layer)
                        if (animator->HasState(layer, Engine::Animator::StringToHash(n.name))) return std::nullopt;
                }
                return "no animator controller of the content has it";
            }
            case ContentKind::AnimationClip:
                if (Engine::AnimationClip::Load(n.name)) return std::nullopt;
                return "no such clip";
            case ContentKind::BadgeHolder: {
                // Looked up as the badges are: below the open screen's object.
                const std::size_t space = n.name.find(' ');
                const std::string window = n.name.substr(0, space);
                const std::string path = space == std::string::npos ? std::string() : n.name.substr(space + 1);
                Norvane::UIPanel* panel = Norvane::UIMgr::GetPanel(window);
                if (!panel) return "the screen " + window + " is not open";
                if (!Norvane::PanelParts::Find<Engine::GameObject>(panel->gameObject(), path))
                    return "the screen " + window + " has no \"" + path + "\"";
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    // An atlas sprite: the atlas list names it and its atlas carries it.
    std::optional<std::string> MissingSprite(const std::string& name) {
        AtlasManager* atlases = AtlasManager::Instance();
        if (!atlases) return "there is no atlas manager";
        auto listed = atlases->AtlasSpriteMap().find(Lower(name));
        if (listed == atlases->AtlasSpriteMap().end()) return "no atlas of the atlas list has it";
        if (!atlases->GetIconByName(name)) return "its atlas \"" + listed->second + "\" is missing or does not carry it";
        return std::nullopt;
    }

    // The names (lower case) a texture-icon row can give besides an atlas sprite: the textures
    // of the texture folder, in any of its folders (the code picks the folder: a picture or its
    // metadata), and the figures (templates) of the figure folder.
    const std::set<std::string>& Pictures() {
        if (!pictures_) {
            pictures_.emplace();
            namespace fs = std::filesystem;
            const fs::path content = Engine::Application::contentPath();
            for (const char* folder : {"Textures/Texture", "Prefabs/Model"}) {
                if (!fs::is_directory(content / folder)) continue;
                for (const auto& e : fs::recursive_directory_iterator(content / folder)) {
                    std::string name = e.path().filename().string();
                    for (const char* ext : {".prefab.json", ".json", ".png", ".jpg"})
                        if (name.ends_with(ext)) {
                            name.resize(name.size() - std::string_view(ext).size());
                            if (e.is_regular_file()) pictures_->insert(Lower(name));
                            break;
                        }
                }
            }
        }
        return *pictures_;
    }

    static std::string Lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }

    // The animator of a controller, read as the engine reads it; null when it does not read.
    Engine::Animator* Controller(const std::string& path) {
        auto found = controllers_.find(path);
        if (found != controllers_.end()) return found->second;
        if (!holder_) holder_ = Engine::GameObject::Create("content check");
        Engine::Animator* animator = nullptr;
        if (holder_ && Engine::Resources::LoadText(path)) {
            Engine::GameObject* go = Engine::GameObject::Create(path, holder_);
            animator = go ? go->AddComponent<Engine::Animator>() : nullptr;
            if (animator) animator->SetController(path);
            if (animator && !animator->hasController()) animator = nullptr;
        }
        return controllers_[path] = animator;
    }

    // Every controller of the content's controller folder.
    const std::vector<std::string>& ControllerFiles() {
        if (!controllerFiles_) {
            controllerFiles_.emplace();
            namespace fs = std::filesystem;
            const fs::path content = Engine::Application::contentPath();
            for (const char* folder : {"AnimatorController", "Skeleton"}) {
                if (!fs::is_directory(content / folder)) continue;
                for (const auto& e : fs::recursive_directory_iterator(content / folder)) {
                    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
                    std::string path = fs::relative(e.path(), content).generic_string();
                    path.resize(path.size() - 5);
                    if (folder == std::string_view("AnimatorController") || path.find("Animator") != std::string::npos)
                        controllerFiles_->push_back(path);
                }
            }
            std::sort(controllerFiles_->begin(), controllerFiles_->end());
        }
        return *controllerFiles_;
    }

    Engine::GameObject* holder_ = nullptr;
    std::map<std::string, Engine::Animator*> controllers_;
    std::optional<std::vector<std::string>> controllerFiles_;
    std::optional<std::set<std::string>> pictures_;
};

}  // namespace

std::vector<std::string> MissingContent(const std::vector<ContentName>& names) {
    // Each name once, with the places that name it.
    std::map<std::pair<ContentKind, std::string>, std::vector<std::string>> wanted;
    std::vector<int> characters;
    for (const Norvane::Character* c : Norvane::CharacterModel::Instance().GetMainCharacters()) characters.push_back(c->id);
    auto want = [&](ContentKind kind, const std::string& name, const std::string& where) {
        std::vector<std::string>& places = wanted[{kind, name}];
        if (std::find(places.begin(), places.end(), where) == places.end()) places.push_back(where);
    };
    for (const ContentName& n : names) {
        if (Excepted(n)) continue;
        if (!n.perCharacter) {
            want(n.kind, n.name, n.where);
            continue;
        }
        const std::optional<int> base = IdOf(n.name);
        for (int c : characters)
            if (base) want(n.kind, std::to_string(*base + c), n.where + " for character " + std::to_string(c));
    }
    Lookups lookups;
    std::vector<std::string> out;
    for (const auto& [key, places] : wanted) {
        std::optional<std::string> why = lookups.Missing({key.first, key.second, {}});
        if (!why) continue;
        std::string line = "missing " + std::string(KindName(key.first)) + " " + key.second + ": " + *why + " (";
        for (std::size_t i = 0; i < places.size() && i < 3; ++i) line += (i ? ", " : "") + places[i];
        if (places.size() > 3) line += ", and " + std::to_string(places.size() - 3) + " more";
        out.push_back(line + ")");
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> MissingPictures(const std::vector<std::string>& sprites) {
    std::vector<std::pair<std::string, std::string>> out;
    if (sprites.empty()) return out;
    Lookups lookups;
    for (const std::string& sprite : sprites) {
        const ContentKind kind = sprite.find('/') != std::string::npos ? ContentKind::Sprite : ContentKind::Icon;
        if (Excepted({kind, sprite, {}}) || Excepted({ContentKind::Sprite, sprite, {}})) continue;
        if (std::optional<std::string> why = lookups.Missing({kind, sprite, {}}))
            out.emplace_back(sprite, *why);
    }
    return out;
}

std::vector<std::string> ContentProblems(const std::vector<Engine::LogEntry>& logs, std::string_view transcript) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    auto add = [&](std::string line) {
        if (seen.insert(line).second) problems.push_back(std::move(line));
    };
    for (const Engine::LogEntry& entry : logs)
        if (entry.level >= Engine::LogLevel::Warn && Reports(entry.text)) add("log: " + entry.text);
    std::size_t at = 0;
    while (at < transcript.size()) {
        std::size_t end = transcript.find('\n', at);
        if (end == std::string_view::npos) end = transcript.size();
        const std::string_view line = transcript.substr(at, end - at);
        if (line.find("Error doc id") != std::string_view::npos) add("shown: " + std::string(line));
        at = end + 1;
    }
    return problems;
}

std::vector<std::string> TapProblems(std::string_view command, std::string_view answer) {
    std::vector<std::string> problems;
    std::size_t at = 0;
    while (at < answer.size()) {
        std::size_t end = answer.find('\n', at);
        if (end == std::string_view::npos) end = answer.size();
        const std::string_view line = answer.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with("error: ")) continue;
        // A road that taps what is not there, or not shown, skipped the step it means to play.
        if (line.find(" is covered by ") != std::string_view::npos || line.find(" cannot be hit: ") != std::string_view::npos ||
            line.starts_with("error: nothing at '") || line.ends_with("' is not shown"))
            problems.push_back("tap: " + std::string(command) + ": " + std::string(line));
    }
    return problems;
}

}  // namespace Norvane::App
