// The story's timelines: the named-director controller, the custom track kinds and the run-time
// binding, played on real directors with timelines written as content.
#include "story/timeline/DynamicTimelineBinding.h"
#include "story/timeline/IShowTextTarget.h"
#include "story/timeline/TimeLineController.h"
#include "story/timeline/TimelineEventHandlers.h"
#include "story/timeline/TimelineTrackKinds.h"

#include "story/StoryTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/TimelineAsset.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PlayableDirector;

// A timeline of one track with the given clips (JSON objects), `duration` seconds long.
std::string Timeline(const std::string& track, const std::string& kind, const std::string& clips, double duration) {
    // The parts are joined without escaping, so names and clips must already be valid inside JSON.
    // Several clips go in as one string with commas between them, as the cross-fade case does.
    return R"({"duration":)" + std::to_string(duration) + R"(,"tracks":[{"name":")" + track + R"(","type":")" + kind +
           R"(","clips":[)" + clips + "]}]}";
}

// Registers the custom track kinds before each test body, so content written by a test can name
// them. The binding tests below inherit this step.
class TimelineTest : public storytest::StoryTest {
protected:
    void SetUp() override { TimelineTrackKinds::Register(); }

    // Play-on-awake is turned off so that time starts to run only when a test calls Play. The load
    // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    PlayableDirector* Director(const std::string& name, const std::string& path) {
        auto* d = GameObject::Create(name)->AddComponent<PlayableDirector>();
        d->SetPlayOnAwake(false);
        EXPECT_TRUE(d->LoadPlayableAsset(path)) << path;
        return d;
    }
};

// ---- the named-director controller ----

TEST_F(TimelineTest, ControllerCallsBackOnceItsTimelineStopsAndLatePlaysShareTheMoment) {
    WriteContent("Timelines/a.json", R"({"duration":1})");
    WriteContent("Timelines/b.json", R"({"duration":2})");
    WriteContent("Timelines/loop.json", R"({"duration":1})");
    PlayableDirector* a = Director("a", "Timelines/a");
    PlayableDirector* b = Director("b", "Timelines/b");
    PlayableDirector* loop = Director("loop", "Timelines/loop");
    // With None a director stops by itself at its end, which is what the controller waits for; the
    // looping one never gets there.
    for (auto* d : {a, b}) d->SetExtrapolationMode(Engine::DirectorWrapMode::None);
    loop->SetExtrapolationMode(Engine::DirectorWrapMode::Loop);
    auto* controller = GameObject::Create("camera")->AddComponent<TimeLineController>();
    // Play takes these keys, not the names of the objects: "0" plays director a and "1" plays
    // director b.
    controller->group = {{"0", a}, {"1", b}, {"loop", loop}};

    std::vector<std::string> calls;
    controller->Play("0", [&] { calls.push_back("0"); });
    // Half of a's one second, so it is still running when the unknown name is tried and when "1"
    // replaces it.
    world.Step(0.5);
    controller->Play("nope", [&] { calls.push_back("nope"); });  // nothing stops, nothing plays
    EXPECT_TRUE(a->isPlaying());
    controller->Play("1", [&] { calls.push_back("1"); });  // stops "0": its wait now watches "1"
    EXPECT_FALSE(a->isPlaying());
    // b lasts 2 s: at 1.9 it still plays and neither callback may have run; the next 0.2 takes it
    // past its end.
    world.Step(1.9);
    EXPECT_TRUE(calls.empty());
    world.Step(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1"}));  // together, when "1" has stopped

    controller->Play("loop", [&] { calls.push_back("loop"); });
    world.Step(5);
    EXPECT_EQ(calls.size(), 2u);  // a looping timeline never stops
    // Disabled before the loop is stopped, so the wait is already dropped when the stop it was
    // watching for finally comes.
    controller->SetEnabled(false);
    loop->Stop();
    world.Step(0.1);
    EXPECT_EQ(calls.size(), 2u);  // disabled: the wait is gone
}

// ---- custom tracks ----

TEST_F(TimelineTest, LightTrackBlendsClipsOverTheLightsOwnValuesAndGivesThemBack) {
    // Expected values are weighted sums over a white light of intensity 1. At 0.5 s of a 1 s
    // ease-in the clip weighs 0.5, so intensity is 0.5*2 + 0.5*1 = 1.5. In the cross-fade at 1.75
    // s the clips weigh 0.25 and 0.75, which leaves no share for the light: 0.25*2 + 0.75*4 = 3.5.
    struct Case {
        const char* name;
        std::string clips;
        double at;
        Color color;
        float intensity;
    } cases[] = {
        {"half a clip over the light", R"({"start":0,"duration":4,"easeIn":1,"values":{"color":[1,0,0,1],"intensity":2}})",
         0.5, {1, 0.5f, 0.5f, 1}, 1.5f},
        {"no clip under the play head", R"({"start":2,"duration":1,"values":{"color":[0,0,0,1],"intensity":9}})", 1.0,
         {1, 1, 1, 1}, 1},
        {"a cross-fade leaves nothing of the light",
         R"({"start":0,"duration":2,"easeOut":1,"values":{"color":[1,0,0,1],"intensity":2}},)"
         R"({"start":1,"duration":2,"easeIn":1,"values":{"color":[0,0,1,1],"intensity":4}})",
         1.75, {0.25f, 0, 0.75f, 1}, 3.5f},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own, light0 to light2, so no case can pick up the content
        // of another.
        const std::string path = "Timelines/light" + std::to_string(n++);
        WriteContent(path + ".json", Timeline("Lamp", TimelineTrackKinds::Light, c.clips, 4));
        PlayableDirector* d = Director("stage", path);
        auto* lamp = GameObject::Create("Lamp")->AddComponent<Engine::Light>();
        // The key is the track's name from the JSON, and the bound value is the game object rather
        // than its Light component.
        d->SetGenericBinding("Lamp", lamp->gameObject());
        d->Play();
        // Moves this director alone by the exact time, so the weights come out as computed in the
        // table.
        d->Advance(c.at);
        EXPECT_NEAR(lamp->color().r, c.color.r, 1e-4f);
        EXPECT_NEAR(lamp->color().g, c.color.g, 1e-4f);
        EXPECT_NEAR(lamp->color().b, c.color.b, 1e-4f);
        EXPECT_NEAR(lamp->color().a, c.color.a, 1e-4f);
        EXPECT_NEAR(lamp->intensity(), c.intensity, 1e-4f);
        d->Stop();  // the graph is torn down: the light is itself again
        // Compared exactly, unlike the blended values above: the light's own values must be put
        // back, not approached.
        EXPECT_EQ(lamp->color(), (Color{1, 1, 1, 1}));
        EXPECT_EQ(lamp->intensity(), 1.0f);
    }
}

// Derives publicly from both bases, so the clip's dynamic_cast from Component to IShowTextTarget
// succeeds. It records each call in order, which lets a test check the id, the flag and the number
// of calls together.
struct Caption : Engine::Component, IShowTextTarget {
    std::vector<std::pair<int, bool>> shown;
    void ShowText(int id, bool value) override { shown.emplace_back(id, value); }
};

TEST_F(TimelineTest, SendTextCallsTheFirstComponentThatShowsTextAtStartAndStop) {
    WriteContent("Timelines/cg.json",
                 Timeline("Caption", TimelineTrackKinds::SendText, R"({"start":1,"duration":1,"values":{"docId":301}})", 3));
    GameObject* target = GameObject::Create("CG");
    // A component that does not offer ShowText comes before the captions, so the search has to
    // pass over it rather than take the first component it meets.
    target->AddComponent<Engine::RectTransform>();
    auto* first = target->AddComponent<Caption>();
    auto* second = target->AddComponent<Caption>();
    PlayableDirector* d = Director("director", "Timelines/cg");
    d->SetGenericBinding("Caption", target);
    d->Play();
    // The clip runs from 1 s to 2 s. 1.5 s lies inside it; the next step reaches 2.5 s, after the
    // clip but before the timeline's end at 3 s, so the false call comes from the clip ending.
    world.Step(1.5);
    EXPECT_EQ(first->shown, (std::vector<std::pair<int, bool>>{{301, true}}));
    world.Step(1.0);
    EXPECT_EQ(first->shown, (std::vector<std::pair<int, bool>>{{301, true}, {301, false}}));
    EXPECT_TRUE(second->shown.empty());

    // A target without such a component, or none at all: nothing shows, nothing fails.
    GameObject* plain = GameObject::Create("plain");
    PlayableDirector* other = Director("other", "Timelines/cg");
    other->SetGenericBinding("Caption", plain);
    other->Play();
    PlayableDirector* unbound = Director("unbound", "Timelines/cg");
    unbound->Play();
    // Long enough for both new directors to pass the clip's start and its end, so play and pause
    // each run without a receiver.
    world.Step(2.5);
    EXPECT_EQ(first->shown.size(), 2u);
}

TEST_F(TimelineTest, BubbleShowsItsTextAtItsPlaceWhileTheClipPlays) {
    WriteContent("Timelines/talk.json",
                 Timeline("Bubble", TimelineTrackKinds::Bubble,
                          R"({"start":0.5,"duration":1,"values":{"text":"你好","position":[120,-40]}})", 2));
    GameObject* bubble = GameObject::Create("Speech");
    auto* rect = bubble->AddComponent<Engine::RectTransform>();
    // The inner Create runs first and makes "Bubble" under "Speech"; "Text" goes under that. This
    // gives the path "Bubble/Text" that the clip looks up from its target.
    auto* label = GameObject::Create("Text", GameObject::Create("Bubble", bubble))->AddComponent<Engine::Text>();
    // Hidden beforehand, so finding it active later proves that the clip showed it.
    bubble->SetActive(false);
    PlayableDirector* d = Director("director", "Timelines/talk");
    d->SetGenericBinding("Bubble", bubble);
    d->Play();
    // 1.0 s is inside the clip, which runs from 0.5 s to 1.5 s. The later step reaches 1.75 s,
    // after the clip but still before the timeline's end at 2 s.
    world.Step(1.0);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(label->text(), "你好");
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{120, -40}));
    world.Step(0.75);
    EXPECT_FALSE(bubble->activeSelf());
}

// The gap at 1 separates value from position: the argument "2" must arrive as Angry, although
// Angry is only the second name.
enum class Mood { Calm = 0, Angry = 2 };
// Has one method for each parameter kind, plus one that throws. Every method except Fail writes
// its name and converted argument to a single list, so a wrong method, a wrong value or an extra
// call all show up in one comparison.
struct Receiver : Engine::Component {
    std::vector<std::string> calls;
    void Wave() { calls.push_back("Wave"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Flag(bool b) { calls.push_back(b ? "Flag true" : "Flag false"); }
    void Feel(Mood m) { calls.push_back("Feel " + std::to_string(static_cast<int>(m))); }
    // Vector2 is an Unsupported kind, so Register leaves the operation's call empty; an entry from
    // here would mean it was called after all.
    void Place(Engine::Vector2) { calls.push_back("Place"); }
    void Fail() { throw std::runtime_error("broken"); }
};

TEST_F(TimelineTest, MethodCallClipsCallOnlyRegisteredOperationsWithConvertedArguments) {
    using H = TimelineEventHandlers;
    // The table lasts for the process, so running this test again in the same process adds
    // nothing: every name is already there with the same use of an argument.
    H::Register<Receiver>("Norvane.Receiver", "Wave", &Receiver::Wave);
    H::Register<Receiver>("Norvane.Receiver", "Count", &Receiver::Count);
    H::Register<Receiver>("Norvane.Receiver", "Scale", &Receiver::Scale);
    H::Register<Receiver>("Norvane.Receiver", "Say", &Receiver::Say);
    H::Register<Receiver>("Norvane.Receiver", "Flag", &Receiver::Flag);
    H::Register<Receiver>("Norvane.Receiver", "Feel", &Receiver::Feel);
    H::Register<Receiver>("Norvane.Receiver", "Place", &Receiver::Place);
    H::Register<Receiver>("Norvane.Receiver", "Fail", &Receiver::Fail);
    // calls is the complete list expected on the receiver. log is searched for as part of a line,
    // and an empty log requires no message. bound is true unless a row says otherwise, as the last
    // one does to leave the track without a target.
    struct Case {
        const char* key;
        bool param;
        const char* arg;
        std::vector<std::string> calls;
        const char* log;  // a line the clip writes, or ""
        bool bound = true;
    } cases[] = {
        {"Norvane.Receiver.Wave", false, "", {"Wave"}, ""},
        {"Norvane.Receiver.Count", true, "abc", {"Count 0"}, ""},
        {"Norvane.Receiver.Count", true, " 42 ", {"Count 42"}, ""},
        {"Norvane.Receiver.Scale", true, "2.5", {"Scale 2.500000"}, ""},
        {"Norvane.Receiver.Say", true, "hi there", {"Say hi there"}, ""},
        {"Norvane.Receiver.Flag", true, "True", {"Flag true"}, ""},
        {"Norvane.Receiver.Flag", true, "yes", {"Flag false"}, ""},
        {"Norvane.Receiver.Feel", true, "2", {"Feel 2"}, ""},
        {"Norvane.Receiver.Wave", true, "1", {}, ""},  // no one-argument Wave
        {"Norvane.Receiver.Place", true, "1,2", {}, "Could not parse argument value 1,2 for method Place. Ignoring"},
        {"Norvane.Receiver.Fail", false, "", {}, "Exception while executing timeline event Fail broken"},
        {"none", false, "", {}, ""},
        {"NoNe", false, "", {}, ""},
        {"", false, "", {}, ""},
        {"Wave", false, "", {}, ""},  // no point: no operation
        {".Wave", false, "", {}, "Unable to parse callback method: .Wave"},
        {"Norvane.Receiver.", false, "", {}, "Unable to parse callback method: Norvane.Receiver."},
        {"Norvane.Stranger.Wave", false, "", {},
         "Unable to find target behaviour: key Norvane.Stranger.Wave typename Norvane.Stranger"},
        {"Norvane.Receiver.Wave", false, "", {}, "No target set for key Norvane.Receiver.Wave", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.arg);
        const std::string path = "Timelines/call" + std::to_string(n++);
        WriteContent(path + ".json", Timeline("Events", TimelineTrackKinds::MethodCall,
                                              std::string(R"({"start":0.2,"duration":0.5,"values":{"HandlerKey":")") +
                                                  c.key + R"(","IsMethodWithParam":)" + (c.param ? "true" : "false") +
                                                  R"(,"ArgValue":")" + c.arg + R"("}})",
                                              1));
        GameObject* target = GameObject::Create("target");
        // A new receiver for each case, so its list starts empty and can be compared whole.
        auto* receiver = target->AddComponent<Receiver>();
        PlayableDirector* d = Director("director", path);
        if (c.bound) d->SetGenericBinding("Events", target);
        // Only lines written after this point count, so a message from an earlier case cannot
        // satisfy this one.
        const std::size_t logsBefore = world.Logs().size();
        d->Play();
        // The clip starts at 0.2 s and ends at 0.7 s, so at 0.5 s it has started once and is still
        // playing.
        world.Step(0.5);
        EXPECT_EQ(receiver->calls, c.calls);
        bool logged = std::string(c.log).empty();
        for (std::size_t i = logsBefore; i < world.Logs().size(); ++i)
            logged = logged || world.Logs()[i].text.find(c.log) != std::string::npos;
        EXPECT_TRUE(logged) << c.log;
        // The clip still has 0.2 s to run; without the stop this director would go on playing
        // during the next case's step.
        d->Stop();
    }
}

TEST_F(TimelineTest, SimpleClipLogsItsMessageEveryFrameItPlays) {
    WriteContent("Timelines/simple.json",
                 R"({"duration":1,"tracks":[{"name":"s","type":"Playable","clips":[{"start":0,"duration":0.1,)"
                 R"("behaviour":"SimpleBehaviour","values":{"message":"tick-tock"}}]}]})");
    PlayableDirector* d = Director("director", "Timelines/simple");
    d->Play();
    // Three frames of 0.02 s reach 0.06 s, inside the clip's 0.1 s, so each of them must log at
    // least once.
    world.StepFrames(3, 0.02);
    EXPECT_GE(LogCount("tick-tock"), 3);
    const int seen = LogCount("tick-tock");
    // The clip has 0.04 s left, which allows a few more lines; a message logged through the whole
    // half second would exceed the margin of three.
    world.Step(0.5);
    EXPECT_LE(LogCount("tick-tock"), seen + 3);  // past the clip: no more
}

// ---- run-time binding ----

class DynamicTimelineBindingTest : public TimelineTest {
protected:
    // The object stays inactive while the components and the list are put in place, so activation
    // finds them complete. Init comes last and sets the callback that collects the reports. The
    // order of paths is the order of play.
    DynamicTimelineBinding* Binding(std::vector<std::string> paths) {
        GameObject* go = GameObject::Create("scene");
        go->SetActive(false);
        director = go->AddComponent<PlayableDirector>();
        binding = go->AddComponent<DynamicTimelineBinding>();
        for (auto& p : paths) binding->assetsList.push_back(Engine::TimelineAsset::Load(p));
        go->SetActive(true);
        binding->Init([this](bool last) { reports.push_back(last); });
        return binding;
    }
    PlayableDirector* director = nullptr;
    DynamicTimelineBinding* binding = nullptr;
    // One entry for each reported end; true marks the end of the last timeline in the list.
    std::vector<bool> reports;
};

TEST_F(DynamicTimelineBindingTest, PlaysTheListInOrderAndReportsEachEndOnce) {
    for (const char* n : {"one", "two", "three"}) WriteContent(std::string("Timelines/EDS/") + n + ".json", R"({"duration":1})");
    Binding({"Timelines/EDS/one", "Timelines/EDS/two", "Timelines/EDS/three"});
    EXPECT_FALSE(director->enabled());  // kept from starting by itself
    // CurrentIndex goes from -1 to 0, 1 and 2 here, and only index 2, the last of three, reports
    // true. The extra start after the loop moves it to 3, where there is no timeline.
    for (int i = 0; i < 3; ++i) {
        binding->StartDirector();
        EXPECT_TRUE(director->enabled());
        world.Step(1.5);  // held at its last frame, still playing: reported once
        EXPECT_TRUE(director->isPlaying());
        EXPECT_FALSE(director->enabled());
    }
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true}));
    binding->StartDirector();  // past the end: nothing plays
    world.Step(1.5);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(binding->CurrentIndex, 3);

    // By name right after Init: CurrentIndex is -1, so even the last one reports false.
    binding->Init([this](bool last) { reports.push_back(last); });
    EXPECT_TRUE(binding->PlayDirector("three"));
    world.Step(1.5);
    EXPECT_EQ(reports.back(), false);
    EXPECT_EQ(reports.size(), 4u);
    // An unknown name: "false" in the log, the end reported at once, nothing plays.
    EXPECT_FALSE(binding->PlayDirector("four"));
    // The count rises without a world step, so the report comes from inside the PlayDirector call.
    EXPECT_EQ(reports.size(), 5u);
    EXPECT_GE(LogCount("false"), 1);
}

TEST_F(DynamicTimelineBindingTest, SingleStepAfterAReportedEndIsNotReportedAgain) {
    for (const char* n : {"a", "b"}) WriteContent(std::string("Timelines/") + n + ".json", R"({"duration":1})");
    Binding({"Timelines/a", "Timelines/b"});
    binding->StartDirector();
    world.Step(1.5);
    binding->StartSingeStepDirector();
    world.Step(1.5);
    // The single entry is the end of "a", false because "b" still follows it in the list.
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    // A timeline of no length ends in its first frame.
    WriteContent("Timelines/empty.json", R"({"duration":0})");
    // Added after Init, yet found by name: PlayDirector searches the list as it stands at the time
    // of the call.
    binding->assetsList.push_back(Engine::TimelineAsset::Load("Timelines/empty"));
    EXPECT_TRUE(binding->PlayDirector("empty"));
    world.StepFrames(2);
    // One more than before, so starting by name makes an end reportable again even after a single
    // step.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(DynamicTimelineBindingTest, PlayDirectorBindsTracksByNameLoadingAMissingValueOnce) {
    WriteContent("Timelines/EDS/201_c1.json",
                 Timeline("Caption", TimelineTrackKinds::SendText, R"({"start":0,"duration":1,"values":{"docId":7}})", 1));
    WriteContent("Prefabs/EDS/Caption.prefab.json", R"({"name":"Caption","components":[{"type":"RectTransform"}]})");
    Binding({"Timelines/EDS/201_c1"});
    // "Other" matches no track and has no path to load from. It comes first to show that entries
    // are matched to tracks by name, not by position.
    binding->dSTimelineDatas.OtherBindingDatas = {{"Other", {}, ""}, {"Caption", {}, "Prefabs/EDS/Caption"}};
    ASSERT_TRUE(binding->PlayDirector("201_c1"));
    Engine::Object* made = binding->dSTimelineDatas.OtherBindingDatas[1].Value.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(director->GetGenericBinding("Caption"), made);
    world.Step(1.5);
    ASSERT_TRUE(binding->PlayDirector("201_c1"));
    EXPECT_EQ(binding->dSTimelineDatas.OtherBindingDatas[1].Value.Get(), made);  // kept, not made again
    // The made object is placed under the binding's own object, and a count of one confirms that
    // the second play did not add another.
    EXPECT_EQ(binding->gameObject()->childCount(), 1u);
}

}  // namespace
}  // namespace Norvane
