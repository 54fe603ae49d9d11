/*
 * Builds the same small screen once per value of activeOnly and compares the order of each
 * renderer on or below it with the expected sum.
 */
#include "shop/PanelSorting.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIPanel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class PanelSortingTest : public testkit::WorldTest {};

TEST_F(PanelSortingTest, RenderersBelowTheScreenTakeItsOrderAndMasksAlsoWhenHidden) {
    for (bool activeOnly : {true, false}) {
        SCOPED_TRACE(activeOnly);
        Engine::GameObject* screen = Engine::GameObject::Create("Screen");
        screen->AddComponent<Engine::Canvas>()->SetSortingOrder(300);
        auto* panel = screen->AddComponent<UIPanel>();
        // This renderer sits on the canvas object itself, which the shift must leave out.
        auto* own = screen->AddComponent<Engine::SpriteRenderer>();
        auto* shown = Engine::GameObject::Create("shown", screen)->AddComponent<Engine::SpriteRenderer>();
        shown->SetSortingOrder(2);
        Engine::GameObject* hiddenGo = Engine::GameObject::Create("hidden", screen);
        auto* hidden = hiddenGo->AddComponent<Engine::SpriteRenderer>();
        // The mask is inactive only through its parent, so it counts as hidden without being
        // switched off itself.
        auto* mask = Engine::GameObject::Create("mask", hiddenGo)->AddComponent<Engine::SpriteMask>();
        mask->SetFrontSortingOrder(1);
        mask->SetBackSortingOrder(-1);
        hiddenGo->SetActive(false);

        PanelSorting::AddPanelOrder(panel, activeOnly);
        EXPECT_EQ(own->sortingOrder(), 0) << "the screen's own renderer keeps its order";
        EXPECT_EQ(shown->sortingOrder(), 302);
        // The hidden renderer starts at 0, so it reads 300 only when hidden ones are included.
        EXPECT_EQ(hidden->sortingOrder(), activeOnly ? 0 : 300);
        EXPECT_EQ(mask->sortingOrder(), 300);
        EXPECT_EQ(mask->frontSortingOrder(), 301);
        // The sign is kept in the sum: -1 + 300 is 299, still behind the mask's own 300.
        EXPECT_EQ(mask->backSortingOrder(), 299);
        Engine::Destroy(screen);
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace Norvane
