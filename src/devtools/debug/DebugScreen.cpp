/*
 * Counts frames in Update and, about once a second, turns the count into a rate that DrawFps
 * writes into the label. The count and start time belong to each component, while the rate is
 * shared, so several labels show the latest measurement.
 */
#include "devtools/debug/DebugScreen.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ui/audio/SoundComponents.h"

#include <cmath>

namespace Norvane {

std::int64_t DebugScreen::mLastFps = 0;

Engine::Color DebugScreen::ColorOf(std::int64_t fps) {
    if (fps >= 51) return {0, 1, 0, 1};
    if (fps >= 41) return {1, 0.92f, 0.016f, 1};
    return {1, 0, 0, 1};
}

std::int64_t DebugScreen::NowTicks() {
    return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1e7));
}

void DebugScreen::Start() { style.fontSize = 30; }

void DebugScreen::Update() {
    UpdateTick();
    DrawFps();
}

void DebugScreen::UpdateTick() {
    ++mFrameCount;
    const std::int64_t now = TickToMilliSec(NowTicks());
    // Zero means no window is open yet; the first frame opens one and measures nothing.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    const std::int64_t elapsed = now - mLastFrameTime;
    if (elapsed < 1000) return;
    // Divides by the real length of the window, which overshoots a second: 59 frames in 1017 ms
    // give 58.
    mLastFps = static_cast<std::int64_t>(static_cast<double>(mFrameCount) / (static_cast<double>(elapsed) / 1000.0));
    mFrameCount = 0;
    mLastFrameTime = now;
}

void DebugScreen::DrawFps() {
    style.textColor = ColorOf(mLastFps);
    label_.color = style.textColor;
    label_.text = "fps: " + std::to_string(mLastFps);
    label_.rect = {50, 32, 240, 240};
}

void DebugScreen::AddComponentButtonSFX() {
    for (Engine::Button* button : gameObject()->GetComponentsInChildren<Engine::Button>(true))
        if (!button->gameObject()->GetComponent<ButtonSound>()) button->gameObject()->AddComponent<ButtonSound>();
}

}  // namespace Norvane
