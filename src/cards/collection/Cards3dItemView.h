#pragma once
// One face of the 3D card: its name, the text on its back, the mesh whose material takes the
// card's picture in a named texture slot, the anchor of a rarity-3 people card's 3D content, the
// level and star plates and the star meshes, and the animator the detail screen fires after a
// star upgrade ("star_up").
//
// Parts by path below the face: card_name, back_text, card_mesh, card_refernce, level,
// level_num, stars, star_1 .. star_3 (meshes), and the face's own Animator.
#include "engine/Component.h"

namespace Engine {
class Animator;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards3dItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Cards3dItemView";

    Engine::Text* card_name = nullptr;
    Engine::Text* back_text = nullptr;
    Engine::MeshRenderer* card_mesh = nullptr;
    Engine::GameObject* card_refernce = nullptr;
    Engine::GameObject* level = nullptr;
    Engine::Text* level_num = nullptr;
    Engine::GameObject* stars = nullptr;
    Engine::MeshRenderer* star_1 = nullptr;
    Engine::MeshRenderer* star_2 = nullptr;
    Engine::MeshRenderer* star_3 = nullptr;
    Engine::Animator* star_up_animator = nullptr;

    // Binds the parts (once); the owner calls it before filling the face.
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
