#pragma once
// Pictures of the notebook's tips.
#include <memory>

namespace Engine {
struct Sprite;
}

namespace Norvane {

struct NoteTip;

class NoteExtension {
public:
    // The character icon of the tip: the texture icon characterID + 100, from the atlases; null
    // when the icon row or its sprite is missing (logged there).
    static std::shared_ptr<const Engine::Sprite> GetNoteCharacterIcon(const NoteTip& tip);
};

}  // namespace Norvane
