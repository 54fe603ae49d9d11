// What a new player earns and spends on two roads no other journey walks: the secrets event's key
// task for chats, moved by the chats the phone plays until its key is claimed, and the timed
// lottery's digging chip, bought in its box at the price the idle view shows and taken by the paid
// dig. A new data folder, the shipped content, the console's taps, drags and steps only; every
// count read from what the screens list, every balance compared with what they showed paid or
// charged.
#include "app/e2e/PlaythroughEndToEnd.h"

#include "app/testing/ConsoleListing.h"

#include <map>
#include <set>
#include <string>

namespace Norvane::App::playthrough::keys_and_chips {
namespace {

constexpr const char* kHub = "UIRoot/Canvas/Level1/ActivitySecretsPanel/";
constexpr const char* kTasks = "UIRoot/Canvas/Level2/ActivitySecretsTaskPanel/";
constexpr const char* kChatTaskRow = "contentView/taskList/secretJMTaskItem3/";

// The number a text starts with ("2/3" -> 2, "x1" -> -1); -1 when it starts with none.
long long LeadingNumber(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end == 0 ? -1 : std::stoll(text.substr(0, end));
}

}  // namespace

class PlaythroughKeysAndChipsEndToEndTest : public PlaythroughEndToEndTest {
protected:
    // From the main screen to the secrets hub, through the introduction it plays while the player
    // has not explored (its reward box's diamonds and gold gained); what the hub lists.
    std::string OpenSecretsHub() {
        std::string out = e2e.Run("click entries/secret\nstep 2");
        WatchTheIntroduction();
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsPanel"); }, 5)) << out << e2e.Run("screens");
        return e2e.Run("step 1");
    }
    // The introduction, which the hub plays each time it shows a record of a player who has not
    // explored yet; its reward box's diamonds and gold gained.
    void WatchTheIntroduction() {
        if (!e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 3)) return;
        const bool first = !introductionWatched_;
        introductionWatched_ = true;
        if (first) {
            Gain(DialogueReward());
            return;
        }
        // Its award is paid the first time only.
        e2e.TapThroughDialogue(40, [](const std::string& box) { ADD_FAILURE() << "the introduction paid again:" << box; });
    }
    bool introductionWatched_ = false;
    // The hub's key tasks screen; what it lists.
    std::string OpenKeyTasks() {
        std::string out = e2e.Run(std::string("click ") + kHub + "taskBtn\nstep 1");
        EXPECT_TRUE(Has(out, "screen ActivitySecretsTaskPanel")) << out;
        return out;
    }
    // One chat of the phone's list played to its end: the character's row (the list puts the
    // characters last chatted with last), its topic and line sent, the first answer wherever the
    // chat asks for one, until the chat's closing line (a topic in brackets the chat did not show
    // before) comes; back to the list. The chat's reward comes as a toast.
    void Chat(const std::string& character) {
        std::string row;
        std::string out = e2e.Run("step 0.5");
        for (const auto& [path, rest] : ListedButtons(out))
            if (Has(path, "loopListView/Content/MessageItem") && Has(rest, "\"" + character + "\"")) row = path;
        ASSERT_FALSE(row.empty()) << out << "\nthe row of " << character;
        out = e2e.Run("click " + row + "\nstep 0.5");
        ASSERT_TRUE(Has(out, "screen MessageChatPanel")) << out;
        out = e2e.Run("step 0.5");
        const std::set<std::string> before = ClosingLines(out);
        const auto over = [&] {
            for (const std::string& line : ClosingLines(out))
                if (!before.count(line)) return true;
            return false;
        };
        // A chat the character started (a pushed one) goes on at its answers; another begins with
        // its topic. Half a second at a time: the reward's toast shows for a moment.
        if (!ButtonEndingIn(out, "Content/ChatStoryItem1").empty()) {
            e2e.Run("click chooseStoryStatus/loopListView/Content/ChatStoryItem1\nstep 0.3\nclick validStatus/sendBtn");
            out = e2e.Run("step 0.5");
        }
        for (int i = 0; i < 60 && !over(); ++i) {
            for (const auto& [path, rest] : ListedButtons(out))
                if (Has(path, "OptionList/chatOptionItem1") && !Has(rest, "(")) {  // in reach, not chosen yet
                    e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem1\nstep 0.3\nclick validStatus/sendBtn");
                    break;
                }
            out = e2e.Run("step 0.5");
        }
        ASSERT_TRUE(over()) << out << "\nthe chat with " << character << " is over";
        for (int i = 0; i < 6; ++i) e2e.Run("step 0.5");  // its reward's toast
        e2e.Run("click UIRoot/Canvas/Level2/MessageChatPanel/topRoot/backBtn\nstep 1");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MessageListPanel"); }, 5)) << e2e.Run("screens");
    }
    // From the lottery's choice of tags a dig to its end: three tags, the dig's time as the wheel
    // shows it, watched to the end (the collect button comes without leaving), collected; the
    // card's decomposition gained; back at the idle view, which it lists.
    std::string DigToTheEnd() {
        std::string out = e2e.Run("click LotteryPanel/ChooseStateRoot/tagSlot4/button\nclick LotteryPanel/ChooseStateRoot/tagSlot1/button\n"
                                  "click LotteryPanel/ChooseStateRoot/tagSlot5/button\nstep 0.5");
        EXPECT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/StartBtn").empty()) << out;
        out = e2e.Run("click LotteryPanel/ExtractingStateRoot/StartBtn\nstep 3\nstep 3600\nstep 3570");
        for (int i = 0; i < 8 && ButtonEndingIn(out, "ExtractingStateRoot/ExtractFinishBtn").empty(); ++i) out = e2e.Run("step 10");
        EXPECT_FALSE(ButtonEndingIn(out, "ExtractingStateRoot/ExtractFinishBtn").empty()) << out << "\nthe finished dig";
        out = e2e.Run("click LotteryPanel/ExtractingStateRoot/ExtractFinishBtn\nstep 11\ndrag LotteryPanel LotteryPanel\nstep 9");
        std::map<std::string, long long> decomposed;
        for (int row = 1; row <= 3; ++row) {
            const std::string name = ListedText(out, "decomposeRewardBox/item" + std::to_string(row) + "/itemname");
            if (!name.empty()) decomposed[name] += ListedNumber(out, "decomposeRewardBox/item" + std::to_string(row) + "/itemnum");
        }
        Gain(decomposed);
        return e2e.Run("click LotteryPanel/CardShareRoot/JumpOverBtn\nstep 1");
    }
    // The closing lines a chat screen lists ("【雨天】"), one per chat it shows.
    static std::set<std::string> ClosingLines(const std::string& out) {
        std::set<std::string> lines;
        for (const std::string& line : Lines(out))
            if (Has(line, "/systemMsg \"【")) lines.insert(line.substr(line.find("/systemMsg ")));
        return lines;
    }
};

// The key task "与角色聊天3次" counts the chats the player finishes: 0/3 before, 2/3 after two,
// claimable after the third, whose claim pays the key and the diamonds the row shows (the hub
// shows its keys only once a secret is collected: the reward box names them).
TEST_F(PlaythroughKeysAndChipsEndToEndTest, TheSecretsChatKeyTaskMovesByChatsAndItsClaimPaysTheKey) {
    Start();
    OpenSecretsHub();
    std::string out = OpenKeyTasks();
    e2e.ExpectAllReachable("ActivitySecretsTaskPanel");
    ASSERT_EQ(ListedText(out, std::string(kChatTaskRow) + "info/infoText"), "与角色聊天3次") << out;
    EXPECT_EQ(ListedText(out, std::string(kChatTaskRow) + "info/progressText"), "0/3") << out;
    EXPECT_FALSE(ButtonEndingIn(out, std::string(kChatTaskRow) + "itemBtn", "(disabled)").empty()) << out << "\nnot yet";
    const long long rowKeys = std::stoll(ListedText(out, std::string(kChatTaskRow) + "info/keyText").substr(1));
    const long long rowDiamonds = std::stoll(ListedText(out, std::string(kChatTaskRow) + "info/dimondText").substr(1));
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // Two chats: the task moves by two.
    out = e2e.Run("click message\nstep 1");
    ASSERT_TRUE(Has(out, "screen MessageListPanel")) << out;
    Chat("顾言");
    Chat("林夜");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("two chats' rewards");
    OpenSecretsHub();
    out = OpenKeyTasks();
    EXPECT_EQ(LeadingNumber(ListedText(out, std::string(kChatTaskRow) + "info/progressText")), 2) << out;
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The third: the task is done; its claim pays what the row showed.
    e2e.Run("click message\nstep 1");
    Chat("阿川");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    OpenSecretsHub();
    out = OpenKeyTasks();
    const std::string claim = ButtonEndingIn(out, std::string(kChatTaskRow) + "itemBtn");
    ASSERT_FALSE(claim.empty()) << out;
    ASSERT_TRUE(ButtonEndingIn(out, std::string(kChatTaskRow) + "itemBtn", "(disabled)").empty()) << out << "\nclaimable after three chats";
    e2e.Run("click " + claim + "\nstep 1");
    const auto paid = RewardsListed(CloseRewardBox());
    EXPECT_EQ(paid, (std::map<std::string, long long>{{"钻石", rowDiamonds}, {"秘闻钥匙", rowKeys}})) << e2e.Transcript();
    Gain(paid);
    WatchTheIntroduction();  // the hub shows the claim's record
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsTaskPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_TRUE(ButtonEndingIn(out, std::string(kChatTaskRow) + "itemBtn", "(disabled)").size() > 0) << out << "\nclaimed once";
    out = e2e.Run(std::string("click ") + kTasks + "backBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("ActivitySecretsPanel"); }, 5)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the third chat's reward and the key task's diamonds");
}

// The digging chip: the idle view names its price and shows the chips held (none); once the free
// dig is used, a dig costs a chip, and the player without one buys it in the box that says so, at
// the price the view named; the dig takes it, so the chips held are none again when that dig is
// over, and the top bar is down by the price (and up by what the cards came decomposed into).
TEST_F(PlaythroughKeysAndChipsEndToEndTest, ADiggingChipIsBoughtAtItsShownPriceAndThePaidDigTakesIt) {
    Start();
    std::string out = e2e.Run("step 1\nclick draw\nstep 4");
    ASSERT_TRUE(Has(out, "screen LotteryPanel")) << out;
    EXPECT_EQ(ListedText(out, "IdleStateRoot/own_currency"), "0") << out;
    const std::string tips = ListedText(out, "IdleStateRoot/consumeTips");  // "消耗芯片（价格60钻石）"
    const std::size_t at = tips.find("价格");
    ASSERT_NE(at, std::string::npos) << out;
    const long long price = LeadingNumber(tips.substr(at + std::string("价格").size()));
    ASSERT_GT(price, 0) << out;

    // The free dig first, to its end.
    e2e.Run("click LotteryPanel/IdleStateRoot/StartFreeExtractBtn\nstep 7");
    out = DigToTheEnd();
    ASSERT_TRUE(Has(ListedText(out, "IdleStateRoot/StartTips"), "下次免费挖掘时间")) << out;
    EXPECT_EQ(ListedText(out, "IdleStateRoot/own_currency"), "0") << out;

    // The paid dig without a chip: the box offers one at the price the view named.
    out = e2e.Run("click LotteryPanel/IdleStateRoot/StartExtractBtn\nstep 1");
    const std::string ask = ListedText(out, "LotteryMsgBox/box/desc1");
    EXPECT_TRUE(Has(ask, std::to_string(price))) << out << "\nthe box's price";
    out = e2e.Run("click LotteryPanel/LotteryMsgBox/box/ConfirmBtn\nstep 7");
    expected.diamonds -= price;
    ASSERT_FALSE(ListedText(out, "ChooseStateRoot/RefreshDesc").empty()) << out << "\nthe dig began";
    out = DigToTheEnd();
    EXPECT_EQ(ListedText(out, "IdleStateRoot/own_currency"), "0") << out << "\nthe dig took the chip bought";
    out = e2e.Run("click LotteryPanel/backBtn\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out << e2e.Run("screens");
    CheckTopBar("the chip's price and the two cards' decompositions");
}

}  // namespace Norvane::App::playthrough::keys_and_chips
