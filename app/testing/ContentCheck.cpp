#include "app/testing/ContentCheck.h"

#include <algorithm>
#include <array>
#include <set>

namespace norvane {

namespace {

// The phrases of the lines that report missing content or a request nobody answers.
constexpr std::array<std::string_view, 31> kMissing{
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
    "no clip \"",                      // engine/media: an animation clip a template names or plays
    "has no state",                    // engine/media: an animator state a screen plays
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

}  // namespace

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

}  // namespace norvane
