/*
 * Fills a theatre from JSON text and finds blocks and endings in it. ReadJson starts at the
 * theatre, whose from_json reads the blocks and endings, and each block reads its links in turn.
 * The overloads stand in the namespace of their types because the JSON library finds them by
 * argument type.
 */
#include "story/theatre/TheatreData.h"

#include "core/util/ContentJson.h"

namespace Norvane::TheatreData {

using ContentJson::Get;

const BlockNode* Theatre::GetNodeById(int id) const {
    for (const BlockNode& b : BlockNodes)
        if (b.ID == id) return &b;
    return nullptr;
}

const EndingNode* Theatre::GetEndingNodeById(int id) const {
    // Negative ids are refused before the cast to an unsigned type. With three endings, 0 to 2 are
    // valid and 3 gives null.
    if (id < 0 || static_cast<std::size_t>(id) >= EndingNodes.size()) return nullptr;
    return &EndingNodes[static_cast<std::size_t>(id)];
}

void from_json(const nlohmann::json& j, LinkPort& l) {
    Get(j, "OutBlock", l.OutBlock);
    Get(j, "OutEnding", l.OutEnding);
    Get(j, "Text", l.Text);
    Get(j, "Consum", l.Consum);
    Get(j, "RewardId", l.RewardId);
}

// Keys are matched as spelled, IsPuase included, so a key changed here no longer finds its member
// in the data.
void from_json(const nlohmann::json& j, BlockNode& b) {
    Get(j, "linkPort", b.linkPort);
    Get(j, "ID", b.ID);
    Get(j, "Type", b.Type);
    Get(j, "IsPuase", b.IsPuase);
    Get(j, "EventId", b.EventId);
    Get(j, "Effect", b.Effect);
    Get(j, "BGM", b.BGM);
    Get(j, "ExtraData", b.ExtraData);
}

void from_json(const nlohmann::json& j, EndingNode& e) {
    Get(j, "ID", e.ID);
    Get(j, "Index", e.Index);
    Get(j, "RewardId", e.RewardId);
}

void from_json(const nlohmann::json& j, Theatre& t) {
    Get(j, "Id", t.Id);
    Get(j, "Bgm", t.Bgm);
    Get(j, "BlockNodes", t.BlockNodes);
    Get(j, "EndingNodes", t.EndingNodes);
}

bool ReadJson(const std::string& text, Theatre& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

}  // namespace Norvane::TheatreData
