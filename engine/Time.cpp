/*
 * Forwards static time queries to the bound clock, which is not owned here, and keeps a time scale
 * for the next clock while none is bound.
 */
#include "engine/Time.h"

#include "engine/Clock.h"

#include <cmath>

namespace Engine {
namespace {
Clock* g_clock = nullptr;
float g_pendingScale = 1;
}  // namespace

double Time::time() { return g_clock ? g_clock->time() : 0; }
float Time::deltaTime() { return g_clock ? g_clock->deltaTime() : 0; }
double Time::unscaledTime() { return g_clock ? g_clock->unscaledTime() : 0; }
float Time::unscaledDeltaTime() { return g_clock ? g_clock->unscaledDeltaTime() : 0; }
double Time::realtimeSinceStartup() { return g_clock ? g_clock->realtimeSinceStartup() : 0; }
std::int64_t Time::frameCount() { return g_clock ? g_clock->frameCount() : 0; }
float Time::timeScale() { return g_clock ? g_clock->timeScale() : g_pendingScale; }

// Without a clock, a negative, infinite or NaN scale leaves the kept one unchanged; 0 is accepted.
void Time::SetTimeScale(float scale) {
    if (g_clock) {
        g_clock->SetTimeScale(scale);
    } else if (std::isfinite(scale) && scale >= 0) {
        g_pendingScale = scale;
    }
}

void Time::Bind(Clock* clock) {
    g_clock = clock;
    if (clock) clock->SetTimeScale(g_pendingScale);
}

Clock* Time::Bound() { return g_clock; }

void Time::Reset() {
    g_clock = nullptr;
    g_pendingScale = 1;
}

}  // namespace Engine
