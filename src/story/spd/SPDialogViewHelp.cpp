/*
 * Looks a texture up by name and sets it as an image's sprite, and tells whether an image has one.
 */
#include "story/spd/SPDialogViewHelp.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tables/TexIconModel.h"

#include <string>

namespace Norvane::spdview {

bool ShowPicture(Engine::Image* image, std::string_view path, bool nativeSize) {
    if (!image) return false;
    std::shared_ptr<Engine::Texture2D> texture = TexIconModel::Instance().GetTextureByName(std::string(path), true);
    if (!texture) {
        // Clearing keeps the previous picture from staying when the new one is not found.
        image->SetSprite(nullptr, {}, {0.5f, 0.5f});
        return false;
    }
    image->SetSprite(texture, Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                     {0.5f, 0.5f});
    // The size comes from the sprite, so this follows SetSprite.
    if (nativeSize) image->SetNativeSize();
    return true;
}

bool HasPicture(const Engine::Image* image) {
    return image && (image->spriteTexture() != nullptr || !image->sprite().empty());
}

}  // namespace Norvane::spdview
