#pragma once
// What the outfits read of the player layer: the player's record of a character, the current
// character and the server's badges (modules Fashion and Fashion_Specific). OutfitsFeature::Install
// fills the entries from the profile service and the server red points; tests set their own. An
// unset entry answers as a player without records would: an empty character record, character 0,
// no badge, and clicks that do nothing. Kept in a singleton, so every test world starts without
// them.
#include "core/util/Singleton.h"

#include <functional>
#include <memory>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class OutfitsHooks : public Singleton<OutfitsHooks> {
    NORVANE_SINGLETON(OutfitsHooks);

public:
    // Badge modules of the server's red points that outfits use.
    static constexpr int kFashionModule = 2;          // one badge per outfit id
    static constexpr int kFashionSpecificModule = 3;  // one badge per character: the recommend mode

    // The player's record of the character; null when the player has none.
    std::function<std::shared_ptr<SprotoType::CharacterData>(int chrId)> characterInfo;
    std::function<int()> curCharacter;
    // The server marks the id as new in the module and the player has not clicked it yet.
    std::function<bool(int module, int id)> checkRedPoint;
    std::function<void(int module, int id)> clickRedPoint;
    // The same click 0.2 s later.
    std::function<void(int module, int id)> delayClickRedPoint;

    // The record, or a new empty one (every field zero or empty) when the player has none.
    static std::shared_ptr<SprotoType::CharacterData> CharacterInfo(int chrId);
    // Whether the player has a record of the character.
    static bool HasCharacterInfo(int chrId);
    static int CurCharacter();
    static bool CheckRedPoint(int module, int id);
    static void ClickRedPoint(int module, int id);
    static void DelayClickRedPoint(int module, int id);

private:
    OutfitsHooks() = default;
};

}  // namespace Norvane
