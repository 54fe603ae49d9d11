/*
 * Turns the JSON of a dialogue script into DSData and refuses a graph whose positions would lead a
 * walk outside the node list. Reading nests: the overload for DSData asks for its nodes, each node
 * for its comments. LoadDialogueScript runs FindFault after the read, while ReadJson only parses,
 * so a caller that wants the check calls FindFault itself.
 */
#include "story/eds/DSData.h"

#include "core/util/ContentJson.h"

#include "engine/Log.h"

#include <fmt/format.h>

namespace Norvane {

using ContentJson::Get;

// Stops at the first fault in node order. Every `next` entry is checked whatever the node's type:
// with 2 nodes, -1, 0 and 1 pass, while 2 and -2 are reported.
std::string DSData::FindFault() const {
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        const DialogueNode& n = nodes[static_cast<std::size_t>(i)];
        for (int to : n.next)
            if (to != -1 && (to < 0 || to >= count))
                return fmt::format("node {} goes on to position {}, outside the {} nodes", i, to, count);
        // An eleventh option would sit at position 10, and its two digits would read back as the
        // choices 1 and 0.
        if (n.uType == static_cast<int>(DialogueNodeType::Options) && n.comment.size() > kMaxOptions)
            return fmt::format("node {} has {} options (at most {})", i, n.comment.size(), kMaxOptions);
    }
    return {};
}

void from_json(const nlohmann::json& j, Comment& c) {
    Get(j, "text", c.text);
    Get(j, "PointLocation", c.PointLocation);
    Get(j, "PointState", c.PointState);
    Get(j, "StateGroup", c.StateGroup);
    Get(j, "extraData", c.extraData);
    Get(j, "visible", c.visible);
    Get(j, "audioPath", c.audioPath);
    Get(j, "audioName", c.audioName);
    Get(j, "spriteName", c.spriteName);
    Get(j, "delay", c.delay);
    Get(j, "affinity", c.affinity);
    Get(j, "actionName", c.actionName);
    Get(j, "showInterval", c.showInterval);
    Get(j, "dlgEffect", c.dlgEffect);
    Get(j, "disappearedTime", c.disappearedTime);
    Get(j, "replaceIdx", c.replaceIdx);
    Get(j, "rewardList", c.rewardList);
    Get(j, "isDefault", c.isDefault);
}

void from_json(const nlohmann::json& j, DialogueNode& n) {
    Get(j, "comment", n.comment);
    Get(j, "ID", n.ID);
    Get(j, "uType", n.uType);
    Get(j, "next", n.next);
}

void from_json(const nlohmann::json& j, DSData& d) {
    Get(j, "characterId", d.characterId);
    Get(j, "categoryId", d.categoryId);
    Get(j, "ParentScene", d.ParentScene);
    Get(j, "Name", d.Name);
    Get(j, "ID", d.ID);
    Get(j, "nodes", d.nodes);
}

bool ReadJson(const std::string& text, DSData& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

std::optional<DSData> LoadDialogueScript(const std::string& path) {
    std::optional<DSData> script = FileUtility::LoadJson<DSData>(path, true);
    if (!script) return std::nullopt;
    // A refused script gives the caller the same empty result as one that did not load; this log
    // entry is what names the fault.
    if (std::string fault = script->FindFault(); !fault.empty()) {
        Engine::Log::Error("The dialogue script {} cannot be walked: {}", path, fault);
        return std::nullopt;
    }
    return script;
}

}  // namespace Norvane
