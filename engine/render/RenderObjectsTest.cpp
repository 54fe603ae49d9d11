/*
 * Checks the rendering objects as state, without drawing: materials, render textures, renderer
 * order, screen capture, type registration, collider presses and quality levels. Tests that need
 * game objects, files or a clock run on the RenderComponentsTest fixture and its world; the others
 * are plain tests. Sorting layers and the quality level are process-wide, so the tests that change
 * them put them back at the end.
 */
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Singleton.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

TEST(Material, NamedPropertiesAndIndependentCopies) {
    auto tex = std::make_shared<Texture2D>(2, 2);
    Material m("UI/Guide/RectGuide");
    m.SetVector("_Center", {10, 20, 0, 0});
    m.SetFloat("_SliderX", 50);
    m.SetTexture("_DecalTex", tex);
    // Set as a colour here and read back as a vector below.
    m.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(m.GetVector("_Center"), (Vector4{10, 20, 0, 0}));
    EXPECT_EQ(m.GetVector("_Color"), (Vector4{1, 0, 0, 1})) << "colours and vectors share a slot";
    EXPECT_EQ(m.GetTexture("_DecalTex"), tex);
    EXPECT_FALSE(m.HasProperty("_SliderY"));
    // A property that was never set reads as zero or null instead of failing; HasProperty tells
    // the two cases apart.
    EXPECT_EQ(m.GetFloat("_SliderY"), 0.0f);
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);

    // The copy has its own property table: changing a number or clearing a texture in it must not
    // reach the original.
    Material copy(m);
    copy.SetFloat("_SliderX", 7);
    copy.SetTexture("_DecalTex", nullptr);
    EXPECT_EQ(m.GetFloat("_SliderX"), 50.0f);
    EXPECT_EQ(m.GetTexture("_DecalTex"), tex);
    EXPECT_EQ(copy.shaderName(), "UI/Guide/RectGuide");

    Material other("Other");
    // Copies the properties only; the target keeps its own shader name.
    other.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(other.shaderName(), "Other");
    EXPECT_EQ(other.GetVector("_Center"), (Vector4{10, 20, 0, 0}));
    // 1e30 lies far outside the range of int, where a plain cast would be undefined in C++.
    m.SetFloat("big", 1e30f);
    EXPECT_EQ(m.GetInt("big"), 0) << "out of int range reads 0, not undefined";
}

TEST(RenderTexture, CreateChecksSizeAndDepth) {
    RenderTexture ok(1080, 1920, 24, RenderTextureFormat::ARGB32);
    EXPECT_FALSE(ok.IsCreated());
    EXPECT_TRUE(ok.Create());
    // The size is locked between Create and Release, so the same call succeeds after the release.
    EXPECT_FALSE(ok.SetSize(10, 10)) << "not while created";
    ok.Release();
    EXPECT_TRUE(ok.SetSize(10, 10));
    EXPECT_EQ(ok.width(), 10);

    // A bad size or depth does not stop construction; it shows only when Create is called.
    RenderTexture zero(0, 100, 24);
    EXPECT_FALSE(zero.Create());
    RenderTexture oddDepth(4, 4, 12);
    EXPECT_FALSE(oddDepth.Create());
}

class RenderComponentsTest : public testkit::WorldTest {};

TEST_F(RenderComponentsTest, RenderersSortByLayerThenOrderThenCreation) {
    // The position in this list is the layer's value: Background 0, Default 1, Effect 2.
    SortingLayer::SetLayers({"Background", "Default", "Effect"});
    auto* go = GameObject::Create("fx");
    auto* a = go->AddComponent<SpriteRenderer>();
    auto* b = go->AddComponent<SpriteRenderer>();
    auto* c = go->AddComponent<SpriteMask>();
    auto* d = go->AddComponent<SpriteRenderer>();
    a->SetSortingOrder(5);
    // The order of -100 cannot pull b forward, since the layer is compared first; likewise 1000
    // cannot push d back.
    b->SetSortingLayerName("Effect");
    b->SetSortingOrder(-100);
    c->SetSortingOrder(5);  // ties with a: created later, drawn later
    d->SetSortingLayerName("Background");
    d->SetSortingOrder(1000);
    // Given out of order and with a null, which sorting must drop. The result is d (layer 0), then
    // a and c (layer 1, order 5, by creation), then b (layer 2).
    std::vector<Renderer*> list = {b, c, nullptr, a, d};
    Renderer::SortForDrawing(list);
    EXPECT_EQ(list, (std::vector<Renderer*>{d, a, c, b}));

    // An unknown layer draws as Default.
    b->SetSortingLayerName("Missing");
    EXPECT_EQ(b->sortingLayerValue(), SortingLayer::GetLayerValueFromName("Default"));
    // The layer list is global, so later tests would otherwise see these layers.
    SortingLayer::Reset();
}

TEST_F(RenderComponentsTest, OwnMaterialIsACopyOfTheSharedOne) {
    auto shared = std::make_shared<Material>("Sprites/Default");
    shared->SetName("dream");
    shared->SetFloat("_Alpha", 1);
    auto* r1 = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* r2 = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);
    // The first call to material() makes the private copy, so the change to _Alpha stays away from
    // the shared one and from r2.
    Material* own = r1->material();
    own->SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(r1->material(), own) << "made once";
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(r2->sharedMaterial(), shared);
    // After the copy is made, r1 reports it as its shared material too.
    EXPECT_EQ(r1->sharedMaterial().get(), own);
    EXPECT_EQ(own->name(), "dream (Instance)");
}

TEST_F(RenderComponentsTest, ATemplateGivesEachRendererItsOwnMaterialFromAFile) {
    // The file holds two bad entries on purpose: a string among the floats and a colour of two
    // numbers. Each is skipped without spoiling the rest of the material.
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Materials/Plate.json",
                       R"({"shader": "Unlit/Plate", "floats": {"_Open": 1, "_Bad": "x"},
                           "colors": {"_Color": [1, 0.5, 0, 1], "_Short": [1, 2]}})");
    // Valid JSON, but a list instead of an object, for the refusal checked below.
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Materials/List.json", "[1, 2]");
    auto plate = Template::Parse(R"({"name": "plate", "components": [{"type": "MeshRenderer", "material": "Materials/Plate"}]})");
    ASSERT_TRUE(plate);
    // Both instances come from one parsed template, yet each loads its own material.
    auto* a = Instantiate(*plate)->GetComponent<MeshRenderer>();
    auto* b = Instantiate(*plate)->GetComponent<MeshRenderer>();
    ASSERT_TRUE(a && b && a->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->shaderName(), "Unlit/Plate");
    EXPECT_EQ(a->sharedMaterial()->name(), "Plate");
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Open"), 1.0f);
    EXPECT_EQ(a->material()->GetColor("_Color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_FALSE(a->material()->HasProperty("_Bad"));
    EXPECT_FALSE(a->material()->HasProperty("_Short"));
    // A material loaded from a file is already private, so material() makes no second copy and
    // adds no "(Instance)" to the name.
    EXPECT_EQ(a->material(), a->sharedMaterial().get()) << "already the renderer's own";
    a->material()->SetFloat("_Open", 0);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Open"), 1.0f) << "no material is shared between two copies";

    // A missing file, a file of the wrong shape and a path that leaves the content folder all
    // leave the renderer without a material, while the object itself is still made.
    for (const char* path : {"Materials/Missing", "Materials/List", "../outside"}) {
        const std::string json = std::string(R"({"name": "p", "components": [{"type": "MeshRenderer", "material": ")") + path + R"("}]})";
        auto t = Template::Parse(json);
        ASSERT_TRUE(t) << path;
        EXPECT_EQ(Instantiate(*t)->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr) << path;
    }
}

TEST_F(RenderComponentsTest, CaptureAnswersNoTextureInTheSameFrame) {
    int answers = 0;
    // Starts as a real texture, so the null check below proves that the callback replaced it.
    std::shared_ptr<Texture2D> got = std::make_shared<Texture2D>(1, 1);
    std::string reason;
    auto frame = world.clock().frameCount();
    ScreenCapture::CaptureScreenshotAsTexture([&](std::shared_ptr<Texture2D> t, const std::string& r) {
        ++answers;
        got = std::move(t);
        reason = r;
        // Runs inside the callback and shows that no frame passed between request and answer.
        EXPECT_EQ(world.clock().frameCount(), frame);
    });
    EXPECT_EQ(answers, 1) << "answered before the call returned";
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(reason, "no texture");
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(world.persistentPath() + "/shot.png"));
}

TEST_F(RenderComponentsTest, TypesAreRegisteredByName) {
    RegisterRenderComponents();
    RegisterRenderComponents();  // twice is harmless
    for (const char* name : {"Camera", "SpriteRenderer", "MeshRenderer", "SpriteMask", "WebView", "ArSession"}) {
        SCOPED_TRACE(name);
        auto c = ComponentTypes::Create(name);
        EXPECT_NE(c, nullptr);
    }
    // Also checks the concrete type, as a name bound to the wrong class would pass the null checks
    // above.
    EXPECT_NE(dynamic_cast<SpriteMask*>(ComponentTypes::Create("SpriteMask").get()), nullptr);
}

TEST_F(RenderComponentsTest, AColliderTakesPressesOnlyWhileItCanBeHit) {
    RegisterRenderComponents();
    for (const char* name : {"Collider", "PostProcessLayer", "PostProcessVolume"})
        EXPECT_NE(ComponentTypes::Create(name), nullptr) << name;
    auto* go = GameObject::Create("bubble");
    auto* collider = go->AddComponent<Collider>();
    int presses = 0;
    collider->onMouseDown.AddListener([&] { ++presses; });
    EXPECT_TRUE(collider->Press());
    // Two separate conditions block a press: a disabled component and an inactive object. The
    // collider is enabled again before the object is switched off, so each refusal has one cause.
    collider->SetEnabled(false);
    EXPECT_FALSE(collider->Press());
    collider->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(collider->Press());
    // Of the three presses only the first reached the listener.
    EXPECT_EQ(presses, 1);
}

TEST(QualitySettings, LevelsMoveByOneAndStopAtTheEnds) {
    // Sets the lowest level first, so the result does not depend on the level left by earlier
    // code.
    QualitySettings::SetQualityLevel(0);
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::CurrentName(), QualitySettings::names()[1]);
    QualitySettings::SetQualityLevel(100);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    // Puts the global level back to its default, as this test has no world fixture around it.
    StaticState::ResetAll();
}
