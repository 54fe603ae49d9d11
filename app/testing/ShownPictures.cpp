/*
 * Walks the current runtime's scenes root by root and gathers the sprite names held by enabled
 * images, sprite renderers and masks into one flat list, each with its object's console path.
 */
#include "app/testing/ShownPictures.h"

#include "app/ConsoleFrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Norvane::App {

std::vector<ShownPicture> ShownPictures() {
    std::vector<ShownPicture> out;
    Engine::Runtime* rt = Engine::Runtime::Current();
    // A caller cannot tell this empty list from a runtime that shows no pictures.
    if (!rt) return out;
    const auto add = [&out](const Engine::Component* c, const std::string& sprite) {
        // Repeats are kept: one sprite on three objects gives three entries.
        if (c->enabled() && !sprite.empty()) out.push_back({sprite, ConsoleFrontEnd::PathOf(c->gameObject())});
    };
    for (std::size_t s = 0; s < rt->sceneCount(); ++s) {
        Engine::Scene* scene = rt->GetScene(s);
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            // Skipping a root drops its whole subtree, since the searches below start from it.
            if (!root || root->IsDestroying() || !root->activeInHierarchy()) continue;
            // An image with both a texture and a sprite name is left out.
            for (const Engine::Image* image : root->GetComponentsInChildren<Engine::Image>())
                if (!image->spriteTexture()) add(image, image->sprite());
            for (const Engine::SpriteRenderer* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>())
                add(sprite, sprite->sprite());
            for (const Engine::SpriteMask* mask : root->GetComponentsInChildren<Engine::SpriteMask>()) add(mask, mask->sprite());
        }
    }
    return out;
}

}  // namespace Norvane::App
