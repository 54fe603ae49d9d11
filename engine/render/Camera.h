#pragma once
// A camera: how the world maps onto the screen (or onto its target texture). It looks along
// its object's forward axis (+z) with +y up. Nothing is drawn; the projections are exact so
// screens can place things and cast rays through screen points.
//
// Screen points are in pixels from the bottom-left corner of the screen (or target texture),
// with z the distance in world units in front of the camera. Viewport points run 0..1 over the
// camera's rectangle.
#include "engine/ui/UiCamera.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component, public UiCamera {
public:
    ~Camera() override;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the height of the view in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical field of view in degrees (perspective), kept within 1e-5..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // Cameras draw in ascending depth order.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // One bit per object layer; -1 draws every layer.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask_) >> layer) & 1u;
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Normalised viewport rectangle on the target.
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }

    // The texture it renders into; null renders to the screen.
    std::shared_ptr<RenderTexture> targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // The camera's rectangle in pixels of its target, and its size and aspect.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector3 screen) const override;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera through a screen point (z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in ascending depth (ties: enabling order).
    static std::vector<Camera*> allCameras();

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Vector3 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector3 local) const;
    Vector2 Extent(float distance) const;  // half width and half height of the view at a distance

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace Engine
