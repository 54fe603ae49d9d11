#pragma once
// One of the four ingredient slots of the donut game: the ingredient's icon (at its native size)
// and caption, and the button the shop binds to the pick of this slot.
// Parts: foodicon (picture), foodname (text), slotBtn (button).
#include "engine/Ref.h"
#include "rooms/DonutMakingModel.h"
#include "ui/panels/UIElement.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class DIYHouseFoodSlot : public UIElement {
public:
    static constexpr const char* TypeName = "DIYHouseFoodSlot";

    DIYHouseFoodSlot();
    ~DIYHouseFoodSlot() override;

    // Shows the ingredient and keeps its row.
    void Init(const DonutMaking& donutMaking);
    void Clear();
    std::string ComponentName() const override { return TypeName; }

    // The ingredient shown (id 0 before the first Init).
    const DonutMaking& info() const { return info_; }
    Engine::Image* foodicon() const;
    Engine::Text* foodname() const;
    Engine::Button* slotBtn() const;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();

    DonutMaking info_;
    Engine::Ref<Engine::Image> foodicon_;
    Engine::Ref<Engine::Text> foodname_;
    Engine::Ref<Engine::Button> slotBtn_;
};

}  // namespace Norvane
