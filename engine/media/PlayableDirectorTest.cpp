/*
 * Plays small timelines through a PlayableDirector in a stepped test world and checks which calls
 * the clips get, in what order and with which times, weights and bindings. SetUp points gRecords
 * at the fixture's own vector, registers the clip and mixer types under the names used in the JSON
 * and writes the timeline file. A test then gets a director, calls Play, steps the world, and
 * compares the recorded calls with the director's state and time. Blended weights take another way
 * out, through the static fields of SummingMixer.
 */
#include "engine/media/PlayableDirector.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/media/MediaTestContent.h"
#include "engine/media/PlayableBehaviour.h"
#include "engine/media/TimelineAsset.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// One call as the clip saw it. `time` is the play head on the timeline, `local` counts from the
// clip's start: with the head at 1.5 and a clip starting at 1.0, `local` is 0.5.
struct Record {
    std::string what;
    double time = 0;
    double local = 0;
    float weight = 0;
    // Compared by address and not dereferenced, so a record may outlast the object it names.
    Object* binding = nullptr;
};
// Global because the clips are made by registered factories that know nothing of the fixture.
// While it is null, Note drops the call.
std::vector<Record>* gRecords = nullptr;

// Records what the director asks of a clip.
struct RecordingClip : PlayableBehaviour {
    // Filled from the clip's "values" in the JSON, which lets a test tell the clips of several
    // tracks apart.
    std::string text;
    void VisitProperties(PropertyVisitor& v) override { v.Field("text", text); }
    void Note(const char* what, const FrameInfo& f) {
        // A clip with the text "generic" records "play:generic"; one without text records plain
        // "play".
        if (gRecords) gRecords->push_back({std::string(what) + (text.empty() ? "" : ":" + text), f.time, f.localTime, f.weight, f.binding});
    }
    void OnBehaviourPlay(const FrameInfo& f) override { Note("play", f); }
    void ProcessFrame(const FrameInfo& f) override { Note("frame", f); }
    void OnBehaviourPause(const FrameInfo& f) override { Note("pause", f); }
};

// Sums the weighted inputs, as a blending track does.
struct SummingMixer : PlayableBehaviour {
    // Static because the tests hold no pointer to the mixer. The values outlive a test, so they
    // mean something only after a step that ran the mixer.
    static inline float lastSum = -1;
    static inline std::size_t lastInputs = 0;
    void ProcessFrame(const FrameInfo& f) override {
        float sum = 0;
        for (const MixerInput& in : f.inputs) sum += in.weight;
        lastSum = sum;
        lastInputs = f.inputs.size();
    }
};

// The muted clip spans the whole timeline: if its track were built, it would record from 0 s on
// and break the check that nothing is recorded before 1.0 s.
const char* kTimeline = R"({
  "duration": 3.0,
  "tracks": [
    {"name": "Events", "type": "RecordingTrack", "clips": [{"name": "c", "start": 1.0, "duration": 1.0}]},
    {"name": "Muted", "type": "RecordingTrack", "muted": true, "clips": [{"start": 0, "duration": 3}]},
    {"name": "Other", "type": "UnknownKind", "clips": [{"start": 0, "duration": 3}]}
  ]})";

class PlayableDirectorTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        gRecords = &records;
        TimelineTracks::RegisterKind<RecordingClip, SummingMixer>("RecordingTrack");
        // This name serves "Playable" tracks, where each clip names its behaviour itself instead
        // of getting it from the track's type.
        TimelineTracks::RegisterBehaviour("RecordingBehaviour", [] { return std::unique_ptr<PlayableBehaviour>(new RecordingClip()); });
        mediatest::WriteContent(world.contentPath(), "Timelines/intro.json", kTimeline);
    }
    // Runs before the fixture's members are destroyed, so a clip call made while the world goes
    // down cannot write into a dead vector.
    void TearDown() override { gRecords = nullptr; }

    // The counter is captured by address and must live as long as stops can still be reported.
    PlayableDirector* NewDirector(DirectorWrapMode mode, int* stoppedCount) {
        auto* d = GameObject::Create("cg")->AddComponent<PlayableDirector>();
        // Playing on awake is the default; with it off, nothing is recorded until the test calls
        // Play.
        d->SetPlayOnAwake(false);
        EXPECT_TRUE(d->LoadPlayableAsset("Timelines/intro"));
        d->SetExtrapolationMode(mode);
        d->stopped.Add([stoppedCount](PlayableDirector&) { ++*stoppedCount; });
        return d;
    }
    // Collapses runs of equal records, so the result does not depend on the frame count: play,
    // frame, frame, pause gives play, frame, pause. Only neighbours are compared, so a second play
    // after a pause shows up again.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& r : records)
            if (out.empty() || out.back() != r.what) out.push_back(r.what);
        return out;
    }

    std::vector<Record> records;
};

}  // namespace

TEST_F(PlayableDirectorTest, ClipStartsProcessesAndStopsThenDirectorStopsAtTheEnd) {
    int stoppedCount = 0;
    auto* d = NewDirector(DirectorWrapMode::None, &stoppedCount);
    EXPECT_DOUBLE_EQ(d->duration(), 3.0);
    d->Play();
    world.Step(0.95);
    EXPECT_TRUE(records.empty());
    world.Step(0.1);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().what, "play");
    // The clip starts on the first frame that reaches 1.0 s, so the recorded time may lie up to a
    // frame later; hence the tolerance.
    EXPECT_NEAR(records.front().time, 1.0, 0.02);

    world.Step(1.0);  // 2.05 s: the clip is over
    ASSERT_EQ(records.back().what, "pause");
    EXPECT_NEAR(records.back().time, 2.0, 0.02);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"play", "frame", "pause"}));
    double last = -1;
    int frames = 0;
    for (const auto& r : records)
        if (r.what == "frame") {
            // Local time must rise strictly from frame to frame and stay below the duration: the
            // clip's end is exclusive, and the frame that reaches it gives the pause instead.
            EXPECT_GT(r.local, last);
            EXPECT_GE(r.local, 0.0);
            EXPECT_LT(r.local, 1.0);
            last = r.local;
            ++frames;
        }
    EXPECT_GE(frames, 55);
    EXPECT_EQ(SummingMixer::lastInputs, 1u);  // the muted and the unknown track build nothing

    world.Step(0.9);  // 2.95 s
    EXPECT_TRUE(d->isPlaying());
    EXPECT_EQ(stoppedCount, 0);
    world.Step(0.1);
    EXPECT_EQ(d->state(), PlayState::Stopped);
    EXPECT_EQ(stoppedCount, 1);
    // Steps on after the end to show that the stop is told once, not on each later frame.
    world.Step(1.0);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(PlayableDirectorTest, HoldKeepsTheLastFrameAndLoopStartsOver) {
    int holdStops = 0, loopStops = 0;
    auto* hold = NewDirector(DirectorWrapMode::Hold, &holdStops);
    hold->Play();
    world.Step(3.5);
    EXPECT_TRUE(hold->isPlaying());
    // Exactly 3.0, not 3.5: the play head is clamped to the duration while the state stays
    // Playing.
    EXPECT_DOUBLE_EQ(hold->time(), 3.0);
    EXPECT_EQ(holdStops, 0);
    hold->Stop();
    EXPECT_EQ(holdStops, 1);
    EXPECT_DOUBLE_EQ(hold->time(), 0.0);

    // Drops what the first director recorded, so the counts below belong to the looping one.
    records.clear();
    auto* loop = NewDirector(DirectorWrapMode::Loop, &loopStops);
    loop->Play();
    // 4.5 s is one full pass of 3.0 s plus 1.5 s. The second pass ends inside the clip (1.0 to 2.0
    // s), which gives two plays but only one pause.
    world.Step(4.5);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR(loop->time(), 1.5, 0.02);
    EXPECT_EQ(loopStops, 0);
    int plays = 0, pauses = 0;
    for (const auto& r : records) {
        plays += r.what == "play";
        pauses += r.what == "pause";
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(pauses, 1);
}

TEST_F(PlayableDirectorTest, PauseResumeBindingsAndInitialTime) {
    int stops = 0;
    auto* d = NewDirector(DirectorWrapMode::None, &stops);
    auto* target = GameObject::Create("bubble");
    EXPECT_TRUE(d->SetGenericBinding("Events", target));
    EXPECT_FALSE(d->SetGenericBinding("NoSuchOutput", target));
    // Muted and unknown tracks still count as outputs, although they build no clips.
    EXPECT_EQ(d->playableAsset()->outputs().size(), 3u);

    d->SetInitialTime(1.5);
    d->Play();  // starts under the clip: it plays at once
    // No step has run yet: Play itself evaluates the clips at the initial time.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().what, "play");
    EXPECT_EQ(records.front().binding, target);
    EXPECT_NEAR(records.front().local, 0.5, 1e-9);

    world.Step(0.1);
    d->Pause();
    EXPECT_EQ(records.back().what, "pause");
    // Index of the first record after the resume, used below to show that the clip gets a new play
    // to match the pause it was given.
    std::size_t n = records.size();
    world.Step(1.0);
    EXPECT_EQ(records.size(), n);  // a paused director does nothing
    EXPECT_EQ(d->state(), PlayState::Paused);
    d->Play();  // resumes
    EXPECT_EQ(records[n].what, "play");
    // 1.5 s at the start plus the 0.1 s played; the second spent paused does not count.
    EXPECT_NEAR(d->time(), 1.6, 0.02);

    // A destroyed binding reads as nothing.
    Destroy(target);
    // Moves the head to about 1.7 s, still under the clip, so the last record is a fresh frame
    // made after the target was destroyed.
    world.Step(0.1);
    EXPECT_EQ(records.back().binding, nullptr);
    d->Stop();
    EXPECT_EQ(stops, 1);
    // Stop goes back to the initial time, not to 0.
    EXPECT_DOUBLE_EQ(d->time(), 1.5);
}

TEST_F(PlayableDirectorTest, ClipValuesEaseWeightsAndGenericTracks) {
    auto asset = TimelineAsset::FromJson("mixed", R"({
      "tracks": [
        {"name": "Blend", "type": "RecordingTrack",
         "clips": [{"start": 0, "duration": 2, "easeIn": 1, "values": {"text": "hello"}}]},
        {"name": "Log", "type": "Playable",
         "clips": [{"start": 0.5, "duration": 0.5, "behaviour": "RecordingBehaviour", "values": {"text": "generic"}}]}
      ]})");
    ASSERT_TRUE(asset);
    EXPECT_DOUBLE_EQ(asset->duration(), 2.0);  // no duration given: the end of the last clip
    auto* d = GameObject::Create("d")->AddComponent<PlayableDirector>();
    d->SetExtrapolationMode(DirectorWrapMode::None);
    d->Play(asset);
    // Reaches the generic clip's start at 0.5 s and, with an ease-in of 1 s, half the weight of
    // the "hello" clip.
    world.Step(0.5);
    EXPECT_NEAR(SummingMixer::lastSum, 0.5, 0.02);  // half-way through the ease-in
    bool sawGeneric = false;
    for (const auto& r : records) sawGeneric |= r.what == "play:generic";
    EXPECT_TRUE(sawGeneric);
    EXPECT_EQ(records.front().what, "play:hello");

    // A clip jumped over by one long frame still gets its play and pause.
    d->Stop();
    records.clear();
    d->Play();
    // A single frame moves the head from 0 to 1.2 s, past the whole generic clip (0.5 to 1.0 s).
    // No frame record is expected, as no evaluation falls inside it.
    world.StepFrames(1, 1.2);
    std::vector<std::string> generic;
    for (const auto& r : records)
        if (r.what.ends_with(":generic")) generic.push_back(r.what);
    EXPECT_EQ(generic, (std::vector<std::string>{"play:generic", "pause:generic"}));
}

TEST_F(PlayableDirectorTest, MissingTimelineIsReported) {
    auto* d = GameObject::Create("d")->AddComponent<PlayableDirector>();
    EXPECT_FALSE(d->LoadPlayableAsset("Timelines/none"));
    d->Play();
    EXPECT_EQ(d->state(), PlayState::Stopped);
    EXPECT_TRUE(world.LogContains("no timeline \"Timelines/none\""));
    // Well-formed JSON whose root is an array instead of an object must be refused as well.
    mediatest::WriteContent(world.contentPath(), "Timelines/bad.json", "[1,2]");
    EXPECT_FALSE(d->LoadPlayableAsset("Timelines/bad"));
}
