#include "engine/ui/TapReach.h"

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

std::string NameOf(const GameObject* o) { return o ? o->name() : std::string("nothing"); }

// A pop-up as screens build it: a backdrop over the whole 750x1334 screen that closes it, and
// the box over the backdrop's centre with an OK button on it.
struct Popup {
    GameObject* canvas = MakeCanvas();
    Image* backdrop = MakeImage("cover", canvas, 0, 0, 750, 1334);
    Image* box = MakeImage("box", canvas, 75, 367, 600, 600);
    Image* ok = MakeImage("ok", box->gameObject(), 200, 40, 200, 80);
    int closes = 0, oks = 0;
    Popup() {
        backdrop->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++closes; });
        ok->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++oks; });
    }
    bool Outside(Vector2 p) const { return p.x < 75 || p.x > 675 || p.y < 367 || p.y > 967; }
};

// The backdrop is tapped beside the box that lies over its centre, and the tap closes the pop-up;
// the box's picture covers it whether or not the picture takes taps.
TEST(TapReach, ABackdropIsAimedBesideTheBoxOverItsCentreAndATapThereReachesIt) {
    for (const bool boxTakesTaps : {true, false}) {
        SCOPED_TRACE(boxTakesTaps);
        testkit::TestWorld world;
        Popup popup;
        popup.box->SetRaycastTarget(boxTakesTaps);
        const TapReach reach = TapReach::Of(*popup.backdrop->gameObject());
        ASSERT_TRUE(reach.reached()) << reach.Problem(*popup.backdrop->gameObject(), NameOf);
        EXPECT_TRUE(reach.backdrop);
        EXPECT_TRUE(reach.beside);
        EXPECT_EQ(NameOf(reach.cover), "box");
        EXPECT_TRUE(popup.Outside(reach.point)) << reach.point.x << ", " << reach.point.y;
        Input::Attach(world.runtime());
        world.Tap(reach.point);
        EXPECT_EQ(popup.closes, 1);
        EXPECT_EQ(popup.oks, 0);
    }
}

// A backdrop that nothing of shows any more cannot be hit; nor can anything whose centre is
// covered, however much of it shows, unless it spans the screen.
TEST(TapReach, ACoveredCentreIsAMissExceptForABackdropThatShowsBesideIt) {
    testkit::TestWorld world;
    Popup popup;
    // A band as wide as the screen but not as tall: a button, not a backdrop.
    Image* band = MakeImage("band", popup.canvas, 0, 600, 750, 300);
    band->gameObject()->AddComponent<Button>();
    MakeImage("label", band->gameObject(), 300, 100, 150, 100);
    const TapReach bandReach = TapReach::Of(*band->gameObject());
    EXPECT_FALSE(bandReach.backdrop);
    EXPECT_EQ(bandReach.miss, TapReach::Miss::None) << "its own label is a part of it";
    MakeImage("over", popup.canvas, 300, 700, 150, 100);
    EXPECT_EQ(TapReach::Of(*band->gameObject()).Problem(*band->gameObject(), NameOf), "band is covered by over");

}

TEST(TapReach, ABackdropThatShowsNowhereIsAMiss) {
    testkit::TestWorld world;
    Popup popup;
    // A picture over the whole screen that takes no taps: the backdrop still takes them, but
    // nothing of it shows for a finger to aim at.
    MakeImage("sheet", popup.canvas, 0, 0, 750, 1334)->SetRaycastTarget(false);
    const TapReach covered = TapReach::Of(*popup.backdrop->gameObject());
    EXPECT_EQ(covered.miss, TapReach::Miss::Covered);
    EXPECT_EQ(covered.Problem(*popup.backdrop->gameObject(), NameOf), "cover is covered by box and shows nowhere beside it");
}

// What makes a backdrop: a picture of its own that takes taps, over every corner of the screen.
// A faint one (a clear hit area) still counts, and one faded out by its group shows nowhere.
TEST(TapReach, ABackdropSpansTheScreenWithAPictureOfItsOwnThatTakesTaps) {
    testkit::TestWorld world;
    Popup popup;
    GameObject* cover = popup.backdrop->gameObject();
    EXPECT_TRUE(TapReach::IsBackdrop(*cover));
    uitest::RectOf(cover)->SetSizeDelta({750, 1300});
    EXPECT_FALSE(TapReach::IsBackdrop(*cover)) << "short of the top edge";
    uitest::RectOf(cover)->SetSizeDelta({750, 1334});
    popup.backdrop->SetRaycastTarget(false);
    EXPECT_FALSE(TapReach::IsBackdrop(*cover)) << "its picture takes no taps";
    popup.backdrop->SetRaycastTarget(true);
    EXPECT_FALSE(TapReach::IsBackdrop(*popup.canvas)) << "a screen's root without a picture is no backdrop";

    popup.backdrop->SetColor({0, 0, 0, 0});
    const TapReach clear = TapReach::Of(*cover);
    EXPECT_TRUE(clear.reached() && clear.beside);
    EXPECT_TRUE(popup.Outside(clear.point));
}

// A backdrop's own decorations (a picture over it all, a box below it that takes no tap of its
// own) are a part of it: a tap on them reaches it, at its centre; a control below it is not.
TEST(TapReach, ABackdropsOwnDecorationsAreAPartOfIt) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    Image* panel = MakeImage("boxPanel", canvas, 0, 0, 750, 1334);
    int opens = 0;
    panel->gameObject()->AddComponent<Button>()->onClick.AddListener([&opens] { ++opens; });
    MakeImage("render", panel->gameObject(), 0, 0, 750, 1334)->SetRaycastTarget(false);
    MakeImage("box", panel->gameObject(), 175, 467, 400, 400);
    const TapReach reach = TapReach::Of(*panel->gameObject());
    ASSERT_TRUE(reach.reached()) << reach.Problem(*panel->gameObject(), NameOf);
    EXPECT_FALSE(reach.beside);
    EXPECT_FLOAT_EQ(reach.point.x, 375);
    Input::Attach(world.runtime());
    world.Tap(reach.point);
    EXPECT_EQ(opens, 1);

    MakeImage("ok", panel->gameObject(), 275, 617, 200, 100)->gameObject()->AddComponent<Button>();
    const TapReach beside = TapReach::Of(*panel->gameObject());
    EXPECT_TRUE(beside.reached() && beside.beside);
    EXPECT_EQ(NameOf(beside.cover), "ok");
}

TEST(TapReach, EachMissSaysWhyInWords) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* flat = MakeImage("flat", canvas, 100, 100, 0, 40)->gameObject();
    GameObject* beyond = MakeImage("beyond", canvas, 700, 100, 200, 40)->gameObject();
    GameObject* bare = MakeRect("bare", canvas, 100, 300, 100, 40);
    GameObject* loose = GameObject::Create("loose");
    loose->AddComponent<RectTransform>();
    GameObject* nowhere = GameObject::Create("nowhere");
    // A list shown through a view 300 high: a row in the view, one below it on the screen, one
    // below it beyond the screen's edge.
    GameObject* view = MakeImage("view", canvas, 0, 400, 750, 300)->gameObject();
    GameObject* content = MakeRect("content", view, 0, 0, 750, 2000);
    view->AddComponent<ScrollRect>()->SetContent(uitest::RectOf(content));
    GameObject* inView = MakeImage("inView", content, 0, 100, 750, 100)->gameObject();
    GameObject* belowView = MakeImage("belowView", content, 0, 400, 750, 100)->gameObject();
    GameObject* farBelow = MakeImage("farBelow", content, 0, 1800, 750, 100)->gameObject();
    struct Case {
        GameObject* object;
        TapReach::Miss miss;
        std::string problem;
    } cases[] = {
        {flat, TapReach::Miss::NoSize, "flat cannot be hit: its rectangle has no size"},
        {beyond, TapReach::Miss::OffScreen, "beyond cannot be hit: its centre (800, 120) is off the 750x1334 screen"},
        {bare, TapReach::Miss::NoGraphic, "bare cannot be hit: no graphic of it takes a tap at its centre"},
        {loose, TapReach::Miss::NoCanvas, "loose cannot be hit: it is on no canvas and has no collider"},
        {nowhere, TapReach::Miss::NoPlace, "nowhere cannot be hit: it has no place on the screen"},
        {inView, TapReach::Miss::None, ""},
        {belowView, TapReach::Miss::OutOfView, "belowView cannot be hit: its centre lies beyond its list's view (drag the list)"},
        {farBelow, TapReach::Miss::OutOfView, "farBelow cannot be hit: its centre lies beyond its list's view (drag the list)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        const TapReach reach = TapReach::Of(*c.object);
        EXPECT_EQ(reach.miss, c.miss);
        EXPECT_EQ(reach.Problem(*c.object, NameOf), c.problem);
    }
}

// What is drawn over an object at a point, whether it takes taps or not; nothing faded out.
TEST(EventSystemDrawnOver, ListsWhatIsDrawnOverTheObjectTopFirst) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    Image* under = MakeImage("under", canvas, 0, 0, 200, 200);
    MakeImage("picture", canvas, 0, 0, 100, 100)->SetRaycastTarget(false);
    MakeRect("caption", canvas, 0, 0, 100, 100)->AddComponent<Text>()->SetText("hello");
    GameObject* faded = MakeRect("faded", canvas, 0, 0, 100, 100);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);
    MakeImage("inFaded", faded, 0, 0, 100, 100);
    const auto names = [&](Vector2 p) {
        std::vector<std::string> out;
        for (const RaycastResult& r : EventSystem::DrawnOver(*under->gameObject(), p)) out.push_back(r.gameObject->name());
        return out;
    };
    EXPECT_EQ(names({50, 50}), (std::vector<std::string>{"caption", "picture"}));
    EXPECT_TRUE(names({150, 150}).empty());
    EXPECT_EQ(EventSystem::RaycastAll({50, 50}).front().gameObject->name(), "inFaded") << "a faded group still takes taps";
}

}  // namespace
