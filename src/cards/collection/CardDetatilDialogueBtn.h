#pragma once
// A card's dialogue as a list button: its title (the dialogue's name, or its id without a
// dialogue row), read (both backgrounds) or unread (the unread one alone), each handing the
// dialogue id to the callback on a click; any other state shows the lock and no title.
//
// Parts by path below the button: title, unReadBg, readedBg, lockBg, and its own Button.
#include "ui/panels/UIElement.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct DialogueInfo;

class CardDetatilDialogueBtn : public UIElement {
public:
    static constexpr const char* TypeName = "CardDetatilDialogueBtn";

    void InitUI(const DialogueInfo& entry, std::function<void(int dialogId)> callback);
    void Clear();
    std::string ComponentName() const override { return TypeName; }

    Engine::Text* title = nullptr;
    Engine::Image* unReadBg = nullptr;
    Engine::Image* readedBg = nullptr;
    Engine::GameObject* lockBg = nullptr;
    Engine::Button* button = nullptr;
};

}  // namespace Norvane
