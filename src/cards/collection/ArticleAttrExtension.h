#pragma once
// The pictures of a story card, turned out of its row: the rarity icons and card backgrounds of
// the atlas, the card's picture, normal map and 3D content under the picture name of its
// `cardPic` texture-icon row, and its achievement rewards. A `cardPic` without a texture-icon row
// gives no picture, texture or content.
#include "core/util/IdDict.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Texture2D;
struct Sprite;
}  // namespace Engine

namespace Norvane {

struct ArticleAttr;

class ArticleAttrExtension {
public:
    static constexpr const char* kCardFolder = "Cards";
    static constexpr const char* kNormalFolder = "Cards_Normal";
    static constexpr const char* kContentFolder = "Prefabs/Cards/";

    // Atlas icons: 20 + rare, 60 + rare, 60 and 64.
    static std::shared_ptr<const Engine::Sprite> GetCardQuality(const ArticleAttr& card);
    static std::shared_ptr<const Engine::Sprite> GetCardBackground(const ArticleAttr& card);
    static std::shared_ptr<const Engine::Sprite> GetMainCardBg(const ArticleAttr& card);
    static std::shared_ptr<const Engine::Sprite> GetCardLockBg(const ArticleAttr& card);
    // "Textures/Texture/Cards/" + picName, "Textures/Texture/Cards_Normal/" + picName.
    static std::shared_ptr<Engine::Texture2D> GetCardTexture(const ArticleAttr& card);
    static std::shared_ptr<Engine::Texture2D> GetCardTextureNormol(const ArticleAttr& card);
    // A new instance of "Prefabs/Cards/" + picName (no parent), or none.
    static Engine::GameObject* GetCardContent(const ArticleAttr& card);
    // The sprite "Textures/Texture/Cards/" + picName, or none.
    static std::shared_ptr<const Engine::Sprite> GetCardIconSprite(const ArticleAttr& card);
    // key -> reward id of `achieveReward` ("1&100;2&101"), in the order of the text.
    static IdDict GetAchievementRewards(const ArticleAttr& card);

    // The picture name of the card's `cardPic` row, or none.
    static std::optional<std::string> PicName(const ArticleAttr& card);
};

}  // namespace Norvane
