#pragma once
// Small view steps the dating screens share: show or hide a part, put an atlas sprite on a
// picture (the sprite's own name when no atlas lists it).
#include <string>

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane::DatingViews {

void SetShown(Engine::GameObject* object, bool shown);
void SetAtlasSprite(Engine::Image* image, const std::string& spriteName);

}  // namespace Norvane::DatingViews
