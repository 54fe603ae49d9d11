#pragma once
// The frame-rate label of a developer scene: counts frames, measures the rate once a second on
// the monotonic clock and keeps the label it draws in the top-left corner ("fps: " + the last
// rate, green from 51, yellow from 41, red below) as state: text, colour and rectangle. This
// platform draws nothing; the label is what a drawing would show. Works only where a scene
// object carries it ("DebugScreen").
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace Norvane {

class DebugScreen : public Engine::Component {
public:
    static constexpr const char* TypeName = "DebugScreen";

    struct LabelStyle {
        int fontSize = 0;
        Engine::Color textColor{1, 1, 1, 1};
    };
    struct Label {
        std::string text;
        Engine::Color color{1, 1, 1, 1};
        Engine::Rect rect{50, 32, 240, 240};
    };

    LabelStyle style;
    std::int64_t mFrameCount = 0;
    std::int64_t mLastFrameTime = 0;  // ms of the local clock at the last measurement; 0 before
    static std::int64_t mLastFps;     // shared by every label

    // Clock ticks of 100 ns to milliseconds, truncated.
    static std::int64_t TickToMilliSec(std::int64_t ticks) { return ticks / 10000; }
    // The label's colour for a rate.
    static Engine::Color ColorOf(std::int64_t fps);

    // One frame's count and, once a second has passed, the measurement.
    void UpdateTick();
    // Sets the label from the last measurement.
    void DrawFps();
    const Label& label() const { return label_; }
    // Gives every button below the object (inactive ones too) a button sound when it has none.
    void AddComponentButtonSFX();

protected:
    void Start() override;
    void Update() override;

private:
    static std::int64_t NowTicks();

    Label label_;
};

}  // namespace Norvane
