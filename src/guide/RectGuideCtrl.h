#pragma once
// The rectangular spotlight of the guide (shader "UI/Guide/RectGuide"). Its material carries
// "_Center" (the hole's centre in canvas units, then 0, 0), "_SliderX" and "_SliderY" (the half
// width and half height shown) and "_DecalTex" (the target's picture when it is a plain sprite
// of a readable atlas, otherwise plain white).
//
// InitData computes the half sizes at the target and raises the shown half sizes to at least
// the distance from the hole's centre to the farthest canvas corner; the shown sizes are the
// target's at once, or, with ShowAnim, close in from there by critically damped smoothing over
// ShrinkTime, once a frame, writing only the values that changed.
#include "guide/GuideCtrl.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Norvane {

class RectGuideCtrl : public GuideCtrl {
public:
    static constexpr const char* TypeName = "RectGuideCtrl";
    // The atlases whose sprites may be copied into the decal.
    static const std::array<std::string, 2> readableTexture;

    void SetMatShader() override;
    void InitData() override;
    void PlayShrinkAnim() override;
    // Recomputes; ShowAnim stays as the caller set it.
    void Play() override;

    // The decal made for the current target (plain white when none could be).
    const std::shared_ptr<Engine::Texture>& decal() const { return decal_; }

    std::array<float, 4> mCenter{};
    float mTargetOffsetX = 0;
    float mTargetOffsetY = 0;
    float mCurrentOffsetX = 0;
    float mCurrentOffsetY = 0;
    float shrinkVelocityX = 0;
    float shrinkVelocityY = 0;

private:
    std::shared_ptr<Engine::Texture> MakeDecal() const;
    std::shared_ptr<Engine::Texture> decal_;
};

}  // namespace Norvane
