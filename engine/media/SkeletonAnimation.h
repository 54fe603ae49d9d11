#pragma once
// The skeletal figure components: a Skeleton (skin, attachments, tint) and its AnimationState
// (tracks), advanced on the scaled frame time times timeScale. SkeletonAnimation is the scene
// variant, SkeletonGraphic the UI variant; both hold the same state.
//
// Template values: "skeletonDataAsset" (resource path of the skeleton data), "initialSkinName",
// "startingAnimation", "startingLoop", "timeScale", "color", "sortingOrder", "unscaledTime".
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimationState;
class Skeleton;
class SkeletonData;

class SkeletonComponent : public Component {
public:
    ~SkeletonComponent() override;

    // Loads the skeleton data at the resource path and builds the figure (initial skin, setup
    // pose, starting animation on track 0). Unknown data leaves the component invalid (logged);
    // skeleton() and state() are then nullptr.
    void SetSkeletonDataAsset(std::string_view path);
    // Builds the figure from data made by code.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::string& skeletonDataAsset() const { return dataPath_; }
    // Rebuilds the figure from its data (overwrite: even when it is built already).
    void Initialize(bool overwrite);
    bool valid() const { return skeleton_ != nullptr; }

    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }

    const std::string& initialSkinName() const { return initialSkin_; }
    void SetInitialSkinName(std::string name) { initialSkin_ = std::move(name); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }
    // The figure's tint (the skeleton's colour).
    Color color() const;
    void SetColor(Color c);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Advances the tracks by deltaTime × timeScale (0 only applies what was just set).
    void Update(float deltaTime);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    SkeletonComponent();
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string dataPath_;
    std::string initialSkin_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    float timeScale_ = 1;
    bool unscaledTime_ = false;
    Color color_{1, 1, 1, 1};
    int sortingOrder_ = 0;
};

class SkeletonAnimation final : public SkeletonComponent {};

class SkeletonGraphic final : public SkeletonComponent {};

}  // namespace Engine
