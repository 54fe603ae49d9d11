// The date player's stage, as the dialogue player's: speakers in front and the other side greyed
// one step behind, nobody greyed in a cast of one, the music before the last change restored at
// the end, and an extra node bound to the next one running its shake alongside it.
#include "dating/DatingTestSupport.h"

#include "engine/Transform.h"
#include "engine/media/SkeletonAnimation.h"
#include "figures/CharacterSkeleton.h"
#include "figures/SPDRoleContentView.h"
#include "ui/audio/AudioType.h"

namespace Norvane {
namespace {

using namespace datetest;

constexpr int LEFT = 0, RIGHT = 2;

class SweetDateStageTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        WriteTable("SPDialogueTable", Row(60, false) + "," + Row(61, false) + "," + Row(62, false));
    }
    // Null when the character has no figure on the stage. Red and Sorting use the result directly,
    // so call them only once the figure has appeared.
    CharacterSkeleton* Figure(int chr) const {
        auto it = Date()->skeletons.find(static_cast<CharEnum>(chr));
        return it == Date()->skeletons.end() ? nullptr : it->second.Get();
    }
    float Red(int chr) const { return Figure(chr)->skeleton->color().r; }
    int Sorting(int chr) const { return Figure(chr)->skeleton->sortingOrder(); }
};

TEST_F(SweetDateStageTest, AlternatingSpeakersStandInFrontTheOtherGreyBehindACastOfOneIsNeverGrey) {
    Doc two;
    // Cast index 0 is character 1 and index 1 is character 2, which is how Figure looks them up.
    two.Block(Node(0).Role(0, LEFT, ToBlock(1, "左")));
    two.Block(Node(1).Role(1, RIGHT, ToBlock(2, "右")));
    two.Block(Node(2).Role(0, LEFT, ToEnding(1, "又左")));
    two.Ending(1, 3);
    WriteDoc(60, two);
    ASSERT_NE(OpenDate(60), nullptr);
    // Figures are sorted relative to the panel: the speaker at panel order + 2, the other side at
    // + 1.
    const int order = Date()->panel_order;
    ASSERT_TRUE(PlayTo("右"));
    EXPECT_EQ(Sorting(2), order + 2);
    EXPECT_EQ(Red(2), 1.0f);
    EXPECT_EQ(Sorting(1), order + 1);
    // Grey is a colour of 140 out of 255 per channel, about 0.549, against 1.0 for the speaker.
    EXPECT_NEAR(Red(1), 140.0f / 255.0f, 1e-4f);
    ASSERT_TRUE(PlayTo("又左"));
    EXPECT_EQ(Sorting(1), order + 2);
    EXPECT_EQ(Sorting(2), order + 1);
    EXPECT_NEAR(Red(2), 140.0f / 255.0f, 1e-4f);
    ASSERT_TRUE(PlayToEnd());

    Doc one;
    one.Block(Node(0).Role(0, LEFT, ToBlock(1, "我")));
    // Neither an aside nor the player's own line may grey the only figure, though the figure is
    // not speaking in either.
    one.Block(Node(1).Aside(ToBlock(2, "旁白")));
    one.Block(Node(2).Player({ToBlock(3, "嗯")}));
    one.Block(Node(3).Aside(ToEnding(1, "完")));
    one.Ending(1, 3);
    WriteDoc(61, one);
    ASSERT_NE(OpenDate(61), nullptr);
    ASSERT_TRUE(PlayTo("旁白"));
    EXPECT_EQ(Red(1), 1.0f);
    ASSERT_TRUE(PlayTo("嗯"));
    EXPECT_EQ(Red(1), 1.0f);
}

TEST_F(SweetDateStageTest, TheMusicBeforeTheLastChangeComesBackAndABoundShakeMovesTheWalkOnce) {
    AudioManager* audio = AudioManager::Instance();
    Doc doc;
    Node first = Node(0).Aside(ToBlock(1, "一"));
    first.bgm = 1006;
    doc.Block(first);
    Node second = Node(1).Aside(ToExtra(5, "二"));
    second.bgm = 1007;
    doc.Block(second);
    // The walk goes from block 1 through this extra node to block 2. BindNext lets block 2 show
    // while the shake is still running, so the end of the shake must not advance the walk a second
    // time.
    doc.Extra(5, "\"BindNext\":true,\"ScreenShake\":true", {ToBlock(2)});
    doc.Block(Node(2).Aside(ToBlock(3, "三")));
    doc.Block(Node(3).Aside(ToEnding(1, "四")));
    doc.Ending(1, 3);
    WriteDoc(62, doc);
    ASSERT_NE(OpenDate(62), nullptr);
    ASSERT_TRUE(PlayTo("二"));
    // Gives the change of music time to finish before the current track is read.
    world.Step(1.1);
    EXPECT_EQ(audio->currentBgm(), 1007);
    Date()->OnNextTipsClick();
    world.StepFrames(1);
    EXPECT_NE(Date()->curBlockNode, std::nullopt);
    EXPECT_EQ(Date()->curBlockNode->ID, 2) << "the bound node shows at once";
    ASSERT_TRUE(world.StepUntil([&] { return Date()->isShowComplete; }, 2));
    world.Step(1.2);  // the shake is over
    EXPECT_EQ(Date()->curBlockNode->ID, 2) << "and its end does not move the walk again";
    EXPECT_EQ(DateLine(), "三");
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(endings, (std::vector<int>{3}));
    // The play sets 1006 and then 1007. What returns is the track before the last change, not
    // whatever was playing before the panel opened.
    EXPECT_EQ(audio->currentBgm(), 1006) << "the music before the last change";
}

}  // namespace
}  // namespace Norvane
