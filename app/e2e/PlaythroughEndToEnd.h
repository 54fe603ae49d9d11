#pragma once
// One player's playthrough of the sample world (PlaythroughEndToEndTest.cpp): the fixture, its
// stages and what they read from the console. Every stage goes on from where the one before it
// left the player, by the console's taps, drags and steps only, and reads every balance and
// count it checks from what the screens list (app/testing/ConsoleListing.h).
#include "app/testing/BagListing.h"
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/ScreenSnapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::App::playthrough {

// The readers of the console's listing (app/testing/ConsoleListing.h), by their names here too.
using Norvane::App::ButtonEndingIn;
using Norvane::App::ButtonNamed;
using Norvane::App::CountShown;
using Norvane::App::Has;
using Norvane::App::Lines;
using Norvane::App::ListedButtons;
using Norvane::App::ListedNumber;
using Norvane::App::ListedText;
using Norvane::App::OnTop;
using Norvane::App::OpenBagCell;
using Norvane::App::ReadBag;
using Norvane::App::kUnreadable;
using Norvane::App::RewardsListed;
using Norvane::App::ScreenSnapshot;

// The balances the main screen's top bar shows.
struct Balances {
    long long diamonds = -1;
    long long gold = -1;
    bool operator==(const Balances&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Balances& b);

// The bag's counts by item name.
using Bag = std::map<std::string, long long>;

// The energy the player holds by the ledger: its points, the maximum the refill screen names, and
// the server's time of the next point it gives back below the maximum (0: none on its way).
struct Energy {
    long long points = -1;
    long long max = -1;
    std::int64_t nextPoint = 0;
};

// What the player owns as the outfits screen, the chat skins' screen and the card collection show it, by
// the names they show: the main screen character's outfits the dressing list offers ("套装 晨光衬衫";
// a single piece, which shows no name, by its kind and place: "发型 #2"), the chat skins whose
// selection offers no way to get them, every character's people cards the collection shows with
// their faces.
struct Owned {
    std::set<std::string> outfits;
    std::set<std::string> skins;
    std::set<std::string> cards;
};

class PlaythroughEndToEndTest : public ::testing::Test {
public:
    // The stages, in the order one player plays them.
    void Start();
    void PlayerAndMail();
    void MainScreenAndMap();
    void ItemsAndOutfits();
    void StoryAndGallery();
    void ChatAndWhispers();
    void Dating();
    void GiftAndGoals();
    void CardsAndDraws();
    void Battle();
    void StoryModes();
    void BondsAndPhotos();
    void Rooms();
    void GardenAndCoffeeHouse();
    void ANewDay();
    void Shop();
    void Events();
    void Festivals();

protected:
    // What the main screen's top bar shows once its counters have run (the main screen on top).
    Balances TopBar();
    // Back to the main screen by the top bar's back buttons the screens show; false when it
    // does not come.
    bool BackToMainScreen();
    // Taps `button` until the screen it leaves is no longer on top (a tap while the screen still
    // opens is not taken); what the console printed, and what it shows then.
    std::string Leave(const char* screen, const std::string& button);
    // Waits for the reward box, lets its cells come out and closes it by its button; what it
    // listed (the box's own listing). A box that does not come fails the stage, and what
    // `screens` says is returned.
    std::string CloseRewardBox(double wait = 5);
    // Reads the standing-picture dialogue on screen to its end (EndToEnd::TapThroughDialogue) and
    // the reward box it pays, which comes over it or after it: the cells of its boxes added up (a
    // box that does not come fails the stage). What the dialogue showed is added to `shown`.
    std::map<std::string, long long> DialogueReward(std::string* shown = nullptr);
    // From the main screen into the lover's room, through the dialogue that meets the player
    // there: the first time (`firstDialogue`) its reward box must come and is added to what the
    // player should hold; after that a box is a reward paid again.
    void EnterTheLoversRoom(bool firstDialogue = false);
    // Adds what a reward box listed to what the player should hold: the diamonds and the gold to
    // the expected balances, energy to the ledger's energy, the card materials to those the level
    // page lists, the stars and tickets to what no list shows, every other item to the bag. A
    // count the screen showed but that could not be read fails the stage.
    void Gain(const std::map<std::string, long long>& rewards);
    // Adds what the toasts shown since the last call named ("获得钻石(X10)", "获得回忆之书(X2)"), as
    // Gain does.
    void GainToasts();
    // The top bar shows the expected balances (after what the toasts named).
    void CheckTopBar(const std::string& what);
    // From the main screen: the energy the refill screen lists, "40/100" (-1 when it does not
    // read so), and back; `max` takes the maximum it names.
    long long EnergyListed(long long* max = nullptr);
    // The ledger's energy brought up to the server's now by the rule of its recovery (a point
    // every so many seconds below the maximum, Player/energy.json), then `change` added: a spend
    // the screen stated (negative) or a reward it showed.
    void MoveEnergy(long long change);
    // The refill screen lists the energy the ledger holds (after what the toasts named).
    void CheckEnergy(const std::string& what);
    // The whole number of the client's constant row `id` (ConstDataTable), for a price no screen
    // names: the energy a dream chapter (1012) or a whisper's listen (1013) takes.
    static long long ConstantRow(int id);
    // From the main screen: the bag's counts as its screen lists them, and back.
    Bag BagListed();
    // How many of the item named `name` the bag lists (0 when no cell holds it); from the main
    // screen and back.
    long long BagCount(const std::string& name);
    // Seconds from the server's now to `hour` o'clock of the day after `days` days (the server's
    // zone).
    std::int64_t SecondsTo(int days, int hour);
    // The server's day (in its zone, counted from 1970-01-01) of the server's now.
    std::int64_t Today();
    // What the first character's page says of the days together, counted from his first date
    // record that has happened (the sample's, Dating/date_events.json) to today, that day the
    // first: "2026年1月1日，我们在一起了，今天是在一起的第340天".
    std::string DaysTogether();
    // Back to the main screen over a new day: the day's login cat comes on the way or there, and
    // the player takes its reward (added to what the top bar should show); false when the main
    // screen does not come.
    bool HomeOverANewDay();
    // The bag lists what the player should hold (after what the toasts named); from the main
    // screen and back.
    void CheckBag(const std::string& what);
    // From the main screen: how many of the card materials giving `worth` experience the first
    // character's card's level page lists (the bag does not list materials), and back.
    long long MaterialsListed(long long worth);
    // From the main screen: the outfits, the chat skins and the cards the player owns as the
    // outfits screen, the chat skins' screen and the card collection show them, and back. An entry whose
    // name cannot be read fails the stage.
    Owned OwnedListed();
    // The outfits screen, the chat skins' screen and the card collection list what the ledger says the
    // player owns (after what the toasts named); from the main screen and back.
    void CheckOwned(const std::string& what);
    // From the main screen: what the screens list of the player's state (the top bar and the
    // main screen, the bag, each mail, the lover's page, calendar and encounters, the goal board,
    // the outfits, the first character's cards, the sign-in and the seven days), and back.
    ScreenSnapshot WhatTheScreensList();

    // The program as `norvane --console` runs it: the device's host (its camera, its gallery) is
    // installed before the wiring, at each start.
    EndToEnd e2e{EndToEnd::Options{{}, false}};
    // The balances as the player first read them on the top bar, and what the stages since added
    // to them by what the screens showed paid or charged.
    Balances expected;
    // The bag as the player first read it, and what the stages since added and took by what the
    // screens showed: rewards, goods bought, gifts given, items used.
    Bag expectedBag;
    // The card materials the card's level page lists, by the experience each gives, as the
    // player last counted them there and what the stages since showed given and taken.
    std::map<long long, long long> expectedMaterials;
    // The energy as the player first read it on the refill screen, and what the stages since
    // showed spent and paid.
    Energy expectedEnergy;
    // What the screens showed given and taken of what neither the bag nor the top bar lists: the
    // stars (星辉), the make-up cards of the sign-in (补签卡), the lottery's accelerators (加速器),
    // the dust (星尘), the modern and ancient cards (by their names; the collection's tabs of them take no tap).
    Bag expectedUnlisted;
    // The outfits, skins and cards as the player first read them on their screens, and those the
    // stages since showed given (a reward box's card, by the card its item names).
    Owned expectedOwned;

private:
    // Where what a reward or a toast names goes in the ledger (as Gain says).
    void AddToWhatIsHeld(const std::string& name, long long count);

    std::size_t toastsRead_ = 0;  // the transcript's toasts are counted up to here
    std::set<std::string> lastToasts_;  // the toasts the last answer that listed anything showed
};

}  // namespace Norvane::App::playthrough
