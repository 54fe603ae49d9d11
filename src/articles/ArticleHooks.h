#pragma once
// What the story cards read of the player layer below them (the player's profile and character
// records, the server's red points and the badge system) and of their own reader screen (its
// action bar and event types, the reader's event markers); the card collection above them is the
// port LotteryCards. ArticlesFeature::Install fills the entries from the player feature and the
// reader. An unset entry gives the "none" answer: no record, level 0, no red point, no badge,
// nothing shown.
// Kept in a singleton, so every test world starts without them. Main thread only.
#include "core/util/Singleton.h"

#include <any>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Norvane {

class ArticleHooks : public Singleton<ArticleHooks> {
    NORVANE_SINGLETON(ArticleHooks);

public:
    // The fields of the player's record of a character that the cards read.
    struct CharacterRecord {
        int state = 0;  // 0 or more: the character is available
        int rp = 0;
        int branch_state = 0;
    };

    // ---- the player ----
    // The player's record of a character (the profile service gives an empty record for one it
    // does not hold).
    std::function<std::optional<CharacterRecord>(int chr)> characterRecord;
    std::function<int()> playerLevel;
    // ---- badges ----
    // The server's red-point list of the module holds the id and the player has not clicked it.
    std::function<bool(int module, int id)> checkRedPoint;
    // The badge system finds the leaves under those badge ids active, asked with a main-screen
    // badge context whose deep-diving character is `chr`.
    std::function<bool(const std::vector<int>& badges, int chr)> badgesActive;
    // The deep-diving character of a main-screen badge context (0 for anything else).
    std::function<int(const std::any& data)> divingChrId;
    // ---- the reader ----
    // The open reader's action bar shows cur of max.
    std::function<void(int cur, int max)> updateActionSlider;
    // The reader can show events of that text type (it has an icon for it).
    std::function<bool(int textType)> canEventDisplay;
    // Initialises the event marker component of a marker object (id, record flag) and returns
    // it; null when the object has none.
    std::function<Engine::Component*(Engine::GameObject* marker, int id, bool record)> initEventMarker;

    // The entries asked safely: an unset or failing entry gives the "none" answer.
    static std::optional<CharacterRecord> CharacterRecordOf(int chr);
    static int PlayerLevel();
    static bool CheckRedPoint(int module, int id);
    static bool BadgesActive(const std::vector<int>& badges, int chr);
    static int DivingChrId(const std::any& data);
    static void UpdateActionSlider(int cur, int max);
    static bool CanEventDisplay(int textType);
    static Engine::Component* InitEventMarker(Engine::GameObject* marker, int id, bool record);

private:
    ArticleHooks() = default;
};

}  // namespace Norvane
