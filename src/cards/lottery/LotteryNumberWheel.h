#pragma once
// The lottery dial's vertical number wheel: rows min..max (two digits) in a vertical layout under
// a scroll view, the chosen row the one nearest the marker (`reference`). Init builds the rows,
// waits one frame, then moves to the default and reports. When no finger touches the screen the
// wheel glides Back_Speed units a frame until the chosen row rests on the marker, re-reporting
// the nearest row on every move. SetNum jumps at once (its duration has no effect) and reports.
//
// Parts by path (made plain when the template lacks them): reference, content (the moving cells'
// parent, with a vertical layout) and content/item (the row template, a NumberWheelItem).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <map>

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Norvane {

class NumberWheelItem;

class LotteryNumberWheel : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryNumberWheel";
    enum class NumberWheelState { Init = 0, Rolling = 1, Returning = 2, Stop = 3 };

    void Init(int min, int max, int defaultNum, std::function<void(int)> valueChanged);
    void SetNum(int num, float duration);
    void SetNumImmediate(int num);
    // The scroll view's value changed (its position is not read).
    void OnNumberChanged();
    // Whether the player may turn the wheel.
    void SetScrollable(bool on);

    int Value() const;

    float Back_Speed = 2;
    NumberWheelState state = NumberWheelState::Init;
    std::function<void(int)> onValueChanged;
    std::map<int, Engine::Ref<NumberWheelItem>> items;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void Update() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* Content() const;
    float DistanceToMarker(NumberWheelItem* row) const;
    bool MoveContent(float dy);
    void Report();
    void FinishInit(int min, int defaultNum);

    Engine::Ref<Engine::RectTransform> reference_;
    Engine::Ref<NumberWheelItem> template_;
    Engine::Ref<Engine::ScrollRect> scroll_;
    Engine::Ref<NumberWheelItem> number_;
    int pendingFrames_ = -1;  // frames left before Init finishes
    int pendingMin_ = 0;
    int pendingDefault_ = 0;
    bool bound_ = false;
};

}  // namespace Norvane
