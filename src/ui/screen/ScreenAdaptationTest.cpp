/*
 * Checks the screen fitting components and the radar chart against numbers worked out by hand for
 * fixed resolutions. Each layout test sets the resolution first and then lets the component's own
 * activation or a world step do the work, so what is read back is the finished layout. The
 * background cases also replace the device hooks, and the chart test replaces the constants that
 * supply the band edges.
 */
#include "engine/Screen.h"
#include "core/boot/ConstantIntsTestSupport.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/screen/BGRectLayout.h"
#include "ui/screen/CanvasAdapters.h"
#include "core/boot/CoreConstants.h"
#include "ui/screen/PolygonImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;

namespace {

// What the device hooks should answer. The defaults describe a plain phone with no notch and no
// padding.
struct Device {
    bool notched = false;
    float notch = 0;
    bool pad = false;
    float padding = 0;
};

// Has to run before the layout is activated, since the layout asks the hooks at that moment. Each
// hook keeps its own copy of the device, so the argument may go out of scope.
void Install(const Device& d) {
    AdaptContext& ctx = AdaptContext::Current();
    ctx.isIphoneX = [d] { return d.notched; };
    ctx.cameraBarHeight = [d] { return d.notch; };
    ctx.isPad = [d] { return d.pad; };
    ctx.padPaddingWidth = [d] { return d.padding; };
    ctx.referenceResolution = [] { return Vector2{750, 1334}; };
}

struct BgCase {
    const char* name;
    int w, h;
    Device device;
    bool scale, adapterPad;
    Vector2 anchorMax;
    Vector2 offsetMax, offsetMin;  // expected
    float localScale;
};

class Background : public ::testing::TestWithParam<BgCase> {};

TEST_P(Background, ReachesTheScreenEdges) {
    const BgCase& c = GetParam();
    testkit::TestWorld world;
    uitest::MakeCanvas();
    Screen::SetResolution(c.w, c.h);
    Install(c.device);
    GameObject* canvas = GameObject::Create("Root");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({750, 1334});
    GameObject* bg = GameObject::Create("Bg", canvas);
    auto* rect = bg->AddComponent<RectTransform>();
    // Left and right anchors are equal unless the rect is stretched, when the left one is 0.
    rect->SetAnchors({c.anchorMax.x == 1 ? 0.0f : c.anchorMax.x, 0}, c.anchorMax);
    // Both offsets start at zero, so any other value read below was written by the layout.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    // Switched off so that adding the layout does not run it before its flags are set.
    bg->SetActive(false);
    auto* layout = bg->AddComponent<BGRectLayout>();
    layout->Scale = c.scale;
    layout->AdapterPad = c.adapterPad;
    bg->SetActive(true);  // created in the template: the layout runs now
    EXPECT_NEAR(rect->offsetMax().x, c.offsetMax.x, 1e-3);
    EXPECT_NEAR(rect->offsetMax().y, c.offsetMax.y, 1e-3);
    EXPECT_NEAR(rect->offsetMin().x, c.offsetMin.x, 1e-3);
    EXPECT_NEAR(rect->offsetMin().y, c.offsetMin.y, 1e-3);
    EXPECT_NEAR(rect->localScale().x, c.localScale, 1e-5);
}

// The notched case is also tall, yet it expects 54 and -68 and not its bar height of 44. The
// uncentred scale case has pad margins of 30 switched on and expects none, because scaling returns
// first. The pad, at 2048 / 1536 = 1.33, is not tall, so only its side margins change.
INSTANTIATE_TEST_SUITE_P(
    Cases, Background,
    ::testing::Values(
        BgCase{"NotTall1080x1920", 1080, 1920, {false, 40}, false, false, {1, 1}, {0, 0}, {0, 0}, 1},
        BgCase{"TallUsesNotch", 1080, 2340, {false, 40}, false, false, {1, 1}, {0, 40}, {0, -40}, 1},
        BgCase{"Notched1125x2436", 1125, 2436, {true, 44}, false, false, {1, 1}, {0, 54}, {0, -68}, 1},
        BgCase{"ScaleNotCentredUnchanged", 1080, 2340, {false, 40, true, 30}, true, true, {1, 1}, {0, 0}, {0, 0}, 1},
        BgCase{"ScaleCentred", 1080, 2340, {}, true, false, {0.5f, 1}, {0, 0}, {0, 0}, 1.3f},
        BgCase{"PadMargins", 1536, 2048, {false, 0, true, 60}, false, true, {1, 1}, {60, 0}, {-60, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaler, KeepsReferenceWidthOnlyForMatchZero) {
    testkit::TestWorld world;
    Screen::SetResolution(1080, 2160);
    struct Case {
        float match;
        // The last two rows are equal because any match other than 0 keeps the reference height:
        // 1334 * 1080 / 2160 = 667.
        Vector2 size;
    } cases[] = {{0, {750, 1500}}, {0.5f, {667, 1334}}, {1, {667, 1334}}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Scaler");
        auto* rect = go->AddComponent<RectTransform>();
        // Kept inactive while the match is set, because the size is worked out on enable.
        go->SetActive(false);
        go->AddComponent<MyCanvasScaler>()->m_MatchWidthOrHeight = c.match;
        go->SetActive(true);
        EXPECT_NEAR(rect->sizeDelta().x, c.size.x, 0.5f) << c.match;
        EXPECT_NEAR(rect->sizeDelta().y, c.size.y, 0.5f) << c.match;
    }
}

// Both a component and a BackgroundDragSize, which is what the search in Awake looks for. It
// records the last size it was given.
class FakeBackground : public Component, public BackgroundDragSize {
public:
    Vector2 imageSize;
    void SetImageSize(Vector2 s) override { imageSize = s; }
};

TEST(CameraCanvas, FitsTenWorldUnitsHighAndSizesTheBackground) {
    testkit::TestWorld world;
    Screen::SetResolution(1080, 2160);
    GameObject* go = GameObject::Create("World");
    auto* rect = go->AddComponent<RectTransform>();
    // The background is made before the canvas component is added, because Awake searches the
    // children only once.
    GameObject* bgGo = GameObject::Create("Bg", go);
    bgGo->AddComponent<RectTransform>()->SetSizeDelta({2000, 1334});
    auto* bg = bgGo->AddComponent<FakeBackground>();
    go->AddComponent<AdaptCanvasByCamera>();
    // One frame is enough: the sizes come from Update and depend only on the screen and the rects.
    world.StepFrames(1);
    EXPECT_NEAR(rect->sizeDelta().x, 750, 1e-3);
    EXPECT_NEAR(rect->sizeDelta().y, 1500, 1e-3);
    EXPECT_NEAR(rect->localScale().x, 10.0f / 1500, 1e-7);
    EXPECT_NEAR(bgGo->transform()->localScale().x, 1500.0f / 1334, 1e-5);
    EXPECT_NEAR(bg->imageSize.x, 1500.0f * 2000 / 1334, 1e-2);
    EXPECT_NEAR(bg->imageSize.y, 1500, 1e-3);
}

TEST(Polygon, BandsGrowAndGuardEqualEdges) {
    testkit::TestWorld world;
    // Set before the first SetValue, which reads the edges and keeps them.
    StandConstantInts([](int id) -> std::optional<int> { return (id - 1000) * 100; });  // 100..500
    GameObject* go = GameObject::Create("Radar");
    go->AddComponent<RectTransform>();
    auto* poly = go->AddComponent<PolygonImage>();
    poly->Values.assign(5, 0);
    // Index 5 is one past the end, so the list grows to six. The value is half way between edges
    // 200 and 300, so it converts to 0.5 and is stored as 0.5 * 0.835 = 0.4175.
    poly->SetValue(5, 250);
    ASSERT_EQ(poly->Values.size(), 6u);
    EXPECT_NEAR(poly->Values[5], 0.4175f, 1e-5);
    EXPECT_NEAR(PolygonImage::ConvertValue(50), 0.1f, 1e-6);
    // The last edge itself already counts as full, since a band holds only values below its upper
    // edge.
    EXPECT_NEAR(PolygonImage::ConvertValue(500), 1.0f, 1e-6);
    EXPECT_EQ(poly->GetValue(9), 0);
    std::vector<float> five, expected{1.57f, 0.31f, -0.94f, -2.19f, -3.45f};
    // The corners are 72 degrees apart, starting at 90. The fifth is at -198 degrees, or -3.4557
    // radians, and is cut towards zero to -3.45.
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(PolygonImage::CornerAngle(k, 5), expected[k - 1], 1e-5);

    // Edges that do not rise (content with one constant missing) divide by nothing.
    StandConstantInts([](int id) -> std::optional<int> { return id <= 1002 ? 100 : 300; });
    PolygonImage::fixedValue.clear();  // the edges are read again
    // Loads the new edges 100, 100, 300, 300 and 300, which ConvertValue does not do by itself.
    // The value 100 then lies at the start of the band up to 300 and converts to 0.4.
    poly->SetValue(0, 100);
    EXPECT_TRUE(std::isfinite(PolygonImage::ConvertValue(100)));
    StandConstantInts([](int) -> std::optional<int> { return 0; });
    PolygonImage::fixedValue.clear();
    // With all edges at 0, a negative value takes the branch below the first edge, where the check
    // for a positive edge gives 0 in place of a division.
    poly->SetValue(0, -5);
    EXPECT_TRUE(std::isfinite(poly->Values[0]));
}

}  // namespace
