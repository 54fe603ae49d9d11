#pragma once
// Screen adaptation of a background rectangle (run once when created): on tall screens and on
// notched phones it reaches the real screen edges (offsets by the notch height, or 54 / -68 on
// the notched phones), or is scaled (Scale); with AdapterPad it reaches the side margins of a
// wide screen. The device tests come from AdaptContext (filled by the UI root and the start-up
// object; tests set it).
#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

namespace Norvane {

// The device facts the adaptation components read.
struct AdaptContext {
    std::function<bool()> isIphoneX;           // a notched phone
    std::function<float()> cameraBarHeight;    // the notch height in canvas units
    std::function<bool()> isPad;               // a wide screen
    std::function<float()> padPaddingWidth;    // side margin of a wide screen in canvas units
    std::function<Engine::Vector2()> referenceResolution;

    // The context in use: the installed one, else the UI root and start-up object's answers.
    static AdaptContext& Current();
    static void Reset();
    // H / W above 1334 / 750.
    static bool IsTallScreen(int width, int height);
};

class BGRectLayout : public Engine::Component {
public:
    static constexpr float kTallAspect = 2.165333f;

    bool Scale = false;
    bool IgnoreTop = false;
    bool IgnoreBottom = false;
    bool AdapterPad = false;

    // The layout pass (run when created).
    void Apply();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Apply(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
