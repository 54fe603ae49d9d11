// The figure's own operations: initialisation, tint, fade, sorting, layers, animator triggers
// and the animations it reports.
#include "engine/Application.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Animator.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "figures/SkeletonAnimationHandle.h"
#include "tables/CharacterModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Triggers for TriggerAnimation, the speak flag, and nothing else.
const char* kIdleController = R"({
  "parameters": [{"name": "main_idle", "type": "Trigger"}, {"name": "main_idle_speak", "type": "Trigger"},
                 {"name": "speak", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Still", "length": 1}]}]
})";

// Each test gets a world with the figure types installed and character "01T". Its controller has
// one state without behaviours, so the animator itself starts no track and the tests decide what
// plays.
class FigureTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        FiguresFeature::Install();
        figtest::WriteCharacter(world, "01T", kIdleController);
    }
    // Reports a missing figure but still returns it, as gtest's ASSERT macros cannot be used in a
    // function that returns a value; callers therefore assert the pointer themselves before using
    // it.
    CharacterSkeleton* NewFigure(const std::string& code = "01T") {
        CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create(code);
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Relies on the "New Sprite" child that the test template carries; the lookup is not checked
    // for null.
    static Engine::SpriteRenderer* NewSprite(CharacterSkeleton& f) {
        return Engine::FindChild(f.gameObject(), "New Sprite")->GetComponent<Engine::SpriteRenderer>();
    }
};

TEST_F(FigureTest, SetColorKeepsTheSkeletonAlphaUnlessAskedButTintsTheSpriteWhole) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    f->Init({});
    f->SetAlpha(0.6f);
    // With false the skeleton takes the colour but keeps the 0.6 set before, while the sprite
    // takes the 0.1 as well.
    f->SetColor({0.2f, 0.4f, 0.8f, 0.1f}, false);
    Engine::Color tint = f->skeleton->color();
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_FLOAT_EQ(tint.b, 0.8f);
    EXPECT_FLOAT_EQ(tint.a, 0.6f);
    EXPECT_FLOAT_EQ(NewSprite(*f)->color().a, 0.1f);
    f->SetColor({1, 1, 1, 0.3f}, true);
    EXPECT_FLOAT_EQ(f->skeleton->color().a, 0.3f);

    f->DOFade(1.0f, 0.5f);
    // 0.6 seconds go past the end of the 0.5 second fade, so the final alpha can be compared
    // directly.
    world.Step(0.6);
    EXPECT_FLOAT_EQ(f->skeleton->color().a, 1.0f);
    // A figure that goes during its fade ends the fade without harm.
    f->DOFade(0.0f, 0.5f);
    // The figure goes 0.1 seconds into the fade; the next step runs to 0.6, past the point where
    // the fade would have ended.
    world.Step(0.1);
    Engine::Destroy(f->gameObject());
    world.Step(0.5);
}

TEST_F(FigureTest, InitWithoutSkeletonLogsAndLeavesTheAnimatorOff) {
    // The empty last argument leaves the template's skeleton reference unset. The separate code
    // gives this figure its own prefab and animator files.
    figtest::WriteCharacter(world, "07N", kIdleController, "");
    CharacterSkeleton* f = NewFigure("07N");
    ASSERT_TRUE(f);
    f->Init({});
    EXPECT_TRUE(world.LogContains("Character skeleton 07N init failed"));
    ASSERT_TRUE(f->animator);
    EXPECT_FALSE(f->animator->enabled());
    f->SetColor({0, 0, 0, 0}, true);  // nothing to tint
    f->SetAlpha(0.5f);
    // SetColor would have brought the sprite's alpha to 0, so a value of 1 shows that without a
    // skeleton the sprite is left alone too.
    EXPECT_FLOAT_EQ(NewSprite(*f)->color().a, 1.0f);
    EXPECT_TRUE(f->GetCurAnimations().empty());
}

TEST_F(FigureTest, TriggersAndSpeakReachTheAnimator) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    f->Init({});
    EXPECT_TRUE(f->animator->enabled());
    f->TriggerAnimation("main_idle");
    // One call sets the plain trigger and its "_speak" partner. Both can still be read here
    // because the controller has no transition that would consume them.
    EXPECT_TRUE(f->animator->IsTriggerSet("main_idle"));
    EXPECT_TRUE(f->animator->IsTriggerSet("main_idle_speak"));
    f->SetSpeak(true);
    EXPECT_TRUE(f->animator->GetBool(CharacterSkeleton::SPEAK));
    f->SetSpeak(false);
    EXPECT_FALSE(f->animator->GetBool("speak"));
}

TEST_F(FigureTest, CurrentAnimationsListTheTracksInOrder) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    f->Init({});
    EXPECT_TRUE(f->GetCurAnimations().empty());
    Engine::AnimationState& tracks = *f->skeleton->state();
    // Track 2 is started before track 0 and track 1 stays empty, so the expected {"A", "B"} can
    // only come from track order, with the gap skipped.
    tracks.SetAnimation(2, "B", true);
    tracks.SetAnimation(0, "A", true);
    world.StepFrames(1);
    EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"A", "B"}));
    // The driver notes what started on each track.
    EXPECT_EQ(f->currentAnimation.at(0), "A");
    EXPECT_EQ(f->currentAnimation.at(2), "B");
    // A second Init keeps one note per start.
    f->Init({});
    // No world step follows, so the note for track 1 has to be made as the animation is set.
    tracks.SetAnimation(1, "T", false);
    EXPECT_EQ(f->currentAnimation.at(1), "T");
}

TEST_F(FigureTest, PlacementSortingAndLayerCoverTheWholeFigure) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    f->Init({});
    auto* stage = Engine::GameObject::Create("stage");
    // The stage is moved and scaled, and the figure is inactive and off the origin, so each check
    // below fails unless SetParent activates the figure and resets its local placement.
    stage->transform()->SetLocalPosition({100, 50, 0});
    stage->transform()->SetLocalScale({2, 2, 2});
    f->gameObject()->SetActive(false);
    f->transform()->SetLocalPosition({7, 7, 7});
    f->SetParent(stage->transform());
    EXPECT_TRUE(f->gameObject()->activeSelf());
    EXPECT_EQ(f->transform()->parent(), stage->transform());
    EXPECT_EQ(f->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(f->transform()->localScale(), Engine::Vector3::one());

    f->SetSortingOrder(10);
    EXPECT_EQ(f->skeleton->sortingOrder(), 10);
    // The template gives this sprite order 3; getting 10 and not 13 shows that SetSortingOrder
    // sets the value outright, whereas AddSortingOrder below adds: 10 + 5 = 15.
    EXPECT_EQ(NewSprite(*f)->sortingOrder(), 10);
    f->AddSortingOrder(5);
    EXPECT_EQ(f->skeleton->sortingOrder(), 15);
    EXPECT_EQ(NewSprite(*f)->sortingOrder(), 15);

    f->SetLayer("Skeleton");
    EXPECT_EQ(f->gameObject()->layer(), 8);
    // The skeleton sits on a child object, so this checks that the layer reaches below the root.
    EXPECT_EQ(f->skeleton->gameObject()->layer(), 8);
}

// The content that ships: each romanceable character's table row names a template that builds,
// dresses its first suit with its textures and idles; speaking switches to the speaking idle.
TEST(BundledFigures, BuildDressAndIdle) {
    testkit::TestWorld world;
    // Points the world at the shipped content instead of its own test folder, before the character
    // table and the templates are read.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    FiguresFeature::Install();
    for (int id = 1; id <= 4; ++id) {
        const Character* row = CharacterModel::Instance().GetCharacterById(id);
        ASSERT_TRUE(row) << id;
        SCOPED_TRACE(row->skeleton);
        CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create(row->skeleton);
        ASSERT_TRUE(f);
        f->Init({});
        ASSERT_TRUE(f->curSkins);
        // Init got no skins, so the figure wears just its first suit.
        ASSERT_EQ(f->curSkins->size(), 1u);
        const std::string suit = f->curSkins->front();
        // The same slice that CharacterSkeletonTest takes with kCodeAt and kCodeLength.
        EXPECT_EQ(suit.substr(8, 3), row->skeleton);
        EXPECT_EQ(figtest::TextureOf(*f, suit + "_Material"), suit);
        // The last suit is not worn, so its material must show the placeholder. This needs at
        // least two suits per character: with one, first and last would be the same.
        EXPECT_EQ(figtest::TextureOf(*f, f->GetSuitSkins().back() + "_Material"), "place_holder");
        world.StepFrames(1);
        EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"main_idle"}));
        f->SetSpeak(true);
        // Gives the animator time to move to the speaking idle before the track is read.
        world.Step(0.5);
        EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"main_idle_speak"}));
        f->SetSpeak(false);
        // Clearing the speak flag comes first, then the trigger asks for the plain idle again.
        f->TriggerAnimation("main_idle");
        world.Step(0.5);
        EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"main_idle"}));
    }
    // Covers all four characters at once, since they share one world and its log.
    EXPECT_FALSE(world.LogContains("init failed"));
}

}  // namespace
}  // namespace Norvane
