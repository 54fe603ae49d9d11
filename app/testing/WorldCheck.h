#pragma once
// The world check: whether the world a new player plays is whole. It reads the shipped content,
// not code: the client's tables (Data/Table), the article files (Data/Article), the atlases, the
// DIY screen's template, and the local server's data (Server/); and, of the local server itself,
// the goal and task kinds it publishes as counted (localserver/CountedKinds.h).
//
// From what a new player holds (Server/items.json, the story cards of Server/Articles/articles.json
// not locked, Server/Outfits/fashions.json, the characters' points of Server/player.json) and every
// road that pays (the reward, item and item-list columns of the tables the local server reads,
// the item lists of its data, its draw pools), it computes what a player can get: items, story
// cards (a card item gives its card), outfits, and for each character whether its points can rise
// without end (an item that raises them is paid by a road) or only by the items held. Then it
// holds what the screens ask for to that:
//   - a story card a player holds, is listed with, or can get has its article file;
//   - an item a screen asks to spend or hand in (a card's level items, a section's raise), a
//     healing stage's card and the shared decks' slots, a fund level's and a resonance goal's
//     points are given by some road; a fund level shows what it pays, and a fund's outfit (paid
//     with its last level) is the character's own;
//   - a goal or task row asks for a kind the server counts;
//   - a picture a row names (a column, or a prefix plus the cell) is in its atlas;
//   - each choice set of the DIY steps fills the screen's food slots and holds what an order takes;
//   - a road pays only ids the tables hold, from Reward rows that exist.
// And, of the sources, the developer lists (present in the developer build only) name ids the
// tables hold, and the published counted kinds agree with the server's counting calls.
//
// What it cannot see: whether a road a table names is open to a new player (a shop row on sale,
// an event running), how often a road pays (a paid road counts as paying without end), the
// conditions of a road beyond its row (levels, prices, times), rewards the server computes in
// code rather than reads, and any road of a file or column not in its tables below.
//
//   std::vector<std::string> findings = WorldFindings(content, PublishedCountedKinds());
//   // "Data/Table/MissionTable.json id 103 cardsId: heals battle card 1306, whose story card 3302 no road gives"
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Norvane::App {

// The goal kinds (TaskCard `type`) and event-task kinds the local server counts.
struct CountedKinds {
    std::set<int> goals;
    std::set<int> eventTasks;
};

// The kinds the local server publishes as counted (localserver/CountedKinds.h).
CountedKinds PublishedCountedKinds();

// Every finding over the content at `content`, one line each: the file, the row id, the column,
// and what is wrong. The pictures are looked up by the program's own look-ups (MissingContent,
// ContentCheck.h), so Engine::Application's content path must be `content`.
std::vector<std::string> WorldFindings(const std::filesystem::path& content, const CountedKinds& counted);

// The developer lists of the sources below `checkout` (the rewards of the test reward box, the
// card of the new-card test) that name ids the tables of `content` do not hold, or that are no
// longer where the check reads them. None when the sources have no developer tools.
std::vector<std::string> DeveloperListFindings(const std::filesystem::path& checkout,
                                               const std::filesystem::path& content);

// The published counted kinds against the local server's sources below `checkout`: a kind that
// something counts (a deed some module reports, ReportDeed, that the goal board's or the event
// tasks' table of deeds gives that kind; or a direct CountGoal/ReachGoal, CountEventTask/
// ReachEventTask with that kind) that the list lacks, or a listed kind nothing counts.
std::vector<std::string> CountedKindsFindings(const std::filesystem::path& checkout, const CountedKinds& published);

}  // namespace Norvane::App
