#pragma once
// One of the three chosen-tag slots of the lottery; it remembers the tag it shows (-1 empty).
//
// Parts by path: bg (empty look), fg (filled look), tagIcon, tagTypeName, tagName.
#include "engine/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class LotteryChooseSlot : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryChooseSlot";

    // Fills the slot with the tag; 0 and -1 empty it.
    void Selected(int tagId);
    void Deselect();
    int TagId() const { return _TagId; }

    Engine::GameObject* bg = nullptr;
    Engine::GameObject* fg = nullptr;
    Engine::Image* tagIcon = nullptr;
    Engine::Text* tagTypeName = nullptr;
    Engine::Text* tagName = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    int _TagId = -1;
    bool bound_ = false;
};

}  // namespace Norvane
