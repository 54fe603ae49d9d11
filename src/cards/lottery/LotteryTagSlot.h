#pragma once
// One offered tag of the lottery: the type title (twice), the tag name, the type's background
// and icon, in an active or an inactive look. The caller binds `button`.
//
// Parts by path: button, active, deactive, typetitle1, typetitle2, typename, typebg, typeicon.
#include "engine/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class LotteryTagSlot : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryTagSlot";

    // The active look of a tag (its row and its type's row must exist; a missing one is logged
    // and leaves the texts empty).
    void Selected(int tagId);
    // The inactive look.
    void Deselect(int tagId);

    // The picture ids of a tag type: background, inactive and active icon.
    static int BackgroundIcon(int type) { return type * 100 + 2021; }
    static int InactiveIcon(int type) { return type * 100 + 2011; }
    static int ActiveIcon(int type) { return type * 100 + 2012; }

    // The slot's transparency group (added on first use), which the screen's fades drive.
    Engine::CanvasGroup* group();

    Engine::Button* button = nullptr;
    Engine::GameObject* active = nullptr;
    Engine::GameObject* deactive = nullptr;
    Engine::Text* typetitle1 = nullptr;
    Engine::Text* typetitle2 = nullptr;
    Engine::Text* typename_ = nullptr;
    Engine::Image* typebg = nullptr;
    Engine::Image* typeicon = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Fill(int tagId, bool selected);
    bool bound_ = false;
};

}  // namespace Norvane
