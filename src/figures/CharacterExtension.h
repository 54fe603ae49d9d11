#pragma once
// The pictures of a character's table row: atlas sprites by icon id and textures by picture row.
//
//   auto name = CharacterExtension::GetCharName(*CharacterModel::Instance().GetCharacterById(2));
//
// The name and small icon of a character whose player record is locked (state below 0) are the
// shared locked pictures 110 and 120, read from the player service (no service, no profile yet
// or no record of the character: not locked).
#include <memory>

namespace Engine {
struct Sprite;
class Texture2D;
}  // namespace Engine

namespace Norvane {

struct Character;

class CharacterExtension {
public:
    static constexpr int kNavIconOffset = 50;
    static constexpr int kNavLockIconOffset = 260;
    static constexpr int kPicOffset = 300;
    static constexpr int kDisappearPicOffset = 320;
    static constexpr int kLockPic = 341;
    static constexpr int kLockedName = 110;
    static constexpr int kLockedSmallIcon = 120;

    static bool IsLocked(const Character& c);

    static std::shared_ptr<const Engine::Sprite> GetCharNavIcon(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetCharNavLockIcon(const Character& c);
    static std::shared_ptr<Engine::Texture2D> GetCharPic(const Character& c);
    static std::shared_ptr<Engine::Texture2D> GetCharDisappearPic(const Character& c);
    static std::shared_ptr<Engine::Texture2D> GetCharLockPic(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetCharIcon(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetCharMsgIcon(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetCharName(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetCharSmallIcon(const Character& c);
    static std::shared_ptr<const Engine::Sprite> GetItemChrIcon(const Character& c);
    static std::shared_ptr<Engine::Texture2D> GetCharPhoto(const Character& c);
    static std::shared_ptr<Engine::Texture2D> GetCharPhotoGrey(const Character& c);
};

}  // namespace Norvane
