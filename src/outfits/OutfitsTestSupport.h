#pragma once
// Shared pieces of the outfit tests: the player's records and the server's badges that the tests
// set, the catalogue rows written into the test world, and the test figure of character 1.
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "outfits/OutfitsFeature.h"
#include "outfits/OutfitsHooks.h"
#include "protocol/SprotoType/CharacterData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::outfittest {

using testkit::WriteContent;
using testkit::WriteTable;

// One Fashion row.
inline std::string Row(int id, int chr, int type, const std::string& res, int rare = 1, int priority = 0,
                       const std::string& skip = "", bool available = true, int channel = -1) {
    return "{\"id\":" + std::to_string(id) + ",\"chr\":" + std::to_string(chr) + ",\"type\":" + std::to_string(type) +
           ",\"rare\":" + std::to_string(rare) + ",\"priority\":" + std::to_string(priority) + ",\"name\":\"f" +
           std::to_string(id) + "\",\"desc\":\"d" + std::to_string(id) + "\",\"icon\":" + std::to_string(id) +
           ",\"bigIcon\":0,\"res\":\"" + res + "\",\"skipId\":\"" + skip +
           "\",\"isAvailable\":" + (available ? "true" : "false") + ",\"channel\":" + std::to_string(channel) + "}";
}

// One FashionRes row.
inline std::string Res(int id, const std::string& respath) {
    return "{\"id\":" + std::to_string(id) + ",\"respath\":\"" + respath + "\"}";
}

// The player's records of characters and the server's outfit badges, answered through the hooks.
struct Player {
    std::map<int, std::shared_ptr<SprotoType::CharacterData>> characters;
    std::set<std::pair<int, int>> badges;  // (module, id) marked new and not clicked
    std::vector<std::pair<int, int>> clicks, delayedClicks;
    int current = 1;

    SprotoType::CharacterData& Character(int id, const std::string& fashion = {}, int fashionState = 0, int cpState = 0) {
        auto& record = characters[id];
        if (!record) record = std::make_shared<SprotoType::CharacterData>();
        record->set_id(id);
        record->set_fashion(fashion);
        record->set_fashion_state(fashionState);
        record->set_cp_state(cpState);
        return *record;
    }
    void Install() {
        auto& hooks = OutfitsHooks::Instance();
        hooks.characterInfo = [this](int id) -> std::shared_ptr<SprotoType::CharacterData> {
            auto it = characters.find(id);
            return it == characters.end() ? nullptr : it->second;
        };
        hooks.curCharacter = [this] { return current; };
        hooks.checkRedPoint = [this](int module, int id) { return badges.count({module, id}) > 0; };
        hooks.clickRedPoint = [this](int module, int id) {
            clicks.emplace_back(module, id);
            badges.erase({module, id});
        };
        hooks.delayClickRedPoint = [this](int module, int id) { delayedClicks.emplace_back(module, id); };
    }
};

// Character 1 with the test figure "01T" (skins skin_chr01T_0suitA, _0suitB, _1hair1) and default
// parts 1101, 1201, 1301, 1401; character 2 without a figure.
inline void WriteCharacters(const testkit::TestWorld& world) {
    figtest::WriteCharacter(world, "01T");
    WriteTable(world, "CharacterTable",
               R"({"id":1,"type":1,"name":"沈川","skeleton":"01T","initParts":"1101;1201;1301;1401"},)"
               R"({"id":2,"type":1,"name":"林夜","skeleton":"02Q","initParts":"2101"})");
}

}  // namespace Norvane::outfittest
