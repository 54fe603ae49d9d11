#pragma once
// A character card element: the character's icon, its badge and its event tips, by the names of
// its children "charIcon", "redPoint" and "eventTips".
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

namespace Engine {
class Image;
}

namespace Norvane {

class CharacterCard : public UIElement {
public:
    static constexpr const char* kTypeName = "CharacterCard";
    static void RegisterType();

    Engine::Ref<Engine::Image> charIcon;
    Engine::Ref<Engine::Image> redPoint;
    Engine::Ref<Engine::Image> eventTips;

    // Forgets the three pictures.
    void Clear();

protected:
    void Awake() override;
};

}  // namespace Norvane
