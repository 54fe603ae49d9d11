// The subtitle files and the speech bubble on the manual clock: lines due by their inclusive
// times, overlapping lines, a file that does not read; the fade and scale modes, a new call
// cutting the last one short, the pause, and the end of the bubble's tweens.
#include "chat/whisper/WhisperBubble.h"

#include "chat/ChatFeature.h"
#include "chat/ChatTestSupport.h"
#include "chat/whisper/WhisperTxtLst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Puts the bubble on a bare object. The tests build no "img" or "toyTalkDesc" child themselves and
// reach both parts through the bubble's accessors.
class WhisperBubbleTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        ChatFeature::Install();
        Engine::GameObject* go = Engine::GameObject::Create("bubble");
        go->AddComponent<Engine::RectTransform>();
        bubble = go->AddComponent<WhisperBubble>();
        ASSERT_NE(bubble, nullptr);
        // Starts hidden, so a later alpha of 1 must come from the fade-in.
        bubble->canvasGroup()->SetAlpha(0);
    }
    float Alpha() const { return bubble->canvasGroup()->alpha(); }
    float Scale() const { return bubble->transform()->localScale().x; }
    float BgHeight() const {
        return dynamic_cast<Engine::RectTransform*>(bubble->bg()->transform())->rect().height;
    }

    WhisperBubble* bubble = nullptr;
};

TEST_F(WhisperBubbleTest, SubtitleLinesAreDueBetweenTheirTimesBothIncluded) {
    chattest::WriteContent(world, "Data/WhisperTxt/w1.json", R"({"whisperLst":[
        {"begin":0,"end":2,"txt":"a"},{"begin":3,"end":5,"txt":"b"},{"begin":4,"end":6,"txt":"c"}]})");
    auto lines = WhisperTxtLst::Load("w1");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->whisperLst.size(), 3u);
    EXPECT_EQ(lines->whisperLst[2].txt, "c");
    // DueLines gives indexes into whisperLst: 4.5 lies in both 3 to 5 and 4 to 6, hence 1 and 2.
    EXPECT_EQ(lines->DueLines(4.5), (std::vector<int>{1, 2})) << "overlapping lines are both due";
    EXPECT_EQ(lines->DueLines(3), (std::vector<int>{1}));
    EXPECT_EQ(lines->DueLines(2), (std::vector<int>{0}));
    // 2.5 falls in the gap between the first line's end at 2 and the second's start at 3.
    EXPECT_TRUE(lines->DueLines(2.5).empty());
    EXPECT_EQ(lines->DueLines(6), (std::vector<int>{2}));
    chattest::WriteContent(world, "Data/WhisperTxt/w2.json", R"({"whisperLst":[{"begin":"soon"}]})");
    // A begin time that is not a number fails the whole load, and so does a name with no file
    // behind it.
    EXPECT_FALSE(WhisperTxtLst::Load("w2"));
    EXPECT_FALSE(WhisperTxtLst::Load("none"));
}

TEST_F(WhisperBubbleTest, FadeModeShowsFromTheCallAndFadesAfterTheDuration) {
    EXPECT_EQ(bubble->BubbleId, -1);
    bubble->SetBubble(2, "hello", 3);
    EXPECT_EQ(bubble->BubbleId, 2);
    EXPECT_EQ(bubble->toyTalkDesc()->text(), "hello");
    EXPECT_FLOAT_EQ(BgHeight(), bubble->toyTalkDesc()->preferredHeight() + WhisperBubble::kFadePadding);
    world.Step(0.8, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // 0.8 + 2.2 = 3.0, the moment the fade-out begins, so the alpha is still full.
    world.Step(2.2, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "visible until the duration";
    // Halfway through the 0.8 s fade-out.
    world.Step(0.4, 0.05);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    // 0.85 s into the fade-out, a little past its end.
    world.Step(0.45, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Paused: the fade-out waits; HideTalk hides at once.
    bubble->SetBubble(3, "again", 1);
    // Pause does not hold the fade-in, so that is allowed to finish first. Of the duration of 1,
    // 0.2 s is then left.
    world.Step(0.8, 0.05);
    bubble->Pause(true);
    // Longer than the whole remaining sequence, so the bubble would be gone by now if the pause
    // did not hold.
    world.Step(3, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    bubble->Pause(false);
    // 0.2 s of waiting and 0.8 s of fading are left, 1.0 s in all.
    world.Step(1.1, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    bubble->SetBubble(4, "x", 5);
    world.Step(1, 0.05);
    // Called 1 s into a duration of 5, so the zero alpha can only come from HideTalk.
    bubble->HideTalk();
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(WhisperBubbleTest, ScaleModeGrowsStaysAndShrinksAndANewCallStartsFromZero) {
    // SetUp left the alpha at 0; at 1, the last alpha check can show that scale mode does not
    // write it.
    bubble->canvasGroup()->SetAlpha(1);
    bubble->SetBubbleScale(1, "taunt", 1);
    EXPECT_FLOAT_EQ(Scale(), 0);
    const float textHeight = bubble->toyTalkDesc()->preferredHeight();
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(bubble->toyTalkDesc()->transform())->rect().height, textHeight);
    EXPECT_FLOAT_EQ(BgHeight(), textHeight + WhisperBubble::kScalePadding);
    world.Step(0.4, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // 0.9 s after the call, inside the hold that lasts from 0.4 to 1.4.
    world.Step(0.5, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1);
    bubble->SetBubbleScale(1, "again", 1);
    EXPECT_FLOAT_EQ(Scale(), 0) << "cut short, from scale 0 again";
    // Half of the 0.4 s growth.
    world.Step(0.2, 0.05);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), 1);
    // With the 0.2 s already run this makes 1.8 s: 0.4 growing, 1 holding and 0.4 shrinking.
    world.Step(1.2 + 0.4, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the alpha is left alone";

    // Disabling ends the sequence; destroying ends every bubble tween.
    bubble->SetBubbleScale(1, "x", 1);
    bubble->gameObject()->SetActive(false);
    EXPECT_FALSE(bubble->sequence().IsActive());
    bubble->gameObject()->SetActive(true);
    bubble->SetBubble(5, "y", 2);
    // The tween found by this id is the fade-in, as the fade mode's sequence has only a target.
    EXPECT_TRUE(Engine::Tweens::IsTweening(WhisperBubble::kTweenId));
    Engine::Destroy(bubble->gameObject());
    // Far shorter than the 0.8 s fade-in, so the tween cannot have ended by itself and its absence
    // shows that destruction killed it.
    world.Step(0.05, 0.05);
    EXPECT_FALSE(Engine::Tweens::IsTweening(WhisperBubble::kTweenId));
}

}  // namespace
}  // namespace Norvane
