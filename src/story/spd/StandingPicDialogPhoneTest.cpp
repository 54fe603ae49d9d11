// The phone: bubble wrapping and measuring, photo bubbles, and the performances a dialogue stages
// (the message screen with bubbles and replies, calls and their end).
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "figures/CharacterSkeleton.h"
#include "figures/SPDRoleContentView.h"
#include "story/spd/SDPMessageSelectionItemView.h"
#include "story/spd/SPDMessageItemView.h"
#include "story/spd/EmojiPictures.h"
#include "story/spd/SPDialogPhoneView.h"

namespace Norvane {
namespace {

using namespace spdtest;
using Info = SPDMessageItemView::MessageInfo;

// Appends the whole string each time, so a multi-byte character stays intact; n of 0 gives an
// empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(SPDMessageItemViewLayout, WrapsByWeightAtCharacterBoundaries) {
    struct Case {
        const char* what;
        std::string text;
        int limit;
        std::string wrapped;
        int lines, weight;
    };
    const std::string cjk = "字", emoji = "\xF0\x9F\x98\x80";  // U+1F600, four bytes
    // A wide character weighs 2 and a letter 1: fifteen wide ones reach the limit of 30, so the
    // sixteenth opens line two. The expected weight stays within the limit even where one
    // character exceeds it: at limit 1 the wide character stands alone on its line, yet the weight
    // is 1.
    const Case cases[] = {
        {"three letters", "abc", 30, "abc", 1, 3},
        {"31 letters break before the 31st", Repeat("a", 31), 30, Repeat("a", 30) + "\n" + "a", 2, 30},
        {"16 wide characters break before the 16th", Repeat(cjk, 16), 30, Repeat(cjk, 15) + "\n" + cjk, 2, 30},
        {"a leading wide character never breaks first", cjk + "a", 1, cjk + "\na", 2, 1},
        {"an emoji is one wide character, never split", Repeat(emoji, 16), 30, Repeat(emoji, 15) + "\n" + emoji, 2, 30},
        {"empty", "", 30, "", 1, 0},
    };
    for (const Case& c : cases) {
        const Info info(c.text, c.limit);
        EXPECT_EQ(info.message, c.wrapped) << c.what;
        EXPECT_EQ(info.lineCount, c.lines) << c.what;
        EXPECT_EQ(info.lineWeight, c.weight) << c.what;
    }
    EXPECT_EQ(Info("abc", 30).ToString(), "lineCount: 1 lineWeight: 3");
}

TEST(SPDMessageItemViewLayout, MeasuresLinesByFontSizeSpacingAndLineSpacing) {
    // Width is two letters at half of 20 each. Height is 2 * 20 for the lines, 2 * 3.5 on top, and
    // 2 more from the line spacing of 1, which makes 49.
    const Engine::Vector2 two = SPDMessageItemView::GetSize("ab\ncd", 20, 0, 1);
    EXPECT_FLOAT_EQ(two.x, 20);
    EXPECT_FLOAT_EQ(two.y, 49);
    // A wide character measures the font size, others half; spacing adds half per gap.
    const Engine::Vector2 mixed = SPDMessageItemView::GetSize("字a\nb", 20, 4, 0);
    // The wider line decides: "字a" gives 32 with one gap of spacing 4, while "b" alone would give
    // 10.
    EXPECT_FLOAT_EQ(mixed.x, 20 + 10 + 2);
    // With a line spacing of 0, only the font size and the 3.5 per line remain.
    EXPECT_FLOAT_EQ(mixed.y, 2 * 20 + 2 * 3.5f);
}

// Adds the phone's animator data and a fake picture source to the player fixture. Phone, Bubbles
// and Replies read through the open panel, so a test has to call Play before using them.
class StandingPicDialogPhoneTest : public SPDialogPlayerTest {
protected:
    void SetUp() override {
        SPDialogPlayerTest::SetUp();
        CopyShipped("AnimatorController/SPDialog/SPDialogPhone.json");
        // Logs each id it is asked for and has a picture for id 5 alone. It writes into the
        // fixture's vector by reference, so it must not be asked once the fixture is gone.
        struct Emojis final : EmojiPictures {
            explicit Emojis(std::vector<int>& asked) : asked(asked) {}
            std::optional<std::string> Resource(int id) override {
                asked.push_back(id);
                if (id == 5) return std::string("emoji_5");
                return std::nullopt;
            }
            std::vector<int>& asked;
        };
        Ports::Stand<EmojiPictures>(std::make_shared<Emojis>(askedPhotos));
    }
    SPDialogPhoneView* Phone() const { return Panel()->phone.Get(); }
    // The bubbles posted so far (copies of the templates), in order.
    std::vector<SPDMessageItemView*> Bubbles() const {
        return LiveRows<SPDMessageItemView>(Phone()->message.message_content.Get());
    }
    // Replies are looked up under the parent of their template, so they have to be its siblings to
    // be found.
    std::vector<SDPMessageSelectionItemView*> Replies() const {
        return LiveRows<SDPMessageSelectionItemView>(
            Phone()->message.selection_temple->transform()->parent()->gameObject());
    }
    std::vector<int> askedPhotos;
};

// The walk runs 0, extra 1, 2, 3, 4, 5, extra 7, 8, ending. Node 6 is only the target of the
// second reply and must stay unvisited, which proves that replying does not steer the walk. A line
// belongs to the link leaving its node, so PlayTo("看这个") stops on node 2.
TEST_F(StandingPicDialogPhoneTest, TheMessageScreenPostsBubblesOffersRepliesAndKeepsTheWalkOnTheFirstLink) {
    Doc doc;
    doc.Block(Node(0).Aside(ToExtra(1, "开始")));
    // State 1 opens the message screen under the given title; state 2 in extra 7 closes it.
    doc.Extra(1, "\"PerformType\":3,\"PerformMessageState\":1,\"PerformMessageTitle\":\"沈川\"", {ToBlock(2)});
    Node photo = Node(2).Role(0, 1, ToBlock(3, "看这个"));
    // The addition makes this node post a photo bubble; its id is the one the fake source knows.
    photo.addition = 5;
    doc.Block(photo);
    doc.Block(Node(3).Role(0, 1, ToBlock(4, "在吗")));
    // Two links on one node are what turn the step into replies instead of a plain bubble.
    doc.Block(Node(4).Player({ToBlock(5, "在的"), ToBlock(6, "不在")}));
    Node voiceOver = Node(5).Aside(ToExtra(7, "心里想"));
    voiceOver.voiceOver = true;
    doc.Block(voiceOver);
    doc.Block(Node(6).Aside(ToEnding(1, "另一支")));
    doc.Extra(7, "\"PerformType\":3,\"PerformMessageState\":2", {ToBlock(8)});
    doc.Block(Node(8).Aside(ToEnding(1, "结束")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_NE(Phone(), nullptr);
    ASSERT_TRUE(PlayTo("开始"));
    EXPECT_FALSE(Panel()->messageMode);

    ASSERT_TRUE(PlayTo("看这个"));  // the line types into the hidden box
    EXPECT_TRUE(Panel()->messageMode);
    EXPECT_FALSE(Panel()->roles()->gameObject()->activeSelf());
    EXPECT_TRUE(Phone()->message.gameObject->activeSelf());
    EXPECT_EQ(Phone()->message.name->text(), "沈川");
    EXPECT_FALSE(Panel()->content()->gameObject()->activeSelf());
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(askedPhotos, std::vector<int>{5});
    EXPECT_EQ(Bubbles()[0]->transform()->parent(), Phone()->message.character_message_photo_temple->transform()->parent());

    ASSERT_TRUE(PlayTo("在吗"));
    ASSERT_EQ(Bubbles().size(), 2u);
    EXPECT_EQ(Bubbles()[1]->message->text(), "在吗");

    // The previous line has to be complete by now, because a tap during typing would only finish
    // it.
    Panel()->OnNextTipsClick();  // the choice node: replies on the phone, no choice buttons
    world.StepFrames(2);
    EXPECT_FALSE(Panel()->playerSeleteView()->activeSelf());
    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]->text->text(), "在的");
    EXPECT_EQ(replies[1]->text->text(), "不在");
    // The tap area is off while replies wait, so a tap cannot walk past them; pressing a reply
    // turns it on again.
    EXPECT_FALSE(Panel()->contentBtn()->gameObject()->activeSelf());
    // The list takes kPhoneMove, 0.5 s, to slide up, so 0.6 s is enough to see its final position.
    world.Step(0.6);
    EXPECT_FLOAT_EQ(Phone()->message.messages->anchoredPosition().y, StandingPicDialogPanel::kRepliesY);

    replies[1]->button->Press();  // the second reply fills the bubble only
    EXPECT_TRUE(Panel()->contentBtn()->gameObject()->activeSelf());
    ASSERT_EQ(Bubbles().size(), 3u);
    EXPECT_EQ(Bubbles()[2]->message->text(), "不在");
    ASSERT_FALSE(Panel()->chatLogs.empty());
    EXPECT_EQ(Panel()->chatLogs.back().name, "我");
    EXPECT_EQ(Panel()->chatLogs.back().content, "不在");
    world.Step(0.6);
    EXPECT_FLOAT_EQ(Phone()->message.messages->anchoredPosition().y, 0);

    ASSERT_TRUE(PlayTo("心里想"));  // the next tap followed the first link; no digit recorded
    EXPECT_EQ(Spd()->selections, "");
    EXPECT_EQ(Bubbles().size(), 3u);  // a voice-over posts nothing and shows in the box
    EXPECT_TRUE(Panel()->content()->gameObject()->activeSelf());

    ASSERT_TRUE(PlayTo("结束"));
    EXPECT_FALSE(Panel()->messageMode);
    EXPECT_TRUE(Panel()->roles()->gameObject()->activeSelf());
}

// Extras 2, 4 and 6 take one call through its states: 2 is incoming, 3 goes on, 4 ends. Two
// characters speak in turn around them, so that greying can be compared before and during the
// call.
TEST_F(StandingPicDialogPhoneTest, ACallKeepsEveryoneUngreyedAndEndingAVideoCallParksEveryone) {
    Doc doc;
    doc.Block(Node(0).Role(0, 0, ToBlock(1, "一")));
    doc.Block(Node(1).Role(1, 2, ToExtra(2, "二")));
    doc.Extra(2, "\"PerformType\":1,\"PerformState\":2,\"PerformCharacterName\":\"林夜\"", {ToBlock(3)});
    doc.Block(Node(3).Role(0, 0, ToExtra(4, "三")));
    doc.Extra(4, "\"PerformType\":1,\"PerformState\":3", {ToBlock(5)});
    doc.Block(Node(5).Role(1, 2, ToExtra(6, "四")));
    doc.Extra(6, "\"PerformType\":1,\"PerformState\":4,\"PerformCharacterName\":\"林夜\"", {ToBlock(7)});
    doc.Block(Node(7).Aside(ToEnding(1, "五")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    // Red alone is enough, since the panel's grey has equal channels of 140/255, about 0.55,
    // against 1 for full colour. The lookup throws for a character not loaded yet, so call it only
    // after both have spoken.
    auto tint = [&](int chr) { return Panel()->skeletons.at(static_cast<CharEnum>(chr))->skeleton->color().r; };
    ASSERT_TRUE(PlayTo("二"));
    EXPECT_LT(tint(1), 1.0f);  // greyed while the other speaks

    ASSERT_TRUE(PlayTo("三"));  // an incoming call: the card shows both buttons
    EXPECT_TRUE(Phone()->isCalling);
    EXPECT_FALSE(Panel()->roles()->gameObject()->activeSelf());
    EXPECT_EQ(Phone()->voice.state->text(), SPDialogPhoneView::kBeCalled);
    EXPECT_TRUE(Phone()->voice.appointment->gameObject()->activeSelf());
    // The speaker has changed again, which outside a call greys the other character, as the check
    // on character 1 showed.
    EXPECT_EQ(tint(2), 1.0f);  // not greyed during the call

    ASSERT_TRUE(PlayTo("四"));  // the video goes on once the show animation ended and 1 s passed
    world.Step(1.5);
    EXPECT_FALSE(Phone()->animating);
    EXPECT_TRUE(Phone()->video.gameObject->activeSelf());
    // The video card draws the same rendered stage as the hidden roles image, so the characters
    // are not rendered a second time.
    EXPECT_EQ(Phone()->video.role->texture(), Panel()->roles()->texture());

    ASSERT_TRUE(PlayTo("五"));
    EXPECT_FALSE(Phone()->isCalling);
    EXPECT_EQ(Phone()->voice.state->text(), SPDialogPhoneView::kCallEnding);
    EXPECT_TRUE(Panel()->roles()->gameObject()->activeSelf());
    // Parked skeletons stay in the map and merely move below the stage's hide node; a failure
    // prints the character's id.
    for (auto& [chr, sk] : Panel()->skeletons)
        EXPECT_EQ(sk->transform()->parent(), Panel()->role_content->hide.Get()) << static_cast<int>(chr);
}

// Bypasses the walk: the one-line document only gets a panel open, and the bubble is then made and
// filled by hand.
TEST_F(StandingPicDialogPhoneTest, APhotoBubbleWithoutAnEmojiRowKeepsItsPicture) {
    Doc doc;
    doc.Block(Node(0).Aside(ToEnding(1, "一")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    SPDMessageItemView* bubble = Panel()->AddMessage(Phone()->message.character_message_photo_temple.Get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    // A known sprite is set first, so that clearing or replacing it would show.
    bubble->photo->SetSprite("before");
    // The fake source has nothing for 77, so Set has to leave the photo untouched.
    bubble->Set(1, 77);
    EXPECT_EQ(bubble->photo->sprite(), "before");
}

}  // namespace
}  // namespace Norvane
