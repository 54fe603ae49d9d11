#pragma once
// One pose of the camera's action list: its icon, the locked, outfit (type 3) and couple
// (type 4) marks, the selection mark and the badge of the Camera module for its id.
//
// Parts: icon, locked, fashion, lover, selected (Images), button, RedPoint.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

struct PhotoAction;

class PhotoActionView : public Engine::Component {
public:
    static constexpr const char* TypeName = "PhotoActionView";

    // Draws the row (nothing without one) and hides the selection mark.
    void Init(const PhotoAction* row, bool unlocked);
    void SetSelected(bool on);

    const PhotoAction* data = nullptr;
    bool unlock = false;

    Engine::Button* button() const;
    bool lockedShown() const;
    bool selectedShown() const;
    bool redPointShown() const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    Engine::Ref<Engine::Image> icon_, locked_, fashion_, lover_, selected_;
    Engine::Ref<Engine::Button> button_;
    Engine::Ref<Engine::GameObject> RedPoint_;
};

}  // namespace Norvane
