#pragma once
// The behaviour on the root of every character figure: callers initialise, dress, place, tint,
// sort, layer and animate the figure through it.
//
// A character template ("Prefabs/Skeleton/<code>") has on its root this component and an Animator
// whose states drive the figure; the object named by `skeleton` carries the skeletal figure
// (SkeletonAnimation or SkeletonGraphic) and its animation driver (SkeletonAnimationHandle). An
// optional direct child "New Sprite" with a SpriteRenderer is tinted with the figure.
//
// Template values:
//   "skeleton"                  path below the root of the object with the skeletal figure
//   "animationReferenceAssets"  the names of the animations the animator's states may play
//   "transitionFrom", "transitionTo", "transitionAnimation"
//                               the transitions, one per index of the three lists
//
// Skin names follow the content's convention: every skin but "default" has at least 13
// characters, characters 8 to 10 are the skeleton code and character 12 is the skin type (0 a
// suit, another digit a single piece). An atlas material belongs to the skin named by the first
// 18 characters of the material's name; materials named "root..." belong to no skin.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "figures/AnimationTransition.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class SkeletonComponent;
class Transform;
}  // namespace Engine

namespace Norvane {

class SkeletonAnimationHandle;

class CharacterSkeleton : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CharacterSkeleton";
    // The animator's boolean parameter for speaking.
    static constexpr std::string_view SPEAK = "speak";
    static constexpr std::string_view kNewSprite = "New Sprite";
    // Skin names: the length that holds the type digit, its position, and the texture key's length.
    static constexpr std::size_t kTypeDigitAt = 12;
    static constexpr std::size_t kTextureKeyLength = 18;
    static void RegisterType();

    // The skeleton code under which the manager registered this figure.
    std::string name;
    Engine::Ref<Engine::SkeletonComponent> skeleton;
    std::vector<AnimationReference> animationReferenceAssets;
    std::vector<AnimationTransition> transitions;
    // The skins last applied; unset until the first SetSkin.
    std::optional<std::vector<std::string>> curSkins;
    Engine::Ref<SkeletonAnimationHandle> handle;
    Engine::Ref<Engine::Animator> animator;
    // Track index -> the animation last started on it (filled by the driver).
    std::map<int, std::string> currentAnimation;

    // Prepares the animator and the driver and dresses the figure in `skins`, or in its first
    // suit when `skins` is empty. A figure without suit skins keeps its template's look. Without
    // a skeleton it logs "Character skeleton <name> init failed" and leaves the animator off.
    void Init(const std::vector<std::string>& skins);

    std::vector<std::string> GetSuitSkins() const;
    std::vector<std::string> GetCollocationSkins() const;
    std::vector<std::string> GetSkinsByType(int type) const;

    // Stores the skins as worn, then builds the combined skin and decides the textures.
    void SetSkin(std::vector<std::string> skins);
    // Puts the placeholder on every atlas material whose skin is not in `skins`.
    void ClearMaterial(const std::vector<std::string>& skins);

    // Re-parents the root (its world rotation kept) at local position 0 and scale 1, and
    // activates it.
    void SetParent(Engine::Transform* parent);
    // Tints the skeleton (its alpha only when setAlpha) and the "New Sprite" child (alpha always).
    void SetColor(Engine::Color color, bool setAlpha);
    void SetAlpha(float a);
    // Fades the skeleton's alpha to endValue over duration seconds.
    Engine::TweenRef DOFade(float endValue, float duration);

    // The sorting order of every renderer on the root and its active descendants.
    void AddSortingOrder(int order);
    void SetSortingOrder(int order);
    // Moves the root and its active descendants to the named layer.
    void SetLayer(std::string_view layer);

    // Sets the animator triggers `trigger` and `trigger` + "_speak".
    void TriggerAnimation(std::string_view trigger);
    void SetAnimationState(std::string_view parameter, bool val);
    void SetSpeak(bool val);
    // The names of the current animations of tracks 0 to 9, in track order.
    std::vector<std::string> GetCurAnimations() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool ResolveSkeleton();
    // The skins of the data in data order, "default" left out, whose type digit passes `keep`;
    // names without a type digit are skipped (logged).
    std::vector<std::string> SkinsWhere(bool (*keep)(int digit, int type), int type) const;

    std::string skeletonPath_;
};

}  // namespace Norvane
