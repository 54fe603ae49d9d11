#pragma once
// A canvas: the root of a group of UI objects that are drawn (and hit by the pointer) together.
//
// Canvases are drawn by sorting layer value, then sorting order (higher on top); inside one
// canvas later objects of the hierarchy are on top. A nested canvas uses its own order only with
// overrideSorting; otherwise it is part of its parent canvas.
//
// A root canvas drawn over the screen (ScreenSpaceOverlay) is fitted to the screen: its
// rectangle is the screen size divided by scaleFactor, centred, scaled by scaleFactor, so its
// world units are screen pixels. A root ScreenSpaceCamera canvas is fitted the same way in front
// of its camera, planeDistance away. WorldSpace canvases are left where they are. A canvas is
// fitted when it is enabled and, in the late update, when what it is fitted to has changed: the
// screen's size, its own settings, whether it is a root (a rectangle moved to another parent, a
// canvas enabled or disabled), or where its camera looks; in a frame where none of that changed
// it does nothing.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RectTransform;
class UiCamera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) {
        renderMode_ = m;
        fitted_ = false;
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Sorting layers draw in ascending value (a canvas on a higher layer is always on top).
    int sortingLayerValue() const { return sortingLayerValue_; }
    void SetSortingLayerValue(int value) { sortingLayerValue_ = value; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) {
        planeDistance_ = d;
        fitted_ = false;
    }
    // Canvas units per screen pixel are 1 / scaleFactor; kept at 0.01 or more.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);

    // The camera of a ScreenSpaceCamera or WorldSpace canvas: a component that implements
    // UiCamera, or a plain camera object. Null draws over the screen.
    void SetWorldCamera(Component* cameraComponent);
    void SetWorldCamera(std::shared_ptr<const UiCamera> camera);
    // The camera the canvas's objects are seen through (its root canvas's), or null.
    const UiCamera* eventCamera() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas is drawn with (its own when root or overriding, else its parent's).
    int effectiveSortingOrder() const;
    int effectiveSortingLayerValue() const;

    // Fits a root screen-space canvas to the screen now (see above); does nothing otherwise.
    void FitToScreen();
    // Some canvas may have become a root or stopped being one (a rectangle moved to another
    // parent, a canvas enabled or disabled): each canvas looks again in its next late update.
    static void HierarchyChanged();

    // The nearest enabled canvas at or above the object, or null.
    static Canvas* Of(const GameObject* object);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override { fitted_ = false; }

protected:
    void Awake() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override { HierarchyChanged(); }
    void LateUpdate() override;

private:
    Canvas* parentCanvas() const;
    // Where a fit puts the canvas: the screen's centre in world space and world units per pixel.
    void FitTarget(Vector3& centre, float& unitsPerPixel) const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    Ref<Component> cameraComponent_;
    std::shared_ptr<const UiCamera> camera_;
    // What the last fit was made for (see LateUpdate).
    std::uint64_t treeSerial_ = 0;
    bool root_ = false;
    bool fitted_ = false;
    int fittedWidth_ = 0, fittedHeight_ = 0;
    Vector3 fittedCentre_;
    float fittedUnits_ = 0;
};

}  // namespace Engine
