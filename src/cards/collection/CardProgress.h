#pragma once
// How far a people card has been taken, read out of its record and the two progression tables:
// the star count, the reward state of an achievement key, the current level row, the resonance
// total, and the item choice of the one-key level-up. Every screen that shows progress (the
// tiles, the detail screen and its level and star pages, the experience bar) reads it here.
//
//   int stars = CardProgress::StarCount(*record);          // star_3 alone gives 3
//   auto plan = CardProgress::SelectLevelUpItems(*record, levels, owned);
//
// A record's card_lv outside the rarity's level list is clamped to the list (and logged), so a
// record the tables do not expect never reads past them.
#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class ArticleData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

struct CardExp;
struct CardSection;

class CardProgress {
public:
    // The keys of a card's achievement rewards and the record field each reads its state from.
    static constexpr int PerfectKey = 1;     // all_dlg
    static constexpr int MaxLevelKey = 2;    // max_lv
    static constexpr int FirstStarKey = 3;   // star_1 (4 star_2, 5 star_3)
    static constexpr int LastKey = 5;

    using Levels = std::vector<const CardExp*>;
    using Sections = std::vector<const CardSection*>;
    using OwnedItem = std::function<std::shared_ptr<const SprotoType::ItemData>(int itemId)>;

    // 0 to 3: star_1 above 0 gives 1, star_2 at least 1 gives 2, star_3 at least 1 gives 3; a
    // later star wins whatever the earlier fields hold.
    static int StarCount(const SprotoType::ArticleData& record);
    // 0 not reached, 1 reached and claimable, 2 claimed; keys outside 1 to 5 have no state (0).
    static int RewardState(const SprotoType::ArticleData& record, int key);

    // The player's record of the card (the article service's), or none.
    static std::shared_ptr<SprotoType::ArticleData> RecordOf(int cardId);

    // The level list and the section list of a rarity (table order).
    static Levels LevelsOf(int rarity);
    static Sections SectionsOf(int rarity);
    // The number of levels of the rarity (the top level).
    static int TopLevel(int rarity);
    // card_lv equals the top level.
    static bool AtTopLevel(const SprotoType::ArticleData& record, int rarity);
    // The stars equal the number of section rows minus 1.
    static bool AtTopStars(const SprotoType::ArticleData& record, int rarity);
    // The row of the record's level: list position card_lv - 1, clamped into the list (a level
    // outside it is logged once per call); none for an empty list.
    static const CardExp* CurrentLevelRow(const SprotoType::ArticleData& record, const Levels& levels);
    // The card's resonance: rewardRP of the level-ups done (the first card_lv - 1 level rows)
    // and of the star steps done (the first `stars` section rows).
    static int Resonance(const SprotoType::ArticleData& record, int rarity);

    // The one-key level-up's choice of items.
    struct LevelUpPlan {
        std::vector<std::shared_ptr<SprotoType::ItemData>> items;  // item_id and count (units spent)
        int gained = 0;                                            // experience of the units spent
    };
    // Walks the current level row's items in order, spending whole units of the player's first
    // entry of each (its `effect_1` experience a unit) until the experience still needed for the
    // next level is reached. An item without a row, or whose unit gives no experience, is left
    // untouched (spending it would gain nothing).
    static LevelUpPlan SelectLevelUpItems(const SprotoType::ArticleData& record, const Levels& levels,
                                          const OwnedItem& owned);
};

}  // namespace Norvane
