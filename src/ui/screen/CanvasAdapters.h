#pragma once
// Canvas adaptation: MyCanvasScaler sizes its rectangle to the screen's aspect keeping the
// reference width (match 0) or height (any other match); AdaptCanvasByCamera fits a world-space
// canvas to 10 world units high and its draggable background; PadAdapter widens a camera on
// wide screens (through the camera's sensor width, which its owner reads).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Norvane {

class MyCanvasScaler : public Engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    static constexpr float kLogBase = 2;

    ScaleMode m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    float m_ReferencePixelsPerUnit = 100;
    float m_ScaleFactor = 1;
    float m_PrevScaleFactor = 1;
    Engine::Vector2 m_ReferenceResolution{750, 1334};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0;
    float originalScele = 1;
    float radio = 750.0f / 1334.0f;

    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { m_ScaleFactor = f < 0.01f ? 0.01f : f; }
    Engine::Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Engine::Vector2 r);

    virtual void Handle();
    virtual void HandleWorldCanvas() {}
    virtual void HandleScaleWithScreenSize();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { Handle(); }
};

class BackgroundDragSize {
public:
    virtual ~BackgroundDragSize() = default;
    // The background's image size, from which its drag range follows.
    virtual void SetImageSize(Engine::Vector2 size) = 0;
};

class AdaptCanvasByCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Component> background;  // a component implementing BackgroundDragSize
    Engine::Vector2 m_ReferenceResolution{750, 1334};
    float m_MatchWidthOrHeight = 0;

protected:
    void Awake() override;
    void Update() override;
};

class PadAdapter : public Engine::Component {
public:
    // The camera's sensor size (physical camera), which the adapter widens.
    Engine::Vector2 sensorSize{36, 24};
    void Adapt();

protected:
    void Start() override { Adapt(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
