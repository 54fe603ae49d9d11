#pragma once
// The shop owner's speech bubble in the DIY shop: a tap on the owner (or the owner's arrival)
// pops the bubble up with a random chef tip, holds it 2 s and shrinks it away; a tap during the
// sequence restarts it with a new tip (one sequence, id "DIY_Bubble_Click").
// Parts: bubble (picture), bubble/bubbletxt (text), clickArea (button over the owner).
#include "engine/Ref.h"
#include "ui/panels/UIElement.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class DIYClickTips : public UIElement {
public:
    static constexpr const char* TypeName = "DIYClickTips";
    static constexpr const char* kTweenId = "DIY_Bubble_Click";

    DIYClickTips();
    ~DIYClickTips() override;

    void OnClickNPC();
    void SetBubbleTips(const std::string& content);
    void Clear();
    std::string ComponentName() const override { return TypeName; }
    Engine::Image* bubble() const;
    Engine::Text* bubbletxt() const;
    Engine::Button* clickArea() const;

protected:
    void Awake() override;
    void OnBeforeDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Image> bubble_;
    Engine::Ref<Engine::Text> bubbletxt_;
    Engine::Ref<Engine::Button> clickArea_;
};

}  // namespace Norvane
