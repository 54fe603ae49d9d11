#pragma once
// Puts an atlas sprite on an image of a screen: the sprite found by name in the atlases (with its
// size), or the bare name when no atlas lists it (the image then knows no size).
#include <memory>
#include <string_view>

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Norvane {

void SetAtlasIcon(Engine::Image* image, std::string_view spriteName);
// A null sprite empties the image.
void SetIcon(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite);

}  // namespace Norvane
