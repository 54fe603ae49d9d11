/*
 * Looks a name up in the atlases and puts the result on an image.
 */
#include "chat/conversation/ChatSprites.h"

#include "engine/ui/Image.h"
#include "ui/atlas/AtlasManager.h"

#include <string>

namespace Norvane {

void ChatSprites::Set(Engine::Image* image, std::string_view atlasName) {
    if (!image) return;
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconByName(atlasName) : nullptr;
    // Without an atlas manager or a matching sprite, the image gets the name without a size.
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string(atlasName));
}

}  // namespace Norvane
