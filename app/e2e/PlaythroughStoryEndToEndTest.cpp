// New players of the sample world walking the roads of the story, the chat, the dates, the family
// tree, the rooms and the photos to their ends: each case starts a new player on a new data
// folder with the shipped content and plays by the console's taps, drags, pinches and steps only.
// What the screens show paid is read on the top bar, what the bag holds in its listing.
#include "app/e2e/PlaythroughEndToEnd.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::App::playthrough {
namespace {

constexpr const char* kDialogue = "UIRoot/Canvas/Level1/StandingPicDialogPanel/";
constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;

class PlaythroughStoryEndToEndTest : public PlaythroughEndToEndTest {
protected:
    // Taps the dialogue box on until its choice buttons show (at most `taps` taps); what it printed.
    std::string TapToChoices(const std::string& box, int taps = 6) {
        std::string seen;
        for (int i = 0; i < taps; ++i) {
            const std::string out = e2e.Run("click " + box + "contentBtn\nstep 1.5");
            seen += out;
            if (!ButtonEndingIn(out, "playerSeleteView/item0/Button").empty()) break;
        }
        return seen;
    }
    // The text a listed button shows (its first quoted text), or "".
    static std::string TextOf(const std::string& out, const std::string& button) {
        for (const auto& [path, rest] : ListedButtons(out))
            if (path == button) {
                const std::size_t open = rest.find('"');
                const std::size_t close = open == std::string::npos ? open : rest.find('"', open + 1);
                return close == std::string::npos ? std::string() : rest.substr(open + 1, close - open - 1);
            }
        return {};
    }
};

// The lover's room: his entry dialogue is answered with its second answer, whose own line plays
// (and pays nothing); his late-night chat brings a whisper, which the whisper list counts and
// hands back to the player when chosen there, and which plays; the diary pays what
// its toast names and its cool-down counts down second by second; the camera takes two photos in
// a row and the album keeps both.
TEST_F(PlaythroughStoryEndToEndTest, TheLoversRoomTakesTheSecondAnswerPlaysAChosenWhisperCoolsTheDiaryAndKeepsTwoPhotos) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("click room\nstep 6");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out;
    out = TapToChoices(kDialogue);
    const std::string second = std::string(kDialogue) + "playerSeleteView/item1/Button";
    ASSERT_EQ(TextOf(out, second), "我只是路过……") << out;
    // The player reads the two answers a while before taking the second.
    out = e2e.Run("step 3");
    ASSERT_EQ(TextOf(out, second), "我只是路过……") << out << "\nthe second answer while it is read";
    out = e2e.Run("click " + second + "\nstep 1.5");
    EXPECT_TRUE(Has(ListedText(out, "content/contentText"), "我只是路过……")) << out;
    out = e2e.Run(std::string("click ") + kDialogue + "contentBtn\nstep 1.5");
    EXPECT_EQ(ListedText(out, "content/contentText"), "路上小心。") << out << "\nthe second answer's line";
    e2e.Run(std::string("click ") + kDialogue + "contentBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << e2e.Run("screens") << "\nno reward box on this road";

    // The whisper list counts the whispers held of all his whispers.
    out = e2e.Run("step 2\nclick bottomRoot/whisperBtn\nstep 3");
    ASSERT_TRUE(OnTop("WhisperPanel")) << out;
    EXPECT_EQ(ListedText(out, "playRoot/whisperName"), "晚安") << out;
    out = e2e.Run("click firstEnterTips/closeEnterTipsBtn\nstep 0.5\nclick whisperListBtn\nstep 1");
    ASSERT_TRUE(OnTop("WhisperListPanel")) << out;
    EXPECT_EQ(ListedText(out, "titleRoot/title"), "沈川的悄悄话  2/3") << out;
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // His late-night chat brings the morning whisper.
    out = e2e.Run("click message\nstep 1\nclick loopListView/Content/MessageItem1\nstep 1");
    ASSERT_TRUE(OnTop("MessageChatPanel")) << out;
    out = e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem2\nstep 0.3\nclick validStatus/sendBtn\n");
    for (int i = 0; i < 40 && !Has(out, "书店见"); ++i) out = e2e.Run("step 0.5");
    for (int i = 0; i < 6; ++i) out += e2e.Run("step 0.5");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    out = e2e.Run("click room\nstep 6");
    if (OnTop("StandingPicDialogPanel")) {
        out += e2e.TapThroughDialogue();  // the first answer this time, and its reward
        Gain(RewardsListed(CloseRewardBox()));
    }
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");

    // The list counts it; chosen there, it plays; its lines come in the toy's bubble.
    out = e2e.Run("step 2\nclick bottomRoot/whisperBtn\nstep 3");
    ASSERT_TRUE(OnTop("WhisperPanel")) << out;
    out = e2e.Run("click firstEnterTips/closeEnterTipsBtn\nstep 0.5\nclick whisperListBtn\nstep 1");  // the new whisper's tip only
    ASSERT_TRUE(OnTop("WhisperListPanel")) << out;
    e2e.ExpectAllReachable("WhisperListPanel");
    EXPECT_EQ(ListedText(out, "titleRoot/title"), "沈川的悄悄话  3/3") << out << "\nthe chat's whisper";
    const std::string rows = "UIRoot/Canvas/Level2/WhisperListPanel/loopListView/Content/";
    EXPECT_EQ(TextOf(out, rows + "WhisperListItem3"), "早安") << out;
    EXPECT_TRUE(Has(out, "badge  " + rows + "WhisperListItem3/itemRedpoint")) << out << "\nnew";
    // The player opened on the new one; the rain is chosen from the list.
    EXPECT_EQ(TextOf(out, rows + "WhisperListItem1"), "雨声") << out;
    out = e2e.Run("click " + rows + "WhisperListItem1\nstep 1");
    ASSERT_TRUE(OnTop("WhisperPanel")) << out << "\nthe list hands the whisper back";
    EXPECT_EQ(ListedText(out, "playRoot/whisperName"), "雨声") << out;
    EXPECT_EQ(ListedText(out, "playRoot/audioDuration"), "00:30") << out;
    out = e2e.Run("click playRoot/playBtn\nstep 9");
    EXPECT_EQ(ListedText(out, "playRoot/audioTime"), "00:09") << out;
    EXPECT_EQ(ListedText(out, "toyTalk/toyTalkDesc"), "你听，雨声很好听。") << out;
    out = e2e.Run("click topRoot/backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 5)) << out << e2e.Run("screens");

    // The diary: its gold, then its cool-down on the object bar, a second less every second.
    out = e2e.Run("step 1\nclick Room/Objects/Diary\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"获得金币(X100)\"")) << out;
    out = e2e.Run("step 3");
    const std::string diary = ButtonEndingIn(out, "itemRoot/roomItem_2");
    ASSERT_FALSE(diary.empty()) << out;
    const auto secondsLeft = [&](const std::string& listing) {
        const std::string left = TextOf(listing, diary);
        int h = 0, m = 0, s = 0;
        return std::sscanf(left.c_str(), "%d:%d:%d", &h, &m, &s) == 3 ? h * 3600 + m * 60 + s : -1;
    };
    const int first = secondsLeft(out);
    ASSERT_GT(first, 1700) << out << "\nhalf an hour's cool-down";
    for (int second = 1; second <= 3; ++second) {
        out = e2e.Run("step 1");
        EXPECT_EQ(secondsLeft(out), first - second) << out << "\nthe cool-down after " << second << " s";
    }

    // Two photos in a row, both kept.
    out = e2e.Run("click bottomRoot/cameraBtn\nstep 1");
    ASSERT_TRUE(OnTop("CharactorCameraPanel")) << out;
    for (int photo = 1; photo <= 2; ++photo) {
        out = e2e.Run("click bottom/take_photo\nstep 1");
        ASSERT_TRUE(OnTop("PhotoConfirmPanel")) << out << "\nphoto " << photo;
        out = e2e.Run("click save\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CharactorCameraPanel"); }, 5)) << out << e2e.Run("screens");
    }
    out = e2e.Run("step 1\nclick bottom/album\nstep 1");
    ASSERT_TRUE(OnTop("AlbumPanel")) << out;
    EXPECT_EQ(ListedText(out, "AlbumPanel/photo_count"), "2/200") << out;
    EXPECT_FALSE(ButtonEndingIn(out, "news/new/1/button").empty()) << out << "\nthe second photo's thumbnail";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the diary's gold its toast named, and nothing for the second answer");
}


// The lover's encounter: the open chapters are played one after the other (the first play of
// their dialogue pays what its box shows), the scene after them is played with the letter the
// bag holds (and keeps), and the result scene's button, open once the scene is played, plays the
// result, which dates the couple today.
TEST_F(PlaythroughStoryEndToEndTest, TheEncounterIsPlayedThroughItsSceneToItsResultWhichDatesTheCouple) {
    Start();
    if (HasFatalFailure()) return;
    const long long letters = BagCount("约会邀请函");
    ASSERT_GT(letters, 0);
    constexpr const char* kEncounter = "UIRoot/Canvas/Level1/EncounterPanel/";
    constexpr const char* kChapterDialogue = "UIRoot/Canvas/Level2/StandingPicDialogPanel/";
    std::string out = e2e.Run("click lover_group/lover\nstep 1\nclick videoBtn\nstep 1");
    ASSERT_TRUE(OnTop("EncounterPanel")) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "resultBtn").empty()) << out << "\nno result before the scene";
    bool paid = false;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const std::string enter = fmt::format("{}chapterAnchors/anchor{}/{}/enter", kEncounter, chapter, chapter);
        ASSERT_FALSE(ButtonEndingIn(out, enter.substr(std::string(kEncounter).size())).empty()) << out << "\nchapter " << chapter << " open";
        out = e2e.Run("click " + enter + "\nstep 2");
        out += e2e.TapThroughDialogue();
        ASSERT_TRUE(Has(out, "傍晚的咖啡馆里")) << out;
        if (e2e.StepUntil([] { return OnTop("RewardPanel"); }, 3)) {
            const auto rewards = RewardsListed(CloseRewardBox());
            EXPECT_FALSE(paid) << "only the dialogue's first play pays";
            EXPECT_EQ(rewards, (std::map<std::string, long long>{{"钻石", 20}, {"金币", 500}}));
            Gain(rewards);
            paid = true;
        }
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
        out = e2e.Run("step 2");
        EXPECT_EQ(ListedText(out, fmt::format("links/link{}/text", chapter)), "心意相通") << out << "\nchapter " << chapter << " done";
    }
    EXPECT_TRUE(paid) << "the first chapter played pays its dialogue's reward";
    // The scene after the chapters.
    out = e2e.Run(std::string("click ") + kEncounter + "confirmRoot/confirmBtn\nstep 2");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out;
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
    out = e2e.Run("step 2");
    const std::string result = ButtonEndingIn(out, "EncounterPanel/resultBtn");
    ASSERT_FALSE(result.empty()) << out << "\nthe result scene opens";
    EXPECT_EQ(ListedText(out, "EncounterPanel/resultDate"), "") << out;
    out = e2e.Run("click " + result + "\nstep 2");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out << "\nthe result button takes the tap";
    EXPECT_TRUE(Has(out, kChapterDialogue)) << out;
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
    out = e2e.Run("step 2");
    // 2026-12-05 in the server's zone, the day the harness starts.
    const std::int64_t today = (e2e.server().clock().Now() + kZone) / kDay;
    EXPECT_EQ(today, 20792);
    EXPECT_EQ(ListedText(out, "EncounterPanel/resultDate"), "2026/12/5") << out << "\nthe couple formed today";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the encounter dialogue's first reward");
    EXPECT_EQ(BagCount("约会邀请函"), letters) << "the scene asks for the letter and keeps it";
}


// The lover's late-night chat proposes the bookshop for ten tomorrow: the map names the date, the
// bookshop plays it at its hour and its box pays gold and his second card; the card opens his
// father on the family tree, which is dragged and pinched until that entry is in reach; leaving
// the tree holds the collection's button a second; the date gallery replays the bookshop date.
TEST_F(PlaythroughStoryEndToEndTest, TheLateNightChatsBookshopDateGivesTheCardThatOpensAnAncestorAndIsReplayed) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("click message\nstep 1\nclick loopListView/Content/MessageItem1\nstep 1");
    ASSERT_TRUE(OnTop("MessageChatPanel")) << out;
    EXPECT_TRUE(Has(out, "\"深夜来信\"")) << out;
    out = e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem1\nstep 0.3\nclick validStatus/sendBtn\n");
    for (int i = 0; i < 40 && !Has(out, "书店看书"); ++i) out = e2e.Run("step 0.5");
    EXPECT_TRUE(Has(out, "那陪我聊一会儿吧。明天上午十点，一起去书店看书？")) << out;
    for (int i = 0; i < 6; ++i) out += e2e.Run("step 0.5");  // the chat's reward toast
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the chat's reward");

    out = e2e.Run("click map\nstep 6");
    ASSERT_TRUE(OnTop("BigMapPanel")) << out;
    EXPECT_EQ(ListedText(out, "date/date_info"), "书店 10:00") << out;
    out = e2e.Run("step " + std::to_string(SecondsTo(1, 10) + 60));
    // The bookshop is on the shopping street, two drags to the left: its fold-out's second place.
    out = e2e.Run(std::string(EndToEnd::kDragMapLeft) +
                  "drag BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn UIRoot/Canvas/Level1/BigMapPanel/left\nstep 2\n"
                  "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1006/sceneBtn\nstep 2");
    out = e2e.Run("click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1006/foldpoint/foldroot/foldExtBtn(Clone)#2/sceneBtn\nstep 6");
    ASSERT_TRUE(Has(out, "上午的书店很安静")) << out;
    out = e2e.TapThroughDialogue();
    EXPECT_TRUE(Has(out, "以后也常来这里吧，我给你占座。")) << out;
    out = CloseRewardBox();
    const auto rewards = RewardsListed(out);
    EXPECT_EQ(rewards, (std::map<std::string, long long>{{"金币", 300}, {"沈川·2", 1}})) << out;
    Gain(rewards);
    // The card is new to the player: its screen shows it, a tap beside it goes on.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("NewCardUnlockPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "NewCardUnlockPanel/content/card/name"), "沈川·2") << out;
    e2e.Run("click UIRoot/Canvas/TopLayer/NewCardUnlockPanel/cover\nstep 1.5");
    if (OnTop("RewardPanel")) e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    ASSERT_TRUE(HomeOverANewDay()) << e2e.Run("screens");
    CheckTopBar("the bookshop date's gold");

    // The family tree: his father's entry is open by the card, beyond the screen's edge until
    // the tree is drawn up and pinched out.
    constexpr const char* kTree = "UIRoot/Canvas/Level2/AncestorPanel/";
    out = e2e.Run("click card\nstep 1.5\nclick role_1\nstep 1\nclick genealogy\nstep 1.5");
    ASSERT_TRUE(OnTop("AncestorPanel")) << out;
    EXPECT_EQ(ListedText(out, "entry_1/role/role_name"), "沈先生") << out << "\nopened by the card";
    const std::string father = std::string(kTree) + "button_temple(Clone)#2";
    EXPECT_FALSE(ButtonEndingIn(out, "button_temple(Clone)#2").empty()) << out;
    out = e2e.Run("drag touch backBtn\nstep 0.5\npinch touch 0.5\nstep 0.5");
    out = e2e.Run("click " + father + "\nstep 0.5");
    EXPECT_FALSE(Has(out, "cannot be hit")) << out;
    EXPECT_EQ(ListedText(out, "entry_1/detail/detail_text"), "很少提起往事") << out << "\nhis father's detail";
    out = e2e.Run(std::string("click ") + kTree + "backBtn\nstep 0.3");
    EXPECT_FALSE(ButtonEndingIn(out, "CardsPanel/genealogy", "(disabled)").empty()) << out << "\nheld while the tree goes";
    out = e2e.Run("step 1");
    EXPECT_TRUE(OnTop("CardsPanel")) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "CardsPanel/genealogy").empty()) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "CardsPanel/genealogy", "(disabled)").empty()) << out << "\nfree again a second later";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The date gallery: the bookshop is open and replays.
    out = e2e.Run("click lover_group/lover\nstep 1\nclick loverVideoBtn\nstep 1");
    ASSERT_TRUE(OnTop("LoverVideoPanel")) << out;
    const std::string row = "videoListView/Content/LoverVideoListItem0/";
    EXPECT_EQ(ListedText(out, row + "videoName"), "书店看书") << out << "\nthe played date comes first";
    EXPECT_EQ(ListedText(out, row + "itemlock/itemgetway"), "") << out << "\nopen";
    out = e2e.Run("click " + ButtonEndingIn(out, row + "btn") + "\nstep 2");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out << "\nthe replay";
    e2e.ExpectAllReachable("StandingPicDialogPanel");
    EXPECT_TRUE(Has(out, "上午的书店很安静")) << out;
    out = e2e.TapThroughDialogue();
    EXPECT_TRUE(Has(out, "以后也常来这里吧，我给你占座。")) << out;
    EXPECT_FALSE(e2e.StepUntil([] { return OnTop("RewardPanel"); }, 3)) << "a replay pays nothing";
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("LoverVideoPanel"); }, 6)) << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("after the replay");
}


// The lover's calendar: tomorrow's walk is booked by the date player; a second date, asked for
// the day after, is refused with the reason before the player plays anything; the cancel takes
// the one booked date off, and the day after can be booked then.
TEST_F(PlaythroughStoryEndToEndTest, TheCalendarKeepsOneBookedDateAndSaysSoWhenASecondIsAskedFor) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("click lover_group/lover\nstep 1\nclick calenderBtn\nstep 1");
    ASSERT_TRUE(OnTop("DateCalenderPanel")) << out;
    const std::string today = ButtonEndingIn(out, "/dayBtn", "(disabled)");
    ASSERT_TRUE(Has(today, "slots/slot")) << out;
    const int todayCell = std::stoi(today.substr(today.find("slots/slot") + 10));
    const auto day = [&](int after) { return "slots/slot" + std::to_string(todayCell + after) + "/dayBtn"; };
    out = e2e.Run("click " + day(1) + "\nstep 0.5\nclick dateBtn\nstep 3");
    ASSERT_TRUE(OnTop("SweetDatePanel")) << out;
    constexpr const char* kDatePlayer = "UIRoot/Canvas/Level2/SweetDatePanel/";
    for (const char* choice : {"上午十点", "中央公园", "去公园散步"}) {
        out = TapToChoices(kDatePlayer);
        ASSERT_FALSE(ButtonNamed(out, choice).empty()) << out << "\n" << choice;
        e2e.Run("click " + ButtonNamed(out, choice) + "\nstep 1.5");
    }
    e2e.Run(std::string("click ") + kDatePlayer + "contentBtn\nstep 1.5\nclick " + kDatePlayer + "contentBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DateCalenderPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_TRUE(Has(out, "10点，约好在中央公园见面。")) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "DateCalenderPanel/cancelDateBtn").empty()) << out;

    // The day after tomorrow: the invitation is refused, with the reason.
    out = e2e.Run("click " + day(2) + "\nstep 0.5");
    EXPECT_TRUE(Has(out, "这一天还没有安排，邀请他约会吧~")) << out;
    out = e2e.Run("click dateBtn\nstep 1");
    EXPECT_TRUE(Has(out, "已经约好一次约会了，赴约或取消之后再约吧")) << out;
    EXPECT_FALSE(OnTop("SweetDatePanel")) << out;
    const std::string ok = ButtonEndingIn(out, "MessageBoxNormal/OKBtn");
    ASSERT_FALSE(ok.empty()) << out;
    out = e2e.Run("click " + ok + "\nstep 1\nclick " + day(1) + "\nstep 0.5");
    ASSERT_TRUE(OnTop("DateCalenderPanel")) << out;
    EXPECT_TRUE(Has(out, "10点，约好在中央公园见面。")) << out << "\nthe first date is kept";

    // The cancel takes it off; the day after tomorrow can be invited then.
    out = e2e.Run("click cancelDateBtn\nstep 1");
    EXPECT_TRUE(Has(out, "约会已取消~")) << out;
    out = e2e.Run("step 4\nclick " + day(1) + "\nstep 0.5");
    EXPECT_TRUE(Has(out, "这一天还没有安排，邀请他约会吧~")) << out;
    out = e2e.Run("click " + day(2) + "\nstep 0.5\nclick dateBtn\nstep 3");
    EXPECT_TRUE(OnTop("SweetDatePanel")) << out << "\nfree to book again";
}

// The second character's room: the greeting that meets the player there, the alarm clock with
// her unlocked ring, and a tap on her figure that brings her words and the gift screen.
TEST_F(PlaythroughStoryEndToEndTest, TheSecondCharactersRoomGreetsRingsAndAnswersATapOnTheFigure) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("click slide_right\nstep 2\nclick room\nstep 6");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out << "\nthe greeting";
    EXPECT_TRUE(Has(out, "林夜的房间里亮着一盏台灯")) << out;
    out = e2e.TapThroughDialogue();
    EXPECT_TRUE(Has(out, "那就坐下来，一起听完这一面吧。")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << e2e.Run("screens");

    out = e2e.Run("step 2\nclick bottomRoot/clockBtn\nstep 2");
    ASSERT_TRUE(OnTop("CharacterClockPanel")) << out;
    EXPECT_EQ(ListedText(out, "CharacterClockPanel/headText"), "设置林夜的闹钟") << out;
    EXPECT_FALSE(Has(out, "还没有解锁这一组的铃声")) << out << "\nher ring of the first group is unlocked";
    EXPECT_EQ(ListedText(out, "settingPage/ringList/0/name"), "林夜·早安1") << out;
    out = e2e.Run("click pages/settingPage/ringList/0/button\nstep 1\nclick pages/settingPage/save\nstep 1");
    EXPECT_EQ(ListedText(out, "ClockTipsPanel/bg/text"), "闹钟已设置好，到时间会提醒你哦~") << out;
    EXPECT_TRUE(Has(out, "\"闹钟设置成功\"")) << out;
    out = e2e.Run("click ok\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 5)) << out << e2e.Run("screens");

    // Her figure takes the tap: her words, then the gift screen, left by its back button.
    out = e2e.Run("step 1\nclick Room/Character\nstep 2");
    EXPECT_TRUE(Has(out, "是你啊。")) << out;
    out += e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GivingPresentsPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick menuRoot/backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 5)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("her room pays nothing");
}


// The dream page's chapter is told in the simple dialogue box, whose choice rows read their
// answers the first time they show.
TEST_F(PlaythroughStoryEndToEndTest, TheSimpleDialoguesChoicesReadTheirAnswersTheFirstTimeTheyShow) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("click map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1019/sceneBtn\nstep 1");
    ASSERT_TRUE(OnTop("DreamMainPanel")) << out;
    for (int i = 0; i < 12 && ListedText(out, "DreamMainPanel/card_name") != "海边的黄昏"; ++i)
        out = e2e.Run("click previews/" + std::to_string(i % 4) + "/button\nstep 1.5");
    ASSERT_EQ(ListedText(out, "DreamMainPanel/card_name"), "海边的黄昏") << out;
    out = e2e.Run("click unlock\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamCardReceivedPanel"); }, 5)) << out;
    out = e2e.Run("click cover\nstep 1\nclick unlock_part\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SimpleDialogPanel"); }, 5)) << out << e2e.Run("screens");
    // The first listing that shows the choice rows shows their answers.
    std::vector<std::pair<std::string, std::string>> choices;
    for (int i = 0; i < 8 && choices.empty(); ++i) {
        out = e2e.Run(i % 2 == 0 ? "click content" : "step 1.5");
        for (const auto& button : ListedButtons(out))
            if (Has(button.first, "SimpleDialogPanel/selections/list/")) choices.push_back(button);
    }
    ASSERT_EQ(choices.size(), 2u) << out;
    // Their words (a mark of reach may follow while the rows come in under their mask).
    EXPECT_EQ(choices[0].second.rfind(" \"是在唱给我们听的吗？\"", 0), 0u) << out;
    EXPECT_EQ(choices[1].second.rfind(" \"我只听见你的声音。\"", 0), 0u) << out;
    out = e2e.Run("step 1.5\nclick " + choices[1].first + "\nstep 1.5");
    EXPECT_TRUE(Has(out, "我只听见你的声音。")) << out;
    for (int i = 0; i < 3 && OnTop("SimpleDialogPanel"); ++i) out = e2e.Run("click content\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamMainPanel"); }, 5)) << out << e2e.Run("screens");
}

}  // namespace
}  // namespace Norvane::App::playthrough
