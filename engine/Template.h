#pragma once
// A template (prefab): a parsed description of an object tree with its components and their
// values, ready to be built any number of times. The format is documented in docs/templates.md:
//
//   { "name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//     "components": [ { "type": "Transform", "localPosition": [0, 10, 0] },
//                     { "type": "Image", "sprite": "bg", "color": [1, 1, 1, 0.5] } ],
//     "children": [ { "name": "Close", "components": [ ... ] } ] }
//
// Building creates the objects inactive, adds the components through ComponentTypes, applies
// their values through VisitProperties (then OnPropertiesChanged), and only then activates the
// tree, so Awake and OnEnable see the template's values. Component types and properties that
// are not known are skipped and logged once at debug level. A live object can be captured as a
// template too (FromObject); that is how Instantiate copies objects.
//
// Templates are immutable once made and shared (Resources caches them by path).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

class Template {
public:
    // Bounds on what a document may describe (content is untrusted).
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 20000;

    struct Node;

    // Parses a template document. nullptr when the text is not one; the reason goes to *error
    // (when given) and is not logged here. `source` names the document in log lines.
    static std::shared_ptr<const Template> Parse(std::string_view json, std::string source = {},
                                                 std::string* error = nullptr);
    // A snapshot of a live object and everything below it: names, active flags, layers, tags
    // and the values of every component whose type is registered.
    static std::shared_ptr<const Template> FromObject(const GameObject& object);

    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& source() const { return source_; }
    const std::string& rootName() const;
    // Number of objects one build creates (the root included).
    std::size_t objectCount() const { return objectCount_; }

    // Builds the tree as a child of `parent`, or as a root of the active scene when parent is
    // nullptr. The root is named `name` when given, else the template's root name. Returns the
    // root, or nullptr when there is nowhere to build (no runtime).
    GameObject* Build(GameObject* parent, const std::string* name = nullptr) const;
    // Builds the tree as a root of `scene`.
    GameObject* BuildIn(Scene& scene, const std::string* name = nullptr) const;
    // Builds each child of the template's root as a root of `scene` (how a scene document is
    // laid out) and returns them in order.
    std::vector<GameObject*> BuildChildrenIn(Scene& scene) const;

private:
    Template();
    std::string source_;
    std::unique_ptr<Node> root_;
    std::size_t objectCount_ = 0;
};

// Logs `text` at debug level the first time `key` is seen since the engine state was last
// reset (template diagnostics and the finder use it, so a missing piece is reported once).
void LogDebugOnce(std::string_view key, std::string_view text);

}  // namespace Engine
