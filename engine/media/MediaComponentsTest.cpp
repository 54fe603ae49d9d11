/*
 * Checks the path from a template to a working media component: the type name must be known, the
 * JSON values must reach the fields, and the component must then behave as those values say. The
 * fixture copies the loader's order of calls, and the main test writes small content files before
 * it builds the components that name them. Stepping the world then shows that speeds, durations
 * and play-on-awake flags have an effect and were not merely stored.
 */
#include "engine/media/MediaComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaJson.h"
#include "engine/media/MediaTestContent.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/AnimationState.h"
#include "engine/media/SkeletonAnimation.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class MediaComponentsTest : public testkit::WorldTest {
protected:
    // Applies template values the way a template loader does: reader, then OnPropertiesChanged.
    template <class T>
    T* FromTemplate(const char* type, const char* values) {
        // This object only proves that the registry can make the type; the component under test is
        // the one added to the game object below.
        auto created = ComponentTypes::Create(type);
        EXPECT_NE(created, nullptr) << type;
        auto* go = GameObject::Create(type);
        auto* c = go->AddComponent<T>();
        EXPECT_TRUE(ApplyJsonProperties(values, [&](PropertyVisitor& v) { c->VisitProperties(v); }));
        // Fields such as a clip path are plain strings until this call turns them into loaded
        // content, so it must follow the visit.
        c->OnPropertiesChanged();
        return c;
    }
};

}  // namespace

// Templates name media and render components without anyone registering them first.
TEST(MediaComponentTypes, AreKnownWithTheEngineTypes) {
    // Runs without the world fixture and without calling RegisterMediaComponents, so the names
    // have to come from the engine's own registration.
    for (const char* name : {"Animator", "SkeletonAnimation", "SkeletonGraphic", "AudioSource", "Camera", "SpriteRenderer"})
        EXPECT_TRUE(ComponentTypes::Has(name)) << name;
}

TEST_F(MediaComponentsTest, TemplateValuesReachEveryMediaComponent) {
    RegisterMediaComponents();
    for (const char* name : {"AudioSource", "AudioListener", "Animator", "Animation", "PlayableDirector",
                             "SkeletonAnimation", "SkeletonGraphic"})
        EXPECT_TRUE(ComponentTypes::Has(name)) << name;

    // Content must be on disk before FromTemplate, because the assets are looked up while the
    // properties are applied.
    mediatest::WriteContent(world.contentPath(), "Sound/6/rain.json", R"({"length": 4})");
    mediatest::WriteContent(world.contentPath(), "Anim/c.json",
                            R"({"layers": [{"states": [{"name": "S", "length": 3}, {"name": "T"}]}]})");
    mediatest::WriteContent(world.contentPath(), "Timelines/t.json", R"({"duration": 2})");
    mediatest::WriteContent(world.contentPath(), "Skeleton/s.json",
                            R"({"animations": [{"name": "idle", "duration": 2}]})");

    auto* audio = FromTemplate<AudioSource>("AudioSource",
                                            R"({"clip": "Sound/6/rain", "loop": true, "volume": 7, "playOnAwake": true})");
    EXPECT_EQ(audio->clipName(), "rain");
    EXPECT_FLOAT_EQ(audio->clipLength(), 4.0f);
    EXPECT_FLOAT_EQ(audio->volume(), 1.0f);  // clamped
    EXPECT_TRUE(audio->isPlaying());

    auto* animator = FromTemplate<Animator>("Animator", R"({"controller": "Anim/c", "speed": 2})");
    EXPECT_TRUE(animator->hasController());
    // 0.75 s at speed 2 is 1.5 s of animation, half of the 3 s state, hence the normalized time
    // 0.5.
    world.Step(0.75);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-3);

    auto* director = FromTemplate<PlayableDirector>("PlayableDirector",
                                                    R"({"playableAsset": "Timelines/t", "wrapMode": 2, "playOnAwake": true})");
    EXPECT_EQ(director->extrapolationMode(), DirectorWrapMode::None);
    // One frame lets the director's Start run, which is where playOnAwake takes effect.
    world.StepFrames(1);
    EXPECT_TRUE(director->isPlaying());  // started before its first update
    // 2.1 s passes the 2 s duration, and with wrap mode None the director stops there instead of
    // holding the last frame.
    world.Step(2.1);
    EXPECT_EQ(director->state(), PlayState::Stopped);

    auto* fig = FromTemplate<SkeletonAnimation>(
        "SkeletonAnimation", R"({"skeletonDataAsset": "Skeleton/s", "startingAnimation": "idle", "startingLoop": true,
                                 "timeScale": 0.5, "sortingOrder": 3, "color": [1, 1, 1, 0.5]})");
    ASSERT_TRUE(fig->valid());
    EXPECT_EQ(fig->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(fig->state()->GetCurrent(0)->loop);
    EXPECT_EQ(fig->sortingOrder(), 3);
    EXPECT_FLOAT_EQ(fig->color().a, 0.5f);
    // A time scale of 0.5 turns 1.0 s of world time into 0.5 s on the track.
    world.Step(1.0);
    EXPECT_NEAR(fig->state()->GetCurrent(0)->trackTime(), 0.5, 0.02);
}
