// The dialogue box: when the first line types, how fast a line types, skipping with and without
// permission, lines that go on by themselves, the nickname in a line, one typing at a time, and
// the name plates.
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/Time.h"
#include "engine/media/AnimationState.h"
#include "engine/media/SkeletonAnimation.h"
#include "figures/CharacterSkeleton.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/panels/QUIManager.h"
#include "ui/atlas/AtlasTestSupport.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Each of these characters takes three bytes in UTF-8, so a count of 10 shows that typing goes by
// characters and not by bytes.
constexpr const char* kTen = "一二三四五六七八九十";  // 10 characters

// Fixture for tests that play a two-block script and watch the dialogue label. The second block
// always says 下一句, so a test can tell that the walk has moved on by comparing Line() with it.
class StandingPicDialogTypingTest : public SPDialogPlayerTest {
protected:
    // Block 0 says `text` as an aside and goes on to block 1, which ends.
    void WriteLines(int id, const std::string& text, const std::string& bg = "", int cgShow = -1) {
        Doc doc;
        doc.bg = bg;
        Node first = Node(0).Aside(ToBlock(1, text));
        first.cgShow = cgShow;
        doc.Block(first);
        doc.Block(Node(1).Aside(ToEnding(1, "下一句")));
        doc.Ending(1, 1);
        WriteDoc(id, doc);
    }
    int Visible() const { return Panel()->contentText()->visibleCharacterCount(); }
    // The seconds from now until the line shows its first character.
    double UntilTyping(double limit = 3) {
        // Measures in engine time, which moves only as the test steps the world. If nothing is
        // shown, the result comes out near the limit, so the caller's comparison fails instead of
        // waiting for ever.
        const double start = Engine::Time::time();
        world.StepUntil([&] { return Visible() > 0; }, limit);
        return Engine::Time::time() - start;
    }
};

TEST_F(StandingPicDialogTypingTest, TheFirstLineTypesAfterTheOpeningFades) {
    // The script names its background by icon id: "70" leads to this row, and its picName to the
    // room picture written next.
    WriteTable("TexIconTable", R"({"id":70,"picName":"room"})");
    Write("Textures/Texture/SpdsBG/room.json", R"({"width": 750, "height": 1334})");
    WriteLines(1, kTen, "70");
    WriteLines(2, kTen);
    ASSERT_NE(Play(1), nullptr);
    EXPECT_NEAR(UntilTyping(), 1.0, 0.05);  // the background fades in, then the box
    EXPECT_EQ(Panel()->contentText()->text(), kTen);
    // The first panel must be gone before the second Play, so that the second time is measured
    // from an opening of its own.
    UIMgr::ClosePanel<StandingPicDialogPanel>();
    world.StepFrames(2);
    ASSERT_NE(Play(2), nullptr);
    // Half a second less than with a background, so the background's fade accounts for the other
    // half of the first measurement.
    EXPECT_NEAR(UntilTyping(), 0.5, 0.05);  // no background: the box alone
}

TEST_F(StandingPicDialogTypingTest, TenCharactersTakeTwelveStepsOrNoneWithoutDelay) {
    WriteLines(1, kTen);
    ASSERT_NE(Play(1), nullptr);
    world.StepUntil([&] { return Visible() > 0; }, 3);
    int steps = 1;
    // The clock starts when the first step has already shown a character, so eleven of the twelve
    // steps are left to measure.
    const double start = Engine::Time::time();
    world.StepUntil(
        [&] {
            ++steps;
            return Panel()->isShowComplete;
        },
        3, 0.005);
    EXPECT_NEAR(Engine::Time::time() - start, 11 * StandingPicDialogPanel::kTypeStep + 0.025, 0.01);
    EXPECT_EQ(Visible(), 10);
    EXPECT_TRUE(Panel()->nextTipsBtn()->gameObject()->activeSelf());

    UIMgr::ClosePanel<StandingPicDialogPanel>();
    world.StepFrames(2);
    // Set between the two plays, so the same script is seen both ways. Without delay the first
    // count above zero is already 10, and the line counts as complete within one more frame.
    Engine::Preferences::SetInt(StandingPicDialogPanel::kNoDelayPref, 1);
    ASSERT_NE(Play(1), nullptr);
    world.StepUntil([&] { return Visible() > 0; }, 3);
    EXPECT_EQ(Visible(), 10);
    world.StepFrames(1);
    EXPECT_TRUE(Panel()->isShowComplete);
}

TEST_F(StandingPicDialogTypingTest, ATapCompletesTheLineOnlyWithSkipPermissionAndThenMovesOn) {
    struct Case {
        const char* what;
        bool skipAllowed;
        int canBreakPref;
        bool completes;
    };
    // Either source of permission is enough by itself: the dialogue's table row or the player's
    // preference. Only the case with neither must ignore the first tap.
    const Case cases[] = {{"no permission", false, 0, false},
                          {"the row allows it", true, 0, true},
                          {"the preference allows it", false, 1, true}};
    int id = 1;
    for (const Case& c : cases) {
        // Written in every round, zero included, so that no case depends on what an earlier one
        // left behind.
        Engine::Preferences::SetInt(StandingPicDialogPanel::kCanBreakPref, c.canBreakPref);
        WriteTable("SPDialogueTable", Row(id, true, c.skipAllowed));
        WriteLines(id, kTen);
        ASSERT_NE(Play(id), nullptr);
        world.StepUntil([&] { return Visible() > 0; }, 3);
        Tap();
        // One typing step is too short to type ten characters, so a full line here can only come
        // from the tap.
        world.Step(StandingPicDialogPanel::kTypeStep);
        EXPECT_EQ(Visible() == 10, c.completes) << c.what;
        EXPECT_EQ(Line() == kTen, c.completes) << c.what;
        // The half second lets the refused case type to its end. Otherwise the second tap would
        // again fall into a running line and be refused, and the walk would stay on this block.
        world.Step(0.5);
        Tap();  // the line is complete now in every case: the walk goes on
        world.Step(0.5);
        EXPECT_EQ(Line(), "下一句") << c.what;
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2);
        ++id;
    }
}

TEST_F(StandingPicDialogTypingTest, AnEmptyLineGoesOnByItselfUnlessItShowsACG) {
    struct Case {
        int cgShow;
        bool goesOn;
    };
    WriteTable("TexIconTable", R"({"id":5,"picName":"cg_rain"})");
    int id = 1;
    // Both -1 and 0 mean that no CG is shown; 5 is the row written above, and with it the empty
    // line stays until it is tapped.
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{5, false}}) {
        WriteLines(id, "", "", c.cgShow);
        ASSERT_NE(Play(id), nullptr);
        // Long enough for the box to open, the empty line to pass and the second line to type out,
        // since Line() is compared with the whole sentence.
        world.Step(1.5);
        EXPECT_EQ(Line() == "下一句", c.goesOn) << c.cgShow;
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2);
        ++id;
    }
}

TEST_F(StandingPicDialogTypingTest, TheNicknameIsShownAsTypedNeverAsMarkup) {
    // The nickname holds tags on purpose. Read as markup they would vanish from the line and leave
    // a bare x; the expected line keeps all eight characters of the name in place of %name.
    player->playerInfo->set_nick_name("<b>x</b>");
    WriteLines(1, "早啊，%name。");
    ASSERT_NE(Play(1), nullptr);
    world.Step(2);
    EXPECT_EQ(Line(), "早啊，<b>x</b>。");
}

TEST_F(StandingPicDialogTypingTest, ANewLineStopsTheTypingOfTheEarlierOne) {
    WriteLines(1, "这是一句很长很长很长很长很长很长很长的话");
    ASSERT_NE(Play(1), nullptr);
    // Waits until the long line is under way but far from finished, so there is a running routine
    // to replace.
    world.StepUntil([&] { return Visible() >= 3; }, 3);
    const Engine::RoutineHandle first = Panel()->typingRoutine();
    Panel()->StartTyping("短句", -1);
    // A different handle shows that the second call started a routine of its own and did not feed
    // the new text to the old one.
    EXPECT_NE(Panel()->typingRoutine(), first);
    world.Step(0.2);
    EXPECT_TRUE(Panel()->isShowComplete);
    EXPECT_EQ(Line(), "短句");
    // The earlier routine would go on revealing its count in the same label.
    world.Step(1.0);
    // A finished line leaves the limit at -1. The extra second gives an older routine time to
    // write a count over it, which would also cut the short line.
    EXPECT_EQ(Panel()->contentText()->maxVisibleCharacters(), -1);
    EXPECT_EQ(Line(), "短句");
}

TEST_F(StandingPicDialogTypingTest, AnUnskippableActionHoldsTheEndOfTheLineAndKeepsTheSkipRequest) {
    WriteTable("SkeletonActionTable", R"({"id":8,"resName":"R1","unskip":true})");
    Doc doc;
    // The first line has only two characters, so its typing is over long before the half second
    // below; whatever still holds it back is the action.
    doc.Block(Node(0).Role(0, 1, ToBlock(1, "等等")));
    doc.Block(Node(1).Aside(ToEnding(1, kTen)));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    world.StepUntil([&] { return Visible() > 0; }, 3);
    CharacterSkeleton* figure = Panel()->GetSkeleton(1);
    ASSERT_NE(figure, nullptr);
    Engine::AnimationState* state = figure->skeleton->state();
    // The animation is looped, so it does not run out by itself and the hold lasts until the track
    // is cleared.
    state->SetAnimation(3, "R1", true);  // an action marked unskippable plays
    world.Step(0.5);
    ASSERT_TRUE(Panel()->IsSkeletionActionUnskip());
    EXPECT_FALSE(Panel()->isShowComplete);
    EXPECT_EQ(Line(), "等等");
    Tap();  // the line is all there: the tap is a skip request that waits
    EXPECT_TRUE(Panel()->isBreak);
    // Clearing the track ends the hold. The line then completes without another tap, and the
    // waiting skip request is left for the next line.
    state->ClearTrack(3);
    world.Step(0.15);
    ASSERT_TRUE(Panel()->isShowComplete);
    // This tap only moves on to the next block. The ten characters there appear at once because of
    // the earlier request, not because of this tap.
    Tap();
    world.StepFrames(1);
    EXPECT_EQ(Visible(), 10);  // the next line shows whole at its first step
}

TEST_F(StandingPicDialogTypingTest, NamePlatesShowTheSpeakerItsPictureOrTheLoverBadge) {
    // The picture is found in steps: the speaker's name gives icon 301, the icon gives name_linye,
    // and the atlas written below lists a sprite of that name.
    WriteTable("NametoPicTable", R"({"id":1,"name":"林夜","icon":301})");
    WriteTable("TexIconTable", R"({"id":301,"picName":"name_linye"},{"id":9,"picName":"cg_night"})");
    Write("Data/AtlasConfig.json", R"({"lstAtlas":[{"altasName":"names","sprites":["name_linye"]}]})");
    Write("Textures/Atlas/names.json", R"({"name":"names","components":[{"type":"UIAtlas","lstSprite":["name_linye"]}]})");
    // Answers for icon 301 alone; any other id has no name.
    uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                      if (id == 301) return std::string("name_linye");
                                      return std::nullopt;
                                  });
    // Comes after the atlas files are written, so that they are there to be read.
    AtlasManager::Instance()->Init();
    auto lover = std::make_shared<SprotoType::CharacterData>();
    lover->set_id(1);
    lover->set_cp_state(1);
    // The vector constructor takes a count and a value, so this is a list with one character.
    player->playerInfo->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, lover));
    Doc doc;
    doc.Block(Node(0).Role(0, 1, ToBlock(1, "一")));
    doc.Block(Node(1).Role(1, 1, ToBlock(2, "二")));
    Node silent = Node(2).Role(1, 1, ToBlock(3, ""));
    silent.cgShow = 9;  // an empty line over a CG waits for a tap
    doc.Block(silent);
    doc.Block(Node(3).Player({ToEnding(1, "我说")}));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    StandingPicDialogPanel* p = Panel();
    // This speaker has no row in the name picture table, so the plate falls back to text, and the
    // badge appears beside it.
    EXPECT_EQ(p->nPCNameText()->text(), "沈川");
    EXPECT_TRUE(p->nPCNameText()->gameObject()->activeSelf());
    EXPECT_TRUE(p->nPCName_lover()->activeSelf());
    Tap();
    world.Step(0.5);
    EXPECT_TRUE(p->nPCNamePic()->gameObject()->activeSelf());  // a name with a picture
    EXPECT_FALSE(p->nPCNameText()->gameObject()->activeSelf());
    EXPECT_EQ(p->nPCNamePic()->sprite(), "name_linye");
    EXPECT_FALSE(p->nPCName_lover()->activeSelf());
    Tap();
    world.Step(0.5);
    EXPECT_TRUE(p->nPCNamePic()->gameObject()->activeSelf());  // an empty line keeps the plate
    Tap();
    world.Step(0.5);
    // The player's plate takes the place of the other one; the two are not shown together.
    EXPECT_TRUE(p->playerName()->activeSelf());
    EXPECT_EQ(p->playerNameText()->text(), "我");
    EXPECT_FALSE(p->nPCName()->activeSelf());
    // Four blocks were walked and three logged, so index 2 is the player's line from the fourth
    // block. Its colour differs from that of the other speakers.
    ASSERT_EQ(p->chatLogs.size(), 3u);  // the empty line is not logged
    EXPECT_EQ(p->chatLogs[2].name, "我");
    EXPECT_EQ(p->chatLogs[2].contentColor, "#1991c3");
    EXPECT_EQ(p->chatLogs[0].contentColor, "#343c49");
}

}  // namespace
}  // namespace Norvane
