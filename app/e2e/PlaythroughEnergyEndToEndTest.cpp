// A new player's energy, played from a new data folder by the console's taps and steps only: a
// deep-dive chapter costs the energy its detail names, a second reading finds the player short
// and opens the refill, whose diamond price rises with each refill of the day and whose count of
// the day ("今日剩余次数") goes down until the server's midnight gives it back; an energy potion
// from the bag restores what its description says, and energy comes back with time by the
// server's rule. A quit before that midnight keeps the day's refills used and the price they
// reached, one after it the new day's. Every amount is read from the screens: the refill box (the
// energy held, the price, the count, the potions), the chapter's detail, the bag and the top bar.
#include "app/e2e/PlaythroughEndToEnd.h"
#include "app/e2e/PlaythroughQuit.h"
#include "app/testing/ConsoleListing.h"
#include "core/time/ServerCalendar.h"

#include "app/DeviceHost.h"
#include "engine/Application.h"
#include "testkit/TempDir.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <regex>
#include <string>

namespace Norvane::App::playthrough {
namespace {

constexpr const char* kBox = "RecoverPowerPanel";
constexpr const char* kChapter = "UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3101/button";
constexpr const char* kStart = "UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok";
constexpr const char* kBag = "bagView/Viewport/Content/";

// What the refill box shows.
struct RefillBox {
    long long energy = -1, max = -1;  // "当前体力：40/100"
    long long price = -1;             // "消耗10钻石恢复体力"
    long long left = -1, of = -1;     // "今日剩余次数：5/5"
    long long potions = -1;           // the energy item's count
    bool shortage = false;            // the tip that says what to do when energy is short
};

std::ostream& operator<<(std::ostream& os, const RefillBox& b) {
    return os << "energy " << b.energy << "/" << b.max << ", price " << b.price << ", left " << b.left << "/" << b.of
              << ", potions " << b.potions;
}

long long Number(const std::string& text, const std::regex& pattern, int group = 1) {
    std::smatch m;
    return std::regex_search(text, m, pattern) ? std::stoll(m[group].str()) : -1;
}

RefillBox BoxListed(const std::string& out) {
    RefillBox box;
    const std::string energy = ListedText(out, "RecoverPowerPanel/bg/power_num");
    box.energy = Number(energy, std::regex("(\\d+)/(\\d+)"), 1);
    box.max = Number(energy, std::regex("(\\d+)/(\\d+)"), 2);
    for (const auto& [path, rest] : ListedButtons(out)) {
        if (path.ends_with("RecoverPowerPanel/bg/diamond_recover")) {
            box.price = Number(rest, std::regex("消耗(\\d+)钻石"));
            box.left = Number(rest, std::regex("今日剩余次数：(\\d+)/(\\d+)"), 1);
            box.of = Number(rest, std::regex("今日剩余次数：(\\d+)/(\\d+)"), 2);
        }
        if (path.ends_with("RecoverPowerPanel/bg/item_recover")) box.potions = Number(rest, std::regex("\" \"(\\d+)\"$"));
    }
    box.shortage = ListedText(out, "RecoverPowerPanel/bg/label_1") == "体力不足时，可以通过以下方式恢复";
    return box;
}

// The energy the server's rule gives back in `seconds` (Player/energy.json: points a step).
long long RecoveredIn(long long seconds) {
    const nlohmann::json rule =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/Player/energy.json"));
    return seconds / rule.at("recover_seconds").get<long long>() * rule.at("recover_points").get<long long>();
}

class EnergyRoad {
public:
    explicit EnergyRoad(EndToEnd& e2e) : e2e_(e2e) {}

    // The refill box over the main screen, by the top bar's energy button.
    RefillBox OpenBox() {
        const std::string out = e2e_.Run("click common_info/res/power_recover\nstep 1");
        EXPECT_TRUE(OnTop(kBox)) << out;
        return BoxListed(out);
    }
    RefillBox ReadBox() { return BoxListed(e2e_.Run("show")); }
    void CloseBox() {
        const std::string out = e2e_.Run("click bg/cancel\nstep 1");
        EXPECT_TRUE(e2e_.StepUntil([] { return !OnTop(kBox); }, 3)) << out;
    }
    // A refill for diamonds from the open box; the toast it shows.
    std::string RefillForDiamonds() {
        std::string out = e2e_.Run("click bg/diamond_recover\nstep 1");
        EXPECT_TRUE(e2e_.StepUntil([] { return !OnTop(kBox); }, 3)) << out;
        return out;
    }

    // From the main screen to character 1's now chapters and the first chapter's detail; the
    // energy its detail says entering costs (-1: no cost line).
    long long OpenChapterDetail() {
        std::string out = e2e_.Run("step 1\nclick deepdiving\nstep 1\nclick role_1/button\nstep 1\nclick now\nstep 1");
        EXPECT_TRUE(e2e_.StepUntil([] { return OnTop("DeepDivingChapterPanel"); }, 8)) << out;
        out = e2e_.Run(std::string("step 1\nclick ") + kChapter + "\nstep 4");
        EXPECT_TRUE(Has(out, "\"第一章 沈川·1\"")) << out;
        return Number(ListedText(out, "DeepDivingChapterPanel/detail/cost"), std::regex("消耗(\\d+)点体力"));
    }
    // The reader's road to the chapter's ending and through its result page, back on the main
    // screen; the gold the result page shows paid.
    long long ReadToTheEnd() {
        std::string out = e2e_.Run("step 6\nclick loading/loading_continue\nstep 12\ndrag scroll top_title\nstep 1");
        out = e2e_.Run("click scroll/viewport/content/function_block/btnCliff\nstep 1.5");
        EXPECT_TRUE(Has(out, "screen DreamArticleEventPanel")) << out;
        out = e2e_.Run("click branchObj/branches/0\nstep 1.5\nclick scroll/viewport/content/function_block/btnEnd\nstep 1.5");
        EXPECT_TRUE(e2e_.StepUntil([] { return OnTop("DeepDivingSettlementPanel"); }, 5)) << out;
        out = e2e_.Run("step 1");
        EXPECT_EQ(ListedText(out, "part_2/items/2/name"), "金币") << out;
        const long long gold = ListedNumber(out, "part_2/items/2/num");
        e2e_.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_next\nstep 1.5");
        out = e2e_.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_continue\nstep 1");
        EXPECT_TRUE(e2e_.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
        return gold;
    }
    // Leaves the reader ("阅读进度会被保留"), which goes back to the main screen.
    void LeaveTheReader() {
        std::string out = e2e_.Run("step 6");
        // The reader's loading page, when it still shows, is read on first.
        if (!ButtonEndingIn(out, "loading/loading_continue").empty()) e2e_.Run("click loading/loading_continue\nstep 12");
        out = e2e_.Run("click back\nstep 1");
        EXPECT_TRUE(Has(out, "阅读进度会被保留")) << out;
        out = e2e_.Run("click Views/MessageBoxNormal/OKBtn\nstep 1");
        EXPECT_TRUE(e2e_.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    }

    // The bag's cell of the energy potion (found by tapping the cells, as a player looks), with its
    // detail row open; "" when the bag shows none.
    std::string FindPotion(std::string& listing) {
        listing = e2e_.Run("click bag\nstep 1.5");
        EXPECT_TRUE(Has(listing, "screen BagPanel")) << listing;
        for (const auto& [path, rest] : ListedButtons(listing)) {
            if (!path.ends_with("/btn") || path.find("MultiDataItem") == std::string::npos) continue;
            const std::string out = e2e_.Run("click " + path + "\nstep 0.5");
            if (ListedText(out, "ItemDetailItem/itemName") == "体力药水") {
                listing = out;
                return path.substr(0, path.size() - 4);
            }
        }
        return {};
    }

private:
    EndToEnd& e2e_;
};

TEST_F(PlaythroughEndToEndTest, ANewPlayersEnergyIsSpentOnAChapterRefilledForDiamondsByTheDayAndRestoredByAPotionAndTime) {
    Start();
    if (HasFatalFailure()) return;
    EnergyRoad road(e2e);

    // A new player's energy is full, the day's refills all left.
    const RefillBox first = road.OpenBox();
    ASSERT_GT(first.max, 0) << first;
    EXPECT_EQ(first.energy, first.max) << "a new player's energy";
    ASSERT_GT(first.of, 1) << first;
    EXPECT_EQ(first.left, first.of) << "the day's refills";
    ASSERT_GT(first.price, 0) << first;
    ASSERT_GT(first.potions, 0) << first << "\nthe sample bag's potions";
    road.CloseBox();

    // The chapter costs what its detail says, charged when the reader opens.
    const long long cost = road.OpenChapterDetail();
    ASSERT_GT(cost, 0) << "the detail's cost line";
    ASSERT_LE(cost, first.energy);
    std::string out = e2e.Run(std::string("click ") + kStart + "\nstep 1");
    ASSERT_TRUE(Has(out, "screen DreamArticlePanel")) << out;
    expected.gold += std::max(0LL, road.ReadToTheEnd());
    RefillBox box = road.OpenBox();
    EXPECT_EQ(box.energy, first.energy - cost) << "the energy after the chapter";
    road.CloseBox();

    // Read again, the chapter costs more than is left: the start opens the refill, which tells
    // the player so.
    const long long again = road.OpenChapterDetail();
    ASSERT_GT(again, box.energy) << "the second reading's cost, against " << box;
    out = e2e.Run(std::string("click ") + kStart + "\nstep 1");
    ASSERT_TRUE(OnTop(kBox)) << out << "\nshort of energy, the refill opens instead of the reader";
    box = BoxListed(out);
    EXPECT_TRUE(box.shortage) << out;
    EXPECT_EQ(box.energy, first.energy - cost) << out;
    EXPECT_EQ(box.price, first.price) << "the first refill's price";
    EXPECT_EQ(box.left, first.of);

    // The refill: the diamonds the box named, energy full, the chapter page back under it.
    out = road.RefillForDiamonds();
    EXPECT_TRUE(Has(out, "体力已恢复")) << out;
    expected.diamonds -= box.price;
    out = e2e.Run(std::string("click ") + kStart + "\nstep 1");
    ASSERT_TRUE(Has(out, "screen DreamArticlePanel")) << out << "\nthe refilled player reads";
    road.LeaveTheReader();
    CheckTopBar("the first refill's price");
    box = road.OpenBox();
    EXPECT_EQ(box.energy, first.energy - again) << "full, less the second reading";
    EXPECT_EQ(box.left, first.of - 1) << "one refill of the day used";
    EXPECT_GT(box.price, first.price) << "the second refill costs more";
    const long long secondPrice = box.price;
    road.CloseBox();

    // A potion from the bag: one fewer there, its energy added.
    std::string potionListing;
    const std::string potion = road.FindPotion(potionListing);
    ASSERT_FALSE(potion.empty()) << potionListing;
    const long long potions = ListedNumber(potionListing, potion + "/itemNum");
    EXPECT_EQ(potions, first.potions) << "the bag and the box agree";
    const long long restores = Number(ListedText(potionListing, "ItemDetailItem/itemDesc"), std::regex("恢复(\\d+)点体力"));
    ASSERT_GT(restores, 0) << potionListing << "\nthe potion's description";
    out = e2e.Run(std::string("click ") + kBag + "ItemDetailItem/itemUseBtn\nstep 1");
    EXPECT_EQ(ListedNumber(out, potion + "/itemNum"), potions - 1) << out;
    out = e2e.Run("step 1\nclick topRoot/backBtn\nstep 1.5");
    ASSERT_TRUE(OnTop("MainPanel")) << out;
    box = road.OpenBox();
    EXPECT_EQ(box.energy, first.energy - again + restores) << "the potion's energy";
    EXPECT_EQ(box.potions, potions - 1);

    // Half an hour on the open box: the energy the server's rule gives back.
    const long long before = box.energy;
    box = BoxListed(e2e.Run("step 1800\nshow"));
    EXPECT_EQ(box.energy, before + RecoveredIn(1800)) << "energy recovered with time";

    // The second refill, at its higher price; the third would cost more still.
    out = road.RefillForDiamonds();
    expected.diamonds -= secondPrice;
    CheckTopBar("the second refill's price");
    ScreenSnapshot beforeTheQuit = OnTheClock(e2e);
    std::string listing = e2e.Run("click common_info/res/power_recover\nstep 1");
    ASSERT_TRUE(OnTop(kBox)) << listing;
    beforeTheQuit.AddListing("refill box", listing);
    box = BoxListed(listing);
    EXPECT_EQ(box.energy, box.max) << "filled";
    EXPECT_EQ(box.left, first.of - 2);
    EXPECT_GT(box.price, secondPrice);
    const RefillBox twoUsed = box;
    road.CloseBox();

    // Quit before the server's midnight with two of the day's refills used: started again on the
    // same data folder, the box shows the two refills still used and the third refill's price.
    const std::int64_t beforeMidnight = e2e.server().clock().Now();
    out = QuitAndEnter(e2e);
    // The main screen offers the reading left unfinished; the player goes on with it and leaves.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MessageBox"); }, 20)) << out << e2e.Run("show");
    out = e2e.Run("step 1");
    ASSERT_TRUE(Has(out, "即将跳转到未完成的深潜")) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamArticlePanel"); }, 10)) << out << e2e.Run("show");
    road.LeaveTheReader();
    CheckTopBar("the refills' diamonds kept over the quit");
    ScreenSnapshot afterTheQuit = OnTheClock(e2e);
    listing = e2e.Run("click common_info/res/power_recover\nstep 1");
    ASSERT_TRUE(OnTop(kBox)) << listing;
    afterTheQuit.AddListing("refill box", listing);
    box = BoxListed(listing);
    EXPECT_EQ(box.left, twoUsed.left) << box << "\nthe day's refills used, kept over the quit";
    EXPECT_EQ(box.price, twoUsed.price) << "the third refill's price, kept over the quit";
    EXPECT_EQ(box.energy, twoUsed.energy) << "full, and the reading went on free";
    EXPECT_EQ(box.potions, twoUsed.potions);
    EXPECT_TRUE(Differences(beforeTheQuit, afterTheQuit).empty())
        << "the refill box after the quit:" << Differences(beforeTheQuit, afterTheQuit);
    road.CloseBox();
    ASSERT_EQ(ServerCalendar::DayNumber(e2e.server().clock().Now()), ServerCalendar::DayNumber(beforeMidnight))
        << "the quit is within the day";

    // Past the server's midnight (UTC+8) the day's refills and the first price are back.
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    const std::int64_t now = e2e.server().clock().Now();
    const std::int64_t midnight = ((now + kZone) / kDay + 1) * kDay - kZone;
    out = e2e.Run("step " + std::to_string(midnight - now + 60));
    ASSERT_TRUE(OnTop("MainPanel")) << out;
    box = road.OpenBox();
    EXPECT_EQ(box.left, first.of) << "the new day's refills";
    EXPECT_EQ(box.price, first.price) << "the new day's first price";
    const RefillBox newDay = box;
    road.CloseBox();
    CheckTopBar("the new day");

    // Quit and started again on the same data folder, the player finds it all as it was.
    ASSERT_TRUE(e2e.RestartProgram([] { DeviceHost::Install(Engine::Application::persistentDataPath()); }));
    out = e2e.Run("step 3");
    ASSERT_FALSE(ButtonEndingIn(out, "LoginPanel/enterButton").empty()) << out;
    out = e2e.Run("click enterButton\nstep 8");
    // The main screen offers the reading left unfinished; going on with it costs nothing.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MessageBox"); }, 20)) << e2e.Run("show");
    out = e2e.Run("step 1");
    ASSERT_TRUE(Has(out, "即将跳转到未完成的深潜")) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 2");
    // The new day's login cat comes first; the player takes the day's reward.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << e2e.Run("show");
    e2e.Run("click cat/cat_click\nstep 2.5");
    out = CloseRewardBox();
    ASSERT_FALSE(RewardsListed(out).empty()) << out << "\nthe login cat's reward";
    Gain(RewardsListed(out));
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamArticlePanel"); }, 10)) << out << e2e.Run("show");
    road.LeaveTheReader();
    CheckTopBar("kept over the quit");
    box = road.OpenBox();
    EXPECT_EQ(box.energy, newDay.energy) << box << "\nthe reading went on free";
    EXPECT_EQ(box.left, newDay.left) << "the new day's refills, as the server counts them";
    EXPECT_EQ(box.price, newDay.price);
    EXPECT_EQ(box.potions, newDay.potions);
    road.CloseBox();
}

}  // namespace
}  // namespace Norvane::App::playthrough
