// Binding template parts: what a screen gets where its template has the part, where it lacks it,
// and which made parts take taps.
#include "ui/panels/PanelParts.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

class PanelPartsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
};

TEST_F(PanelPartsTest, APartTheTemplateLacksIsMadeWithARectangleShownOrHiddenAsAsked) {
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeRect("panel", canvas, 0, 0, 400, 400);
    Engine::GameObject* kept = MakeRect("title", panel, 10, 10, 50, 20);
    kept->SetActive(false);

    EXPECT_EQ(PanelParts::Get<Engine::GameObject>(panel, "title", PanelParts::kShown), kept);
    EXPECT_FALSE(kept->activeSelf()) << "the template's own setting stays";

    Engine::Text* hint = PanelParts::Get<Engine::Text>(panel, "box/hint", PanelParts::kHidden);
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->rectTransform(), nullptr);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->gameObject()->parent()->name(), "box");
    EXPECT_EQ(PanelParts::Get<Engine::Text>(panel, "box/hint"), hint) << "a later look-up finds what was made";
    EXPECT_EQ(PanelParts::Get<Engine::Text>(static_cast<Engine::GameObject*>(nullptr), "box/hint"), nullptr);
}

TEST_F(PanelPartsTest, FindGivesOnlyWhatTheTemplateHas) {
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeRect("panel", canvas, 0, 0, 400, 400);
    Engine::Image* badge = MakeImage("badge", panel, 0, 0, 10, 10);
    MakeRect("plain", panel, 0, 0, 10, 10);

    EXPECT_EQ(PanelParts::Find<Engine::Image>(panel, "badge"), badge);
    EXPECT_EQ(PanelParts::Find<Engine::GameObject>(badge, ""), badge->gameObject()) << "an empty path is the root itself";
    EXPECT_EQ(PanelParts::Find<Engine::Image>(panel, "plain"), nullptr);
    EXPECT_EQ(PanelParts::Find<Engine::GameObject>(panel, "missing/deeper"), nullptr);
    EXPECT_EQ(PanelParts::Find<Engine::Image>(static_cast<Engine::Component*>(nullptr), "badge"), nullptr);
    EXPECT_EQ(Engine::FindChild(panel, "missing"), nullptr) << "nothing was made";
    EXPECT_EQ(panel->GetComponentsInChildren<Engine::Image>(true).size(), 1u);
}

TEST_F(PanelPartsTest, AMadePictureOrTextTakesNoTapUnlessItSitsInAControl) {
    // An award row over the backdrop the player taps to close the box: the screen binds a count
    // and an icon its template lacks; made at the row's centre, they must not take the tap.
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeRect("panel", canvas, 0, 0, 750, 1334);
    Engine::GameObject* backdrop = MakeImage("cover", panel, 0, 0, 750, 1334)->gameObject();
    backdrop->AddComponent<Engine::Button>();
    Engine::GameObject* row = MakeRect("row", panel, 275, 567, 200, 200);

    PanelParts::Get<Engine::Image>(row, "content/icon");
    PanelParts::Get<Engine::Text>(row, "content/num_bg/num");
    PanelParts::Get<Engine::Image>(row, "content/num_bg");
    EXPECT_EQ(world.HitAt(backdrop), backdrop);

    // A control keeps its made picture: a screen without a template still has a button to press.
    Engine::Button* more = PanelParts::Get<Engine::Button>(row, "more");
    Engine::Image* face = PanelParts::Get<Engine::Image>(row, "more");
    EXPECT_EQ(face->gameObject(), more->gameObject());
    EXPECT_TRUE(face->raycastTarget());
    EXPECT_EQ(world.HitAt(more->gameObject()), more->gameObject());

    // Inside a control a made icon takes the tap for it: a cell whose own picture is switched off.
    Engine::GameObject* cell = MakeRect("cell", panel, 0, 0, 100, 100);
    cell->AddComponent<Engine::Button>();
    Engine::Image* icon = PanelParts::Get<Engine::Image>(cell, "icon");
    EXPECT_TRUE(icon->raycastTarget());
    EXPECT_EQ(world.HitAt(cell), icon->gameObject());

    // What the template sets is kept, a picture that takes taps too.
    Engine::Image* sticker = MakeImage("sticker", row, 0, 0, 20, 20);
    EXPECT_EQ(PanelParts::Get<Engine::Image>(row, "sticker"), sticker);
    EXPECT_TRUE(sticker->raycastTarget());
}

}  // namespace
}  // namespace Norvane
