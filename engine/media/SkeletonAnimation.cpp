/*
 * Owns a figure's Skeleton and AnimationState and feeds the state with scaled time. Changes of the
 * data or the template values end in Initialize, which discards both objects and builds them
 * again, so pointers to them and listeners on the old state do not survive. Without data both stay
 * null, and updates do nothing.
 */
#include "engine/media/SkeletonAnimation.h"

#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonData.h"

#include <cmath>

namespace Engine {

// Defined here, where Skeleton and AnimationState are complete types, as the unique_ptr members
// need.
SkeletonComponent::SkeletonComponent() = default;
SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::SetSkeletonDataAsset(std::string_view path) {
    dataPath_ = std::string(path);
    data_ = dataPath_.empty() ? nullptr : SkeletonData::Load(dataPath_);
    Initialize(true);
}

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Keeping the data's name as the path lets OnPropertiesChanged recognise the data and not load
    // it again.
    dataPath_ = data_ ? data_->name() : std::string();
    Initialize(true);
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    state_.reset();
    skeleton_.reset();
    if (!data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    skeleton_->SetColor(color_);
    // "default" needs no call, since the skeleton falls back to the default skin anyway.
    if (!initialSkin_.empty() && initialSkin_ != "default") skeleton_->SetSkin(initialSkin_);
    // Has to follow the skin, so that the setup attachments are looked up in it.
    skeleton_->SetToSetupPose();
    state_ = std::make_unique<AnimationState>(data_);
    if (!startingAnimation_.empty()) state_->SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonComponent::SetTimeScale(float scale) {
    if (std::isfinite(scale)) timeScale_ = scale;
}

Color SkeletonComponent::color() const { return skeleton_ ? skeleton_->color() : color_; }

void SkeletonComponent::SetColor(Color c) {
    color_ = c;
    if (skeleton_) skeleton_->SetColor(c);
}

void SkeletonComponent::Update(float deltaTime) {
    if (!state_ || !std::isfinite(deltaTime)) return;
    state_->Update(deltaTime * timeScale_);
}

void SkeletonComponent::Update() { Update(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonComponent::VisitProperties(PropertyVisitor& v) {
    v.Field("skeletonDataAsset", dataPath_);
    v.Field("initialSkinName", initialSkin_);
    v.Field("startingAnimation", startingAnimation_);
    v.Field("startingLoop", startingLoop_);
    v.Field("timeScale", timeScale_);
    v.Field("unscaledTime", unscaledTime_);
    // The tint may have been changed on the skeleton directly, so it is fetched before being
    // written out.
    if (!v.reading() && skeleton_) color_ = skeleton_->color();
    v.Field("color", color_);
    v.Field("sortingOrder", sortingOrder_);
}

void SkeletonComponent::OnPropertiesChanged() {
    // Values read through VisitProperties bypass the check in SetTimeScale.
    if (!std::isfinite(timeScale_)) timeScale_ = 1;
    std::string path = dataPath_;
    if (path.empty()) data_.reset();
    else if (!data_ || data_->name() != path) data_ = SkeletonData::Load(path);
    Initialize(true);
}

}  // namespace Engine
