/*
 * Puts sprites on images, either looked up by name in the atlases or already in hand; a null image
 * is ignored.
 */
#include "mail/AtlasIcon.h"

#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/atlas/AtlasManager.h"

#include <string>

namespace Norvane {

void SetAtlasIcon(Engine::Image* image, std::string_view spriteName) {
    if (!image) return;
    AtlasManager* atlases = AtlasManager::Instance();
    // A missing atlas manager is treated like an unknown name, and both fall through to the bare
    // name.
    auto sprite = atlases ? atlases->GetIconByName(spriteName) : nullptr;
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string(spriteName));
}

void SetIcon(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string());
}

}  // namespace Norvane
