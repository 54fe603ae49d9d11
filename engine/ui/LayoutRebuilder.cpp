#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// A fitter below another controller that resizes itself has its subtree run again, at most
// this many times in all.
constexpr int kMaxPasses = 3;

std::vector<ObjectHandle>& Marked() {
    static std::vector<ObjectHandle> marked;
    return marked;
}

std::size_t g_rebuilds = 0;
int g_running = 0;      // nested runs of the controllers
bool g_again = false;  // a nested fitter changed its size in this pass

RectTransform* RectOf(const GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

bool HasController(const GameObject* go) {
    const RectTransform* rt = RectOf(go);
    return rt && rt->hasLayoutController();
}

bool HasGroup(const GameObject* go) {
    const RectTransform* rt = go ? RectOf(go) : nullptr;
    return rt && rt->hasLayoutGroup();
}

// The root of the layout that a change on `go` matters to, or null: up from the object while
// its parent lays out its children.
GameObject* RootOf(GameObject* go) {
    GameObject* root = go;
    while (HasGroup(root->parent())) root = root->parent();
    return root != go || HasController(go) ? root : nullptr;
}

void Queue(GameObject* root) {
    std::vector<ObjectHandle>& marked = Marked();
    const ObjectHandle h = root->handle();
    if (std::find(marked.begin(), marked.end(), h) == marked.end()) marked.push_back(h);
}

// The layouts below `go` (which is in none): the outermost controllers of its subtree.
void QueueRootsBelow(GameObject* go) {
    for (std::size_t i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->activeInHierarchy()) continue;
        if (HasController(child)) Queue(child);
        else QueueRootsBelow(child);
    }
}

Vector2 SizeOf(const GameObject* go) {
    const RectTransform* rt = RectOf(go);
    return rt ? rt->rect().size() : Vector2{};
}

void RunAxis(GameObject* go, int axis, bool root) {
    if (!go->activeInHierarchy()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            auto* lc = dynamic_cast<ILayoutController*>(c);
            if (!lc || !c->enabled() || lc->controlsSelf() != (pass == 0)) continue;
            // A fitter placed by a controller above that changes its own size: the one above
            // placed it at its old size, so the subtree runs again.
            const bool watch = pass == 0 && !root;
            const Vector2 before = watch ? SizeOf(go) : Vector2{};
            if (axis == 0) lc->SetLayoutHorizontal();
            else lc->SetLayoutVertical();
            if (watch && !(SizeOf(go) == before)) g_again = true;
        }
    }
    for (std::size_t i = 0; i < go->childCount(); ++i) RunAxis(go->GetChild(i), axis, false);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(GameObject* object) {
    if (g_running || !object || !object->activeInHierarchy()) return;
    if (GameObject* root = RootOf(object)) Queue(root);
}

void LayoutRebuilder::MarkLeaving(GameObject* object) {
    if (g_running || !object) return;
    if (object->activeInHierarchy()) return MarkLayoutForRebuild(object);
    // Hidden: the group that had the outermost hidden object among its children.
    GameObject* hidden = object;
    while (hidden->parent() && !hidden->parent()->activeInHierarchy()) hidden = hidden->parent();
    GameObject* parent = hidden->parent();
    if (HasGroup(parent)) MarkLayoutForRebuild(parent);
}

void LayoutRebuilder::MarkSizeChanged(GameObject* object) {
    if (g_running || !object || !object->activeInHierarchy()) return;
    if (GameObject* root = RootOf(object)) Queue(root);
    else QueueRootsBelow(object);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    GameObject* go = root->gameObject();
    ++g_running;
    const bool outer = g_again;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        g_again = false;
        RunAxis(go, 0, true);
        RunAxis(go, 1, true);
        if (!g_again) break;
    }
    g_again = outer;
    --g_running;
    // A child of a larger layout: what this one changed may change that one.
    if (!g_running && HasGroup(go->parent())) MarkLayoutForRebuild(go->parent());
}

void LayoutRebuilder::RebuildMarked() {
    std::vector<ObjectHandle>& marked = Marked();
    if (marked.empty()) return;
    // Roots found again (the tree may have changed since the marks), each rebuilt once, and a
    // root inside another one with it. The buffers keep their room, so a frame with marks
    // allocates nothing once warm.
    static std::vector<GameObject*> roots;
    roots.clear();
    for (const ObjectHandle h : marked) {
        auto* go = dynamic_cast<GameObject*>(Object::Resolve(h));
        if (!go || !go->activeInHierarchy() || go->IsDestroying()) continue;
        GameObject* root = RootOf(go);
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    marked.clear();
    auto insideAnother = [](const GameObject* go) {
        for (const GameObject* o = go->parent(); o; o = o->parent())
            if (std::find(roots.begin(), roots.end(), o) != roots.end()) return true;
        return false;
    };
    static std::vector<ObjectHandle> outer;
    outer.clear();
    for (GameObject* root : roots)
        if (!insideAnother(root)) outer.push_back(root->handle());
    roots.clear();
    for (const ObjectHandle h : outer) {
        auto* go = dynamic_cast<GameObject*>(Object::Resolve(h));
        if (!go) continue;
        ++g_rebuilds;
        ++g_running;  // the root itself is marked by nothing it changes
        ForceRebuildLayoutImmediate(RectOf(go));
        --g_running;
    }
}

std::size_t LayoutRebuilder::RebuildCount() { return g_rebuilds; }

bool LayoutRebuilder::rebuilding() { return g_running > 0; }

void LayoutRebuilder::ControllerEnabled(Component& controller, bool enabled) {
    GameObject* go = controller.gameObject();
    RectTransform* rt = go ? RectOf(go) : nullptr;
    if (!rt) return;
    rt->CountLayoutControllers();
    if (enabled) MarkLayoutForRebuild(go);
    else MarkLeaving(go);
}

}  // namespace Engine
