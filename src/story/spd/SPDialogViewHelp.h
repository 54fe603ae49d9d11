#pragma once
// Small view helpers of the dialogue player's files: showing and hiding parts that may be
// missing, and putting a picture of the built-in content into an image.
#include "engine/GameObject.h"

#include <string_view>

namespace Engine {
class Image;
}

namespace Norvane::spdview {

inline void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void SetShown(C* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}
template <class C>
bool Shown(C* component) {
    return component && component->gameObject()->activeSelf();
}

// The picture "Textures/Texture/" + path as the image's sprite; false (the sprite cleared) when
// the content has no such picture. With nativeSize the image takes the picture's size.
bool ShowPicture(Engine::Image* image, std::string_view path, bool nativeSize);
// The image shows a picture (a sprite by name or from a texture).
bool HasPicture(const Engine::Image* image);

}  // namespace Norvane::spdview
