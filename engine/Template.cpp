/*
 * Turns JSON text or a live object into a tree of nodes, and builds game objects from that tree.
 * Parse goes through ReadNode, which checks structure and limits but keeps component values as raw
 * JSON; FromObject fills the same nodes through CaptureNode and a JsonWriter. The build methods
 * share BuildNode, where a JsonReader hands the stored values to each component's VisitProperties.
 * Roots stay inactive until their whole tree has its values. The path finders at the end use the
 * same once-only debug log as the templates.
 */
#include "engine/Template.h"

#include "engine/ComponentTypes.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_set>

namespace Engine {

using nlohmann::json;

// One object of the tree. Children are held by value, so the root node owns the whole description.
// The initial values are what a document gets for keys it leaves out.
struct Template::Node {
    struct ComponentSpec {
        std::string type;
        json values;  // the entry as written ("type" included)
    };
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
};

namespace {

constexpr std::string_view kTransformType = "Transform";

// ---- once-only diagnostics ---------------------------------------------------------------------

class OnceLog : public Singleton<OnceLog> {
public:
    // True the first time a key is seen, false after that. Because the set lives in a Singleton,
    // SingletonRegistry::DisposeAll drops it and each message can then appear again.
    bool First(std::string_view key) { return seen_.emplace(key).second; }

private:
    std::unordered_set<std::string> seen_;
};

// ---- reading values from a template entry -------------------------------------------------------

bool ReadFloat(const json& j, float& out) {
    // On failure out is left alone, so callers can pass a live field and have it keep its old
    // value.
    if (!j.is_number()) return false;
    out = static_cast<float>(j.get<double>());
    return true;
}

bool ReadInt64(const json& j, std::int64_t& out) {
    // This test has to come first: is_number_integer is also true for unsigned values, and reading
    // one above the int64 maximum through that branch would turn it negative.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<std::int64_t>();
        return true;
    }
    if (j.is_number_float()) {  // a whole number written as 3.0
        double d = j.get<double>();
        // The bounds lie just inside the int64 range of about 9.22e18 either way, because casting
        // a double beyond it is undefined. 3.0 passes, 3.5 fails the floor test.
        if (!std::isfinite(d) || std::floor(d) != d || d < -9.2e18 || d > 9.2e18) return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

// Numbers of an array of exactly `n` entries, or of an object's named members (missing members
// keep their value).
bool ReadFloats(const json& j, std::initializer_list<const char*> keys, std::initializer_list<float*> out,
                std::size_t minCount) {
    // An array may be shorter than out if it has at least minCount entries; targets past its end
    // keep their value. With four targets and a minCount of 3, three numbers fill the first three.
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > out.size()) return false;
        // Parsed into a temporary first, so a bad entry in the middle leaves every target
        // unchanged.
        std::vector<float> tmp(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], tmp[i])) return false;
        std::size_t i = 0;
        for (float* p : out) {
            if (i < tmp.size()) *p = tmp[i];
            ++i;
        }
        return true;
    }
    if (j.is_object()) {
        std::vector<std::pair<float*, float>> tmp;
        auto k = keys.begin();
        for (float* p : out) {
            // keys and out advance in step, so k moves on even when the member is missing. An
            // object holding only y therefore sets the second target and no other. keys must be at
            // least as long as out.
            auto it = j.find(*k++);
            if (it == j.end()) continue;
            float v = 0;
            if (!ReadFloat(*it, v)) return false;
            tmp.emplace_back(p, v);
        }
        // Written only once all members present have parsed, which gives objects the same
        // all-or-nothing rule as arrays.
        for (auto& [p, v] : tmp) *p = v;
        return true;
    }
    return false;
}

// Hands the values of one component entry to the fields that ask for them. A field that is absent
// or of the wrong type keeps what it had. Names asked for are remembered in taken_, so
// ReportUnused can list the rest and must run after all visiting is done. The JSON, type and
// source are held by reference or view, so a reader must not outlive the spec it reads.
class JsonReader final : public PropertyVisitor {
public:
    JsonReader(const json& values, std::string_view type, const std::string& source)
        : values_(values), type_(type), source_(source) {}

    bool reading() const override { return true; }

    void Field(std::string_view name, bool& value) override {
        if (const json* j = Take(name)) {
            if (j->is_boolean()) value = j->get<bool>();
            else Mismatch(name, "true or false");
        }
    }
    void Field(std::string_view name, int& value) override {
        if (const json* j = Take(name)) {
            std::int64_t v = 0;
            // Reading through 64 bits lets a number too large for int be noticed instead of
            // narrowed: 3000000000 is reported and the field keeps its value.
            if (ReadInt64(*j, v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                value = static_cast<int>(v);
            else Mismatch(name, "a 32-bit integer");
        }
    }
    void Field(std::string_view name, std::int64_t& value) override {
        if (const json* j = Take(name)) {
            if (!ReadInt64(*j, value)) Mismatch(name, "an integer");
        }
    }
    void Field(std::string_view name, float& value) override {
        if (const json* j = Take(name)) {
            if (!ReadFloat(*j, value)) Mismatch(name, "a number");
        }
    }
    void Field(std::string_view name, double& value) override {
        if (const json* j = Take(name)) {
            if (j->is_number()) value = j->get<double>();
            else Mismatch(name, "a number");
        }
    }
    void Field(std::string_view name, std::string& value) override {
        if (const json* j = Take(name)) {
            if (j->is_string()) value = j->get<std::string>();
            else Mismatch(name, "a string");
        }
    }
    void Field(std::string_view name, Vector2& v) override {
        if (const json* j = Take(name))
            if (!ReadFloats(*j, {"x", "y"}, {&v.x, &v.y}, 2)) Mismatch(name, "[x, y]");
    }
    void Field(std::string_view name, Vector3& v) override {
        if (const json* j = Take(name))
            if (!ReadFloats(*j, {"x", "y", "z"}, {&v.x, &v.y, &v.z}, 3)) Mismatch(name, "[x, y, z]");
    }
    void Field(std::string_view name, Vector4& v) override {
        if (const json* j = Take(name))
            if (!ReadFloats(*j, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w}, 4)) Mismatch(name, "[x, y, z, w]");
    }
    void Field(std::string_view name, Color& v) override {
        if (const json* j = Take(name)) {
            // Works on a copy, so the alpha forced to 1 does not reach v when the three entries
            // turn out not to be numbers. In the object form, channels left out keep their current
            // value, alpha included.
            Color c = v;
            if (j->is_array() && j->size() == 3) c.a = 1;  // [r, g, b] is opaque
            if (ReadFloats(*j, {"r", "g", "b", "a"}, {&c.r, &c.g, &c.b, &c.a}, 3)) v = c;
            else Mismatch(name, "[r, g, b] or [r, g, b, a]");
        }
    }
    void Field(std::string_view name, Rect& v) override {
        if (const json* j = Take(name))
            if (!ReadFloats(*j, {"x", "y", "width", "height"}, {&v.x, &v.y, &v.width, &v.height}, 4))
                Mismatch(name, "[x, y, width, height]");
    }
    void Field(std::string_view name, std::vector<int>& value) override {
        ReadList(name, value, "a list of integers", [](const json& e, int& out) {
            std::int64_t v = 0;
            if (!ReadInt64(e, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(v);
            return true;
        });
    }
    void Field(std::string_view name, std::vector<float>& value) override {
        ReadList(name, value, "a list of numbers", [](const json& e, float& out) { return ReadFloat(e, out); });
    }
    void Field(std::string_view name, std::vector<std::string>& value) override {
        ReadList(name, value, "a list of strings", [](const json& e, std::string& out) {
            if (!e.is_string()) return false;
            out = e.get<std::string>();
            return true;
        });
    }

    // Only looks; the name does not count as taken until a Field call asks for it.
    bool Has(std::string_view name) const { return values_.is_object() && values_.contains(std::string(name)); }

    // Reports (once each) the entries that no field of the component took.
    void ReportUnused() const {
        if (!values_.is_object()) return;
        for (auto it = values_.begin(); it != values_.end(); ++it) {
            const std::string& key = it.key();
            // ReadNode has already used the type entry, so it is not reported as an unknown
            // property.
            if (key == "type" || taken_.count(key)) continue;
            LogDebugOnce("property:" + std::string(type_) + "." + key,
                         fmt::format("template '{}': component '{}' has no property '{}'; skipped", source_, type_, key));
        }
    }

private:
    // Marks the name as taken before its value is checked, so a value of the wrong type is
    // reported as a mismatch and not also as an unknown property.
    const json* Take(std::string_view name) {
        if (!values_.is_object()) return nullptr;
        std::string key(name);
        auto it = values_.find(key);
        if (it == values_.end()) return nullptr;
        taken_.insert(std::move(key));
        return &*it;
    }

    void Mismatch(std::string_view name, std::string_view expected) const {
        // The key leaves out the source, so the same wrong field in two templates is logged for
        // the first one only.
        LogDebugOnce("value:" + std::string(type_) + "." + std::string(name),
                     fmt::format("template '{}': {}.{} should be {}; skipped", source_, type_, name, expected));
    }

    // One bad element rejects the whole list, because value is replaced only after every element
    // was read. An empty JSON array is valid and empties the field.
    template <class T, class F>
    void ReadList(std::string_view name, std::vector<T>& value, std::string_view expected, F read) {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, expected);
        std::vector<T> out(j->size());
        for (std::size_t i = 0; i < j->size(); ++i)
            if (!read((*j)[i], out[i])) return Mismatch(name, expected);
        value = std::move(out);
    }

    const json& values_;
    std::string_view type_;
    const std::string& source_;
    std::set<std::string> taken_;
};

// ---- writing values of a live component -----------------------------------------------------------

class JsonWriter final : public PropertyVisitor {
public:
    // Copies visited fields out into a JSON object and writes nothing back to them. Vectors,
    // colors and rects become arrays in the element order JsonReader expects, so captured values
    // can be applied to another component as they are.
    explicit JsonWriter(json& out) : out_(out) {}
    bool reading() const override { return false; }

    void Field(std::string_view n, bool& v) override { Set(n, v); }
    void Field(std::string_view n, int& v) override { Set(n, v); }
    void Field(std::string_view n, std::int64_t& v) override { Set(n, v); }
    void Field(std::string_view n, float& v) override { Set(n, static_cast<double>(v)); }
    void Field(std::string_view n, double& v) override { Set(n, v); }
    void Field(std::string_view n, std::string& v) override { Set(n, v); }
    void Field(std::string_view n, Vector2& v) override { Set(n, json::array({v.x, v.y})); }
    void Field(std::string_view n, Vector3& v) override { Set(n, json::array({v.x, v.y, v.z})); }
    void Field(std::string_view n, Vector4& v) override { Set(n, json::array({v.x, v.y, v.z, v.w})); }
    void Field(std::string_view n, Color& v) override { Set(n, json::array({v.r, v.g, v.b, v.a})); }
    void Field(std::string_view n, Rect& v) override { Set(n, json::array({v.x, v.y, v.width, v.height})); }
    void Field(std::string_view n, std::vector<int>& v) override { Set(n, v); }
    void Field(std::string_view n, std::vector<float>& v) override { Set(n, v); }
    void Field(std::string_view n, std::vector<std::string>& v) override { Set(n, v); }

private:
    template <class T>
    void Set(std::string_view name, const T& value) {
        out_[std::string(name)] = value;
    }
    json& out_;
};

// The Transform's own values, for readers and writers alike.
void VisitTransform(PropertyVisitor& v, Transform& t) {
    // The transform is reached through getters and setters, so its values are visited as locals
    // that start from the current state. A reader leaves absent ones as they were, and a writer
    // returns before the setters.
    Vector3 position = t.localPosition();
    Quaternion q = t.localRotation();
    // Passed as a Vector4 in x, y, z, w order, since the visitors here have no overload for a
    // Quaternion.
    Vector4 rotation{q.x, q.y, q.z, q.w};
    Vector3 scale = t.localScale();
    v.Field("localPosition", position);
    v.Field("localRotation", rotation);
    v.Field("localScale", scale);
    if (!v.reading()) return;
    t.SetLocalPosition(position);
    t.SetLocalRotation(Quaternion{rotation.x, rotation.y, rotation.z, rotation.w});
    t.SetLocalScale(scale);
}

void ApplyValues(Component& c, const Template::Node::ComponentSpec& spec, const std::string& source) {
    JsonReader reader(spec.values, spec.type, source);
    if (auto* t = dynamic_cast<Transform*>(&c)) {
        VisitTransform(reader, *t);
        // Comes after localRotation, so the Euler angles win when an entry has both. Without the
        // Has test, each transform's rotation would be converted to angles and back for nothing.
        if (reader.Has("localEulerAngles")) {
            Vector3 euler = t->localEulerAngles();
            reader.Field("localEulerAngles", euler);
            t->SetLocalEulerAngles(euler);
        }
    } else {
        // Starts from the current state, so an entry without enabled leaves it unchanged.
        bool enabled = c.enabled();
        reader.Field("enabled", enabled);
        c.SetEnabled(enabled);
    }
    // Runs for transforms too, so a subclass can read its own fields. Unused names are reported
    // only after this last chance to take them, and OnPropertiesChanged comes at the end so the
    // component sees its final values.
    c.VisitProperties(reader);
    reader.ReportUnused();
    c.OnPropertiesChanged();
}

// Creates the object for `node` (inactive when `root`, so nothing wakes before the values are
// in) and everything below it.
GameObject* BuildNode(const Template::Node& node, GameObject* parent, Scene* scene, const std::string& name,
                      bool root, const std::string& source) {
    // A parent decides the place when there is one; scene matters only for roots. The recursive
    // calls below pass a null scene for that reason.
    GameObject* go = parent ? GameObject::Create(name, parent)
                            : scene ? GameObject::CreateIn(*scene, name)
                                    : GameObject::Create(name);
    if (!go) return nullptr;
    // A child can take its own flag at once because the inactive root keeps the tree below it from
    // waking. The caller sets the root's real flag when the tree is complete.
    go->SetActive(root ? false : node.active);
    go->SetLayer(node.layer);
    go->SetTag(node.tag);
    for (const auto& spec : node.components) {
        Component* target = nullptr;
        if (spec.type == kTransformType) {
            target = go->transform();
        } else if (auto made = ComponentTypes::Create(spec.type)) {
            target = go->AddComponent(std::move(made));
        } else {
            LogDebugOnce("type:" + spec.type,
                         fmt::format("template '{}': unknown component type '{}'; skipped", source, spec.type));
            continue;
        }
        // Values go in right after each component is added, before later components and the
        // children exist, so OnPropertiesChanged can count only on components listed earlier.
        ApplyValues(*target, spec, source);
    }
    for (const auto& child : node.children) BuildNode(child, go, nullptr, child.name, false, source);
    return go;
}

// ---- parsing ------------------------------------------------------------------------------------

bool Fail(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// Fills out from one JSON object and recurses into its children, returning false with the reason
// in why at the first structural error. where is the path shown in messages, such as
// root.children[2]. j is not const because component entries are moved out of it, so the document
// is spent afterwards. Unknown keys do not fail the parse.
bool ReadNode(json& j, int depth, std::size_t& count, const std::string& where, Template::Node& out,
              std::string& why, const std::string& source) {
    if (!j.is_object()) {
        why = where + ": an object must be a JSON object";
        return false;
    }
    // The root has depth 0, so a node at depth 64 is accepted and one at 65 refused. This limits
    // the recursion here and, for parsed templates, in BuildNode.
    if (depth > Template::kMaxDepth) {
        why = where + fmt::format(": nested deeper than {} levels", Template::kMaxDepth);
        return false;
    }
    // count is shared by the whole parse, so the limit covers the entire tree and not each branch.
    if (++count > Template::kMaxObjects) {
        why = fmt::format("more than {} objects", Template::kMaxObjects);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        json& value = it.value();
        if (key == "name") {
            if (!value.is_string()) return Fail(why, where + ": 'name' must be a string");
            out.name = value.get<std::string>();
        } else if (key == "active") {
            if (!value.is_boolean()) return Fail(why, where + ": 'active' must be true or false");
            out.active = value.get<bool>();
        } else if (key == "layer") {
            std::int64_t layer = 0;
            if (!ReadInt64(value, layer) || layer < 0 || layer > 31)
                return Fail(why, where + ": 'layer' must be an integer from 0 to 31");
            out.layer = static_cast<int>(layer);
        } else if (key == "tag") {
            if (!value.is_string()) return Fail(why, where + ": 'tag' must be a string");
            out.tag = value.get<std::string>();
        } else if (key == "components") {
            if (!value.is_array()) return Fail(why, where + ": 'components' must be a list");
            for (std::size_t i = 0; i < value.size(); ++i) {
                json& entry = value[i];
                auto type = entry.is_object() ? entry.find("type") : entry.end();
                // The order of these tests matters: type may be dereferenced only after the object
                // and end checks have passed.
                if (!entry.is_object() || type == entry.end() || !type->is_string() ||
                    type->get_ref<const std::string&>().empty())
                    return Fail(why, fmt::format("{}.components[{}]: an entry needs a 'type' name", where, i));
                Template::Node::ComponentSpec spec;
                // Copied before entry is moved away, because type points into entry.
                spec.type = type->get<std::string>();
                spec.values = std::move(entry);
                out.components.push_back(std::move(spec));
            }
        } else if (key == "children") {
            if (!value.is_array()) return Fail(why, where + ": 'children' must be a list");
            // Slots are made first and each recursive call fills its own, so children keep the
            // document's order.
            out.children.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!ReadNode(value[i], depth + 1, count, fmt::format("{}.children[{}]", where, i), out.children[i],
                              why, source))
                    return false;
            }
        } else {
            LogDebugOnce("key:" + key, fmt::format("template '{}': unknown key '{}' at {}; skipped", source, key, where));
        }
    }
    return true;
}

// Does for a live object what ReadNode does for JSON: fills one node, then recurses. count is only
// added to, so it must be zero before the first call.
void CaptureNode(const GameObject& go, Template::Node& out, std::size_t& count) {
    ++count;
    out.name = go.name();
    out.active = go.activeSelf();
    out.layer = go.layer();
    out.tag = go.tag();
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (!c) continue;
        Template::Node::ComponentSpec spec;
        spec.values = json::object();
        JsonWriter writer(spec.values);
        if (auto* t = dynamic_cast<Transform*>(c)) {
            // A plain Transform gets the built-in name and a subclass its registered one. A
            // subclass without a registered name falls back to Transform, so position, rotation
            // and scale are still captured.
            spec.type = typeid(*c) == typeid(Transform) ? std::string(kTransformType) : ComponentTypes::NameOf(*c);
            if (spec.type.empty()) spec.type = kTransformType;
            VisitTransform(writer, *t);
        } else {
            spec.type = ComponentTypes::NameOf(*c);
            if (spec.type.empty()) {
                LogDebugOnce(std::string("copy:") + typeid(*c).name(),
                             fmt::format("copy of '{}': a component of an unregistered type is not copied", go.name()));
                continue;
            }
            bool enabled = c->enabled();
            writer.Field("enabled", enabled);
        }
        c->VisitProperties(writer);
        // Written after the visit, so it wins over a property that happens to be called type.
        spec.values["type"] = spec.type;
        out.components.push_back(std::move(spec));
    }
    out.children.resize(go.childCount());
    for (std::size_t i = 0; i < go.childCount(); ++i) CaptureNode(*go.GetChild(i), out.children[i], count);
}

}  // namespace

void LogDebugOnce(std::string_view key, std::string_view text) {
    // Tested before the key is recorded, so a message passed over while debug logging is off can
    // still appear after it is turned on.
    if (!Log::Enabled(LogLevel::Debug)) return;
    if (OnceLog::Instance().First(key)) Log::Write(LogLevel::Debug, text);
}

// Constructor and destructor are defined here, where Node is complete, because unique_ptr needs
// the full type to delete it.
Template::Template() : root_(std::make_unique<Node>()) {}
Template::~Template() = default;

const std::string& Template::rootName() const { return root_->name; }

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string source, std::string* error) {
    std::string why;
    try {
        // With exceptions turned off, bad text gives a discarded value. The try block covers
        // whatever else may throw while the nodes are filled.
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            why = "not valid JSON";
        } else {
            // make_shared could not reach the private constructor.
            std::shared_ptr<Template> t(new Template());
            // Set before ReadNode runs, since its log lines name the source.
            t->source_ = std::move(source);
            std::size_t count = 0;
            if (ReadNode(doc, 0, count, "root", *t->root_, why, t->source_)) {
                t->objectCount_ = count;
                return t;
            }
        }
    } catch (const std::exception& e) {
        why = e.what();
    }
    // Reached only on failure, so a successful parse leaves *error untouched.
    if (error) *error = why;
    return nullptr;
}

std::shared_ptr<const Template> Template::FromObject(const GameObject& object) {
    std::shared_ptr<Template> t(new Template());
    t->source_ = "copy of " + object.name();
    CaptureNode(object, *t->root_, t->objectCount_);
    return t;
}

GameObject* Template::Build(GameObject* parent, const std::string* name) const {
    // A given name replaces the root's only; children keep theirs. The root comes back inactive
    // whatever its node says, and setting the stored flag below is what lets the finished tree
    // wake.
    GameObject* go = BuildNode(*root_, parent, nullptr, name ? *name : root_->name, true, source_);
    if (go) go->SetActive(root_->active);
    return go;
}

GameObject* Template::BuildIn(Scene& scene, const std::string* name) const {
    GameObject* go = BuildNode(*root_, nullptr, &scene, name ? *name : root_->name, true, source_);
    if (go) go->SetActive(root_->active);
    return go;
}

// The template's own root serves only as a container here: its name, flags and components are not
// used.
std::vector<GameObject*> Template::BuildChildrenIn(Scene& scene) const {
    // Waking one root runs component code that may destroy another, so Refs are kept and each is
    // checked before use. A failed build still takes a slot, which keeps index i in line with the
    // child node it came from.
    std::vector<Ref<GameObject>> built;
    built.reserve(root_->children.size());
    for (const Node& child : root_->children) built.emplace_back(BuildNode(child, nullptr, &scene, child.name, true, source_));
    // Every root exists before the first one wakes, so an Awake may look for the others.
    for (std::size_t i = 0; i < built.size(); ++i)
        if (GameObject* go = built[i].Get()) go->SetActive(root_->children[i].active);
    // Collected after all roots have had their flag set, so any that are gone by then are left out
    // and the result can be shorter than the child list.
    std::vector<GameObject*> out;
    for (const auto& ref : built)
        if (GameObject* go = ref.Get()) out.push_back(go);
    return out;
}

// ---- finding by path ------------------------------------------------------------------------------

namespace {
// Calls f with each non-empty piece between slashes and stops when f returns false. The path
// /a//b/ gives a and then b; an empty path gives no call.
template <class F>
void ForEachPiece(std::string_view path, F f) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start && !f(path.substr(start, end - start))) return;
        // Steps past the slash, or past the end after the last piece: for a/b start goes 0, 2, 4,
        // and 4 exceeds the length 3.
        start = end + 1;
    }
}

// Looks at direct children only, and the first match wins. Objects being destroyed are passed
// over, so FindOrCreateChild makes a new child and does not hand out a dying one.
GameObject* ChildNamed(GameObject* parent, std::string_view name) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* c = parent->GetChild(i);
        if (c->name() == name && !c->IsDestroying()) return c;
    }
    return nullptr;
}
}  // namespace

// Goes down one piece at a time and gives nullptr at the first missing one. An empty path returns
// root itself, and a null root gives nullptr.
GameObject* FindChild(GameObject* root, std::string_view path) {
    GameObject* at = root;
    ForEachPiece(path, [&](std::string_view piece) {
        at = at ? ChildNamed(at, piece) : nullptr;
        return at != nullptr;
    });
    return at;
}

GameObject* FindOrCreateChild(GameObject* root, std::string_view path) {
    if (!root) {
        Log::Error("Find('{}') without an object to look in", path);
        return nullptr;
    }
    GameObject* at = root;
    bool made = false;
    ForEachPiece(path, [&](std::string_view piece) {
        GameObject* next = ChildNamed(at, piece);
        // Once a piece is missing, those below it are made too: for a/b/c where only a exists, b
        // is created under a and then c under b.
        if (!next) {
            next = GameObject::Create(std::string(piece), at);
            made = true;
        }
        at = next;
        return true;
    });
    // Logged after the walk, so several missing levels give one message with the full path.
    if (made)
        LogDebugOnce("find:" + root->name() + "/" + std::string(path),
                     fmt::format("'{}' has no child '{}'; an empty one was made", root->name(), path));
    return at;
}

namespace detail {
void NoteComponentMade(const GameObject& root, std::string_view path, const char* mangled) {
    int status = 0;
    // The result is a malloc buffer that must be freed by hand. On failure it is null, the mangled
    // name is used instead, and free accepts the null.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string typeName = status == 0 && readable ? readable : mangled;
    std::free(readable);
    // The type is part of the key, so two component types missing on the same object are each
    // reported.
    LogDebugOnce("find:" + root.name() + "/" + std::string(path) + ":" + typeName,
                 fmt::format("'{}/{}' has no component {}; one was added", root.name(), path, typeName));
}
}  // namespace detail

}  // namespace Engine
