#pragma once
// One card entry of the event reward display: where the card face goes, the card's name, its
// character badge and the tap area.
//
// Parts below the entry: card_reference (rectangle), name (text), role (image), button.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ActivityRewardDisplayCardView : public Engine::Component {
public:
    static constexpr const char* NAME = "ActivityRewardDisplayCardView";

    Engine::Ref<Engine::RectTransform> card_reference;
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::Image> role;
    Engine::Ref<Engine::Button> button;

    // Registers the type (entries are copied from the template).
    static void RegisterType();
    // Finds (or makes) the parts below the entry.
    void Bind();
};

}  // namespace Norvane
