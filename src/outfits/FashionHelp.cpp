/*
 * Turns an outfit row into pictures. The small icon and the rarity frame are both icon ids looked
 * up in the atlas, while the large picture comes from the texture table under a group of its own.
 */
#include "outfits/FashionHelp.h"

#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "outfits/FashionModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane {

std::shared_ptr<const Engine::Sprite> FashionHelp::Icon(int iconId) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetIconById(iconId) : nullptr;
}

std::shared_ptr<const Engine::Sprite> FashionHelp::GetFashionIcon(const Fashion& fashion) { return Icon(fashion.icon); }

std::shared_ptr<Engine::Texture2D> FashionHelp::GetFashionTexture(const Fashion& fashion) {
    return TexIconModel::Instance().GetTextureById(fashion.bigIcon, kTextureGroup);
}

std::shared_ptr<const Engine::Sprite> FashionHelp::GetFashionBG(const Fashion& fashion) {
    // A rarity of 3 asks for icon 93.
    return Icon(SuitFrameId(fashion.rare));
}

}  // namespace Norvane
