#pragma once
// The animation driver of a figure: it sits beside the skeletal figure component and turns the
// animator's states into skeletal animation tracks (the state of a layer plays the animation of
// the state's name on the track of the layer's index), and it owns the figure's skin and texture
// work: the combined skin of the worn skins, and which atlas materials show their texture.
//
// The animator's states carry StatoraToAnimationHandle, which calls PlayAnimationForState or
// PlayRandomAnimation on entry. The driver does nothing until the figure's Init has run.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "figures/AnimationTransition.h"
#include "figures/SkeletonAnimationWeight.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class SkeletonComponent;
struct SkeletonClip;
class Texture2D;
}  // namespace Engine

namespace Norvane {

class CharacterSkeleton;
class StatoraToAnimationHandle;

class SkeletonAnimationHandle : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SkeletonAnimationHandle";
    // The texture every material of an unworn skin shows.
    static constexpr std::string_view kPlaceHolderPath = "Skeleton/place_holder";
    // The prefix and the extension that a texture path of the atlas data carries.
    static constexpr std::string_view kAssetPrefix = "Assets/Resources/";
    // Mix of the empty animation queued when a random state names an unknown animation.
    static constexpr float kMissingRandomMix = 0.2f;
    static void RegisterType();

    struct MaterialTexture {
        std::shared_ptr<Engine::Material> material;
        std::string path;  // resource path of the material's texture
    };

    Engine::Ref<CharacterSkeleton> character;
    Engine::Ref<Engine::SkeletonComponent> skeletonAnimation;
    std::vector<AnimationReference> animationReferenceAssets;
    std::vector<AnimationTransition> transitions;
    std::vector<StateNameToAnimationReference> statesAndAnimations;
    // Every atlas material whose name does not begin with "root", in atlas order.
    std::vector<MaterialTexture> materialTextures;
    std::shared_ptr<Engine::Texture2D> placeHolder;
    // Keys (state hash + layer) of the random sequences that are running.
    std::vector<int> randomLoops;
    bool Inited = false;

    void Init(CharacterSkeleton* figure, std::vector<AnimationReference> references,
              std::vector<AnimationTransition> transitionList);

    static int StringToHash(std::string_view s);
    // The first entry whose state name hashes to the hash; nullptr when none does.
    const StateNameToAnimationReference* GetAnimationForState(int shortNameHash) const;
    const StateNameToAnimationReference* GetAnimationForState(std::string_view stateShortName) const;
    void PlayAnimationForState(int shortNameHash, int layerIndex, const StatoraToAnimationHandle& state);
    void PlayAnimationForState(std::string_view stateShortName, int layerIndex, const StatoraToAnimationHandle& state);
    // Plays the target on track layerIndex (a transition first, when one is configured from the
    // track's current animation); without a target the track fades out to the empty animation.
    void PlayNewAnimation(const StateNameToAnimationReference* target, int layerIndex,
                          const StatoraToAnimationHandle& state);
    // The animation the track plays now, or nullptr.
    const Engine::SkeletonClip* GetCurrentAnimation(int layerIndex) const;
    // The transition animation configured from one animation to another, or nullptr.
    const Engine::SkeletonClip* TryGetTransition(const Engine::SkeletonClip* from, const Engine::SkeletonClip* to) const;

    // Starts a weighted random sequence on a track: picks follow one another while the key
    // tag + layer stays in randomLoops (and the state loops).
    void PlayRandomAnimation(int tag, std::vector<SkeletonAnimationWeight>& weights, int layerIndex,
                             const StatoraToAnimationHandle& state);
    // No further pick follows; the pick that plays plays on.
    void StopRandomAnimation(int tag, int layerIndex);
    // One weighted pick: the first entry whose running total of weights passes a draw below the
    // sum; the first entry when every weight is 0. nullptr for an empty list.
    const AnimationReference* GetRandomAnimation(const std::vector<SkeletonAnimationWeight>& weights) const;

    // Rebuilds materialTextures from the atlas data.
    void ResetAtlasTextures();
    // Puts on the combined skin of `config` (later skins win) and gives every managed material
    // its texture when its skin is worn by a live figure of the character, else the placeholder.
    void SetSkin(const std::vector<std::string>& config);
    void ClearMaterial(const std::vector<std::string>& skins);

private:
    struct PickSettings {
        bool loop = false;
        float randomMix = 0;
    };
    void PlayPick(int tag, std::vector<SkeletonAnimationWeight> weights, int layerIndex, PickSettings settings,
                  bool breakLast, float mix);
    static int LoopKey(int tag, int layerIndex);
    // The skin that owns a material: the first 18 characters of its name.
    static std::string_view TextureKey(std::string_view materialName);

    // The one start listener this driver keeps on the figure's animation state.
    const void* listenedState_ = nullptr;
    int startListener_ = 0;
};

}  // namespace Norvane
