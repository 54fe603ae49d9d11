/*
 * Turns a card's table row into the things a view shows, along two routes. Icons and backgrounds
 * are atlas ids calculated from the rarity or fixed, while textures, sprite and 3D content are
 * loaded by the picture name that PicName finds through cardPic. It keeps no state, and a missing
 * step on either route ends in a null result that the caller has to test.
 */
#include "cards/collection/ArticleAttrExtension.h"

#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"
#include "tables/ArticleAttrModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

#include <string_view>

namespace Norvane {
namespace {

// Gives null while no AtlasManager exists, so callers need not check for one.
std::shared_ptr<const Engine::Sprite> Icon(int id) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetIconById(id) : nullptr;
}

std::shared_ptr<Engine::Texture2D> Texture(const ArticleAttr& card, const char* folder) {
    std::optional<std::string> pic = ArticleAttrExtension::PicName(card);
    if (!pic) return nullptr;
    return TexIconModel::Instance().GetTextureByName(*pic, folder);
}

}  // namespace

std::optional<std::string> ArticleAttrExtension::PicName(const ArticleAttr& card) {
    const TexIcon* row = TexIconModel::Instance().GetTexIconById(card.cardPic);
    if (!row) return std::nullopt;
    return row->picName;
}

std::shared_ptr<const Engine::Sprite> ArticleAttrExtension::GetCardQuality(const ArticleAttr& card) {
    return Icon(20 + card.rare);
}

// Rarity 2 gives icon 62. The fixed icons 60 and 64 sit at either end of this range, so only
// rarities 1 to 3 have a background of their own.
std::shared_ptr<const Engine::Sprite> ArticleAttrExtension::GetCardBackground(const ArticleAttr& card) {
    return Icon(60 + card.rare);
}

std::shared_ptr<const Engine::Sprite> ArticleAttrExtension::GetMainCardBg(const ArticleAttr&) { return Icon(60); }

std::shared_ptr<const Engine::Sprite> ArticleAttrExtension::GetCardLockBg(const ArticleAttr&) { return Icon(64); }

std::shared_ptr<Engine::Texture2D> ArticleAttrExtension::GetCardTexture(const ArticleAttr& card) {
    return Texture(card, kCardFolder);
}

std::shared_ptr<Engine::Texture2D> ArticleAttrExtension::GetCardTextureNormol(const ArticleAttr& card) {
    return Texture(card, kNormalFolder);
}

// Each call makes another instance, which then belongs to the caller.
Engine::GameObject* ArticleAttrExtension::GetCardContent(const ArticleAttr& card) {
    std::optional<std::string> pic = PicName(card);
    if (!pic) return nullptr;
    auto tpl = Engine::Resources::LoadTemplate(std::string(kContentFolder) + *pic);
    // The cast gives the null parent a type, so the call is matched to a GameObject parent.
    return tpl ? Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr)) : nullptr;
}

std::shared_ptr<const Engine::Sprite> ArticleAttrExtension::GetCardIconSprite(const ArticleAttr& card) {
    std::optional<std::string> pic = PicName(card);
    if (!pic) return nullptr;
    return Engine::Resources::LoadSprite(std::string(TexIconModel::kTextureFolder) + kCardFolder + "/" + *pic);
}

IdDict ArticleAttrExtension::GetAchievementRewards(const ArticleAttr& card) {
    return StringHelper::String2IdDict(card.achieveReward);
}

}  // namespace Norvane
