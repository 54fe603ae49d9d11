/*
 * Builds links and nodes as JSON objects, which Doc puts under the keys of a dialogue and dumps as
 * text, so a test's document passes through the real reader. A node takes its links as a vector,
 * which becomes a JSON array even when it is empty.
 */
#pragma once
// Small standing-picture documents for the tests, built as JSON.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvane::storytest {

using json = nlohmann::json;

inline json Link(int block, int extra, int ending, const std::string& text = "", bool visible = true) {
    return json{{"outBlock", block}, {"outExtraBlock", extra}, {"outEnding", ending},
                {"text", text},      {"visible", visible},     {"replaceTime", -1},
                {"replaceId", -1},   {"interactiveId", 0}};
}
// The two unused targets are written as -1, since a missing key reads as 0 and 0 is a real node
// id.
inline json ToBlock(int block) { return Link(block, -1, -1); }
inline json ToExtra(int extra) { return Link(-1, extra, -1); }
inline json ToEnding(int ending) { return Link(-1, -1, ending); }

inline json Block(int id, std::vector<json> links, int charType = 3, int charId = 0, int award = -1) {
    // Pairs that start with a string make nlohmann build an object, not an array.
    return json{{"ID", id},         {"CharacterType", charType}, {"Position", 1},
                {"CharacterId", charId}, {"Award", award},       {"linkPort", links}};
}
inline json Extra(int id, std::vector<json> links) { return json{{"ID", id}, {"linkPort", links}}; }
inline json Ending(int id, int index) { return json{{"ID", id}, {"index", index}, {"rewardId", 0}}; }

inline std::string Doc(int id, std::vector<json> blocks, std::vector<json> extras = {}, std::vector<json> endings = {},
                       int type = 1) {
    return json{{"Id", id},           {"Type", type},         {"Bg", "1"},
                {"BlockNodes", blocks}, {"ExtraBlockNodes", extras}, {"EndingNodes", endings}}
        .dump();
}

}  // namespace Norvane::storytest
