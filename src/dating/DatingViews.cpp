/*
 * Null-tolerant helpers: a missing object or picture is skipped, so callers can pass a part
 * lookup's result straight in.
 */
#include "dating/DatingViews.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane::DatingViews {

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetAtlasSprite(Engine::Image* image, const std::string& spriteName) {
    if (!image) return;
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconByName(spriteName) : nullptr;
    // The size is passed along only when the atlas knows the sprite.
    sprite ? image->SetSprite(sprite->name, sprite->size) : image->SetSprite(spriteName);
}

}  // namespace Norvane::DatingViews
