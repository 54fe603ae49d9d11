/*
 * Builds figures from one small JSON skeleton and checks three things: how animation tracks queue,
 * mix and end, how skins decide what a slot shows, and how components share loaded data. The track
 * tests hook every callback of an AnimationState into a text journal, step the world and compare
 * the journal with the expected order. The skin tests work on the Skeleton directly and need no
 * steps.
 */
#include "engine/media/SkeletonAnimation.h"

#include "engine/GameObject.h"
#include "engine/media/AnimationState.h"
#include "engine/media/MediaTestContent.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonData.h"
#include "engine/render/Material.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The gaps matter: "hat" has no setup attachment, the default skin knows only "body", "c" has no
// duration, and only the change from "b" to "c" has a mix time. "hair" is in both named skins, so
// combining them meets a duplicate.
const char* kData = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hair", "bone": "head", "attachment": "hair"},
    {"name": "hat", "bone": "head"}
  ],
  "skins": [
    {"name": "default", "attachments": {"body": ["body"]}},
    {"name": "skin_suit_01T_0", "attachments": {"body": ["body"], "hair": ["hair"]}},
    {"name": "skin_hat_01T_5", "attachments": {"hat": ["cap"], "hair": ["hair"]}}
  ],
  "animations": [
    {"name": "a", "duration": 1.0, "events": [{"name": "step", "time": 0.5, "int": 4}]},
    {"name": "b", "duration": 0.5},
    {"name": "c"}
  ],
  "mixes": [{"from": "b", "to": "c", "duration": 0.25}],
  "atlases": [{"name": "p", "materials": ["m1"], "texturePaths": [{"material": "m1", "path": "Assets/Resources/t.png"}]}]
})";

class SkeletonTest : public testkit::WorldTest {
protected:
    void SetUp() override { mediatest::WriteContent(world.contentPath(), "Skeleton/01T.json", kData); }

    // Journals every state callback as "<kind> <animation>".
    void Listen(AnimationState& s) {
        s.Start.Add([this](TrackEntry& e) { journal.push_back("start " + e.animationName()); });
        s.Interrupt.Add([this](TrackEntry& e) { journal.push_back("interrupt " + e.animationName()); });
        s.Complete.Add([this](TrackEntry& e) { journal.push_back("complete " + e.animationName()); });
        s.End.Add([this](TrackEntry& e) { journal.push_back("end " + e.animationName()); });
        s.Event.Add([this](TrackEntry& e, const SkeletonEvent& ev) {
            journal.push_back("event " + e.animationName() + " " + ev.name + " " + std::to_string(ev.intValue));
        });
    }
    SkeletonAnimation* NewFigure() {
        auto* s = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        s->SetSkeletonDataAsset("Skeleton/01T");
        return s;
    }

    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SkeletonTest, QueuedLoopStartsWhenTheFirstAnimationCompletes) {
    auto* fig = NewFigure();
    ASSERT_TRUE(fig->valid());
    AnimationState& state = *fig->state();
    Listen(state);
    state.SetAnimation(0, "a", false);
    // A delay of 0 queues "b" for the moment "a" completes, at 1.0 s.
    TrackEntry* b = state.AddAnimation(0, "b", true, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "a");

    world.Step(0.95);
    // At 0.95 s the event at 0.5 s has fired, but "a" has not completed.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "event a step 4"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "a");

    world.Step(0.1);  // 1.05 s
    // The order is part of the contract: the old entry completes and is interrupted before the new
    // one starts, and its end comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "event a step 4", "complete a", "interrupt a", "start b", "end a"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "b");
    // The 0.05 s that ran past the end of "a" carries over into "b" and is not lost.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.05, 0.02);

    journal.clear();
    world.Step(1.0);  // 2.05 s: b looped twice, at 1.5 and 2.0
    // Each pass of a loop completes, but the entry neither ends nor starts again.
    EXPECT_EQ(journal, (std::vector<std::string>{"complete b", "complete b"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "b");
}

TEST_F(SkeletonTest, TracksMixDelaysEmptyAnimationsAndClearing) {
    auto* fig = NewFigure();
    AnimationState& state = *fig->state();
    Listen(state);

    // Mix: the old entry ends only once the mix duration is over.
    state.SetAnimation(1, "b", true);
    // Gives "b" one frame of play; an entry that has not played yet would be ended at once instead
    // of mixed from.
    world.StepFrames(1);
    TrackEntry* c = state.SetAnimation(1, "c", true);
    EXPECT_FLOAT_EQ(c->mixDuration, 0.25f);  // from the data's mix table
    EXPECT_EQ(c->mixingFrom()->animationName(), "b");
    // 0.2 s is still within the mix of 0.25 s; the next step brings it to 0.3 s and past its end.
    world.Step(0.2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "end b"), 0);
    world.Step(0.1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "end b"), 1);
    EXPECT_EQ(c->mixingFrom(), nullptr);

    // Empty animation: mixes out, then the track is clear.
    state.SetEmptyAnimation(1, 0.2f);
    // 0.3 s outlasts the 0.2 s mix to the empty animation, after which the track has no current
    // entry.
    world.Step(0.3);
    EXPECT_EQ(state.GetCurrent(1), nullptr);

    // Delay on an empty track, and SetAnimation dropping what was queued.
    journal.clear();
    state.AddAnimation(2, "a", false, 0.5f);
    state.AddAnimation(2, "b", false, 0);
    world.Step(0.45);
    // At 0.45 s the entry is already the current one, but its time stands still until the 0.5 s
    // delay is over.
    EXPECT_NEAR(state.GetCurrent(2)->trackTime(), 0.0, 1e-6);
    world.Step(0.1);
    EXPECT_GT(state.GetCurrent(2)->trackTime(), 0.0f);
    state.SetAnimation(2, "c", false);
    // Long enough for "a" to have finished and "b" to have started, had the queue survived.
    world.Step(2.0);
    EXPECT_EQ(state.GetCurrent(2)->animationName(), "c");  // "b" was dropped with the queue
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start b"), 0);

    // Replacing an entry that never played ends it without mixing from it.
    journal.clear();
    state.SetAnimation(3, "a", false);
    state.SetAnimation(3, "b", false);
    // All four come without a step: SetAnimation tells its listeners at once. The interrupt and
    // end of "a" come before "b" starts, unlike in the queued change, where the end follows the
    // start.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "interrupt a", "end a", "start b"}));
    EXPECT_EQ(state.GetCurrent(3)->mixingFrom(), nullptr);

    journal.clear();
    state.ClearTrack(3);
    // Clearing reports an end without an interrupt, since no other entry takes over.
    EXPECT_EQ(journal, (std::vector<std::string>{"end b"}));
    EXPECT_EQ(state.GetCurrent(3), nullptr);

    // Bad requests answer nullptr.
    EXPECT_EQ(state.SetAnimation(10, "a", false), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "a", false), nullptr);
    EXPECT_EQ(state.SetAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(state.GetCurrent(42), nullptr);

    // An animation without a duration has the default one; the time scale speeds it up.
    EXPECT_FLOAT_EQ(fig->skeleton()->data().FindAnimation("c")->duration, SkeletonData::kDefaultDuration);
    state.SetAnimation(4, "a", false);
    fig->SetTimeScale(2.0f);
    // 0.5 s at double speed is 1.0 s of track time, exactly the duration of "a". The component
    // applies the scale, so it holds for all tracks of the figure.
    world.Step(0.5);
    EXPECT_TRUE(state.GetCurrent(4)->IsComplete());
}

TEST_F(SkeletonTest, SkinsCombineAndAttachmentsResolveThroughTheSkins) {
    auto* fig = NewFigure();
    Skeleton& sk = *fig->skeleton();
    // No skin: the default skin serves the setup attachments it has.
    EXPECT_EQ(sk.FindSlot("body")->attachment, "body");
    // "hair" is named in the setup pose, but the default skin has no such attachment, so the slot
    // shows nothing.
    EXPECT_EQ(sk.FindSlot("hair")->attachment, "");
    // An unknown name leaves the skin unset. The next call therefore still starts from no skin,
    // and each slot takes its setup attachment from the new one.
    EXPECT_FALSE(sk.SetSkin("no_such_skin"));

    EXPECT_TRUE(sk.SetSkin("skin_suit_01T_0"));
    EXPECT_EQ(sk.FindSlot("hair")->attachment, "hair");

    // A combined skin: entries of later skins replace earlier ones.
    auto custom = std::make_shared<Skin>("custom");
    custom->AddSkin(*sk.data().FindSkin("skin_suit_01T_0"));
    custom->AddSkin(*sk.data().FindSkin("skin_hat_01T_5"));
    // Body, hair and hat: "hair" comes from both skins but counts once.
    EXPECT_EQ(custom->size(), 3u);
    sk.SetSkin(custom);
    // Changing the skin does not fill this slot, as the old skin had nothing on it; the attachment
    // must be asked for by name.
    EXPECT_TRUE(sk.SetAttachment("hat", "cap"));
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "cap");
    // Fails on the attachment, while the next line fails on the slot.
    EXPECT_FALSE(sk.SetAttachment("hat", "crown"));
    EXPECT_FALSE(sk.SetAttachment("cape", "cap"));
    EXPECT_TRUE(sk.SetAttachment("hat", ""));
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "");

    sk.SetAttachment("hat", "cap");
    sk.SetToSetupPose();
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "");  // no setup attachment
    EXPECT_EQ(sk.FindSlot("hair")->attachment, "hair");
    ASSERT_NE(sk.FindBone("head"), nullptr);
    // The parent's name is resolved to an index into the bone list; "root" is at 0.
    EXPECT_EQ(sk.data().bones()[1].parent, 0);
    ASSERT_EQ(sk.data().atlases().size(), 1u);
    EXPECT_EQ(sk.data().atlases()[0].texturePaths[0].path, "Assets/Resources/t.png");
    ASSERT_EQ(sk.data().atlases()[0].materials.size(), 1u);
    EXPECT_EQ(sk.data().atlases()[0].materials[0]->name(), "m1");
}

TEST_F(SkeletonTest, ComponentsShareDataTintSortAndReportMissingData) {
    auto* a = NewFigure();
    auto* g = GameObject::Create("ui")->AddComponent<SkeletonGraphic>();
    // Must come before the data is set: the skin name is read when the figure is built, and
    // setting it later changes nothing until the next build.
    g->SetInitialSkinName("skin_suit_01T_0");
    g->SetSkeletonDataAsset("Skeleton/01T");
    ASSERT_TRUE(g->valid());
    // Compares addresses, not contents: both components must hold the very same object.
    EXPECT_EQ(&a->skeleton()->data(), &g->skeleton()->data());  // one copy while in use
    // ... and so one set of atlas materials: a texture set through one figure shows on the other.
    EXPECT_EQ(a->skeleton()->data().atlases()[0].materials[0], g->skeleton()->data().atlases()[0].materials[0]);
    EXPECT_EQ(g->skeleton()->skin()->name(), "skin_suit_01T_0");

    g->SetColor({1, 0.5f, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(g->skeleton()->color().a, 0.25f);
    g->SetSortingOrder(7);
    EXPECT_EQ(g->sortingOrder(), 7);
    g->state()->SetAnimation(0, "b", false);
    // Runs past the 0.5 s of "b" to show that the UI variant is advanced by the frame update too.
    world.Step(0.6);
    EXPECT_TRUE(g->state()->GetCurrent(0)->IsComplete());

    auto* missing = GameObject::Create("m")->AddComponent<SkeletonAnimation>();
    missing->SetSkeletonDataAsset("Skeleton/99X");
    EXPECT_FALSE(missing->valid());
    // A failed load leaves no state to call, so callers have to check valid() or the pointer
    // first.
    EXPECT_EQ(missing->state(), nullptr);
    world.Step(0.1);  // updates of an invalid figure do nothing
    EXPECT_TRUE(world.LogContains("no skeleton data \"Skeleton/99X\""));
}
