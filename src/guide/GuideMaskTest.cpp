// The spotlight mask and the default step action.
#include "guide/GuideHelper.h"
#include "guide/GuideTestSupport.h"
#include "guide/RectGuideCtrl.h"

#include "engine/Finder.h"
#include "engine/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "tables/GuideActionType.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/PointerEventListener.h"

#include <cmath>

namespace Norvane {
namespace {

// Drives a RectGuideCtrl on the UI's root canvas and reads the result back from its material: the
// tests set Target, ShowAnim and sometimes ShrinkTime, call Play, then compare the shader values.
class GuideMaskTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        canvas = QUIManager::Instance()->RootCanvas();
        world.StepFrames(1);
        Engine::GameObject* maskGo = Engine::GameObject::Create("mask", canvas->gameObject());
        maskGo->AddComponent<Engine::RectTransform>();
        mask = maskGo->AddComponent<RectGuideCtrl>();
        Engine::GameObject* t = Engine::GameObject::Create("target", canvas->gameObject());
        target = t->AddComponent<Engine::RectTransform>();
        // The numbers the tests rely on: a 100 by 50 target gives half sizes of 50 and 25, and its
        // offset from the canvas centre is (120, -80).
        target->SetSizeDelta({100, 50});
        target->SetAnchoredPosition({120, -80});
    }
    // The hole's half width as the shader gets it, so 50 for a target 100 wide; SliderY is the
    // half height.
    float SliderX() const { return mask->mMaterial->GetFloat("_SliderX"); }
    float SliderY() const { return mask->mMaterial->GetFloat("_SliderY"); }
    // Half the canvas diagonal: the distance from the canvas centre to a corner.
    float HalfDiagonal() const {
        // A canvas of 800 by 600 would give sqrt(640000 + 360000) / 2 = 500.
        const Engine::Vector2 size = dynamic_cast<Engine::RectTransform*>(canvas->transform())->rect().size();
        return std::sqrt(size.x * size.x + size.y * size.y) / 2;
    }

    Engine::Canvas* canvas = nullptr;
    RectGuideCtrl* mask = nullptr;
    Engine::RectTransform* target = nullptr;
};

// No Target is set and Play is not called here, so this covers what the component sets up by
// itself. The raycast is asked with a null camera and still answers true.
TEST_F(GuideMaskTest, TheMaskIsMadeForTheUisCanvasWithItsShaderAndTakesEveryTouch) {
    EXPECT_EQ(mask->mCanvas.Get(), canvas);
    ASSERT_TRUE(mask->mMaterial);
    EXPECT_EQ(mask->mMaterial->shaderName(), "UI/Guide/RectGuide");
    EXPECT_TRUE(mask->IsRaycastLocationValid({1, 1}, nullptr));
}

// One Play must write the final hole straight away, before a frame has run; the ten frames
// afterwards show that no animation is left running.
TEST_F(GuideMaskTest, WithoutTheAnimationTheHoleShowsAtTheTargetAtOnce) {
    mask->Target = target;
    mask->ShowAnim = false;
    mask->Play();
    EXPECT_NEAR(SliderX(), 50, 0.01);
    EXPECT_NEAR(SliderY(), 25, 0.01);
    const Engine::Vector4 centre = mask->mMaterial->GetVector("_Center");
    EXPECT_NEAR(centre.x, 120, 0.01);
    EXPECT_NEAR(centre.y, -80, 0.01);
    world.StepFrames(10);
    EXPECT_NEAR(SliderX(), 50, 0.01);  // nothing moves
}

// Checks the animation at three moments: right after Play, after three frames, when the hole must
// already be smaller, and after a longer run, when it must lie within 0.5 of the target's half
// size.
TEST_F(GuideMaskTest, WithTheAnimationTheHoleStartsBeyondTheCanvasCornersAndClosesIn) {
    mask->Target = target;
    mask->ShowAnim = true;
    mask->ShrinkTime = 0.1f;
    mask->Play();
    // At least the distance from the hole's centre to the farthest corner of the canvas.
    EXPECT_GE(SliderX(), HalfDiagonal());
    // Half the diagonal is a lower bound, because the target is off centre. On an 800 by 600
    // canvas the corner farthest from (120, -80) is (-400, 300), about 644 away, while half the
    // diagonal is 500.
    EXPECT_GE(SliderY(), HalfDiagonal());
    float previous = SliderX();
    world.StepFrames(3);
    EXPECT_LT(SliderX(), previous);
    world.Step(2);
    EXPECT_NEAR(SliderX(), 50, 0.5);
    EXPECT_NEAR(SliderY(), 25, 0.5);
    // A second play starts from the corners again.
    mask->Play();
    EXPECT_GE(SliderX(), HalfDiagonal());
}

// Two atlases are written before AtlasManager reads its configuration, so that a sprite of Com can
// be told from one of another atlas. The decal falls back to the texture named white whenever a
// condition fails.
TEST_F(GuideMaskTest, ThePlainSpriteOfAReadableAtlasBecomesTheDecal) {
    guidetest::WriteContent(world, "Data/AtlasConfig.json",
                            R"({"lstAtlas": [{"altasName": "Com", "sprites": ["btn_mail"]},
                                             {"altasName": "Bag", "sprites": ["btn_bag"]}]})");
    guidetest::WriteContent(world, "Textures/Atlas/com.json",
                            R"({"name": "Com", "components": [{"type": "UIAtlas", "lstSprite": ["btn_mail"]}]})");
    guidetest::WriteContent(world, "Textures/Atlas/bag.json",
                            R"({"name": "Bag", "components": [{"type": "UIAtlas", "lstSprite": ["btn_bag"]}]})");
    AtlasManager::Instance()->Init();
    auto* image = target->gameObject()->AddComponent<Engine::Image>();
    mask->Target = target;
    struct Case {
        const char* name;
        const char* sprite;
        Engine::Image::Type type;
        const char* decal;
    } cases[] = {
        {"a plain sprite of Com", "btn_mail", Engine::Image::Type::Simple, "btn_mail"},
        {"the same sprite sliced", "btn_mail", Engine::Image::Type::Sliced, "white"},
        {"a sprite of another atlas", "btn_bag", Engine::Image::Type::Simple, "white"},
        {"no sprite", "", Engine::Image::Type::Simple, "white"},
    };
    // All cases share one image and one mask, so the second case also proves that Play replaces
    // the btn_mail decal left by the first.
    for (const Case& c : cases) {
        image->SetSprite(c.sprite, {64, 32});
        image->SetType(c.type);
        mask->Play();
        auto decal = mask->mMaterial->GetTexture("_DecalTex");
        ASSERT_TRUE(decal) << c.name;
        EXPECT_EQ(decal->name(), c.decal) << c.name;
        // The decal takes the 64 by 32 size given to SetSprite; the fallback texture's size is not
        // checked.
        if (std::string(c.decal) == "btn_mail") {
            EXPECT_EQ(decal->width(), 64);
            EXPECT_EQ(decal->height(), 32);
            EXPECT_EQ(decal->wrapMode(), Engine::TextureWrapMode::Clamp);
        }
    }
}

// The default reaction to a step's gesture.
class DefaultActionTest : public testkit::WorldTest {
protected:
    // Fills in what the default action reads, the type and the gesture, plus an id; the other
    // fields keep their defaults.
    GuideAction StepOf(int type, GuideActionType gesture) {
        GuideAction step;
        step.id = 1;
        step.type = type;
        step.actionType = static_cast<int>(gesture);
        return step;
    }
    // The continuation only counts, so a test can tell a step that went on from one that was left
    // to its screen.
    void Run(const GuideAction& step, Engine::GameObject* go) {
        GuideHelper::DefaultActionHandle(&step, go, [this] { ++continued; });
    }
    int continued = 0;
};

// The counters run on through the whole test. Three clicks, a press and a long press give five
// continuations; the object with only a button and the null target add one each, which makes
// seven.
TEST_F(DefaultActionTest, AClickGoesToThePointerListenerWhenThereIsOneElseToTheButton) {
    Engine::GameObject* both = Engine::GameObject::Create("both");
    int buttonClicks = 0, listenerClicks = 0, presses = 0, longPresses = 0;
    both->AddComponent<Engine::Button>()->onClick.AddListener([&] { ++buttonClicks; });
    auto* listener = EventListener::Get<PointerEventListener>(both);
    listener->onClick.AddListener([&] { ++listenerClicks; });
    listener->onPointPress.AddListener([&] { ++presses; });
    listener->onLongPressTrigger.AddListener([&] { ++longPresses; });
    for (int type : {2, 6, 10}) Run(StepOf(type, GuideActionType::OnClick), both);
    EXPECT_EQ(listenerClicks, 3);
    EXPECT_EQ(buttonClicks, 0);
    Run(StepOf(2, GuideActionType::OnPressHold), both);
    Run(StepOf(2, GuideActionType::OnLongClick), both);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(continued, 5);

    Engine::GameObject* buttonOnly = Engine::GameObject::Create("button");
    buttonOnly->AddComponent<Engine::Button>()->onClick.AddListener([&] { ++buttonClicks; });
    Run(StepOf(2, GuideActionType::OnClick), buttonOnly);
    // Still one in total: the three earlier clicks went to the listener and left this shared
    // counter at zero.
    EXPECT_EQ(buttonClicks, 1);
    Run(StepOf(2, GuideActionType::OnClick), nullptr);  // no target: nothing pressed, goes on
    EXPECT_EQ(continued, 7);
}

// Both halves use a target with a button, so a click performed by mistake would show in the
// counter.
TEST_F(DefaultActionTest, ASwipeCallsNoContinuationAndOtherTypesOnlyGoOn) {
    Engine::GameObject* go = Engine::GameObject::Create("b");
    int clicks = 0;
    go->AddComponent<Engine::Button>()->onClick.AddListener([&] { ++clicks; });
    for (GuideActionType swipe : {GuideActionType::SwipeUp, GuideActionType::SwipeDown, GuideActionType::SwipeLeft,
                                  GuideActionType::SwipeRight})
        Run(StepOf(2, swipe), go);
    EXPECT_EQ(continued, 0);
    // These types lie outside 2, 6 and 10, so even OnClick performs nothing on the button and just
    // the three continuations are counted.
    for (int type : {1, 5, 11}) Run(StepOf(type, GuideActionType::OnClick), go);
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Norvane
