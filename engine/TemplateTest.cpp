/*
 * Tests how objects are built from JSON templates and copied from live objects. The probe
 * components pass fields of many kinds through VisitProperties and count their lifecycle calls, so
 * a test can see both which values arrived and when. A test writes documents into the content
 * folder of the fixture's TestWorld or builds an object by hand, makes copies with Instantiate,
 * and then compares the copies, their source and the captured log. The log checks rely on SetUp
 * lowering the level to Debug first.
 */
#include "engine/Template.h"

#include "engine/ComponentTypes.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Properties.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
using namespace Engine;

// The values run from 0, and JSON gives the number: "mode": 2 in kPanel is expected to come back
// as Mode::C.
enum class Mode { A, B, C };

// The fields passed to VisitProperties are the ones under test. The three after them are
// bookkeeping that is not visited, so a copy starts with its own counts instead of taking over
// those of its source.
class ProbeLabel : public Component {
public:
    std::string text;
    Color color;
    Vector2 size;
    std::vector<int> ids;
    std::vector<std::string> words;
    int count = 0;
    // Tested with 9000000000, which does not fit in 32 bits, so a narrowing step on the way would
    // change the value.
    std::int64_t big = 0;
    double weight = 0;
    bool flag = false;
    Rect area;
    Mode mode = Mode::A;

    // The text as it stood when Awake ran. It equals the JSON text only if the values were set
    // before Awake.
    std::string textAtAwake;
    int awakes = 0;
    int changes = 0;

    // The names given here are the JSON keys, and they come back in log messages behind the type
    // name, as in "ProbeLabel.count". A new field must be added here to take part in loading and
    // copying.
    void VisitProperties(PropertyVisitor& v) override {
        v.Field("text", text);
        v.Field("color", color);
        v.Field("size", size);
        v.Field("ids", ids);
        v.Field("words", words);
        v.Field("count", count);
        v.Field("big", big);
        v.Field("weight", weight);
        v.Field("flag", flag);
        v.Field("area", area);
        v.Enum("mode", mode);
    }
    // Counted to show that the call comes once per component after its values are set, not once
    // per value.
    void OnPropertiesChanged() override { ++changes; }

protected:
    void Awake() override {
        textAtAwake = text;
        ++awakes;
    }
};
ENGINE_REGISTER_COMPONENT(ProbeLabel)

class ProbeCounter : public Component {
public:
    int value = 0;
    // The one list of floats among the probes; the copy test fills it with 0.5 and 1.5, which are
    // exact in binary and can be compared with ==.
    std::vector<float> steps;
    void VisitProperties(PropertyVisitor& v) override {
        v.Field("value", value);
        v.Field("steps", steps);
    }
};
ENGINE_REGISTER_COMPONENT(ProbeCounter)

// A Transform subtype with values of its own, as a UI layout transform would be.
class ProbeRect : public Transform {
public:
    // The default differs from the values used in the tests, (0, 1) and (0.25, 0.75), so a pivot
    // that was not carried over would show.
    Vector2 pivot{0.5f, 0.5f};
    // Only pivot is visited, yet the tests expect localPosition and localScale from the same JSON
    // entry to be applied as well. An override in a Transform subtype therefore need not repeat
    // them.
    void VisitProperties(PropertyVisitor& v) override { v.Field("pivot", pivot); }
};
ENGINE_REGISTER_COMPONENT(ProbeRect)

// Not registered: a copy cannot make one.
class Unlisted : public Component {};

// GoogleTest makes a new fixture object for every test, so files, objects and log entries do not
// carry over from one test to the next.
class TemplateTest : public ::testing::Test {
protected:
    // Skipped types and values are logged at Debug level. TearDown puts the level back to Info
    // because it is set through a static call and is not part of the fixture.
    void SetUp() override { Log::SetLevel(LogLevel::Debug); }
    void TearDown() override { Log::SetLevel(LogLevel::Info); }

    // Creates missing folders first, since opening an ofstream does not. Binary mode keeps line
    // ends as given, and the temporary stream closes at the end of the statement, so the file is
    // complete before a test loads it.
    void Write(const std::string& rel, const std::string& text) {
        auto file = std::filesystem::path(world.contentPath()) / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Counts entries, not occurrences: an entry that contains the text twice adds one.
    int LogCount(std::string_view text) const {
        int n = 0;
        for (const auto& e : world.Logs())
            if (e.text.find(text) != std::string::npos) ++n;
        return n;
    }

    testkit::TestWorld world;
};

// Four objects: Panel, Top, Title and Hidden. Top has no component entries, Title holds a disabled
// label and Hidden is inactive, which gives the tests one case of each.
constexpr const char* kPanel = R"({
  "name": "Panel", "layer": 5, "tag": "UI",
  "components": [
    {"type": "ProbeRect", "pivot": [0, 1], "localPosition": [1, 2, 3], "localScale": [2, 2, 2]},
    {"type": "ProbeLabel", "text": "Hello", "color": [1, 0, 0], "size": {"x": 10, "y": 20},
     "ids": [1, 2, 3], "words": ["a", "b"], "count": 7, "big": 9000000000, "weight": 0.25,
     "flag": true, "area": [1, 2, 30, 40], "mode": 2}
  ],
  "children": [
    {"name": "Top", "children": [
      {"name": "Title", "components": [{"type": "ProbeLabel", "text": "Title", "enabled": false}]}
    ]},
    {"name": "Hidden", "active": false, "components": [{"type": "ProbeLabel", "text": "h"}]}
  ]
})";

TEST_F(TemplateTest, NestedTemplateBuildsIndependentCopiesWithValuesInPlaceBeforeAwake) {
    // Stored with the ending ".prefab.json" but loaded without any; a later test stores the same
    // panel as plain ".json" and uses the same path.
    Write("Blueprints/UI/Panel.prefab.json", kPanel);
    auto t = Resources::LoadTemplate("Blueprints/UI/Panel");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->objectCount(), 4u);

    // Two copies of one template, so that a change to one can be checked against the other.
    GameObject* a = Instantiate(*t);
    GameObject* b = Instantiate(*t);
    ASSERT_TRUE(a && b);
    for (GameObject* go : {a, b}) {
        EXPECT_EQ(go->name(), "Panel(Clone)");
        // No parent was given, so the copy belongs to the active scene.
        EXPECT_EQ(go->scene(), &world.runtime().activeScene());
        EXPECT_EQ(go->layer(), 5);
        EXPECT_EQ(go->tag(), "UI");
        // The ProbeRect entry has to become the object's own transform, not a further component
        // beside a plain one.
        auto* rect = dynamic_cast<ProbeRect*>(go->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->pivot, (Vector2{0, 1}));
        EXPECT_EQ(rect->localPosition(), (Vector3{1, 2, 3}));
        EXPECT_EQ(rect->localScale(), (Vector3{2, 2, 2}));

        auto* label = go->GetComponent<ProbeLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "Hello");
        EXPECT_EQ(label->textAtAwake, "Hello");
        // One call, although the JSON entry sets eleven fields.
        EXPECT_EQ(label->changes, 1);
        EXPECT_EQ(label->color.r, 1);
        EXPECT_EQ(label->color.g, 0);
        EXPECT_EQ(label->color.a, 1);  // [r, g, b] is opaque
        // Written as an object with x and y, while pivot above is written as a list; both forms
        // are read.
        EXPECT_EQ(label->size, (Vector2{10, 20}));
        EXPECT_EQ(label->ids, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(label->words, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(label->count, 7);
        EXPECT_EQ(label->big, 9000000000);
        EXPECT_EQ(label->weight, 0.25);
        EXPECT_TRUE(label->flag);
        EXPECT_EQ(label->area.width, 30);
        EXPECT_EQ(label->mode, Mode::C);

        GameObject* title = FindChild(go, "Top/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->GetComponent<ProbeLabel>()->enabled());
        EXPECT_EQ(title->GetComponent<ProbeLabel>()->text, "Title");

        GameObject* hidden = FindChild(go, "Hidden");
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->activeSelf());
        // Hidden is inactive from the start, so Awake must not have run on its label.
        EXPECT_EQ(hidden->GetComponent<ProbeLabel>()->awakes, 0);
    }

    // Changes a string deep in the tree and a list on the root of the first copy. Storage shared
    // between copies would show up in b.
    FindChild(a, "Top/Title")->GetComponent<ProbeLabel>()->text = "changed";
    a->GetComponent<ProbeLabel>()->ids.push_back(4);
    EXPECT_EQ(FindChild(b, "Top/Title")->GetComponent<ProbeLabel>()->text, "Title");
    EXPECT_EQ(b->GetComponent<ProbeLabel>()->ids.size(), 3u);
    // A third copy, made after the changes, shows that the template itself still holds the old
    // values.
    GameObject* c = Instantiate(*t);
    EXPECT_EQ(FindChild(c, "Top/Title")->GetComponent<ProbeLabel>()->text, "Title");
}

TEST_F(TemplateTest, UnknownTypesPropertiesAndBadValuesAreSkippedAndLoggedOnce) {
    // One unknown type, one unknown key and five values that do not fit their fields: a word for a
    // number, a list with a string in it, three numbers for a Vector2, a word for a color, and
    // 2^64 - 1, which is above the int64 range.
    Write("Widgets/Odd.json", R"({"name": "Odd", "components": [
        {"type": "NoSuchWidget", "x": 1},
        {"type": "ProbeLabel", "text": "kept", "bogus": 1, "count": "seven", "ids": [1, "2"],
         "size": [1, 2, 3], "color": "red", "big": 18446744073709551615}]})");
    auto t = Resources::LoadTemplate("Widgets/Odd");
    ASSERT_TRUE(t);
    GameObject* first = Instantiate(*t);
    // The second copy is what tests "once": a message per copy would make the counts below 2.
    GameObject* second = Instantiate(*t);
    for (GameObject* go : {first, second}) {
        EXPECT_EQ(go->componentCount(), 2u);  // Transform and the label
        auto* label = go->GetComponent<ProbeLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "kept");
        EXPECT_EQ(label->count, 0);
        // The list [1, "2"] is refused as a whole; the valid 1 in front is not kept.
        EXPECT_TRUE(label->ids.empty());
        EXPECT_EQ(label->size, (Vector2{0, 0}));
        EXPECT_EQ(label->big, 0);
    }
    for (const char* what : {"NoSuchWidget", "'bogus'", "ProbeLabel.count", "ProbeLabel.ids", "ProbeLabel.size",
                             "ProbeLabel.color", "ProbeLabel.big"}) {
        EXPECT_EQ(LogCount(what), 1) << what;
    }
    // Nothing may be logged above or below Debug, so a document with odd parts raises no warning
    // or error.
    for (const auto& e : world.Logs()) EXPECT_EQ(e.level, LogLevel::Debug) << e.text;
}

TEST_F(TemplateTest, MalformedDocumentsAreRefusedWithTheReason) {
    std::string deep = R"({"name": "x")";
    // Opens kMaxDepth + 2 nested child lists inside the root object, and the next loop closes as
    // many, so the text is valid JSON and can only be refused for its depth.
    for (int i = 0; i < Template::kMaxDepth + 2; ++i) deep += R"(, "children": [{"name": "x")";
    for (int i = 0; i < Template::kMaxDepth + 2; ++i) deep += "}]";
    deep += "}";
    // The reason is a part of the expected message. For a bad child it is the path
    // "root.children[0]", so the message has to say where the fault is.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"NotJson", "{\"name\": ", "not valid JSON"},
        {"NotObject", "[1, 2]", "must be a JSON object"},
        {"ChildrenNotList", R"({"children": {"name": "a"}})", "'children' must be a list"},
        {"ChildNotObject", R"({"children": [3]})", "root.children[0]"},
        {"ComponentWithoutType", R"({"components": [{"text": "a"}]})", "needs a 'type'"},
        {"LayerOutOfRange", R"({"layer": 32})", "'layer'"},
        {"NameNotString", R"({"name": 5})", "'name' must be a string"},
        {"TooDeep", deep, "nested deeper"},
    };
    for (const auto& c : cases) {
        // Without this, a reason logged for an earlier case could satisfy a later one.
        world.ClearLogs();
        Write(std::string("Bad/") + c.name + ".json", c.text);
        EXPECT_FALSE(Resources::LoadTemplate(std::string("Bad/") + c.name)) << c.name;
        bool logged = false;
        for (const auto& e : world.Logs())
            if (e.level == LogLevel::Error && e.text.find(c.reason) != std::string::npos) logged = true;
        EXPECT_TRUE(logged) << c.name;
    }
    // A missing template is simply absent: the caller reports it.
    world.ClearLogs();
    EXPECT_FALSE(Resources::LoadTemplate("Bad/Missing"));
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(TemplateTest, FindCreatesWhatTheTemplateLacksOnceAndFindsItAgain) {
    Write("Blueprints/UI/Panel.json", kPanel);
    GameObject* panel = Instantiate("Blueprints/UI/Panel");
    ASSERT_NE(panel, nullptr);

    // Defined by the template: found, nothing made.
    ProbeLabel* title = Find<ProbeLabel>(panel, "Top/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Title");
    // Top still has just Title below it, so the lookup made nothing.
    EXPECT_EQ(FindChild(panel, "Top")->childCount(), 1u);

    // Missing: made (with the missing object in between), then found again.
    world.ClearLogs();
    // None of the three names exists under the panel, so Bottom, Buttons and Ok are made and the
    // component is added to the last.
    ProbeCounter* made = Find<ProbeCounter>(panel, "Bottom/Buttons/Ok");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Ok");
    EXPECT_EQ(made->gameObject()->parent()->name(), "Buttons");
    EXPECT_EQ(Find<ProbeCounter>(panel, "Bottom/Buttons/Ok"), made);
    // Extra slashes at the start, in the middle and at the end are ignored here, whereas
    // Transform::Find gives up on an empty name at the start or in the middle.
    EXPECT_EQ(Find<ProbeCounter>(panel, "/Bottom//Buttons/Ok/"), made);
    // Top and Hidden from the template plus the one new Bottom; a repeated creation would give
    // more.
    EXPECT_EQ(panel->childCount(), 3u);
    EXPECT_EQ(LogCount("Bottom/Buttons/Ok"), 2);  // the objects once, the component once

    // An object of the template without the component: the component is added, once.
    ProbeCounter* onTop = Find<ProbeCounter>(panel, "Top");
    ASSERT_NE(onTop, nullptr);
    EXPECT_EQ(onTop->gameObject(), FindChild(panel, "Top"));
    EXPECT_EQ(Find<ProbeCounter>(panel, "Top"), onTop);
    EXPECT_EQ(FindChild(panel, "Top")->GetComponents<ProbeCounter>().size(), 1u);

    // An empty path means the starting object itself.
    EXPECT_EQ(Find<GameObject>(panel, ""), panel);
    // The cast gives the null a type for the call; the result is null, and nothing is created.
    EXPECT_EQ(Find<ProbeLabel>(static_cast<GameObject*>(nullptr), "a"), nullptr);
}

TEST_F(TemplateTest, InstantiatingALiveObjectCopiesValuesAndChildren) {
    GameObject* original = GameObject::Create("Item");
    original->SetLayer(3);
    original->SetTag("Card");
    auto* rect = original->AddComponent<ProbeRect>();
    rect->pivot = {0.25f, 0.75f};
    rect->SetLocalPosition({4, 5, 6});
    rect->SetLocalEulerAngles({0, 0, 90});
    auto* label = original->AddComponent<ProbeLabel>();
    label->text = "card";
    label->ids = {7, 8};
    label->color = {0.1f, 0.2f, 0.3f, 0.4f};
    label->SetEnabled(false);
    // This type has no registration, so the copy is expected to lack it and the log to mention it
    // once.
    original->AddComponent<Unlisted>();
    GameObject* child = GameObject::Create("Child", original);
    auto* counter = child->AddComponent<ProbeCounter>();
    counter->value = 42;
    counter->steps = {0.5f, 1.5f};
    GameObject* grandchild = GameObject::Create("Off", child);
    grandchild->SetActive(false);
    grandchild->AddComponent<ProbeLabel>()->text = "deep";

    GameObject* parent = GameObject::Create("List");
    GameObject* copy = Instantiate(*original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->tag(), "Card");
    auto* copyRect = dynamic_cast<ProbeRect*>(copy->transform());
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->pivot, (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(copyRect->localPosition(), (Vector3{4, 5, 6}));
    // A turn about the z axis alone is held in z and w of the quaternion, so these two are enough
    // to compare.
    EXPECT_EQ(copyRect->localRotation().z, rect->localRotation().z);
    EXPECT_EQ(copyRect->localRotation().w, rect->localRotation().w);

    auto* copyLabel = copy->GetComponent<ProbeLabel>();
    ASSERT_NE(copyLabel, nullptr);
    EXPECT_NE(copyLabel, label);
    EXPECT_EQ(copyLabel->text, "card");
    EXPECT_EQ(copyLabel->ids, (std::vector<int>{7, 8}));
    EXPECT_EQ(copyLabel->color.b, 0.3f);
    EXPECT_EQ(copyLabel->color.a, 0.4f);
    EXPECT_FALSE(copyLabel->enabled());
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_EQ(LogCount("unregistered type"), 1);

    // Find would add a fresh ProbeCounter with value 0 if the copy had none, so it is the check
    // for 42 that proves the component was copied.
    auto* copyCounter = Find<ProbeCounter>(copy, "Child");
    EXPECT_NE(copyCounter, counter);
    EXPECT_EQ(copyCounter->value, 42);
    EXPECT_EQ(copyCounter->steps, (std::vector<float>{0.5f, 1.5f}));
    GameObject* copyOff = FindChild(copy, "Child/Off");
    ASSERT_NE(copyOff, nullptr);
    EXPECT_FALSE(copyOff->activeSelf());
    EXPECT_EQ(copyOff->GetComponent<ProbeLabel>()->text, "deep");
    EXPECT_EQ(copyOff->GetComponent<ProbeLabel>()->awakes, 0);

    // The copy is its own: changing the original leaves it alone.
    counter->value = 1;
    EXPECT_EQ(copyCounter->value, 42);

    // A copy placed under its own original copies the original as it was.
    GameObject* inner = Instantiate(*original, original);
    EXPECT_EQ(inner->parent(), original);
    // Child was the only child when copying began. The new copy does not contain itself, although
    // it now sits under the original as the second child.
    EXPECT_EQ(inner->childCount(), 1u);
    EXPECT_EQ(original->childCount(), 2u);
}

TEST_F(TemplateTest, CopiesOfACopyKeepEveryValue) {
    // Writer and reader agree on every field type: a copy of a copy equals the original.
    GameObject* original = GameObject::Create("Full");
    auto* label = original->AddComponent<ProbeLabel>();
    label->text = "t";
    label->size = {1.5f, -2};
    label->words = {"x"};
    label->count = -3;
    label->big = -9000000000;
    // One third has no exact binary form, so equality after two copies holds only if the full
    // double precision survives.
    label->weight = 1.0 / 3.0;
    label->flag = true;
    label->area = {1, 2, 3, 4};
    label->mode = Mode::B;
    // The inner call copies the original and the outer one copies that copy, so a value lost or
    // altered in either pass shows below.
    GameObject* second = Instantiate(*Instantiate(*original));
    auto* copy = second->GetComponent<ProbeLabel>();
    EXPECT_EQ(copy->text, "t");
    EXPECT_EQ(copy->size, (Vector2{1.5f, -2}));
    EXPECT_EQ(copy->words, (std::vector<std::string>{"x"}));
    EXPECT_EQ(copy->count, -3);
    EXPECT_EQ(copy->big, -9000000000);
    EXPECT_EQ(copy->weight, 1.0 / 3.0);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->area.height, 4);
    EXPECT_EQ(copy->mode, Mode::B);
    // The suffix is added on every copy and an existing one is not replaced.
    EXPECT_EQ(second->name(), "Full(Clone)(Clone)");
}

}  // namespace
