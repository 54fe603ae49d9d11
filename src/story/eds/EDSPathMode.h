#pragma once
// The layout of a path quick-time event: a JSON asset at "AnimatorController/SweetDream/<name>"
// (built-in content), members named as the fields below (vectors as [x, y] or [x, y, z]); an
// absent member keeps its default.
//
// easeType numbers the eases: 0 unset (the tweens' default), 1 linear, then in, out, in-out of
// 2-4 sine, 5-7 quadratic, 8-10 cubic, 11-13 quartic, 14-16 quintic, 17-19 exponential, 20-22
// circular, 23-25 elastic, 26-28 back, 29-31 bounce, and 32-35 flash, in-flash, out-flash,
// in-out-flash; pathType 0 is straight segments, 1 a Catmull-Rom curve through the points;
// pathMode (0 ignore, 1 full 3D, 2 top-down, 3 side-scroller) only steers how a tween would turn
// the target along the path, which the event does not do.
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/TweenPath.h"
#include "ui/resources/FileUtility.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

struct EDSPathMode {
    Engine::Vector2 position;  // anchored position of the target on the event layer
    Engine::Vector2 size;
    std::vector<Engine::Vector3> paths;  // waypoints in the target's local space
    float duration = 0;                  // seconds along the whole path
    float timeout = 0;                   // seconds for the whole event
    bool isLocal = true;
    float lookAhead = 0.01f;
    int easeType = 1;
    int pathType = 1;
    int orientType = 1;
    int pathMode = 3;
    bool autoPlay = false;
    int btn1 = 0;

    Engine::Ease ease() const;
    Engine::PathType path() const;

    // The asset of that name, or none (logged) when it is missing or does not read.
    static std::optional<EDSPathMode> Load(std::string_view name);
};

bool ReadJson(const std::string& text, EDSPathMode& out, JsonReadError& error);

// The ease of a stored ease number (see above); an unset or unknown number gives the tweens'
// default ease.
Engine::Ease EaseOfStoredKind(int easeType);

}  // namespace Norvane
