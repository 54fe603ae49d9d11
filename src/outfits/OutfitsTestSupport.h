#pragma once
// Shared pieces of the outfit tests: the player's records and the server's badges that the tests
// put in the real services, the catalogue rows written into the test world, and the test figure
// of character 1.
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "outfits/OutfitsFeature.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"

#include <filesystem>
#include <memory>
#include <string>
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

// The player as the real services hold it: the profile service's character records and the
// server's outfit badges in the shared CommonProxy. Install puts the player layer in before the
// services start (a test that starts them itself); Start installs it and starts every installed
// service. The records and badges are written into the started services.
struct Player {
    static void Install() { PlayerFeature::Install(); }
    static void Start() {
        Install();
        ProxyManager::Instance()->Init();
    }

    // The player's record of the character (made when missing), with these values.
    SprotoType::CharacterData& Character(int id, const std::string& fashion = {}, int fashionState = 0, int cpState = 0) {
        PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        if (!player->playerInfo) player->playerInfo = std::make_shared<SprotoType::PlayerData>();
        auto record = PlayerInfoProxy::FindCharacter(id);
        if (!record) {
            if (!player->playerInfo->characters())
                player->playerInfo->set_characters(
                    std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>());
            record = std::make_shared<SprotoType::CharacterData>();
            record->set_id(id);
            player->playerInfo->characters()->push_back(record);
        }
        record->set_fashion(fashion);
        record->set_fashion_state(fashionState);
        record->set_cp_state(cpState);
        return *record;
    }
    static std::shared_ptr<SprotoType::CharacterData> Record(int id) { return PlayerInfoProxy::FindCharacter(id); }

    // The server marks exactly these ids of the module as new.
    static void Badges(RedPointModuleType module, std::vector<std::int32_t> ids) {
        *ProxyManager::GetProxy<CommonProxy>()->redPoints.modules[static_cast<int>(module)] = std::move(ids);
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
