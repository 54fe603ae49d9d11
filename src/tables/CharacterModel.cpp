/*
 * Defines the character table's schema and derives lists and default records from its rows. The
 * type lists point at the model's own rows, while the default records are fresh copies of the
 * initial values. Nothing is cached here, so each call walks the rows again.
 */
#include "tables/CharacterModel.h"

#include "engine/Log.h"
#include "tables/TableEnvironment.h"
#include "tables/TableText.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Character, CharacterTable, id, type, name, sexual, descName, descAge, descArea, descHeight,
                     descWeight, desc, resName, resIcon, resPic, resHead, resHeadInside, resItemMark, initRP,
                     initCourage, initWisdom, initTenacity, initKindness, initTemperance, initTranscendence,
                     initState, dialogueCD, roomEdsCD, initFace, initSet, initParts, rewardDaily, rewardCPDaily,
                     skeleton, breakDS, can_date, whisper, clientOnly)

std::vector<const Character*> CharacterModel::OfType(int type) const {
    std::vector<const Character*> out;
    for (const Character& c : Rows())
        if (c.type == type) out.push_back(&c);
    return out;
}

std::vector<const Character*> CharacterModel::GetMsgChrs() const {
    std::vector<const Character*> out;
    for (const Character& c : Rows())
        if (c.type == 1 || c.type == 2) out.push_back(&c);
    return out;
}

std::vector<CharacterInfo> CharacterModel::GetDefaultCharacterInfo() const {
    std::vector<CharacterInfo> out;
    out.reserve(Rows().size());
    // Read once before the loop, so that all records carry the same CD.
    const auto now = TableEnvironment::LocalNow();
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const Character& c = Rows()[i];
        CharacterInfo info;
        info.id = c.id;
        info.RP = c.initRP;
        info.Courage = c.initCourage;
        info.Wisdom = c.initWisdom;
        info.Tenacity = c.initTenacity;
        info.Kindness = c.initKindness;
        info.Temperance = c.initTemperance;
        info.Transcendence = c.initTranscendence;
        info.CD = now;
        // Goes by the row's position, not its id or initState: rows 0 and 1 get 0, row 2 onwards
        // gets 1. Reordering the table therefore changes the states.
        info.State = i < 2 ? 0 : 1;
        out.push_back(info);
    }
    return out;
}

std::optional<std::vector<int>> CharacterModel::GetChrDefaultModelId(int chrId) const {
    const Character* c = GetCharacterById(chrId);
    // An unknown id gives an empty list, so it ends in the same logged failure as a wrong count.
    std::vector<int> parts = c ? TableText::IdList(c->initParts) : std::vector<int>{};
    if (parts.size() != 4) {
        Engine::Log::Error(" Character Default parts length not equal 4");
        return std::nullopt;
    }
    return parts;
}

}  // namespace Norvane
