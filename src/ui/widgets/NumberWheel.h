#pragma once
// A scrolling number wheel (the alarm clock's hours and minutes): cells min..max in a vertical
// layout under a scroll view; the chosen cell is the one nearest the centre line (`reference`).
// Once no finger touches the screen the wheel glides, Back_Speed units a frame, until the
// chosen cell sits on the line, and reports the value.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <map>

namespace Engine {
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Norvane {

class NumberWheelItem : public Engine::Component {
public:
    int value = 0;
    Engine::Ref<Engine::Text> display;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 orgin;

    void Init(int v);
    void SetScale(float scale);
    Engine::Text* Display();

protected:
    bool WantsFrameUpdates() const override { return false; }
};

class NumberWheel : public Engine::Component {
public:
    enum class NumberWheelState { Init = 0, Rolling = 1, Returning = 2, Stop = 3 };

    float Back_Speed = 2;
    Engine::Ref<Engine::RectTransform> reference;
    Engine::Ref<NumberWheelItem> item_temple;
    Engine::Color defaultColor = Engine::Color::white();
    Engine::Color selectedColor = Engine::Color::white();
    Engine::Ref<NumberWheelItem> number;
    NumberWheelState state = NumberWheelState::Init;
    Engine::Ref<Engine::VerticalLayoutGroup> layoutGroup;
    Engine::Ref<Engine::ScrollRect> number_content;
    std::map<int, Engine::Ref<NumberWheelItem>> items;
    std::function<void(int)> onValueChanged;

    void Init(int min, int max, int defaultNum, std::function<void(int)> valueChanged);
    void SetNum(int num, float duration);
    // The scroll view moved.
    void OnScroll();
    int Value() const { return number ? number->value : 0; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* CellsParent() const;
    // Centre line minus the cell, in the local space of the cells' parent.
    float DistanceToLine(NumberWheelItem* cell) const;
    // Moves the cells by dy; true when they moved.
    bool MoveCells(float dy);
};

}  // namespace Norvane
