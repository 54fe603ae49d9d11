/*
 * Static helpers that build and drive UI objects: they clone templates under a parent, bind input,
 * set layers, attach effects and badges, fade panels and make repeated rows. Children and effects
 * loaded by path get their local transform reset, so they sit at the parent's origin whatever the
 * template stored. No list of effects is kept: the child's name is the key by which an effect is
 * found, hidden or destroyed later. Both fades of an object share one tween id, so a new fade ends
 * the old one. Rows go through RowParent, then CloneRow for an index, then FinishRows once all are
 * made.
 */
#include "ui/widgets/UGUIHelper.h"

#include "core/time/TimeManager.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/DragableEventListener.h"
#include "ui/widgets/PointerEventListener.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

namespace {

void ResetLocal(Transform* t) {
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
}

// The direct child of `parent` named `name`, or null.
GameObject* ChildNamed(Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Transform* c = parent->GetChild(i);
        // Destroy leaves an object among the children for a while, so one already being destroyed
        // is skipped. Without this, adding an effect right after ClearEffect would return the
        // dying one.
        if (c && c->gameObject()->name() == name && !c->gameObject()->IsDestroying()) return c->gameObject();
    }
    return nullptr;
}

// The id comes from the object's address, so fade-in and fade-out of one object get the same id
// while two living objects never share one.
std::string FadeId(const GameObject* go) { return fmt::format("UGUIHelper.Fade.{}", static_cast<const void*>(go)); }

}  // namespace

// ---- templates, children and layout ----

Transform* UGUIHelper::SetParent(Transform* child, Transform* parent) {
    if (!child) return nullptr;
    // The false argument keeps the local values instead of the world placement; they are then
    // overwritten by the reset anyway.
    child->SetParent(parent, false);
    ResetLocal(child);
    // Done after the reset, because a rect is placed relative to its anchors and a zero local
    // position need not mean a zero anchored one.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) rect->SetAnchoredPosition({0, 0});
    return child;
}

Transform* UGUIHelper::AddChild(std::string_view path) {
    auto tpl = LoadTemplateByPath(path);
    // A template that cannot be loaded gives null without a log line here, unlike the overload
    // with a parent.
    if (!tpl) return nullptr;
    GameObject* go = Engine::Instantiate(*tpl, static_cast<GameObject*>(nullptr));
    if (!go) return nullptr;
    ResetLocal(go->transform());
    return go->transform();
}

Transform* UGUIHelper::AddChild(Transform* parent, std::string_view path) {
    auto tpl = LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("Cant find child blueprint {0}", path);
        return nullptr;
    }
    // A null parent is allowed and makes the clone a root object.
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return nullptr;
    ResetLocal(go->transform());
    return go->transform();
}

Transform* UGUIHelper::AddChild(Transform* parent, GameObject* templateObject) {
    if (!templateObject) return nullptr;
    // Unlike the path overloads this one does not reset the transform, so the clone keeps the
    // position, rotation and scale of the object it was copied from.
    GameObject* go = Engine::Instantiate(*templateObject, parent ? parent->gameObject() : nullptr);
    return go ? go->transform() : nullptr;
}

std::shared_ptr<const Engine::Template> UGUIHelper::LoadTemplateByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    return Engine::Resources::LoadTemplate(path);
}

void UGUIHelper::ClearChilds(Transform* parent) {
    if (!parent) return;
    // Counts down from the last child so that the remaining indices stay right even if a child
    // leaves the list at once. With three children it visits 2, 1, 0; the test comes before the
    // decrement, so the unsigned index is never used after wrapping, and zero children end the
    // loop immediately.
    for (std::size_t i = parent->childCount(); i-- > 0;)
        if (Transform* c = parent->GetChild(i)) Engine::Destroy(c->gameObject());
}

void UGUIHelper::FixLayoutGroup(GameObject* object) {
    if (!object) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- input binding ----

void UGUIHelper::AddOnClickEvent(Engine::Button* button, const void* key, Action action, bool removeAll) {
    if (!button) return;
    // The key identifies the owner of a listener. Removing the key's listeners before adding makes
    // a second binding by the same owner replace the first instead of running twice, while other
    // owners keep theirs unless removeAll is set.
    if (removeAll) button->onClick.RemoveAllListeners();
    else button->onClick.RemoveListeners(key);
    button->onClick.AddListener(std::move(action), key);
}

void UGUIHelper::AddOnClickUIEvent(Engine::Button* button, const void* key, Action action) {
    if (!button) return;
    // Binds through the object's PointerEventListener, not through the button's own onClick. The
    // two lists are separate, so one tap can run an action from each.
    AddOnClickEvent(button->gameObject(), key, std::move(action));
}

void UGUIHelper::AddOnClickEvent(GameObject* object, const void* key, Action action) {
    auto* l = EventListener::Get<PointerEventListener>(object, false);
    // A keyed listener replaces the earlier one of the same key, so binding again is harmless.
    if (l) l->onClick.SetKeyedListener(key, std::move(action));
}

void UGUIHelper::AddSwipeLeft(GameObject* object, const void* key, FloatAction action) {
    // The four swipe directions share one DragableEventListener on the object but have separate
    // events, so one key can hold an action for each direction.
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeLeft.SetKeyedListener(key, std::move(action));
}
void UGUIHelper::AddSwipeRight(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeRight.SetKeyedListener(key, std::move(action));
}
void UGUIHelper::AddSwipeUp(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeUp.SetKeyedListener(key, std::move(action));
}
void UGUIHelper::AddSwipeDown(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeDown.SetKeyedListener(key, std::move(action));
}

void UGUIHelper::AddOnLongPressEvent(Engine::Button* button, const void* key, Action action) {
    if (!button) return;
    if (auto* l = EventListener::Get<PointerEventListener>(button->gameObject()))
        l->onLongPressTrigger.SetKeyedListener(key, std::move(action));
}

void UGUIHelper::AddOnPress(GameObject* object, const void* key, Action action) {
    if (auto* l = EventListener::Get<PointerEventListener>(object)) l->onPointPress.SetKeyedListener(key, std::move(action));
}

// ---- layers ----

int UGUIHelper::LayerMaskToLayer(int layerMask) {
    // An empty mask has no layer, and a negative one has the sign bit set; both give -1, which
    // SetLayer ignores.
    if (layerMask <= 0) return -1;
    int layer = -1;
    // Counts the shifts until the value is zero, which yields the index of the highest set bit.
    // For 40 (bits 3 and 5) six shifts raise layer from -1 to 5, so lower bits of a combined mask
    // have no effect.
    for (unsigned v = static_cast<unsigned>(layerMask); v; v >>= 1) ++layer;
    return layer;
}

int UGUIHelper::NameToLayer(std::string_view name) {
    // The engine's built-in layers and the game's own (from 8 on); content uses these names.
    static constexpr std::array<std::pair<std::string_view, int>, 6> kLayers{
        {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Skeleton", 8}}};
    // The match is exact and case-sensitive; an unknown name gives -1.
    for (const auto& [n, v] : kLayers)
        if (n == name) return v;
    return -1;
}

void UGUIHelper::SetLayer(Transform* transform, std::string_view layerName, bool includeChildren) {
    int layer = NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Warn("SetLayer: unknown layer {}", layerName);
        return;
    }
    SetLayer(transform, layer, includeChildren);
}

void UGUIHelper::SetLayer(Transform* transform, int layer, bool includeChildren) {
    // Layers must fit a 32-bit mask, so 0 to 31 is the valid range. Anything else, including the
    // -1 for an empty mask, leaves the objects as they were without a log line.
    if (!transform || layer < 0 || layer > 31) return;
    transform->gameObject()->SetLayer(layer);
    if (!includeChildren) return;
    for (Transform* t : transform->gameObject()->GetComponentsInChildren<Transform>(false)) t->gameObject()->SetLayer(layer);
}

void UGUIHelper::SetLayerByMask(Transform* transform, int layerMask, bool includeChildren) {
    SetLayer(transform, LayerMaskToLayer(layerMask), includeChildren);
}

// ---- effects and badges ----

GameObject* UGUIHelper::AddEffect(std::string_view name, Transform* parent, int baseSortingOrder) {
    std::string path = std::string(EffectFolder) + std::string(name);
    auto tpl = LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("Cant find effect blueprint {0}", name);
        return nullptr;
    }
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return nullptr;
    // The bare name is what ChildNamed compares, so without this the effect could not be found
    // again to be hidden, reused or cleared.
    go->SetName(std::string(name));
    SetParent(go->transform(), parent);
    // The template need not carry a UIEffect; one is added if missing, and Init gets the base
    // order of the surrounding panel.
    go->GetOrAddComponent<UIEffect>()->Init(baseSortingOrder);
    return go;
}

GameObject* UGUIHelper::AddEffectIfNotExsit(std::string_view name, Transform* parent, UIPanel* panel) {
    // An existing effect is returned untouched: it keeps its first sorting order, and it stays
    // hidden if it was hidden.
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, panel);
}

GameObject* UGUIHelper::AddEffectIfNotExsit(std::string_view name, Transform* parent, int baseSortingOrder) {
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, baseSortingOrder);
}

GameObject* UGUIHelper::ShowEffect(std::string_view name, Transform* parent, int baseSortingOrder) {
    // A hidden effect counts as existing and is not switched on here; SetEffectActive does that.
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, baseSortingOrder);
}

GameObject* UGUIHelper::HideEffect(std::string_view name, Transform* parent) {
    if (!parent || name.empty()) return nullptr;
    GameObject* existing = ChildNamed(parent, name);
    if (existing) existing->SetActive(false);
    return existing;
}

GameObject* UGUIHelper::SetEffectActive(std::string_view name, Transform* parent, int baseSortingOrder, bool active) {
    // Switching off an effect that was never added creates nothing and returns null.
    if (!active) return HideEffect(name, parent);
    GameObject* go = ShowEffect(name, parent, baseSortingOrder);
    if (go) go->SetActive(true);
    return go;
}

void UGUIHelper::ClearEffect(std::string_view name, Transform* parent) {
    if (!parent || name.empty()) return;
    if (GameObject* existing = ChildNamed(parent, name)) Engine::Destroy(existing);
}

void UGUIHelper::InitPanelEffect(Transform* transform, int baseSortingOrder) {
    if (!transform) return;
    // Run again when a panel's base order changes, so that effects already below it follow.
    for (UIEffect* e : transform->gameObject()->GetComponentsInChildren<UIEffect>(true)) e->Init(baseSortingOrder);
}

void UGUIHelper::AddRedPoint(std::string_view name, Transform* parent, Engine::Vector2 position) {
    // A badge already there keeps its first position; a second call with another position changes
    // nothing.
    if (ChildNamed(parent, name)) return;
    std::string path = std::string(EffectFolder) + std::string(name);
    auto tpl = LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("没有找到资源Blueprints/Effects/{0}, 请仔细检查", name);
        return;
    }
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return;
    go->SetName(std::string(name));
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(Engine::Vector3::one());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        // Anchors and pivot all at (1, 1) tie the badge's top right corner to that of the parent.
        // A position of (-5, -6) therefore puts it 5 left and 6 down from the corner, whatever the
        // parent's size.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition(position);
    } else {
        go->transform()->SetLocalPosition(Engine::Vector3::zero());
    }
}

// ---- looks ----

void UGUIHelper::PanelFadeIn(GameObject* object) {
    if (!object) return;
    auto* group = object->GetOrAddComponent<Engine::CanvasGroup>();
    object->SetActive(true);
    // A fade-out still running would hide the object after this fade-in; it is ended first.
    Engine::Tweens::Kill(FadeId(object));
    // Fading in starts from zero even when a fade-out was cut off halfway, whereas PanelFadeOut
    // starts from the current alpha.
    group->SetAlpha(0);
    // The tween can outlive the object, so its callbacks hold a Ref, which tests false once the
    // object is gone, rather than the raw pointer.
    Engine::Ref<Engine::CanvasGroup> ref = group;
    Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetAlpha(v);
                       },
                       1.0f, FadeDuration)
        .SetTarget(object)
        .SetId(FadeId(object));
}

void UGUIHelper::PanelFadeOut(GameObject* object) {
    if (!object) return;
    auto* group = object->GetOrAddComponent<Engine::CanvasGroup>();
    Engine::Tweens::Kill(FadeId(object));
    Engine::Ref<Engine::CanvasGroup> ref = group;
    Engine::Ref<GameObject> go = object;
    Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetAlpha(v);
                       },
                       0.0f, FadeDuration)
        .SetTarget(object)
        .SetId(FadeId(object))
        .OnComplete([go] {
            // The object stays active during the fade and is switched off at the end, since an
            // inactive one would vanish at once.
            if (go) go->SetActive(false);
        });
}

void UGUIHelper::UpdateBtnState(Transform* transform, bool valid) {
    if (!transform) return;
    for (Engine::Image* img : transform->gameObject()->GetComponentsInChildren<Engine::Image>(false))
        img->SetColor(valid ? Engine::Color::white() : Engine::Color::black());
    FixLayoutGroup(transform->gameObject());
}

// ---- text, time and rows ----

std::string UGUIHelper::Num2Str(int number) {
    std::string out;
    // Zero and negative numbers give an empty text, so no digit 0 is shown for them.
    if (number <= 0) return out;
    while (true) {
        // Digits come out lowest first and are put in front. For 105 the text grows from the tag
        // of 5 to those of 0 and 5, then 1, 0 and 5, and the loop stops as the remaining 1 is
        // below 10.
        out = fmt::format("<sprite={0}>", number % 10) + out;
        if (number < 10) break;
        number /= 10;
    }
    return out;
}

std::string UGUIHelper::ToTimeFormat(std::int64_t startTime, std::int64_t endTime) {
    DateTime s = TimeManager::GetCurrentDateTime(startTime);
    DateTime e = TimeManager::GetCurrentDateTime(endTime);
    return fmt::format("{0}/{1:02}/{2:02}-{3}/{4:02}/{5:02}", s.Year(), s.Month(), s.Day(), e.Year(), e.Month(), e.Day());
}

bool UGUIHelper::ActivityTimeIsValid(std::int64_t startTime, std::int64_t endTime) {
    // A -1 at either end lifts the whole limit, not just that end: a start in the future with end
    // -1 is valid already.
    if (startTime == -1 || endTime == -1) return true;
    std::int64_t now = TimeManager::CurrentTime();
    // The start belongs to the window and the end does not, so back-to-back activities never
    // overlap.
    return startTime <= now && now < endTime;
}

GameObject* UGUIHelper::RowParent(GameObject* templ) {
    GameObject* parent = templ ? templ->parent() : nullptr;
    if (templ && !parent) Engine::Log::Error("UGUIHelper: row template {} has no parent", templ->name());
    return parent;
}

GameObject* UGUIHelper::CloneRow(GameObject* templ, GameObject* parent, int index) {
    // Both pointers are used unchecked, so the caller must have a template and the parent that
    // RowParent returned.
    GameObject* clone = Engine::Instantiate(*templ, parent);
    if (!clone) return nullptr;
    clone->SetName(std::to_string(index));
    // After an earlier fill the template is inactive and its clones may be too, so the row is
    // switched on explicitly.
    clone->SetActive(true);
    SetParent(clone->transform(), parent->transform());
    return clone;
}

void UGUIHelper::DestroyRow(GameObject* row) {
    if (!row) return;
    // Taken out of the container now, so rows made in the same frame never meet it.
    row->SetActive(false);
    Engine::Destroy(row);
}

void UGUIHelper::FinishRows(GameObject* templ, GameObject* parent) {
    // The template is hidden before the layout is rebuilt, so the rebuild works on the final set
    // of visible rows.
    templ->SetActive(false);
    FixLayoutGroup(parent);
}

}  // namespace Norvane
