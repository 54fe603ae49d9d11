/*
 * Controls one character figure from its root object: it loads the animation and skin settings,
 * finds the skeletal object by path and attaches a driver that carries out skin changes. Awake
 * finds the skeleton and the animator, but SetSkin and ClearMaterial reach the figure only after
 * Init has set the driver handle. Colour and alpha go straight to the skeleton component, while
 * triggers and flags go to the Animator. On destruction the figure hands itself to the manager.
 */
#include "figures/CharacterSkeleton.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Animator.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/SkeletonAnimationHandle.h"
#include "ui/widgets/UILayers.h"

#include <cctype>

namespace Norvane {

void CharacterSkeleton::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterSkeleton>(kTypeName);
}

// Serves reading and writing: the current values are flattened into string lists for the visitor,
// and the members are rebuilt from those lists only when reading.
void CharacterSkeleton::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("skeleton", skeletonPath_);
    std::vector<std::string> references, from, to, via;
    for (const auto& r : animationReferenceAssets) references.push_back(r.animationName);
    for (const auto& t : transitions) {
        from.push_back(t.from.animationName);
        to.push_back(t.to.animationName);
        via.push_back(t.transition.animationName);
    }
    v.Field("animationReferenceAssets", references);
    v.Field("transitionFrom", from);
    v.Field("transitionTo", to);
    v.Field("transitionAnimation", via);
    if (!v.reading()) return;
    animationReferenceAssets.clear();
    for (auto& r : references) animationReferenceAssets.push_back({std::move(r)});
    transitions.clear();
    // Only complete triples become transitions. Lengths of 3, 3 and 2 keep the first two and log a
    // warning.
    const std::size_t n = std::min({from.size(), to.size(), via.size()});
    if (n != from.size() || n != to.size() || n != via.size())
        Engine::Log::Warn("CharacterSkeleton: the transition lists differ in length; {} transitions kept", n);
    for (std::size_t i = 0; i < n; ++i) transitions.push_back({{from[i]}, {to[i]}, {via[i]}});
}

// Returns at once when the skeleton is known, so Awake and Init can both call it and Init gets a
// second try. An empty path fails without a search.
bool CharacterSkeleton::ResolveSkeleton() {
    if (skeleton) return true;
    if (skeletonPath_.empty() || !transform()) return false;
    if (Engine::Transform* t = transform()->Find(skeletonPath_))
        skeleton = t->gameObject()->GetComponent<Engine::SkeletonComponent>();
    return static_cast<bool>(skeleton);
}

void CharacterSkeleton::Awake() {
    ResolveSkeleton();
    animator = GetComponent<Engine::Animator>();
}

void CharacterSkeleton::OnDestroy() { CharacterSkeletonManager::Instance().Destory(this); }

void CharacterSkeleton::Init(const std::vector<std::string>& skins) {
    animator = GetComponent<Engine::Animator>();
    // The animator stays off until the driver is ready, so its states cannot start animations on a
    // driver that is only half set up.
    if (animator) animator->SetEnabled(false);
    ResolveSkeleton();
    Engine::SkeletonComponent* figure = skeleton.Get();
    if (!figure) {
        Engine::Log::Error("Character skeleton {} init failed", name);
        return;
    }
    // A repeated Init reuses the driver already on the skeleton object. The handle must be stored
    // before SetSkin below, which otherwise would only record the skins.
    auto* driver = figure->gameObject()->GetOrAddComponent<SkeletonAnimationHandle>();
    handle = driver;
    driver->Init(this, animationReferenceAssets, transitions);
    currentAnimation.clear();
    // The engine has no physics bones, so there is no bone simulation to restart here.
    if (animator) animator->SetEnabled(true);
    std::vector<std::string> suits = GetSuitSkins();
    // This comes before `skins` is looked at, so on a figure without suits requested skins are not
    // applied either.
    if (suits.empty()) return;
    SetSkin(skins.empty() ? std::vector<std::string>{suits.front()} : skins);
}

// `keep` is a plain function pointer and its lambdas cannot capture, so the wanted type is passed
// through as an argument.
std::vector<std::string> CharacterSkeleton::SkinsWhere(bool (*keep)(int digit, int type), int type) const {
    std::vector<std::string> out;
    const Engine::SkeletonComponent* figure = skeleton.Get();
    if (!figure || !figure->skeleton()) return out;
    for (const auto& skin : figure->skeleton()->data().skins()) {
        const std::string& n = skin->name();
        if (n == "default") continue;
        // A name of 12 characters has no position 12 and is skipped; 13 is the shortest that
        // passes. The cast is needed because isdigit is undefined for negative char values.
        if (n.size() <= kTypeDigitAt || !std::isdigit(static_cast<unsigned char>(n[kTypeDigitAt]))) {
            Engine::Log::Warn("Character skeleton {}: the skin \"{}\" has no type digit; skipped", name, n);
            continue;
        }
        const int digit = n[kTypeDigitAt] - '0';
        if (keep(digit, type)) out.push_back(n);
    }
    return out;
}

std::vector<std::string> CharacterSkeleton::GetSuitSkins() const {
    return SkinsWhere([](int digit, int) { return digit == 0; }, 0);
}
std::vector<std::string> CharacterSkeleton::GetCollocationSkins() const {
    return SkinsWhere([](int digit, int) { return digit != 0; }, 0);
}
// Type 0 gives the same list as GetSuitSkins.
std::vector<std::string> CharacterSkeleton::GetSkinsByType(int type) const {
    return SkinsWhere([](int digit, int wanted) { return digit == wanted; }, type);
}

void CharacterSkeleton::SetSkin(std::vector<std::string> skins) {
    curSkins = std::move(skins);
    // Reads from curSkins because the parameter has been moved from. Before Init there is no
    // driver, and only the stored list changes.
    if (SkeletonAnimationHandle* driver = handle.Get()) driver->SetSkin(*curSkins);
}

void CharacterSkeleton::ClearMaterial(const std::vector<std::string>& skins) {
    if (SkeletonAnimationHandle* driver = handle.Get()) driver->ClearMaterial(skins);
}

void CharacterSkeleton::SetParent(Engine::Transform* parent) {
    Engine::Transform* t = transform();
    t->SetParent(parent, true);
    // Position and scale are set after the re-parenting, which recomputes the local values to hold
    // the world pose and would overwrite them.
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
    gameObject()->SetActive(true);
}

void CharacterSkeleton::SetColor(Engine::Color color, bool setAlpha) {
    Engine::SkeletonComponent* figure = skeleton.Get();
    if (!figure) return;
    // Starting from the present colour keeps the current alpha when setAlpha is false.
    Engine::Color tint = figure->color();
    tint.r = color.r;
    tint.g = color.g;
    tint.b = color.b;
    if (setAlpha) tint.a = color.a;
    figure->SetColor(tint);
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name() != kNewSprite) continue;
        if (auto* sprite = child->GetComponent<Engine::SpriteRenderer>()) sprite->SetColor(color);
        // The search ends at the first direct child of that name, even if it has no
        // SpriteRenderer.
        break;
    }
}

void CharacterSkeleton::SetAlpha(float a) {
    if (Engine::SkeletonComponent* figure = skeleton.Get()) {
        Engine::Color tint = figure->color();
        tint.a = a;
        figure->SetColor(tint);
    }
}

// The callbacks hold their own reference to the skeleton and not this component. Each step reads
// the colour again, so a tint applied during the fade survives and only alpha is replaced.
Engine::TweenRef CharacterSkeleton::DOFade(float endValue, float duration) {
    Engine::Ref<Engine::SkeletonComponent> figure = skeleton;
    // No owner tag; a figure destroyed during the fade only ends its effect.
    return Engine::Tweens::To(
        [figure] { return figure ? figure->color().a : 0.0f; },
        [figure](float a) {
            if (!figure) return;
            Engine::Color tint = figure->color();
            tint.a = a;
            figure->SetColor(tint);
        },
        endValue, duration);
}

// Shifts relative to the present orders: adding 5 turns 2 and 7 into 7 and 12, so the spacing
// stays and repeated calls add up.
void CharacterSkeleton::AddSortingOrder(int order) {
    for (auto* r : GetComponentsInChildren<Engine::Renderer>()) r->SetSortingOrder(r->sortingOrder() + order);
    for (auto* s : GetComponentsInChildren<Engine::SkeletonComponent>()) s->SetSortingOrder(s->sortingOrder() + order);
}

// Gives all of them the same order, so differences between the parts are lost.
void CharacterSkeleton::SetSortingOrder(int order) {
    for (auto* r : GetComponentsInChildren<Engine::Renderer>()) r->SetSortingOrder(order);
    for (auto* s : GetComponentsInChildren<Engine::SkeletonComponent>()) s->SetSortingOrder(order);
}

void CharacterSkeleton::SetLayer(std::string_view layer) { UILayers::SetLayer(transform(), layer, true); }

void CharacterSkeleton::TriggerAnimation(std::string_view trigger) {
    // The lookup on demand lets this work before Awake has stored the animator.
    Engine::Animator* a = animator ? animator.Get() : GetComponent<Engine::Animator>();
    if (!a) return;
    a->SetTrigger(trigger);
    a->SetTrigger(std::string(trigger) + "_speak");
}

void CharacterSkeleton::SetAnimationState(std::string_view parameter, bool val) {
    Engine::Animator* a = animator ? animator.Get() : GetComponent<Engine::Animator>();
    if (a) a->SetBool(parameter, val);
}

void CharacterSkeleton::SetSpeak(bool val) { SetAnimationState(SPEAK, val); }

std::vector<std::string> CharacterSkeleton::GetCurAnimations() const {
    std::vector<std::string> names;
    const Engine::SkeletonComponent* figure = skeleton.Get();
    if (!figure || !figure->state()) return names;
    // Idle tracks leave no gap in the result: with tracks 0 and 3 playing, the second name belongs
    // to track 3, so a position is not a track number.
    for (int track = 0; track < Engine::AnimationState::kTrackCount; ++track)
        if (const Engine::TrackEntry* e = figure->state()->GetCurrent(track)) names.push_back(e->animationName());
    return names;
}

}  // namespace Norvane
