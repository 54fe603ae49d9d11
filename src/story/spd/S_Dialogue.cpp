/*
 * Turns dialogue records and reward configurations into JSON text. WriteDocument builds the node
 * arrays through small helpers on ordered_json, which keeps keys in the order they are first
 * assigned, so the order of the statements and of the member lists is the order in the text. The
 * reward configuration goes through to_json overloads instead.
 */
#include "story/spd/S_Dialogue.h"
#include "story/spd/SPDNodeFields.h"

#include "core/util/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Norvane::OBDS {

namespace {

using ojson = nlohmann::ordered_json;

ojson LinkJson(const S_LinkPort& l) {
    ojson j = ojson::object();
// Each listed member becomes one assignment such as j["text"] = l.text, so renaming a field also
// renames its key.
#define WRITE(member) j[#member] = l.member;
    NORVANE_SPD_LINK_MEMBERS(WRITE)
#undef WRITE
    return j;
}

ojson LinksJson(const std::vector<S_LinkPort>& links) {
    ojson out = ojson::array();
    for (const S_LinkPort& l : links) out.push_back(LinkJson(l));
    return out;
}

ojson BlockJson(const S_BlockNode& n) {
    ojson j = ojson::object();
#define WRITE(member) j[#member] = n.member;
    NORVANE_SPD_BLOCK_MEMBERS(WRITE)
#undef WRITE
    j["linkPort"] = LinksJson(n.linkPort);
    return j;
}

ojson ExtraJson(const S_ExtraBlockNode& n) {
    ojson j = ojson::object();
#define WRITE(member) j[#member] = n.member;
    NORVANE_SPD_EXTRA_MEMBERS(WRITE)
#undef WRITE
    j["linkPort"] = LinksJson(n.linkPort);
    return j;
}

}  // namespace

std::string WriteDocument(const S_Dialogue& d) {
    ojson j = ojson::object();
    j["Id"] = d.Id;
    j["Type"] = d.Type;
    j["Bg"] = d.Bg;
    ojson blocks = ojson::array(), extras = ojson::array(), endings = ojson::array();
    for (const S_BlockNode& n : d.BlockNodes) blocks.push_back(BlockJson(n));
    for (const S_ExtraBlockNode& n : d.ExtraBlockNodes) extras.push_back(ExtraJson(n));
    for (const S_EndingNode& n : d.EndingNodes) endings.push_back(ojson{{"ID", n.ID}, {"index", n.index}, {"rewardId", 0}});
    j["BlockNodes"] = std::move(blocks);
    j["ExtraBlockNodes"] = std::move(extras);
    j["EndingNodes"] = std::move(endings);
    // -1 gives a single line; replace writes U+FFFD for invalid UTF-8, where the default handler
    // would throw.
    return j.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

// nlohmann finds these by argument-dependent lookup, so they stay in the records' namespace; the
// vectors convert element by element through them.
void to_json(nlohmann::json& j, const S_SPDRewardConfig& c) { j = nlohmann::json{{"id", c.id}, {"reward_id", c.reward_id}}; }
void to_json(nlohmann::json& j, const S_DialogueConfig& c) { j = nlohmann::json{{"id", c.id}, {"rewards", c.rewards}}; }
void to_json(nlohmann::json& j, const S_DialogueConfigs& c) { j = nlohmann::json{{"spd_configs", c.spd_configs}}; }

std::string WriteConfigs(const S_DialogueConfigs& configs) { return JsonHelper::ToJson(configs, Formatting::Indented); }

}  // namespace Norvane::OBDS
