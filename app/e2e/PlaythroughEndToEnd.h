#pragma once
// One player's playthrough of the sample world (PlaythroughEndToEndTest.cpp): the fixture, its
// stages and what they read from the console. Every stage goes on from where the one before it
// left the player, by the console's taps, drags and steps only, and reads every balance and
// count it checks from what the screens list (app/testing/ConsoleListing.h).
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace norvane::playthrough {

// The readers of the console's listing (app/testing/ConsoleListing.h), by their names here too.
using norvane::ButtonEndingIn;
using norvane::ButtonNamed;
using norvane::Has;
using norvane::Lines;
using norvane::ListedButtons;
using norvane::ListedNumber;
using norvane::ListedText;
using norvane::OnTop;
using norvane::RewardsListed;

// The balances the main screen's top bar shows.
struct Balances {
    long long diamonds = -1;
    long long gold = -1;
    bool operator==(const Balances&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Balances& b);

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
    // listed (the box's own listing), or what `screens` says when no box came.
    std::string CloseRewardBox(double wait = 5);
    // From the main screen into the lover's room, through the dialogue that meets the player
    // there (and its reward box).
    void EnterTheLoversRoom();
    // Adds the diamonds and the gold of what a reward box listed to the expected balances.
    void Gain(const std::map<std::string, long long>& rewards);
    // Adds the diamonds and the gold that the toasts shown since the last call named ("获得钻石(X10)").
    void GainToasts();
    // The top bar shows the expected balances (after what the toasts named).
    void CheckTopBar(const std::string& what);

    // The program as `norvane --console` runs it: the device's host (its camera, its gallery) is
    // installed before the wiring, at each start.
    EndToEnd e2e{EndToEnd::Options{{}, false}};
    // The balances as the player last read them on the top bar, and what the stages since added
    // to them by what the screens showed.
    Balances expected;

private:
    std::size_t toastsRead_ = 0;  // the transcript's toasts are counted up to here
    std::set<std::string> lastToasts_;  // the toasts the last answer that listed anything showed
};

}  // namespace norvane::playthrough
