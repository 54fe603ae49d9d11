/*
 * Plays skeletal animations for animator states and decides which atlas materials show their real
 * texture. Init comes first: it stores the figure, builds the state table, hooks the track start
 * event and collects the materials. State requests are then matched by name hash and played on the
 * track of their layer, directly, through a transition, or as a random sequence that renews itself
 * from each pick's Complete event. SetSkin and ClearMaterial work on the collected materials,
 * swapping between shared textures and one placeholder.
 */
#include "figures/SkeletonAnimationHandle.h"

#include "core/util/RandomHelper.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Animator.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/StatoraToAnimationHandle.h"
#include "tables/TexIconModel.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace Norvane {
namespace {

// The textures of the figures, shared while some material shows them: two figures wearing one
// suit show one texture, and a texture no material holds any more is gone.
std::shared_ptr<Engine::Texture2D> SharedTexture(const std::string& path) {
    // The map holds weak references, so it never keeps a texture alive itself. It is allocated
    // once and not destroyed, which avoids trouble with destruction order at exit.
    static auto* cache = new std::map<std::string, std::weak_ptr<Engine::Texture2D>, std::less<>>();
    if (path.empty()) return nullptr;
    // The content path is part of the key, so the same resource path under another content root is
    // loaded separately.
    const std::string key = Engine::Application::contentPath() + '\n' + path;
    if (auto it = cache->find(key); it != cache->end())
        if (auto live = it->second.lock()) return live;
    auto texture = TexIconModel::LoadTexture(path);
    // Dead entries are swept on each load, which keeps the map from growing. A failed load is not
    // stored, so the next call tries again.
    std::erase_if(*cache, [](const auto& entry) { return entry.second.expired(); });
    if (texture) (*cache)[key] = texture;
    return texture;
}

// "Assets/Resources/Skeleton/01T/a.png" -> "Skeleton/01T/a".
std::string ResourcePathOf(std::string_view assetPath) {
    if (assetPath.starts_with(SkeletonAnimationHandle::kAssetPrefix))
        assetPath.remove_prefix(SkeletonAnimationHandle::kAssetPrefix.size());
    const std::size_t slash = assetPath.rfind('/');
    const std::size_t dot = assetPath.rfind('.');
    // Only a dot after the last slash starts an extension: "Skeleton/v1.2/a" stays whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) assetPath = assetPath.substr(0, dot);
    return std::string(assetPath);
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void SkeletonAnimationHandle::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<SkeletonAnimationHandle>(kTypeName);
}

int SkeletonAnimationHandle::StringToHash(std::string_view s) { return Engine::Animator::StringToHash(s); }

int SkeletonAnimationHandle::LoopKey(int tag, int layerIndex) {
    // Hashes can lie anywhere in the int range, so the sum is made unsigned, where it wraps
    // instead of being undefined: 2147483647 + 1 gives -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(tag) + static_cast<std::uint32_t>(layerIndex));
}

std::string_view SkeletonAnimationHandle::TextureKey(std::string_view materialName) {
    return materialName.substr(0, CharacterSkeleton::kTextureKeyLength);
}

void SkeletonAnimationHandle::Init(CharacterSkeleton* figure, std::vector<AnimationReference> references,
                                   std::vector<AnimationTransition> transitionList) {
    character = figure;
    skeletonAnimation = GetComponent<Engine::SkeletonComponent>();
    animationReferenceAssets = std::move(references);
    transitions = std::move(transitionList);

    statesAndAnimations.clear();
    // Each animation is entered under its own name, so an animator state finds its animation only
    // when both names are equal.
    for (const auto& r : animationReferenceAssets) statesAndAnimations.push_back({r.animationName, r});

    Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    const std::string code = figure ? figure->name : std::string();
    if (sc && sc->skeleton()) {
        const Engine::SkeletonData& data = sc->skeleton()->data();
        auto check = [&](const AnimationReference& r) {
            // A missing animation is only logged here; playback copes with it later, because
            // TryGetTransition returns null for it.
            if (!data.FindAnimation(r.animationName))
                Engine::Log::Warn("Character skeleton {}: no animation \"{}\" for a transition", code, r.animationName);
        };
        for (const auto& t : transitions) {
            check(t.from);
            check(t.to);
            check(t.transition);
        }
    }

    if (sc && sc->state()) {
        Engine::AnimationState* state = sc->state();
        // Init may run again on the same animation state. The old listener goes first, or each
        // start would be recorded twice. The id means something only to the state that issued it,
        // hence the pointer comparison.
        if (listenedState_ == state && startListener_) state->Start.Remove(startListener_);
        // The listener holds a reference that it checks on each call, since the figure may be gone
        // when a track starts.
        Engine::Ref<CharacterSkeleton> owner = figure;
        startListener_ = state->Start.Add([owner](Engine::TrackEntry& entry) {
            if (CharacterSkeleton* f = owner.Get()) f->currentAnimation[entry.trackIndex()] = entry.animationName();
        });
        listenedState_ = state;
    }

    static auto* shared = new std::weak_ptr<Engine::Texture2D>();
    // All drivers share one placeholder for as long as at least one of them holds it; after that
    // the next Init loads it again.
    placeHolder = shared->lock();
    if (!placeHolder) {
        placeHolder = TexIconModel::LoadTexture(kPlaceHolderPath);
        *shared = placeHolder;
    }
    randomLoops.clear();
    // This reads skeletonAnimation and character, so both must be set by now.
    ResetAtlasTextures();
    Inited = true;
}

const StateNameToAnimationReference* SkeletonAnimationHandle::GetAnimationForState(int shortNameHash) const {
    for (const auto& entry : statesAndAnimations)
        if (StringToHash(entry.stateName) == shortNameHash) return &entry;
    return nullptr;
}

const StateNameToAnimationReference* SkeletonAnimationHandle::GetAnimationForState(std::string_view stateShortName) const {
    return GetAnimationForState(StringToHash(stateShortName));
}

void SkeletonAnimationHandle::PlayAnimationForState(int shortNameHash, int layerIndex,
                                                    const StatoraToAnimationHandle& state) {
    PlayNewAnimation(GetAnimationForState(shortNameHash), layerIndex, state);
}

void SkeletonAnimationHandle::PlayAnimationForState(std::string_view stateShortName, int layerIndex,
                                                    const StatoraToAnimationHandle& state) {
    PlayNewAnimation(GetAnimationForState(stateShortName), layerIndex, state);
}

void SkeletonAnimationHandle::PlayNewAnimation(const StateNameToAnimationReference* target, int layerIndex,
                                               const StatoraToAnimationHandle& state) {
    Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!sc || !sc->skeleton() || !sc->state()) return;
    Engine::AnimationState& tracks = *sc->state();
    if (!target) {
        // breakLast decides between cutting in now and queueing behind what the track already
        // holds; the same choice is made for a real target below.
        if (state.breakLast) tracks.SetEmptyAnimation(layerIndex, state.mix);
        else tracks.AddEmptyAnimation(layerIndex, state.mix, 0);
        return;
    }
    const std::string& name = target->animation.animationName;
    if (const Engine::SkeletonClip* current = GetCurrentAnimation(layerIndex)) {
        const Engine::SkeletonClip* wanted = sc->skeleton()->data().FindAnimation(name);
        // If the data lacks the wanted animation, `wanted` is null, no transition is found and the
        // plain path below is taken.
        if (const Engine::SkeletonClip* via = TryGetTransition(current, wanted)) {
            // A transition replaces the current animation at once, even when breakLast is false.
            // The target queued behind it loops whatever state.loop says, and state.mix is not
            // applied on this path.
            tracks.SetAnimation(layerIndex, via->name, false);
            tracks.AddAnimation(layerIndex, name, true, 0);
            return;
        }
    }
    Engine::TrackEntry* entry = state.breakLast ? tracks.SetAnimation(layerIndex, name, state.loop)
                                                : tracks.AddAnimation(layerIndex, name, state.loop, 0);
    if (entry) entry->mixDuration = state.mix;
}

const Engine::SkeletonClip* SkeletonAnimationHandle::GetCurrentAnimation(int layerIndex) const {
    const Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!sc || !sc->state()) return nullptr;
    const Engine::TrackEntry* entry = sc->state()->GetCurrent(layerIndex);
    return entry ? &entry->animation() : nullptr;
}

const Engine::SkeletonClip* SkeletonAnimationHandle::TryGetTransition(const Engine::SkeletonClip* from,
                                                                      const Engine::SkeletonClip* to) const {
    const Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!from || !to || !sc || !sc->skeleton()) return nullptr;
    for (const auto& t : transitions) {
        // The first entry with both names decides. If its animation is missing the result is null,
        // and later entries for the same pair are not tried.
        if (t.from.animationName != from->name || t.to.animationName != to->name) continue;
        // A transition whose animation the data lacks plays nothing in between.
        return sc->skeleton()->data().FindAnimation(t.transition.animationName);
    }
    return nullptr;
}

void SkeletonAnimationHandle::PlayRandomAnimation(int tag, std::vector<SkeletonAnimationWeight>& weights,
                                                  int layerIndex, const StatoraToAnimationHandle& state) {
    // Every candidate must resolve before anything is picked. One unknown name abandons the whole
    // request: the empty animation is queued and no key is added to randomLoops.
    for (auto& w : weights) {
        const StateNameToAnimationReference* found = GetAnimationForState(w.animationName);
        if (!found) {
            Engine::SkeletonComponent* sc = skeletonAnimation.Get();
            if (sc && sc->state()) sc->state()->AddEmptyAnimation(layerIndex, kMissingRandomMix, 0);
            return;
        }
        w.stateNameToAnimationReference = *found;
    }
    const int key = LoopKey(tag, layerIndex);
    if (std::find(randomLoops.begin(), randomLoops.end(), key) == randomLoops.end()) randomLoops.push_back(key);
    // The caller's breakLast and mix apply to the first pick only; later picks use randomMix and
    // replace the finished one.
    PlayPick(tag, weights, layerIndex, {state.loop, state.randomMix}, state.breakLast, state.mix);
}

void SkeletonAnimationHandle::StopRandomAnimation(int tag, int layerIndex) {
    // Nothing on the track is touched. The running pick's Complete handler finds the key gone and
    // returns without choosing another.
    std::erase(randomLoops, LoopKey(tag, layerIndex));
}

// The weights are taken by value, and the handler below keeps its own copy, so a sequence does not
// depend on the caller's list staying alive or unchanged.
void SkeletonAnimationHandle::PlayPick(int tag, std::vector<SkeletonAnimationWeight> weights, int layerIndex,
                                       PickSettings settings, bool breakLast, float mix) {
    Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!sc || !sc->state()) return;
    const AnimationReference* picked = GetRandomAnimation(weights);
    if (!picked) return;
    Engine::AnimationState& tracks = *sc->state();
    // A pick is played once, not looped, even when the sequence loops: its completion is what
    // triggers the next draw, which may choose the same animation again.
    Engine::TrackEntry* entry = breakLast ? tracks.SetAnimation(layerIndex, picked->animationName, false)
                                          : tracks.AddAnimation(layerIndex, picked->animationName, false, 0);
    if (!entry) return;
    entry->mixDuration = mix;
    if (!settings.loop) return;
    Engine::Ref<SkeletonAnimationHandle> self = this;
    // The handler can fire after the driver is destroyed or the sequence is stopped, so it checks
    // both before drawing again. Each pick installs the handler for its successor, which is how
    // the chain continues.
    entry->Complete.Add([self, tag, weights, layerIndex, settings](Engine::TrackEntry&) {
        SkeletonAnimationHandle* driver = self.Get();
        if (!driver) return;
        const int key = LoopKey(tag, layerIndex);
        if (std::find(driver->randomLoops.begin(), driver->randomLoops.end(), key) == driver->randomLoops.end()) return;
        driver->PlayPick(tag, weights, layerIndex, settings, true, settings.randomMix);
    });
}

const AnimationReference* SkeletonAnimationHandle::GetRandomAnimation(
    const std::vector<SkeletonAnimationWeight>& weights) const {
    if (weights.empty()) return nullptr;
    std::vector<int> values;
    values.reserve(weights.size());
    for (const auto& w : weights) values.push_back(w.weight);
    int index = RandomHelper::GetRandomByWeight(values);
    // A negative result means that no entry was chosen, so the first one is used.
    if (index < 0) index = 0;
    const SkeletonAnimationWeight& w = weights[static_cast<std::size_t>(index)];
    // The pointer refers into the caller's list and is valid only while that list lives. An entry
    // that was never resolved gives null.
    return w.stateNameToAnimationReference ? &w.stateNameToAnimationReference->animation : nullptr;
}

void SkeletonAnimationHandle::ResetAtlasTextures() {
    materialTextures.clear();
    const Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!sc || !sc->skeleton()) return;
    const Engine::SkeletonData& data = sc->skeleton()->data();
    // Paths from all atlases are gathered before any material is matched, so the order of the
    // atlases does not matter. If a material name occurs twice, the later path wins.
    std::map<std::string, std::string, std::less<>> paths;
    for (const auto& atlas : data.atlases())
        for (const auto& tp : atlas.texturePaths) paths[tp.material] = ResourcePathOf(tp.path);
    const std::string code = character ? character->name : std::string();
    for (const auto& atlas : data.atlases()) {
        for (const auto& material : atlas.materials) {
            const std::string& n = material->name();
            if (n.starts_with("root")) continue;
            // A shorter name cannot hold a full skin key. Leaving it out of materialTextures means
            // SetSkin and ClearMaterial never change it.
            if (n.size() < CharacterSkeleton::kTextureKeyLength) {
                Engine::Log::Warn("Character skeleton {}: the material \"{}\" names no skin; it keeps its texture", code, n);
                continue;
            }
            auto it = paths.find(n);
            materialTextures.push_back({material, it == paths.end() ? std::string() : it->second});
        }
    }
}

void SkeletonAnimationHandle::SetSkin(const std::vector<std::string>& config) {
    Engine::SkeletonComponent* sc = skeletonAnimation.Get();
    if (!sc || !sc->skeleton()) return;
    Engine::Skeleton& figure = *sc->skeleton();
    auto custom = std::make_shared<Engine::Skin>("custom");
    // Names that the skeleton data does not know are skipped, so the combined skin may hold fewer
    // skins than config lists.
    for (const auto& name : config)
        if (const Engine::Skin* skin = figure.data().FindSkin(name)) custom->AddSkin(*skin);

    // The worn skins come from the manager, not from config, so textures needed by another figure
    // of the character stay. The manager must already list the new skins when this runs, or their
    // materials get the placeholder.
    const std::vector<std::string> inUse =
        CharacterSkeletonManager::Instance().GetSkins(character ? character->name : std::string());
    for (const auto& mt : materialTextures) {
        if (Contains(inUse, TextureKey(mt.material->name()))) mt.material->SetMainTexture(SharedTexture(mt.path));
        else mt.material->SetMainTexture(placeHolder);
    }

    figure.SetSkin(std::shared_ptr<const Engine::Skin>(std::move(custom)));
    // The order matters here: the slots are reset after the skin change so that they take their
    // attachments from the new skin, and the update by 0 seconds refreshes the figure without
    // advancing its animation.
    figure.SetSlotsToSetupPose();
    sc->Update(0);
    // Unloading comes last, once the materials have let go of the textures they no longer show.
    Engine::Resources::UnloadUnusedAssets();
}

// This only takes textures away: materials of the listed skins are left as they are, and it is
// SetSkin that gives a texture back.
void SkeletonAnimationHandle::ClearMaterial(const std::vector<std::string>& skins) {
    for (const auto& mt : materialTextures)
        if (!Contains(skins, TextureKey(mt.material->name()))) mt.material->SetMainTexture(placeHolder);
}

}  // namespace Norvane
