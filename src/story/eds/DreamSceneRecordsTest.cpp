// The small records of the dream scenes: the quick-time layouts, the touch-layout capture aid and
// the loading overlay.
#include "story/eds/DialogueLoading.h"
#include "story/eds/EDSCallbackHelp.h"
#include "story/eds/EDSPathMode.h"
#include "story/eds/EDSTouchMode.h"

#include "story/StoryTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <set>

namespace Norvane {
namespace {

class DreamSceneRecordsTest : public storytest::StoryTest {};

// Checks a record built without JSON first, then layouts that leave out some members, then one
// that cannot be read.
TEST_F(DreamSceneRecordsTest, LayoutsKeepTheirDefaultsAndReadTheirMembers) {
    const EDSPathMode fresh;
    EXPECT_EQ(fresh.position, (Engine::Vector2{0, 0}));
    EXPECT_TRUE(fresh.paths.empty());
    EXPECT_TRUE(fresh.isLocal);
    EXPECT_FLOAT_EQ(fresh.lookAhead, 0.01f);
    EXPECT_EQ(fresh.easeType, 1);
    EXPECT_EQ(fresh.pathType, 1);
    EXPECT_EQ(fresh.orientType, 1);
    EXPECT_EQ(fresh.pathMode, 3);
    EXPECT_FALSE(fresh.autoPlay);
    EXPECT_EQ(fresh.ease(), Engine::Ease::Linear);
    EXPECT_EQ(fresh.path(), Engine::PathType::CatmullRom);

    // Mixes the accepted vector forms on purpose: position is an object and size an array, and the
    // second waypoint is an object without z, which must read as 0.
    WriteContent("AnimatorController/SweetDream/swipe.json",
                 R"({"position":{"x":5,"y":-6},"size":[100,50],"paths":[[1,2,3],{"x":4,"y":5}],"duration":1.5,)"
                 R"("timeout":4,"easeType":27,"pathType":0})");
    std::optional<EDSPathMode> path = EDSPathMode::Load("swipe");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->position, (Engine::Vector2{5, -6}));
    EXPECT_EQ(path->size, (Engine::Vector2{100, 50}));
    EXPECT_EQ(path->paths, (std::vector<Engine::Vector3>{{1, 2, 3}, {4, 5, 0}}));
    // Counting from 2, every three numbers form one family: 27 - 2 = 25, which is 8 full families
    // and 1 over, so the second member (out) of the ninth family, back.
    EXPECT_EQ(path->ease(), Engine::Ease::OutBack);
    EXPECT_EQ(path->path(), Engine::PathType::Linear);
    EXPECT_EQ(path->pathMode, 3);  // absent: the default

    // The second target leaves out its size, and the list must still read with both entries.
    WriteContent("AnimatorController/SweetDream/taps.json",
                 R"({"touchStructs":[{"position":[1,2,0],"size":[30,40]},{"position":[5,6,0]}],"timeout":2.5})");
    std::optional<EDSTouchMode> touch = EDSTouchMode::Load("taps");
    ASSERT_TRUE(touch);
    ASSERT_EQ(touch->touchStructs.size(), 2u);
    EXPECT_EQ(touch->touchStructs[0].size, (Engine::Vector2{30, 40}));
    EXPECT_EQ(touch->touchStructs[1].position, (Engine::Vector3{5, 6, 0}));
    EXPECT_FLOAT_EQ(touch->timeout, 2.5f);

    // A number stands where the list belongs. The load must give nothing at all, not a record with
    // an empty list, and log it once.
    WriteContent("AnimatorController/SweetDream/broken.json", R"({"touchStructs":7})");
    EXPECT_FALSE(EDSTouchMode::Load("broken"));
    EXPECT_EQ(LogCount("The quick-time event asset AnimatorController/SweetDream/broken does not read"), 1);

    // Stored ease numbers: the families in the order in, out, in-out.
    struct Case {
        // The samples include both ends of the table, 0 and 35, and the numbers just outside it,
        // -1 and 36, which must fall back to the same ease as 0.
        int stored;
        Engine::Ease ease;
    } eases[] = {{0, Engine::Ease::OutQuad},    {1, Engine::Ease::Linear},     {2, Engine::Ease::InSine},
                 {7, Engine::Ease::InOutQuad},  {13, Engine::Ease::InOutQuart}, {17, Engine::Ease::InExpo},
                 {24, Engine::Ease::OutElastic}, {29, Engine::Ease::InBounce},  {31, Engine::Ease::InOutBounce},
                 {32, Engine::Ease::Flash},     {35, Engine::Ease::InOutFlash}, {36, Engine::Ease::OutQuad},
                 {-1, Engine::Ease::OutQuad}};
    for (const Case& c : eases) EXPECT_EQ(EaseOfStoredKind(c.stored), c.ease) << c.stored;
}

// The children differ in width and x, so a mixed-up order would show: child 1 is 10 * 2 = 20 wide,
// and child 2 sits at x = 100 * 2 = 200.
TEST_F(DreamSceneRecordsTest, CallbackHelpCapturesItsChildrenAndRemovesItself) {
    Engine::GameObject* board = Engine::GameObject::Create("board");
    auto* help = board->AddComponent<EDSCallbackHelp>();
    for (int i = 0; i < 3; ++i) {
        auto* rect = Engine::GameObject::Create("b" + std::to_string(i), board)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({10.0f * (i + 1), 20});
        rect->SetLocalPosition({100.0f * i, -5, 0});
    }
    int calls = 0;
    help->callback = [&] { ++calls; };
    // Taken before Save, because this reference turns false once the object is destroyed, which a
    // plain pointer could not show.
    Engine::Ref<Engine::GameObject> ref(board);
    help->Save();
    // The component can still be read here, since the object is only gone after the next frame.
    // These checks must therefore stay ahead of the frame step.
    ASSERT_EQ(help->touchStructs.size(), 3u);
    EXPECT_EQ(help->touchStructs[2].position, (Engine::Vector3{200, -5, 0}));
    EXPECT_EQ(help->touchStructs[1].size, (Engine::Vector2{20, 20}));
    EXPECT_EQ(calls, 1);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

// The table holds six rows, one more than the overlay may use, so that a pick from outside the
// first five can be noticed.
TEST_F(DreamSceneRecordsTest, LoadingOverlayShowsOneOfTheFiveQuotesAndTheProgress) {
    WriteTable("OneWordInfoTable", R"({"id":1,"content":"q1","author":"a1"},{"id":2,"content":"q2","author":"a2"},)"
                                   R"({"id":3,"content":"q3","author":"a3"},{"id":4,"content":"q4","author":"a4"},)"
                                   R"({"id":5,"content":"q5","author":"a5"},{"id":6,"content":"q6","author":"a6"})");
    std::set<std::string> seen;
    // With only five quotes in play the set never reaches six, so all 60 rounds run and give each
    // quote many chances to appear. A sixth quote would end the loop early and fail the final
    // check.
    for (int i = 0; i < 60 && seen.size() < 6; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("LoadingCanvas");
        // The object stays inactive until its slider and both texts are set, so the overlay does
        // not start up without them.
        go->SetActive(false);
        auto* loading = go->AddComponent<DialogueLoading>();
        loading->loadingSlider = Engine::GameObject::Create("bar", go)->AddComponent<Engine::Slider>();
        loading->loadingText1 = Engine::GameObject::Create("quote", go)->AddComponent<Engine::Text>();
        loading->loadingText2 = Engine::GameObject::Create("author", go)->AddComponent<Engine::Text>();
        go->SetActive(true);
        world.StepFrames(1);
        EXPECT_EQ(loading->loadingDesc.size(), 5u);
        const std::string quote = loading->loadingText1->text();
        seen.insert(quote);
        // The author must come from the same row as the quote: "q3" leaves "3", which gives
        // "——a3".
        EXPECT_EQ(loading->loadingText2->text(), "——a" + quote.substr(1));
        loading->OnProgressChanged(0.5f);
        EXPECT_FLOAT_EQ(loading->loadingSlider->value(), 0.5f);
        EXPECT_EQ(loading->loadingText1->text(), quote);  // progress leaves the quote
        // Each round builds its own overlay, so the old one is removed before the next pick.
        Engine::Destroy(go);
    }
    // Fails both when one of the first five quotes never came up and when "q6" did.
    EXPECT_EQ(seen, (std::set<std::string>{"q1", "q2", "q3", "q4", "q5"}));
}

}  // namespace
}  // namespace Norvane
