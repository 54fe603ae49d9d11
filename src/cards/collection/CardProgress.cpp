/*
 * Derives a card's progress from its record and the level and section rows of its rarity. Nothing
 * is stored: each call fetches the rows again, unless the caller passes a level list in. Rows are
 * addressed by position, so the results depend on the tables' order. Records and the player's
 * items are only read; the level-up plan is built from new objects.
 */
#include "cards/collection/CardProgress.h"

#include "articles/service/ArticleProxy.h"
#include "cards/collection/CardExpModel.h"
#include "cards/collection/CardSectionModel.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"

#include <algorithm>

namespace Norvane {

int CardProgress::StarCount(const SprotoType::ArticleData& record) {
    int stars = 0;
    // The checks run from lowest to highest and each overwrites the last, so the highest star
    // reached decides.
    if (record.star_1() > 0) stars = 1;
    if (record.star_2() >= 1) stars = 2;
    if (record.star_3() >= 1) stars = 3;
    return stars;
}

int CardProgress::RewardState(const SprotoType::ArticleData& record, int key) {
    switch (key) {
        case PerfectKey: return record.all_dlg();
        case MaxLevelKey: return record.max_lv();
        case FirstStarKey: return record.star_1();
        case FirstStarKey + 1: return record.star_2();
        case FirstStarKey + 2: return record.star_3();
        default: return 0;
    }
}

std::shared_ptr<SprotoType::ArticleData> CardProgress::RecordOf(int cardId) {
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    return articles ? articles->GetArticleById(cardId) : nullptr;
}

CardProgress::Levels CardProgress::LevelsOf(int rarity) { return CardExpModel::Instance().GetCardExpsByRarity(rarity); }

CardProgress::Sections CardProgress::SectionsOf(int rarity) {
    return CardSectionModel::Instance().GetCardSectionsByRarity(rarity);
}

int CardProgress::TopLevel(int rarity) { return static_cast<int>(LevelsOf(rarity).size()); }

bool CardProgress::AtTopLevel(const SprotoType::ArticleData& record, int rarity) {
    return record.card_lv() == TopLevel(rarity);
}

bool CardProgress::AtTopStars(const SprotoType::ArticleData& record, int rarity) {
    // Four section rows mean three stars at the top. A rarity without rows gives -1, which no star
    // count equals.
    return StarCount(record) == static_cast<int>(SectionsOf(rarity).size()) - 1;
}

const CardExp* CardProgress::CurrentLevelRow(const SprotoType::ArticleData& record, const Levels& levels) {
    // An empty list must leave here, since clamping between 1 and 0 is undefined.
    if (levels.empty()) return nullptr;
    const int count = static_cast<int>(levels.size());
    const int level = record.card_lv();
    if (level < 1 || level > count)
        Engine::Log::Warn("card {0}: level {1} is outside its {2} levels; level {3} is read", record.id(), level,
                          count, std::clamp(level, 1, count));
    // With 5 levels, a record at level 9 reads index 4 and one at level 0 reads index 0.
    return levels[static_cast<std::size_t>(std::clamp(level, 1, count) - 1)];
}

int CardProgress::Resonance(const SprotoType::ArticleData& record, int rarity) {
    int rp = 0;
    const Levels levels = LevelsOf(rarity);
    // Level 4 has 3 level-ups behind it; level 0 would give -1 and is raised to 0, and the upper
    // bound keeps the loop inside the list.
    const int done = std::clamp(record.card_lv() - 1, 0, static_cast<int>(levels.size()));
    for (int i = 0; i < done; ++i) rp += levels[static_cast<std::size_t>(i)]->rewardRP;
    const Sections sections = SectionsOf(rarity);
    // Limits the steps to the rows present, so a rarity with few or no sections is not read past
    // its end.
    const int steps = std::min(StarCount(record), static_cast<int>(sections.size()));
    for (int i = 0; i < steps; ++i) rp += sections[static_cast<std::size_t>(i)]->rewardRP;
    return rp;
}

CardProgress::LevelUpPlan CardProgress::SelectLevelUpItems(const SprotoType::ArticleData& record,
                                                            const Levels& levels, const OwnedItem& owned) {
    LevelUpPlan plan;
    const CardExp* row = CurrentLevelRow(record, levels);
    if (!row) return plan;
    // Zero or negative when the record already holds enough: 250 needed with 300 held gives -50.
    const int need = row->exp - record.card_exp();
    for (int id : StringHelper::String2IdList(row->itemID, ';')) {
        std::shared_ptr<const SprotoType::ItemData> entry = owned ? owned(id) : nullptr;
        if (!entry || entry->count() <= 0) continue;
        const Item* item = ItemModel::Instance().GetItemById(id);
        // A unit that gives nothing would never bring the loop below closer to the need and would
        // use up the whole stock.
        if (!item || item->effect_1 <= 0) {
            Engine::Log::Warn("card {0}: level item {1} gives no experience; it is not spent", record.id(), id);
            continue;
        }
        int left = entry->count();
        // Units are whole, so the last may overshoot: for 250, two units of 100 and then two of 40
        // gain 280.
        while (left >= 1 && plan.gained < need) {
            plan.gained += item->effect_1;
            --left;
        }
        // A new object carries the spent count, leaving the player's own entry unchanged.
        auto spent = std::make_shared<SprotoType::ItemData>();
        spent->set_item_id(id);
        spent->set_count(entry->count() - left);
        plan.items.push_back(std::move(spent));
        // Tested after the push, so when nothing is needed the first usable item is still listed,
        // with count 0.
        if (plan.gained >= need) break;
    }
    return plan;
}

}  // namespace Norvane
