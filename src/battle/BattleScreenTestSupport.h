#pragma once
// Test support of the card battle's views and screens: the services of the program against the
// fault-injecting test server, the shipped templates, effects and animators copied into the test
// world's content, tables written for the test, the view pool made as the feature's main screen
// makes it, and helpers to drag, step and read the battle's log.
#include "battle/BattleFeature.h"
#include "battle/BattleTestSupport.h"
#include "battle/data/CardGameProxy.h"
#include "battle/views/UObjectPool.h"
#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "testkit/TempDir.h"

#include <filesystem>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::battletest {

using nettest::Answer;
using nettest::FakeGameServer;

// Copies a file or a whole folder of the checkout's content into the world's content.
inline void CopyShipped(const testkit::TestWorld& world, const std::string& relative) { testkit::CopyContent(world, relative); }

// The card-battle screens' content: templates, effects, animators.
inline void CopyBattleContent(const testkit::TestWorld& world) {
    CopyShipped(world, "Prefabs/UI/Cards");
    CopyShipped(world, "AnimatorController/CardGame");
    CopyShipped(world, "Blueprints/UI/CardGameBattlePanel.json");
    CopyShipped(world, "Blueprints/UI/CardGameCombatSettlementPanel.json");
    CopyShipped(world, "Blueprints/UI/CardGameCardInfoPanel.json");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NORVANE_CONTENT_DIR) / "Blueprints/Effects"))
        if (entry.path().filename().string().rfind("Effect_", 0) == 0)
            CopyShipped(world, "Blueprints/Effects/" + entry.path().filename().string());
}

// A Cards row of a rarity with its sides in side order and its lines.
inline std::string CardRowOf(int id, int rare, int up, int right, int down, int left, int type = 1) {
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"rare\":" + std::to_string(rare) +
           ",\"picture\":" + std::to_string(id) + ",\"up\":" + std::to_string(up) + ",\"right\":" + std::to_string(right) +
           ",\"down\":" + std::to_string(down) + ",\"left\":" + std::to_string(left) + ",\"sentenceTaunt\":\"taunt " +
           std::to_string(id) + "\",\"sentenceTauntFriend\":\"friend " + std::to_string(id) + "\",\"sentenceWin\":\"win " +
           std::to_string(id) + "\",\"sentenceLose\":\"lose " + std::to_string(id) + "\"}";
}

// "type do: 1 - 4 - 55 - false" lines of the log as (side, cell, card).
struct Placement {
    int side = 0, pos = 0, card = 0;
    bool operator==(const Placement&) const = default;
};

class BattleScreenTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&ClientWaitsForPeer);
        Engine::Screen::SetResolution(750, 1334);
        CopyBattleContent(world);
        WriteTables();
        gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        CardGamePool::Init();
        PlayerFeature::Install();
        BattleFeature::Install();
        StartServices();
        proxy = ProxyManager::GetProxy<CardGameProxy>();
        ASSERT_NE(proxy, nullptr);
        ASSERT_TRUE(ConnectNow());
    }
    // Cards 11 ... 99 (every side of 11 v is v, rarity v % 4); 1001 a card of kind 3; the
    // stages: 101 healing (card 99), 201 Cognize (card 55, 5 money cards), 301 Memory, 401
    // Dreamland (card 66).
    virtual void WriteTables() {
        std::string cards;
        for (int v = 1; v <= 9; ++v) cards += CardRowOf(11 * v, v % 4, v, v, v, v) + ",";
        cards += CardRowOf(1001, 3, 5, 3, 7, 2, 3);
        WriteTable("CardsTable", cards);
        // Each card's face picture.
        std::string pictures;
        for (int id : {11, 22, 33, 44, 55, 66, 77, 88, 99, 1001}) {
            pictures += (pictures.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) +
                        ",\"picName\":\"card_battle_" + std::to_string(id) + "\"}";
            testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Textures/Texture/Cards" /
                                   ("card_battle_" + std::to_string(id) + ".json"),
                               R"({"width": 256, "height": 340})");
        }
        WriteTable("TexIconTable", pictures);
        WriteTable("MissionTable",
                   R"({"id":101,"type":1,"chr":2,"cardsId":99,"moneyCards":0,"deck1":1},)"
                   R"({"id":201,"type":2,"chr":1,"cardsId":55,"moneyCards":5,"deck1":21},)"
                   R"({"id":301,"type":3,"chr":1,"cardsId":44,"moneyCards":3,"deck1":31},)"
                   R"({"id":401,"type":4,"chr":3,"cardsId":66,"moneyCards":0,"deck1":41})");
    }

    // Game time runs until cond holds (false after `seconds`).
    bool StepUntil(const std::function<bool()>& cond, double seconds = 30) { return world.StepUntil(cond, seconds); }

    // The screen point of an object's centre.
    static Engine::Vector2 Centre(Engine::GameObject* go) {
        auto* rect = go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
        if (!rect) return {};
        Engine::Canvas* canvas = Engine::Canvas::Of(go);
        if (canvas) canvas->rootCanvas()->FitToScreen();
        return Engine::RectTransformUtility::CenterOnScreen(*rect, canvas ? canvas->eventCamera() : nullptr);
    }
    // Drags from the centre of one object onto the centre of another, as a finger would.
    void DragOnto(Engine::GameObject* from, Engine::GameObject* to) { world.Drag(Centre(from), Centre(to), 10); }

    std::vector<Placement> Placements() const {
        // The turn loop's line of each placement: "type do: SIDE - CELL - CARD - false".
        std::vector<Placement> out;
        for (const auto& e : world.Logs()) {
            const std::size_t at = e.text.find("type do: ");
            if (at == std::string::npos) continue;
            Placement p{};
            char rest[8] = {};
            if (std::sscanf(e.text.c_str() + at, "type do: %d - %d - %d - %7s", &p.side, &p.pos, &p.card, rest) == 4 &&
                std::string_view(rest) == "false")
                out.push_back(p);
        }
        return out;
    }

    GamePlayManager* gpm = nullptr;
    CardGameProxy* proxy = nullptr;
};

}  // namespace Norvane::battletest
