#pragma once
// The card part that the received pop-up and the share picture draw alike: the picture, the
// name and the character's name plate.
namespace Engine {
class GameObject;
}

namespace Norvane {

struct DreamCard;

void DrawDreamCardFace(Engine::GameObject* root, const DreamCard* card);

}  // namespace Norvane
