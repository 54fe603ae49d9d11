// The sample world played through by one new player: a new data folder, the shipped content, the
// console's taps, drags and steps only. The player walks the main road of every feature, reads
// the balances and counts from what the screens list (the top bar, the bag) and checks each price
// and reward shown against them; half-way the program is quit and started again on the same data
// folder, and the player goes on from there. Each stage goes on from where the one before it
// left the player (PlaythroughEndToEnd.h); the first half is here, the second half in
// PlaythroughAfterRestartEndToEndTest.cpp.
#include "app/e2e/PlaythroughEndToEnd.h"

#include "app/ConsoleFrontEnd.h"
#include "app/DeviceHost.h"
#include "app/testing/RewardBoxes.h"
#include "engine/Application.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <sstream>

namespace Norvane::App::playthrough {

std::ostream& operator<<(std::ostream& os, const Balances& b) {
    return os << b.diamonds << " diamonds, " << b.gold << " gold";
}

Balances PlaythroughEndToEndTest::TopBar() {
    const std::string out = e2e.Run("step 3\nshow");
    EXPECT_TRUE(OnTop("MainPanel")) << out;
    return {ListedNumber(out, "MainPanel/common_info/res/diamond/diamond_num"),
            ListedNumber(out, "MainPanel/common_info/res/money/money_num")};
}

bool PlaythroughEndToEndTest::BackToMainScreen() {
    for (int i = 0; i < 6 && !OnTop("MainPanel"); ++i) {
        // A passing toast lies over the screen: the player waits for it to go.
        e2e.StepUntil([] { return !OnTop("MessageTips"); }, 6);
        const std::string out = e2e.Run("show");
        std::string back = ButtonEndingIn(out, "topRoot/backBtn");
        if (back.empty()) back = ButtonEndingIn(out, "common_info/back");
        if (back.empty()) back = ButtonEndingIn(out, "/backBtn");
        if (back.empty()) return false;
        e2e.Run("click " + back + "\nstep 2");
        e2e.StepUntil([] { return OnTop("MainPanel"); }, 4);
    }
    return OnTop("MainPanel");
}

namespace {

// What neither the bag screen nor the top bar lists, kept apart in the ledger: the stars, the
// tickets a feature spends and the dust (a balance the draw screen and the dust page show).
bool NotInTheBagListing(const std::string& name) {
    static const std::set<std::string> unlisted{"星辉", "补签卡", "加速器", "星尘"};
    return unlisted.count(name) > 0;
}

// The bag without the items the player no longer holds, which it does not list.
Bag HeldOnly(Bag bag) {
    std::erase_if(bag, [](const auto& entry) { return entry.second == 0; });
    return bag;
}

std::string BagAgainstTheScreens(const Bag& expected, const Bag& listed) {
    std::string out;
    std::set<std::string> names;
    for (const auto& [name, count] : expected) names.insert(name);
    for (const auto& [name, count] : listed) names.insert(name);
    for (const std::string& name : names) {
        const auto e = expected.find(name), l = listed.find(name);
        const long long want = e == expected.end() ? 0 : e->second, got = l == listed.end() ? 0 : l->second;
        if (want != got)
            out += "\n  " + name + ": the bag lists " + std::to_string(got) + ", the screens showed " + std::to_string(want);
    }
    return out;
}

nlohmann::json TableRows(const char* table) {
    return nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/" + table + ".json")).at("TableData");
}

// The card a reward's item gives, by the name the collection shows it under (an item of the Item
// table of type 1, subtype 1, whose effect_1 is the card: "初遇" is the card "沈川·1"), and whether
// it is a people card (the collection's tab that lists them). Empty for any other item.
std::pair<std::string, bool> CardOfItem(const std::string& item) {
    static const std::map<std::string, std::pair<std::string, bool>> cards = [] {
        std::map<int, std::pair<std::string, bool>> byId;
        for (const nlohmann::json& row : TableRows("ArticleAttrTable"))
            byId[row.at("id").get<int>()] = {row.at("cardName").get<std::string>(), row.at("type").get<int>() == 3};
        std::map<std::string, std::pair<std::string, bool>> byItem;
        for (const nlohmann::json& row : TableRows("ItemTable"))
            if (row.value("type", 0) == 1 && row.value("subtype", 0) == 1 && byId.count(row.value("effect_1", 0)))
                byItem[row.at("name").get<std::string>()] = byId[row.value("effect_1", 0)];
        return byItem;
    }();
    const auto card = cards.find(item);
    return card == cards.end() ? std::pair<std::string, bool>{} : card->second;
}

// The chat skin a chat-skin item gives, as the skins' screen names it (the MessageSkin row its
// effect_1 names); empty for any other item.
std::string SkinOfItem(const std::string& item) {
    static const std::map<std::string, std::string> skins = [] {
        std::map<int, std::string> byId;
        for (const nlohmann::json& row : TableRows("MessageSkinTable")) byId[row.at("id").get<int>()] = row.at("name").get<std::string>();
        std::map<std::string, std::string> byItem;
        for (const nlohmann::json& row : TableRows("ItemTable"))
            if (row.value("type", 0) == 7 && byId.count(row.value("effect_1", 0)))
                byItem[row.at("name").get<std::string>()] = byId[row.value("effect_1", 0)];
        return byItem;
    }();
    const auto skin = skins.find(item);
    return skin == skins.end() ? std::string() : skin->second;
}

// The lines of the last answer in what the console printed (from its last command on).
std::string LastAnswer(const std::string& out) {
    const std::size_t at = out.rfind("\n> ");
    return at == std::string::npos ? out : out.substr(at + 1);
}

// The texts listed in `out` whose path holds `within` and ends in `ending`, in order.
std::vector<std::string> TextsListed(const std::string& out, const std::string& within, const std::string& ending) {
    std::vector<std::string> texts;
    const std::string lead = "  text   ";
    for (const std::string& line : Lines(out)) {
        if (line.rfind(lead, 0) != 0) continue;
        const std::size_t end = line.find(' ', lead.size());
        const std::string path = line.substr(lead.size(), end - lead.size());
        if (path.find(within) == std::string::npos || !path.ends_with(ending) || end == std::string::npos) continue;
        std::string shown = line.substr(end + 1);
        if (shown.size() >= 2 && shown.front() == '"' && shown.back() == '"') shown = shown.substr(1, shown.size() - 2);
        texts.push_back(shown);
    }
    return texts;
}

std::string OwnedAgainstTheScreens(const char* what, const std::set<std::string>& expected, const std::set<std::string>& listed) {
    std::string out;
    for (const std::string& name : expected)
        if (!listed.count(name)) out += std::string("\n  ") + what + " " + name + ": the player owned it or a screen showed it given, its screen does not list it";
    for (const std::string& name : listed)
        if (!expected.count(name)) out += std::string("\n  ") + what + " " + name + ": its screen lists it, the player did not own it and no screen showed it given";
    return out;
}

}  // namespace

// Where what a reward or a toast names goes: the balances of the top bar, the energy, the card
// materials the card's level page lists (by the experience each gives), the card collection's
// people cards (a card's item), the chat skins' screen (a chat-skin item), what no list shows (the stars, the tickets, a modern or ancient
// card), or the bag, which lists everything else the player is given.
void PlaythroughEndToEndTest::AddToWhatIsHeld(const std::string& name, long long count) {
    static const std::map<std::string, long long> worth{{"回忆之书", 100}, {"经验书", 100}, {"回忆残页", 40}};
    if (name.starts_with(kUnreadable)) ADD_FAILURE() << "a count the screen showed cannot be read: " << name.substr(2);
    else if (const auto [card, people] = CardOfItem(name); people) expectedOwned.cards.insert(card);
    else if (!card.empty()) expectedUnlisted[card] += count;
    else if (const std::string skin = SkinOfItem(name); !skin.empty()) expectedOwned.skins.insert(skin);
    else if (name == "钻石") expected.diamonds += count;
    else if (name == "金币") expected.gold += count;
    else if (name == "体力") MoveEnergy(count);
    else if (const auto material = worth.find(name); material != worth.end()) expectedMaterials[material->second] += count;
    else if (NotInTheBagListing(name)) expectedUnlisted[name] += count;
    else expectedBag[name] += count;
}

void PlaythroughEndToEndTest::Gain(const std::map<std::string, long long>& rewards) {
    for (const auto& [name, count] : rewards) AddToWhatIsHeld(name, count);
}

long long PlaythroughEndToEndTest::EnergyListed(long long* max) {
    std::string out = e2e.Run("click common_info/res/power_recover\nstep 1");
    if (!OnTop("RecoverPowerPanel")) {
        ADD_FAILURE() << "the refill screen did not open" << out;
        return -1;
    }
    // "40/100": the energy held and the maximum.
    const std::string shown = ListedText(out, "RecoverPowerPanel/bg/power_num");
    const std::size_t slash = shown.find('/');
    long long held = -1;
    if (slash != std::string::npos && slash > 0) {
        const std::size_t from = shown.find_last_not_of("0123456789", slash - 1);
        const std::string points = shown.substr(from == std::string::npos ? 0 : from + 1, slash - (from == std::string::npos ? 0 : from + 1));
        const std::string top = shown.substr(slash + 1);
        if (!points.empty() && !top.empty() && top.find_first_not_of("0123456789") == std::string::npos) {
            held = std::stoll(points);
            if (max) *max = std::stoll(top);
        }
    }
    EXPECT_GE(held, 0) << out << "\nthe refill screen's energy cannot be read: \"" << shown << "\"";
    out = e2e.Run("click bg/cancel\nstep 1");
    EXPECT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    return held;
}

void PlaythroughEndToEndTest::MoveEnergy(long long change) {
    Energy& e = expectedEnergy;
    if (e.points < 0) {
        ADD_FAILURE() << "energy moved by " << change << " before the refill screen was first read";
        return;
    }
    static const nlohmann::json rule =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/Player/energy.json"));
    const std::int64_t every = rule.at("recover_seconds").get<std::int64_t>();
    const long long points = rule.at("recover_points").get<long long>();
    const std::int64_t now = e2e.server().clock().Now();
    if (e.points < e.max && e.nextPoint > 0 && now >= e.nextPoint) {
        const std::int64_t steps = 1 + (now - e.nextPoint) / every;
        e.points += std::min<long long>(steps * points, e.max - e.points);
        e.nextPoint += steps * every;
    }
    e.points += change;
    if (e.points >= e.max) e.nextPoint = 0;
    else if (e.nextPoint <= 0) e.nextPoint = now + every;
}

long long PlaythroughEndToEndTest::ConstantRow(int id) {
    static const nlohmann::json rows =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/ConstDataTable.json"));
    for (const nlohmann::json& row : rows.at("TableData"))
        if (row.at("id").get<int>() == id) return row.at("valueInt").get<long long>();
    ADD_FAILURE() << "no constant row " << id;
    return 0;
}

void PlaythroughEndToEndTest::CheckEnergy(const std::string& what) {
    GainToasts();
    MoveEnergy(0);
    EXPECT_EQ(EnergyListed(), expectedEnergy.points) << what << ": the refill screen's energy, against what the screens showed spent and paid";
    GainToasts();
}

void PlaythroughEndToEndTest::GainToasts() {
    const std::string transcript = e2e.Transcript();
    const std::string seen = transcript.substr(std::min(toastsRead_, transcript.size()));
    toastsRead_ = transcript.size();
    // Each command's answer lists what is shown then; a toast is new where the answer before it
    // (one that listed anything) did not show it.
    const std::string lead = "  text   UIRoot/Canvas/TopLayer/MessageTips/";
    std::set<std::string> shown;
    bool listed = false;
    const auto take = [&] {
        if (!listed) return;
        for (const std::string& toast : shown) {
            if (lastToasts_.count(toast)) continue;
            // "获得回忆之书(X2)": the name between the words and the count.
            const std::size_t words = toast.find("\"获得"), open = toast.find("(X"), close = toast.rfind(')');
            if (words == std::string::npos || open == std::string::npos || close == std::string::npos || close < open ||
                open < words)
                continue;
            const std::size_t name = words + std::string_view("\"获得").size();
            const std::string number = toast.substr(open + 2, close - open - 2);
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
                AddToWhatIsHeld(std::string(kUnreadable) + toast, 0);
                continue;
            }
            const long long count = std::stoll(number);
            AddToWhatIsHeld(toast.substr(name, open - name), count);
        }
        lastToasts_ = shown;
    };
    for (const std::string& line : Lines(seen)) {
        if (line.rfind("> ", 0) == 0) {
            take();
            shown.clear();
            listed = false;
            continue;
        }
        if (line.rfind("  ", 0) == 0) listed = true;
        // A toast is its place and its words: two toasts of the same words show side by side.
        if (line.rfind(lead, 0) == 0) shown.insert(line.substr(lead.size()));
    }
    take();
}

void PlaythroughEndToEndTest::CheckTopBar(const std::string& what) {
    GainToasts();
    EXPECT_EQ(TopBar(), expected) << what << ": the top bar, against what the screens showed paid and charged";
    GainToasts();
}

Bag PlaythroughEndToEndTest::BagListed() {
    std::string out = e2e.Run("click bag\nstep 1.5");
    if (!OnTop("BagPanel")) {
        ADD_FAILURE() << "the bag did not open" << out;
        return {};
    }
    Bag bag = ReadBag(e2e);
    out = e2e.Run("click UIRoot/Canvas/Level1/BagPanel/topRoot/backBtn\nstep 1.5");
    EXPECT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    return bag;
}

long long PlaythroughEndToEndTest::BagCount(const std::string& name) {
    const Bag bag = BagListed();
    const auto held = bag.find(name);
    return held == bag.end() ? 0 : held->second;
}

std::int64_t PlaythroughEndToEndTest::SecondsTo(int days, int hour) {
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    const std::int64_t now = e2e.server().clock().Now();
    return ((now + kZone) / kDay + days) * kDay + hour * 3600 - kZone - now;
}

std::int64_t PlaythroughEndToEndTest::Today() {
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    return (e2e.server().clock().Now() + kZone) / kDay;
}

std::string PlaythroughEndToEndTest::DaysTogether() {
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    const nlohmann::json records =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/Dating/date_events.json"));
    std::int64_t first = -1;
    for (const nlohmann::json& record : records) {
        const std::int64_t at = record.at("event_time").get<std::int64_t>();
        if (record.at("chr").get<int>() == 1 && at <= e2e.server().clock().Now() && (first < 0 || at < first)) first = at;
    }
    const std::int64_t firstDay = first < 0 ? Today() : (first + kZone) / kDay;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{firstDay}}};
    return std::to_string(static_cast<int>(date.year())) + "年" + std::to_string(static_cast<unsigned>(date.month())) + "月" +
           std::to_string(static_cast<unsigned>(date.day())) + "日，我们在一起了，今天是在一起的第" +
           std::to_string(Today() - firstDay + 1) + "天";
}

bool PlaythroughEndToEndTest::HomeOverANewDay() {
    for (int i = 0; i < 4; ++i) {
        if (OnTop("SevenDaysLoginPanel")) {
            e2e.Run("step 1\nclick cat/cat_click\nstep 2.5");
            Gain(RewardsListed(CloseRewardBox()));
            e2e.Run("click close_click\nstep 1.5\nstep 1");
            continue;
        }
        if (OnTop("MainPanel")) {
            if (!e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 4)) return true;
            continue;
        }
        BackToMainScreen();
    }
    return OnTop("MainPanel");
}

void PlaythroughEndToEndTest::CheckBag(const std::string& what) {
    GainToasts();
    const Bag listed = BagListed();
    for (const auto& [name, count] : listed)
        if (name.starts_with(kUnreadable)) ADD_FAILURE() << what << ": a bag cell cannot be read: " << name.substr(2);
    const std::string differs = BagAgainstTheScreens(HeldOnly(expectedBag), HeldOnly(listed));
    EXPECT_TRUE(differs.empty()) << what << ": the bag, against what the screens showed given and taken" << differs;
    GainToasts();
}

Owned PlaythroughEndToEndTest::OwnedListed() {
    Owned owned;
    // The outfits screen of the main screen's character, tab by tab: its dressing list offers the
    // outfits owned, a suit by its name, a single piece (hair, beard, glasses, earrings) by its
    // place in its tab, which names none. (The wardrobe lists those not owned as well, and one
    // without a way to get it shows no difference.)
    std::string out = LastAnswer(e2e.Run("click cloth\nstep 1\nstep 1"));
    EXPECT_TRUE(OnTop("FashionPanel")) << out << "\nthe outfits screen did not open";
    for (int tab = 0; tab < 5; ++tab) {
        const std::string button = "dressView/showList/fashionChooseTableGroup/tab" + std::to_string(tab);
        const std::vector<std::string> names = ButtonTexts(out, button);
        const std::string kind = names.empty() ? std::string() : names.front();
        if (kind.empty()) {
            ADD_FAILURE() << out << "\nthe outfits screen's tab " << tab << " names no kind";
            continue;
        }
        if (tab > 0) out = LastAnswer(e2e.Run("click " + button + "\nstep 0.5"));
        int place = 0;
        for (const auto& [path, rest] : ListedButtons(out)) {
            if (!Has(path, "dressView/showList/fashionChooseList/Content/")) continue;
            ++place;
            const std::vector<std::string> texts = ButtonTexts(out, path);
            if (tab == 0 && (texts.empty() || texts.front().empty())) ADD_FAILURE() << out << "\nthe suit " << path << " shows no name";
            else owned.outfits.insert(kind + " " + (tab == 0 ? texts.front() : "#" + std::to_string(place)));
        }
    }
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The chat skins: each selected offers its use, or the ways to get it when the player lacks it.
    out = LastAnswer(e2e.Run("click message\nstep 1\nclick msgSkinBtn\nstep 1"));
    EXPECT_TRUE(OnTop("MessageStylePanel")) << out << "\nthe chat skins' screen did not open";
    for (const auto& [path, rest] : ListedButtons(out)) {
        if (!Has(path, "MessageStylePanel/loopListView/Content/")) continue;
        const std::vector<std::string> texts = ButtonTexts(out, path);
        const std::string shown = LastAnswer(e2e.Run("click " + path + "\nstep 0.3"));
        if (texts.empty() || texts.front().empty()) ADD_FAILURE() << out << "\nthe chat skin " << path << " shows no name";
        else if (!Has(shown, "MessageStylePanel/acquireWay/")) owned.skins.insert(texts.front());
    }
    e2e.Run("click UIRoot/Canvas/Level3/MessageStylePanel/emptyBg\nstep 1");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The card collection, character by character: the people tab a character's page opens on
    // shows each people card held with its face and name, one not held an empty frame. (The
    // modern and ancient tabs lay their rows over each other, so no tap reaches them.)
    out = LastAnswer(e2e.Run("click card\nstep 1.5"));
    EXPECT_TRUE(OnTop("CardsSelectionPanel")) << out << "\nthe card collection did not open";
    std::vector<std::string> roles;
    for (const auto& [path, rest] : ListedButtons(out))
        if (Has(path, "CardsSelectionPanel/role_")) roles.push_back(path);
    EXPECT_FALSE(roles.empty()) << out << "\nthe collection lists no character";
    for (const std::string& role : roles) {
        const std::string shown = LastAnswer(e2e.Run("click " + role + "\nstep 1"));
        EXPECT_TRUE(OnTop("CardsPanel")) << shown << "\n" << role << "'s cards did not open";
        EXPECT_FALSE(ButtonEndingIn(shown, "CardsPanel/tag_group/people", "(disabled)").empty()) << shown << "\nthe people tab";
        for (const std::string& name : TextsListed(shown, "CardsPanel/content/group_list/", "/name")) {
            if (name.empty()) ADD_FAILURE() << shown << "\na card of " << role << " shows no name";
            else owned.cards.insert(name);
        }
        e2e.Run("click UIRoot/Canvas/Level1/CardsPanel/common_info/back\nstep 1");
    }
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    return owned;
}

void PlaythroughEndToEndTest::CheckOwned(const std::string& what) {
    GainToasts();
    const Owned listed = OwnedListed();
    const std::string differs = OwnedAgainstTheScreens("outfit", expectedOwned.outfits, listed.outfits) +
                                OwnedAgainstTheScreens("chat skin", expectedOwned.skins, listed.skins) +
                                OwnedAgainstTheScreens("card", expectedOwned.cards, listed.cards);
    EXPECT_TRUE(differs.empty()) << what << ": the outfits, the chat skins and the cards, against what the screens showed given"
                                 << differs;
    GainToasts();
}

std::string PlaythroughEndToEndTest::Leave(const char* screen, const std::string& button) {
    std::string out;
    for (int i = 0; i < 4 && OnTop(screen); ++i) out += e2e.Run("click " + button + "\nstep 1.5");
    EXPECT_FALSE(OnTop(screen)) << out;
    return out + e2e.Run("show");
}

std::string PlaythroughEndToEndTest::CloseRewardBox(double wait) {
    const std::string listed = Norvane::App::CloseRewardBox(e2e, wait);
    if (!listed.empty()) return listed;
    const std::string screens = e2e.Run("screens");
    ADD_FAILURE() << "the reward box did not come" << screens;
    return screens;
}

std::map<std::string, long long> PlaythroughEndToEndTest::DialogueReward(std::string* shown) {
    std::map<std::string, long long> paid;
    bool came = false;
    const std::string dialogue = e2e.TapThroughDialogue(40, [&](const std::string& listing) {
        came = true;
        for (const auto& [name, count] : RewardsListed(listing)) paid[name] += count;
    });
    if (shown) *shown += dialogue;
    if (!came) paid = RewardsListed(CloseRewardBox());
    return paid;
}

ScreenSnapshot PlaythroughEndToEndTest::WhatTheScreensList() {
    ScreenSnapshot seen;
    // Each screen as it lists itself once open; one that does not open fails the walk.
    const auto read = [&](const std::string& what, const char* screen, const std::string& commands) {
        const std::string out = e2e.Run(commands);
        EXPECT_TRUE(Has(out, std::string("screen ") + screen)) << out << "\n" << what << ": " << screen << " did not open";
        seen.AddListing(what, out);
        return out;
    };
    const Balances bar = TopBar();
    seen.Add("top bar diamonds", std::to_string(bar.diamonds));
    seen.Add("top bar gold", std::to_string(bar.gold));
    read("main screen", "MainPanel", "show");
    for (const auto& [name, count] : BagListed()) seen.Add("bag " + name, std::to_string(count));
    // Every mail and whether it still offers its claim.
    const std::string mails = read("mail", "MailPanel", "click mail\nstep 1");
    for (const auto& [path, rest] : ListedButtons(mails)) {
        if (!Has(path, "mailLoopListView/Content/MailListItem")) continue;
        read(path, "MailDetailPanel", "click " + path + "\nstep 1");
        e2e.Run("click UIRoot/Canvas/Level2/MailDetailPanel/backBtn\nstep 1");
    }
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The lover's page, his calendar with the bookings, his encounters.
    read("sweetheart page", "SweetiePanel", "click lover_group/lover\nstep 1");
    read("calendar", "DateCalenderPanel", "click calenderBtn\nstep 1");
    e2e.Run("click backBtn\nstep 1");
    read("encounters", "EncounterPanel", "click videoBtn\nstep 1\nstep 2");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The goal board's level and goals.
    read("goal board", "GoalCardPanel", "click common_info/goal/goal_button\nstep 1.5");
    Leave("GoalCardPanel", "content/main/back");
    // The outfits, the one worn and the one recommended.
    read("outfits", "FashionPanel", "click cloth\nstep 1\nstep 2");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The first character's cards with their levels.
    e2e.Run("click card\nstep 1.5");
    read("cards", "CardsPanel", "click role_1\nstep 1");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    // The events: the sign-in calendar and the seven days.
    e2e.Run("click banner/button\nstep 2");
    read("sign-in", "DailyCheckPanel", "click loopListView/Content/ActivityListItem3\nstep 1");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    e2e.Run("click banner/button\nstep 2");
    read("seven days", "SevenDaysPanel", "click loopListView/Content/ActivityListItem1\nstep 1.5\nstep 1");
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    return seen;
}

// The start as a player plays it: the agreement, the guest login, the entry, the main screen;
// the top bar's first balances.
void PlaythroughEndToEndTest::Start() {
    DeviceHost::Install(Engine::Application::persistentDataPath());
    ASSERT_TRUE(e2e.Begin()) << e2e.server().failure();
    e2e.Run("step 1\nclick UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn\nstep 1\nclick guestBtn\nstep 3");
    e2e.Run("click enterButton\nstep 8");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) << e2e.Transcript();
    expected = TopBar();
    ASSERT_GT(expected.diamonds, 0) << e2e.Run("show");
    ASSERT_GT(expected.gold, 0) << e2e.Run("show");
    expectedBag = BagListed();
    ASSERT_FALSE(expectedBag.empty()) << e2e.Run("screens");
    expectedEnergy.points = EnergyListed(&expectedEnergy.max);
    ASSERT_GT(expectedEnergy.max, 0) << e2e.Run("screens");
    ASSERT_EQ(expectedEnergy.points, expectedEnergy.max) << "a new player's energy is full";
    expectedOwned = OwnedListed();
    ASSERT_FALSE(expectedOwned.outfits.empty()) << e2e.Run("screens") << "\na new player owns the outfits he wears";
    ASSERT_FALSE(expectedOwned.cards.empty()) << e2e.Run("screens") << "\na new player holds cards";
}

// The player's settings and the mail: the head button shows the guest's name and account; the
// first mail's attachments are claimed, and the top bar gains what the reward box showed.
void PlaythroughEndToEndTest::PlayerAndMail() {
    std::string out = e2e.Run("click common_info/head/head_button\nstep 1");
    ASSERT_TRUE(Has(out, "screen SystemPanel")) << out;
    EXPECT_TRUE(Has(out, "SystemPanel/name_text \"Guest\"")) << out;
    EXPECT_TRUE(Has(out, "SystemPanel/account_text \"数字账号：10001\"")) << out;
    e2e.ExpectAllReachable("SystemPanel");
    out = e2e.Run("click common_info/back\nstep 1");
    ASSERT_TRUE(OnTop("MainPanel")) << out;

    out = e2e.Run("click mail\nstep 1");
    ASSERT_TRUE(Has(out, "screen MailPanel")) << out;
    ASSERT_FALSE(ButtonEndingIn(out, "mailLoopListView/Content/MailListItem2").empty()) << out;
    out = e2e.Run("click mailLoopListView/Content/MailListItem1\nstep 1");
    ASSERT_TRUE(Has(out, "screen MailDetailPanel")) << out;
    EXPECT_TRUE(Has(out, "欢迎来到城市，Guest")) << out;
    e2e.ExpectAllReachable("MailDetailPanel");
    out = e2e.Run("click getItemBtn\nstep 1");
    out = CloseRewardBox();
    const auto attachments = RewardsListed(out);
    EXPECT_EQ(attachments, (std::map<std::string, long long>{{"钻石", 50}, {"金币", 500}})) << out;
    Gain(attachments);
    out = e2e.Run("step 1\nshow");
    EXPECT_TRUE(ButtonEndingIn(out, "MailDetailPanel/getItemBtn").empty()) << out << "\nthe claim is gone";
    // The second mail read, back to the main screen.
    e2e.Run("click backBtn\nstep 1\nclick mailLoopListView/Content/MailListItem2\nstep 1\nclick backBtn\nstep 1");
    out = e2e.Run("click topRoot/backBtn\nstep 1");
    ASSERT_TRUE(OnTop("MainPanel")) << out;
}

// The big map: its places, the park entered and left, the map left.
void PlaythroughEndToEndTest::MainScreenAndMap() {
    std::string out = e2e.Run("click map\nstep 6");
    ASSERT_TRUE(Has(out, "screen BigMapPanel")) << out;
    e2e.ExpectAllReachable("BigMapPanel");
    out = e2e.Run(std::string(EndToEnd::kDragMapLeft) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn\nstep 6\nscreens");
    EXPECT_TRUE(Has(out, "CommonScenePanel (screen, shown)")) << out;
    out = e2e.Run("click topRoot/backBtn\nstep 1\nscreens");
    EXPECT_TRUE(Has(out, "BigMapPanel (screen, shown)")) << out;
    out = e2e.Run("click topRoot/backBtn\nstep 1");
    ASSERT_TRUE(OnTop("MainPanel")) << out;
}

// The bag: the letter is used from its detail row and its count goes down; the outfit screen
// recommends the second owned suit.
void PlaythroughEndToEndTest::ItemsAndOutfits() {
    std::string out = e2e.Run("step 1\nclick bag\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen BagPanel")) << out;
    e2e.ExpectAllReachable("BagPanel");
    const std::string letter = OpenBagCell(e2e, "约会邀请函");
    ASSERT_FALSE(letter.empty()) << e2e.Run("show") << "\nthe invitation letter is in the bag";
    out = e2e.Run("show");
    const long long letters = ListedNumber(out, letter + "/itemNum");
    ASSERT_GT(letters, 0) << out;
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 1");
    EXPECT_EQ(ListedNumber(out, letter + "/itemNum"), letters - 1) << out;
    expectedBag["约会邀请函"] -= 1;
    out = e2e.Run("step 4\nclick topRoot/backBtn\nstep 1");
    ASSERT_TRUE(OnTop("MainPanel")) << out;

    out = e2e.Run("click cloth\nstep 1");
    ASSERT_TRUE(Has(out, "screen FashionPanel")) << out;
    e2e.ExpectAllReachable("FashionPanel");
    out = e2e.Run("click UIRoot/Canvas/Level1/FashionPanel/dressView/showList/fashionChooseList/Content/FashionSetItem1\nstep 0.5");
    EXPECT_FALSE(ButtonEndingIn(out, "FashionPanel/confirmBtn").empty()) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "FashionPanel/confirmBtn", "(disabled)").empty()) << out << "\na suit to recommend";
    out = e2e.Run("step 2\nclick confirmBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "已经给沈川推荐这一套搭配！")) << out;
    out = e2e.Run("step 2");
    EXPECT_FALSE(ButtonEndingIn(out, "FashionPanel/confirmBtn", "(disabled)").empty()) << out << "\nworn now";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
}

// The gallery: a played dialogue is replayed over it with its backlog; the second tab's opening
// CG plays over the hidden gallery, and its skip button, asked twice, ends it.
void PlaythroughEndToEndTest::StoryAndGallery() {
    std::string out = e2e.Run("step 1\nclick review\nstep 2");
    ASSERT_TRUE(Has(out, "screen VideoPanel")) << out;
    e2e.ExpectAllReachable("VideoPanel");
    EXPECT_TRUE(Has(out, "雨夜回廊")) << out;
    out = e2e.Run("click videoList/Content/VideoListItem1\nstep 1");
    EXPECT_TRUE(Has(out, "是否回顾《雨夜回廊》")) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 2");
    EXPECT_TRUE(Has(out, "雨落在回廊的尽头。")) << out;
    out = e2e.Run("click contentBtn\nstep 2\nclick chatRecordBtn\nstep 1");
    EXPECT_TRUE(Has(out, "你也来躲雨吗？")) << out << "\nthe backlog";
    e2e.Run("click chatLogView/closeBtn\nstep 1\nclick contentBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("VideoPanel"); }, 5)) << e2e.Run("screens");

    out = e2e.Run("click leftList/tableGroup/tableBtn_2\nstep 1\nclick videoList/Content/VideoListItem1\nstep 1");
    ASSERT_FALSE(ButtonEndingIn(out, "Views/MessageBoxNormal/OKBtn").empty()) << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 3");
    EXPECT_TRUE(Has(out, "no screen is shown")) << out << "\nthe CG plays over the hidden gallery";
    // A tap on the picture shows the skip button, which asks once more; the closing words show
    // for their time and the gallery comes back.
    out = e2e.Run("click CGDirector/CGControl/Panel/screenBtn\nstep 0.5\nclick CGDirector/CGControl/Panel/skipBtn\nstep 0.5\n"
                  "click CGDirector/CGControl/Panel/skipBtn\nstep 12");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("VideoPanel"); }, 10)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The contact list: a topic is started with the second character, answered, and its record
// replays it.
void PlaythroughEndToEndTest::ChatAndWhispers() {
    std::string out = e2e.Run("click message\nstep 1");
    ASSERT_TRUE(Has(out, "screen MessageListPanel")) << out;
    EXPECT_TRUE(Has(out, "loopListView/Content/MessageItem2 \"林夜\"")) << out;
    e2e.ExpectAllReachable("MessageListPanel");
    out = e2e.Run("click loopListView/Content/MessageItem2\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen MessageChatPanel")) << out;
    e2e.ExpectAllReachable("MessageChatPanel");
    out = e2e.Run("click chooseStoryStatus/loopListView/Content/ChatStoryItem1\nstep 0.3");
    EXPECT_TRUE(Has(out, "外面下雨了")) << out;
    out = e2e.Run("click validStatus/sendBtn\nstep 6");
    EXPECT_TRUE(Has(out, "记得带伞。")) << out;
    out = e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem2\nstep 0.3\nclick validStatus/sendBtn\n");
    for (int i = 0; i < 40 && !Has(out, "【雨天】"); ++i) out = e2e.Run("step 0.5");
    for (int i = 0; i < 6; ++i) out += e2e.Run("step 0.5");  // its reward's toast
    EXPECT_TRUE(Has(out, "我去接你。")) << out;
    out = e2e.Run("click chatRecordBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "MessageRecordItem1 \"雨天\"")) << out;
    out = e2e.Run("click loopListView/Content/MessageRecordItem1\nstep 0.5");
    EXPECT_TRUE(Has(out, "screen MessageRecordChatPanel")) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// Taps the date player's box on until it offers its choices (or says `line`); what it printed.
static std::string TapUntilChoice(EndToEnd& e2e, const std::string& line = {}) {
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        const std::string out = e2e.Run("click contentBtn\nstep 1.5");
        seen += out;
        if (!ButtonEndingIn(out, "playerSeleteView/item0/Button").empty()) break;
        if (!line.empty() && Has(out, line)) break;
    }
    return seen;
}

// The lover: his calendar books tomorrow's walk in the park, a day later the big map shows the
// date at the park, which plays it to its end and pays what its box shows; the page tells of the
// date, the gallery replays it, and an encounter chapter plays and opens the next.
void PlaythroughEndToEndTest::Dating() {
    std::string out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_TRUE(Has(out, "screen SweetiePanel")) << out;
    // The days together, before the walk's day comes.
    EXPECT_EQ(ListedText(out, "firsttimetips"), DaysTogether()) << out;
    const std::int64_t before = Today();
    out = e2e.Run("click calenderBtn\nstep 1");
    ASSERT_TRUE(Has(out, "screen DateCalenderPanel")) << out;
    e2e.ExpectAllReachable("DateCalenderPanel");
    const std::string today = ButtonEndingIn(out, "/dayBtn", "(disabled)");
    ASSERT_TRUE(Has(today, "slots/slot")) << out;
    const int todayCell = std::stoi(today.substr(today.find("slots/slot") + 10));
    out = e2e.Run("click slots/slot" + std::to_string(todayCell + 1) + "/dayBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "这一天还没有安排，邀请他约会吧~")) << out;

    out = e2e.Run("click dateBtn\nstep 3");
    ASSERT_TRUE(Has(out, "screen SweetDatePanel")) << out;
    for (const char* choice : {"上午十点", "中央公园", "去公园散步"}) {
        out = TapUntilChoice(e2e);
        ASSERT_FALSE(ButtonNamed(out, choice).empty()) << out << "\n" << choice;
        e2e.Run("click " + ButtonNamed(out, choice) + "\nstep 1.5");
    }
    out = TapUntilChoice(e2e, "明天见");
    EXPECT_TRUE(Has(out, "好，就这么说定了。明天见。")) << out;
    out = e2e.Run("click contentBtn\nstep 3");
    ASSERT_TRUE(Has(out, "screen DateCalenderPanel")) << out;
    EXPECT_TRUE(Has(out, "10点，约好在中央公园见面。")) << out;

    out = e2e.Run("click backBtn\nstep 1\nclick topRoot/backBtn\nstep 1\nclick map\nstep 6");
    ASSERT_TRUE(Has(out, "screen BigMapPanel")) << out;
    EXPECT_EQ(ListedText(out, "date/date_info"), "中央公园 10:00") << out;
    // Before its hour the park plays as any place; the player waits on the map until ten
    // tomorrow (the game's clock, in the server's zone), and then the park plays the date.
    const std::string park =
        std::string(EndToEnd::kDragMapLeft) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn\nstep 6";
    out = e2e.Run(park);
    ASSERT_TRUE(Has(out, "screen CommonScenePanel")) << out;
    EXPECT_FALSE(Has(out, "林荫道上的落叶被风吹得沙沙作响。")) << out << "\nnot before its hour";
    out = e2e.Run("click topRoot/backBtn\nstep 3");
    ASSERT_TRUE(Has(out, "screen BigMapPanel")) << out;
    out = e2e.Run("step " + std::to_string(SecondsTo(1, 10) + 60));
    EXPECT_EQ(ListedText(out, "date/date_info"), "中央公园 10:00") << out;
    out = e2e.Run(park);
    ASSERT_TRUE(Has(out, "林荫道上的落叶被风吹得沙沙作响。")) << out;
    std::string date;
    const auto datePaid = DialogueReward(&date);
    EXPECT_TRUE(Has(date, "下次还一起来吧。")) << date;
    EXPECT_EQ(datePaid, (std::map<std::string, long long>{{"玫瑰花束", 1}, {"金币", 300}})) << date;
    Gain(datePaid);
    // Back on the main screen the new day's login cat comes; the player takes the day's reward.
    out = e2e.Run("click topRoot/backBtn\nstep 2\nclick topRoot/backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
    e2e.ExpectAllReachable("SevenDaysLoginPanel");
    e2e.Run("click cat/cat_click\nstep 2.5");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the date's gold and the login cat's day");

    out = e2e.Run("click lover_group/lover\nstep 1");
    EXPECT_TRUE(Has(ListedText(out, "event_desc"), "我们一起度过了美好的约会")) << out;
    // A day on, one day more together.
    EXPECT_EQ(Today(), before + 1) << "the walk's day";
    EXPECT_EQ(ListedText(out, "firsttimetips"), DaysTogether()) << out;
    out = e2e.Run("click loverVideoBtn\nstep 1");
    ASSERT_TRUE(Has(out, "screen LoverVideoPanel")) << out;
    EXPECT_TRUE(Has(out, "\"在中央公园的林荫道上慢慢走。\"")) << out << "\nthe walk is open";
    e2e.Run("click backBtn\nstep 1");

    out = e2e.Run("click videoBtn\nstep 1");
    ASSERT_TRUE(Has(out, "screen EncounterPanel")) << out;
    e2e.ExpectAllReachable("EncounterPanel");
    const std::string chapter = ButtonEndingIn(out, "/enter");
    ASSERT_TRUE(Has(chapter, "anchor1")) << out << "\nthe second chapter is open";
    out = e2e.Run("click " + chapter + "\nstep 2");
    const auto chapterPaid = DialogueReward(&out);
    EXPECT_TRUE(Has(out, "傍晚的咖啡馆里")) << out;
    EXPECT_FALSE(chapterPaid.empty()) << out << "\nthe chapter's first play pays its award";
    Gain(chapterPaid);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 3\nshow");
    EXPECT_TRUE(Has(ButtonEndingIn(out, "/enter"), "anchor2")) << out << "\nthe third chapter opened";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
}

// The lover's room: his entry dialogue pays what its box shows, a tap on him, his words and a
// gift from the bag; the whisper button plays his whisper. The goal board then has the level's
// goals done and its claim pays the level's reward (the old photo the player holds comes
// decomposed into gold); two bracelets of the bag raise his resonance to the next level's goal.
void PlaythroughEndToEndTest::GiftAndGoals() {
    std::string out = e2e.Run("step 1\nclick common_info/goal/goal_button\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen GoalCardPanel")) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "card_104/go_to").empty()) << out << "\nthe gift is not given yet";
    EXPECT_FALSE(ButtonEndingIn(out, "content/main/level_reward", "(disabled)").empty()) << out;
    Leave("GoalCardPanel", "content/main/back");

    // His entry dialogue is the encounter's chapter, which paid its award when it played.
    EnterTheLoversRoom();
    if (HasFatalFailure()) return;
    out = e2e.Run("step 3\nclick Room/Character\nstep 2");
    out += e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GivingPresentsPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick menuRoot/givingPresentsBtn\nstep 1");
    const std::string chocolate = ButtonEndingIn(out, "MultiDataItem0/1/bagItem/btn");
    ASSERT_FALSE(chocolate.empty()) << out << "\nthe bag's two gifts";
    out = e2e.Run("click " + chocolate + "\nstep 0.5");
    EXPECT_EQ(ListedText(out, "giftItemPanel/giftName"), "手工巧克力") << out;
    // The gift is wrapped and sent; what he gives back passes by in toasts while the gift's panel
    // slides away (GainToasts reads them).
    out = e2e.Run("click giftItemPanelRoot/giftItemPanel/sendGiftBtn");
    expectedBag["手工巧克力"] -= 1;
    e2e.StepUntil([] { return !OnTop("GivingPresentsPanel") && !OnTop("NetWaitMaskPanel"); }, 8);
    for (int i = 0; i < 8; ++i) out += e2e.Run("step 0.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");

    out = e2e.Run("step 3\nclick bottomRoot/whisperBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("WhisperPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 2\nshow");
    e2e.ExpectAllReachable("WhisperPanel");
    EXPECT_EQ(ListedText(out, "firstEnterTips/enterTips"), "这是沈川留给你的录音机，里面存着沈川想对你说的悄悄话。") << out;
    // The whisper plays: its lines come in the toy's bubble as it goes.
    out = e2e.Run("click firstEnterTips/closeEnterTipsBtn\nstep 0.5\nclick playRoot/playBtn\nstep 6");
    EXPECT_EQ(ListedText(out, "playRoot/whisperName"), "晚安") << out;
    EXPECT_EQ(ListedText(out, "toyTalk/toyTalkDesc"), "晚安。") << out;
    EXPECT_EQ(ListedText(out, "playRoot/audioTime"), "00:06") << out;
    MoveEnergy(-ConstantRow(1013));  // a whisper's listen

    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the room's entry and his return for the gift");
    out = e2e.Run("click common_info/goal/goal_button\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen GoalCardPanel")) << out;
    e2e.ExpectAllReachable("GoalCardPanel");
    EXPECT_EQ(ButtonEndingIn(out, "card_104/go_to"), "") << out << "\nthe gift is done";
    ASSERT_EQ(ButtonEndingIn(out, "content/main/level_reward", "(disabled)"), "") << out;
    e2e.Run("click content/main/level_reward\nstep 1");
    out = CloseRewardBox();
    EXPECT_EQ(RewardsListed(out), (std::map<std::string, long long>{{"钻石", 50}, {"金币", 1000}, {"旧照片", 1}})) << out;
    Gain(RewardsListed(out));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("RewardDecomposePanel"); }, 5)) << e2e.Run("screens");
    // The screen names what the player held already and what it comes as instead.
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "RewardDecomposePanel/decomposedList/0"), "旧照片") << out << "\nthe photo held already";
    EXPECT_EQ(ListedText(out, "rewardList/0/content/name"), "金币") << out;
    EXPECT_EQ(ListedNumber(out, "rewardList/0/content/num_bg/num"), 200) << out << "\nis paid as 200 gold";
    expectedBag["旧照片"] -= 1;
    Gain({{ListedText(out, "rewardList/0/content/name"), ListedNumber(out, "rewardList/0/content/num_bg/num")}});
    out = e2e.Run("click cover\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("NewFuncUnlockPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GoalCardPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 2");
    EXPECT_TRUE(Has(out, "card_105/detail \"Tavin的共鸣度达到150\"")) << out << "\nlevel 3's goals";
    out = Leave("GoalCardPanel", "content/main/back");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    CheckTopBar("the level's reward");

    out = e2e.Run("show");
    const long long resonance = ListedNumber(out, "MainPanel/resonance_num");
    out = e2e.Run("click bag\nstep 1.5");
    for (int use = 0; use < 2; ++use) {
        ASSERT_FALSE(OpenBagCell(e2e, "星光手链").empty()) << e2e.Run("show") << "\nthe bracelets are in the bag";
        out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 2");
        ASSERT_TRUE(Has(out, "screen RPItemPanel")) << out;
        expectedBag["星光手链"] -= 1;
        e2e.Run("click UIRoot/Canvas/Level2/RPItemPanel/cover\nstep 1");
    }
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    out = e2e.Run("step 1\nclick common_info/goal/goal_button\nstep 1.5");
    EXPECT_EQ(ButtonEndingIn(out, "card_105/go_to"), "") << out << "\nthe resonance goal is done";
    out = Leave("GoalCardPanel", "content/main/back");
    EXPECT_EQ(ListedNumber(out, "MainPanel/resonance_num"), resonance + 60) << out;
}

namespace {

TEST_F(PlaythroughEndToEndTest, ANewPlayerReachesEveryFeatureByTapsAndGoesOnAfterAQuit) {
    using Stage = void (PlaythroughEndToEndTest::*)();
    // `owns`: the stage shows what can give or take an outfit, a skin or a card (a reward box, a
    // draw, an outfit worn, the shop), after which those screens are read too.
    struct Named {
        const char* name;
        Stage stage;
        bool owns = false;
    };
    // After each stage the top bar shows what the balances were and what the stage's screens
    // showed paid or charged, the bag what it held and what they showed given or taken, the
    // refill screen the energy, and (after the stages that can change them, and at the end) the
    // outfits screen, the chat skins and the cards what the player owned and what they showed given.
    const auto play = [this](std::initializer_list<Named> stages) {
        for (const Named& s : stages) {
            SCOPED_TRACE(std::string("the stage ") + s.name);
            (this->*s.stage)();
            if (HasFatalFailure()) return false;
            CheckTopBar(std::string("after the stage ") + s.name);
            CheckBag(std::string("after the stage ") + s.name);
            CheckEnergy(std::string("after the stage ") + s.name);
            if (s.owns) CheckOwned(std::string("after the stage ") + s.name);
        }
        return true;
    };
    if (!play({{"Start", &PlaythroughEndToEndTest::Start},
               {"PlayerAndMail", &PlaythroughEndToEndTest::PlayerAndMail},
               {"MainScreenAndMap", &PlaythroughEndToEndTest::MainScreenAndMap},
               {"ItemsAndOutfits", &PlaythroughEndToEndTest::ItemsAndOutfits, true},
               {"StoryAndGallery", &PlaythroughEndToEndTest::StoryAndGallery},
               {"ChatAndWhispers", &PlaythroughEndToEndTest::ChatAndWhispers},
               {"Dating", &PlaythroughEndToEndTest::Dating},
               {"GiftAndGoals", &PlaythroughEndToEndTest::GiftAndGoals, true}}))
        return;

    // Quit and start again on the same data folder: every screen lists what it listed before.
    const ScreenSnapshot beforeTheQuit = WhatTheScreensList();
    ASSERT_TRUE(e2e.RestartProgram([] { DeviceHost::Install(Engine::Application::persistentDataPath()); }));
    // The login screen logs in with the guest's record by itself; the player enters.
    std::string out = e2e.Run("step 3");
    ASSERT_FALSE(ButtonEndingIn(out, "LoginPanel/enterButton").empty()) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "UserAgreementPanel/acceptBtn").empty()) << out << "\nthe agreement is not asked again";
    e2e.Run("click enterButton\nstep 8");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) << e2e.Run("screens");
    const ScreenSnapshot afterTheQuit = WhatTheScreensList();
    const std::string differs = Differences(beforeTheQuit, afterTheQuit);
    EXPECT_TRUE(differs.empty()) << "after the quit the screens list otherwise:" << differs;
    CheckOwned("after the quit");

    play({{"CardsAndDraws", &PlaythroughEndToEndTest::CardsAndDraws, true},
          {"Battle", &PlaythroughEndToEndTest::Battle},
          {"StoryModes", &PlaythroughEndToEndTest::StoryModes, true},
          {"BondsAndPhotos", &PlaythroughEndToEndTest::BondsAndPhotos},
          {"Rooms", &PlaythroughEndToEndTest::Rooms},
          {"GardenAndCoffeeHouse", &PlaythroughEndToEndTest::GardenAndCoffeeHouse, true},
          {"ANewDay", &PlaythroughEndToEndTest::ANewDay},
          {"Shop", &PlaythroughEndToEndTest::Shop, true},
          {"Events", &PlaythroughEndToEndTest::Events, true},
          {"Festivals", &PlaythroughEndToEndTest::Festivals, true}});
}

}  // namespace
}  // namespace Norvane::App::playthrough
