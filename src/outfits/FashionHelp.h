#pragma once
// The pictures of an outfit row: its small icon and rarity frame (atlas sprites) and its large
// picture (a texture of the group "Fashion").
#include <memory>

namespace Engine {
struct Sprite;
class Texture2D;
}  // namespace Engine

namespace Norvane {

struct Fashion;

class FashionHelp {
public:
    static constexpr const char* kTextureGroup = "Fashion";
    // Icon ids of the rarity frames: suits and the detail pane, and single pieces.
    static int SuitFrameId(int rare) { return rare + 90; }
    static int PieceFrameId(int rare) { return rare + 10; }

    static std::shared_ptr<const Engine::Sprite> GetFashionIcon(const Fashion& fashion);
    static std::shared_ptr<Engine::Texture2D> GetFashionTexture(const Fashion& fashion);
    static std::shared_ptr<const Engine::Sprite> GetFashionBG(const Fashion& fashion);
    // The atlas sprite of an icon id; none without the atlas manager or a row.
    static std::shared_ptr<const Engine::Sprite> Icon(int iconId);
};

}  // namespace Norvane
