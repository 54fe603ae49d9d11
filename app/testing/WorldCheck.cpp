// The world check (app/testing/WorldCheck.h): what a new player can get against what the screens
// ask for, over the shipped content and the local server's data.
#include "app/testing/WorldCheck.h"

#include "app/testing/ContentCheck.h"
#include "app/testing/ContentNames.h"
#include "localserver/CountedKinds.h"
#include "tables/ConstantRows.h"
#include "tables/RewardModel.h"
#include "tables/TableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// ---------------------------------------------------------------------------------------------
// The roads that pay, and what the screens ask for: each a column of a table (or a field of the
// server's data). An entry is added here with the road or the screen that reads the column.

// What a cell of a road pays.
enum class Pays {
    RewardRow,  // the id of a Reward row: its items
    Id,         // one item, story card or outfit by its id
    ItemList,   // "id&count;id&count" pairs
};

// A column of a table the local server reads whose cell it pays (on the rows whose `onlyIf`
// column is true, when one is given).
struct Road {
    const char* table;
    const char* column;
    Pays pays;
    const char* onlyIf = nullptr;
};

constexpr Road kRoads[] = {
    {"GoodsTable", "descTypeid", Pays::Id, "isAvailable"},  // the shops' goods on sale
    {"GoodsTable", "rewardId", Pays::RewardRow, "isAvailable"},
    {"ActivityGoodsTable", "showId", Pays::Id},  // the events' shops
    {"ActivityGoodsTable", "reward", Pays::RewardRow},
    {"ActivityDrawingGoodsTable", "showId", Pays::Id},
    {"ActivityDrawingGoodsTable", "reward", Pays::RewardRow},
    {"ActivityBirthdayTaskTable", "normalReward", Pays::RewardRow},
    {"ActivityBirthdayTaskTable", "loverReward", Pays::RewardRow},
    {"ActivityNewyearTaskTable", "reward", Pays::RewardRow},
    {"ActivitySecretsTaskTable", "reward", Pays::RewardRow},
    {"ActivityTempleSignRewardTable", "reward_id", Pays::RewardRow},
    {"ActivityTotalRechargeTable", "rewardId", Pays::RewardRow},
    {"CardsQuestTable", "reward", Pays::RewardRow},
    {"DetectiveThemeTable", "award", Pays::RewardRow},
    {"DreamChapterTable", "award", Pays::RewardRow},
    {"EdsTable", "reward", Pays::RewardRow},
    {"EncounterTable", "award", Pays::RewardRow},
    {"EncounterTable", "item", Pays::Id},
    {"JigsawRewardTable", "reward", Pays::RewardRow},
    {"LotteryInfoTable", "reward", Pays::RewardRow},
    {"MissionTable", "reward1", Pays::ItemList},  // a battle stage's win
    {"RPFundTable", "reward_id", Pays::RewardRow},  // the funds' levels
    {"RechargeTable", "showReward", Pays::RewardRow},
    {"SevenDaysTaskTable", "reward", Pays::RewardRow},
    {"SevenLoginTable", "reward", Pays::RewardRow},
    {"SignInTable", "reward", Pays::RewardRow},
    {"TaskCardTable", "reward", Pays::RewardRow},  // the goal board
    {"TaskLevelTable", "reward", Pays::RewardRow},
    {"WhisperInfoTable", "item", Pays::Id},
    {"ArticleAttrTable", "achieveReward", Pays::ItemList},  // a story card's achievement
};

// A field of the local server's data that pays: of each element of the list `list` (the file's
// own list when empty), the field `field` (the element itself when empty). Besides these, every
// item record ({"item_id", "count"}) anywhere in a file of Server/ pays, but in the files of
// what a new player holds (kHeldFiles).
struct ServerRoad {
    const char* file;
    const char* list;
    const char* field;
    Pays pays;
};

constexpr ServerRoad kServerRoads[] = {
    {"Lottery/rules.json", "rewards", "item", Pays::Id},  // the classic draw's pool
    {"Lottery/rules.json", "rewards", "card", Pays::Id},
    {"Lottery/rules.json", "draw", "", Pays::Id},
    {"SPDialog/rewards.json", "", "reward", Pays::RewardRow},  // a standing-picture dialogue's award
};

constexpr const char* kHeldFiles[] = {"items.json", "player.json", "Articles/articles.json", "Outfits/fashions.json"};

// A column whose cell names items a screen asks the player to spend or hand in: each one must be
// held by a new player or paid by some road.
struct ItemNeed {
    const char* table;
    const char* column;
    Pays names;  // Pays::Id: ";"-separated ids; Pays::ItemList: "id&count" pairs
};

constexpr ItemNeed kItemNeeds[] = {
    {"CardExpTable", "itemID", Pays::Id},            // a card's level items
    {"CardSectionTable", "needItem", Pays::ItemList},  // a card section's raise
};

// A column whose cell, with `prefix` before it, names an atlas sprite a screen shows.
struct Picture {
    const char* table;
    const char* column;
    const char* prefix = "";
};

constexpr Picture kPictures[] = {
    {"DonutMakingTable", "icon"},      // a DIY food slot
    {"DonutMakingTable", "resource"},  // the layer on the plate
    {"MissionTable", "level", "Healing_txt_checkpoint_difficulty0"},  // a battle stage's difficulty
    {"TimeLimitPackTable", "chrId", "TimeLimitPack_txt_name0"},        // a pack's character name
};

// A column of a goal or task table whose cell is the kind of deed the row waits for.
struct TaskKindColumn {
    const char* table;
    const char* column;
    bool goal;  // a goal-board goal (else an event task)
};

constexpr TaskKindColumn kTaskKinds[] = {
    {"TaskCardTable", "type", true},
    {"SevenDaysTaskTable", "valueType", false},
    {"ActivityNewyearTaskTable", "requestStats", false},
};

// A list the developer tools show, in their source: the integers after `anchor` in the body of
// `function` (to the end of the statement) are ids of `table`, or every `every`-th of them is
// (2: a list of id and count pairs).
struct DeveloperList {
    const char* file;
    const char* function;
    const char* anchor;
    const char* table;
    const char* what;
    int every = 1;
};

constexpr DeveloperList kDeveloperLists[] = {
    {"src/devtools/gm/SettingPanel.Tests.cpp", "OnMessageBoxTestAwardBtnClick", "ids[] =", "ItemTable", "\"Box: rewards\""},
    {"src/devtools/gm/SettingPanel.Tests.cpp", "OnNewCardUnlockBtnClick", "data->id =", "ArticleAttrTable", "\"New card\""},
    {"src/devtools/gm/SettingPanel.Tests.cpp", "OpenSettlementSoon", "GetArticleAttrById(", "ArticleAttrTable",
     "\"Settlement\": the chapter"},
    {"src/devtools/gm/SettingPanel.Tests.cpp", "OpenSettlementSoon", "rewards[] =", "ItemTable", "\"Settlement\": rewards", 2},
};

// The goal kind of a resonance goal (its value: the points to reach).
constexpr int kResonanceGoal = static_cast<int>(GoalKind::Resonance);
// The DIY screen's template, whose food-slot components are the slots a step's choices fill.
constexpr const char* kDiyTemplate = "Blueprints/UI/DIYHousePanel.json";
constexpr const char* kFoodSlot = "DIYHouseFoodSlot";
constexpr int kDiySteps = 3;

// ---------------------------------------------------------------------------------------------

std::string TableFile(const std::string& table) { return "Data/Table/" + table + ".json"; }

std::string At(const std::string& table, long long id, const std::string& column) {
    return TableFile(table) + " id " + std::to_string(id) + " " + column;
}

int IntOf(const Json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) return 0;
    if (it->is_number_integer()) return static_cast<int>(it->get<long long>());
    if (it->is_string()) return TableText::ParseInt(it->get<std::string>()).value_or(0);
    return 0;
}

std::string TextOf(const Json& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : CellText(*it);
}

std::string Pairs(const std::vector<ItemStack>& stacks) {
    std::string out;
    for (const ItemStack& s : stacks) out += (out.empty() ? "" : ", ") + std::to_string(s.item_id) + "×" + std::to_string(s.count);
    return out;
}

class World {
public:
    explicit World(fs::path content) : content_(std::move(content)) {
        for (const Json& row : Rows("RewardTable"))
            rewards_[IntOf(row, "id")] = RewardModel::ParseItemList(TextOf(row, "itemList"));
        for (const char* t : {"ItemTable", "ArticleAttrTable", "FashionTable", "CardsTable"})
            for (const Json& row : Rows(t)) byId_[t][IntOf(row, "id")] = &row;
        ReadHeld();
        ReadRoads();
    }

    const fs::path& content() const { return content_; }

    const Json& Rows(const std::string& table) {
        auto it = tables_.find(table);
        if (it == tables_.end()) {
            std::optional<Json> doc = ReadContentJson(content_ / TableFile(table));
            const Json* rows = doc ? TableRows(*doc) : nullptr;
            it = tables_.emplace(table, rows ? *rows : Json::array()).first;
        }
        return it->second;
    }

    const Json* Row(const std::string& table, int id) {
        auto t = byId_.find(table);
        if (t == byId_.end()) {
            for (const Json& row : Rows(table)) byId_[table][IntOf(row, "id")] = &row;
            t = byId_.find(table);
            if (t == byId_.end()) return nullptr;
        }
        auto r = t->second.find(id);
        return r == t->second.end() ? nullptr : r->second;
    }

    const std::vector<ItemStack>* Reward(int id) const {
        auto it = rewards_.find(id);
        return it == rewards_.end() ? nullptr : &it->second;
    }

    void Find(std::string line) {
        if (seen_.insert(line).second) findings_.push_back(std::move(line));
    }
    std::vector<std::string> TakeFindings() { return std::move(findings_); }

    // What a player holds at the start or can get.
    std::set<int> cardsHeld, cardsListed, cards, items, paidItems, outfits;
    std::map<int, int> heldCount;    // item -> how many a new player holds
    std::map<int, int> startPoints;  // character -> points at the start

    // The most points the character can reach: none when an item that raises them is paid by a
    // road (as often as one likes), else the start and what the held items raise.
    std::optional<long long> MostPoints(int chr) {
        long long most = startPoints.count(chr) ? startPoints[chr] : 0;
        for (const Json& row : Rows("ItemTable")) {
            if (IntOf(row, "type") != 1 || IntOf(row, "subtype") != 5 || IntOf(row, "chr") != chr) continue;
            const int id = IntOf(row, "id");
            if (paidItems.count(id)) return std::nullopt;
            most += static_cast<long long>(heldCount[id]) * IntOf(row, "effect_1");
        }
        return most;
    }

private:
    // `id` paid (or held); what it is decides what the player gets. `where` names the cell.
    void Give(int id, bool byRoad, const std::string& where) {
        if (id <= 0) return;
        if (Row("ArticleAttrTable", id)) {
            cards.insert(id);
            return;
        }
        if (const Json* item = Row("ItemTable", id)) {
            items.insert(id);
            if (byRoad) paidItems.insert(id);
            const int type = IntOf(*item, "type"), subtype = IntOf(*item, "subtype"), effect = IntOf(*item, "effect_1");
            if (type == 1 && subtype == 1 && Row("ArticleAttrTable", effect)) cards.insert(effect);
            if (type == 1 && subtype == 11) GiveReward(effect, byRoad, At("ItemTable", id, "effect_1"));
            if (type == 3 && IntOf(*item, "resultDecompose") > 0)
                GiveReward(IntOf(*item, "resultDecompose"), byRoad, At("ItemTable", id, "resultDecompose"));
            return;
        }
        if (Row("FashionTable", id)) {
            outfits.insert(id);
            return;
        }
        Find(where + ": pays " + std::to_string(id) + ", which neither the Item, the ArticleAttr nor the Fashion table holds");
    }

    void GiveReward(int rewardId, bool byRoad, const std::string& where) {
        if (rewardId <= 0) return;
        const std::vector<ItemStack>* stacks = Reward(rewardId);
        if (!stacks) {
            Find(where + ": names Reward row " + std::to_string(rewardId) + ", which the Reward table lacks");
            return;
        }
        if (!givenRewards_[byRoad].insert(rewardId).second) return;
        for (const ItemStack& s : *stacks) Give(s.item_id, byRoad, At("RewardTable", rewardId, "itemList"));
    }

    void Pay(const Json& cell, Pays pays, const std::string& where) {
        const std::string text = CellText(cell);
        switch (pays) {
            case Pays::RewardRow: GiveReward(TableText::ParseInt(text).value_or(0), true, where); break;
            case Pays::Id: Give(TableText::ParseInt(text).value_or(0), true, where); break;
            case Pays::ItemList:
                for (const ItemStack& s : RewardModel::ParseItemList(text)) Give(s.item_id, true, where);
                break;
        }
    }

    void ReadHeld() {
        const fs::path server = content_ / "Server";
        if (std::optional<Json> bag = ReadContentJson(server / "items.json"); bag && bag->is_array())
            for (const Json& entry : *bag) {
                const int id = IntOf(entry, "item_id");
                heldCount[id] += IntOf(entry, "count");
                Give(id, false, "Server/items.json item " + std::to_string(id));
            }
        if (std::optional<Json> list = ReadContentJson(server / "Articles/articles.json"); list && list->is_array())
            for (const Json& card : *list) {
                const int id = IntOf(card, "id");
                cardsListed.insert(id);
                if (IntOf(card, "state") >= 0) {
                    cardsHeld.insert(id);
                    cards.insert(id);
                }
            }
        if (std::optional<Json> list = ReadContentJson(server / "Outfits/fashions.json"); list && list->is_array())
            for (const Json& outfit : *list) outfits.insert(IntOf(outfit, "id"));
        if (std::optional<Json> player = ReadContentJson(server / "player.json"); player && player->is_object())
            for (const Json& c : player->value("characters", Json::array())) startPoints[IntOf(c, "id")] = IntOf(c, "rp");
    }

    // Every item record of a document of the server's data.
    void PayItemRecords(const Json& node, const std::string& file) {
        if (node.is_object()) {
            if (node.contains("item_id") && node.contains("count"))
                Give(IntOf(node, "item_id"), true, "Server/" + file + " item_id " + CellText(node["item_id"]));
            for (const auto& [key, value] : node.items()) PayItemRecords(value, file);
        } else if (node.is_array()) {
            for (const Json& value : node) PayItemRecords(value, file);
        }
    }

    void ReadRoads() {
        for (const Road& road : kRoads)
            for (const Json& row : Rows(road.table)) {
                if (road.onlyIf && !row.value(road.onlyIf, false)) continue;
                if (auto cell = row.find(road.column); cell != row.end())
                    Pay(*cell, road.pays, At(road.table, IntOf(row, "id"), road.column));
            }
        const fs::path server = content_ / "Server";
        std::error_code ec;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(server, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            const std::string name = f.lexically_relative(server).generic_string();
            if (std::find(std::begin(kHeldFiles), std::end(kHeldFiles), name) != std::end(kHeldFiles)) continue;
            if (std::optional<Json> doc = ReadContentJson(f)) PayItemRecords(*doc, name);
        }
        for (const ServerRoad& road : kServerRoads) {
            std::optional<Json> doc = ReadContentJson(server / road.file);
            if (!doc) continue;
            const Json* list = &*doc;
            if (*road.list) list = doc->is_object() && doc->contains(road.list) ? &(*doc)[road.list] : nullptr;
            if (!list || !list->is_array()) continue;
            for (const Json& element : *list) {
                const Json* cell = &element;
                if (*road.field) cell = element.is_object() && element.contains(road.field) ? &element[road.field] : nullptr;
                if (cell) Pay(*cell, road.pays, "Server/" + std::string(road.file) + " " + (*road.list ? road.list : "") +
                                                    (*road.list && *road.field ? " " : "") + road.field);
            }
        }
    }

    fs::path content_;
    std::map<std::string, Json> tables_;
    std::map<std::string, std::map<int, const Json*>> byId_;
    std::map<int, std::vector<ItemStack>> rewards_;
    std::map<bool, std::set<int>> givenRewards_;
    std::vector<std::string> findings_;
    std::set<std::string> seen_;
};

// a. Every story card a player holds, is listed with, or can get has its article file.
void CardFiles(World& w) {
    std::set<int> all = w.cards;
    all.insert(w.cardsListed.begin(), w.cardsListed.end());
    for (int id : all) {
        const Json* row = w.Row("ArticleAttrTable", id);
        if (!row) {
            w.Find("Server/Articles/articles.json id " + std::to_string(id) + ": lists a card the ArticleAttr table lacks");
            continue;
        }
        const std::string file =
            "Data/Article/" + std::to_string(IntOf(*row, "chr")) + "/" + std::to_string(IntOf(*row, "articleID")) + ".json";
        if (fs::exists(w.content() / file)) continue;
        const char* whose = w.cardsHeld.count(id) ? "a card the new player holds"
                            : w.cards.count(id)   ? "a card a road gives"
                                                  : "a card the new player's list shows";
        w.Find(At("ArticleAttrTable", id, "articleID") + ": no article file " + file + " (" + whose + ")");
    }
}

// b. The items a screen asks for.
void ItemsAskedFor(World& w) {
    for (const ItemNeed& need : kItemNeeds)
        for (const Json& row : w.Rows(need.table)) {
            const std::string cell = TextOf(row, need.column);
            std::vector<int> ids = need.names == Pays::Id ? TableText::IdList(cell) : std::vector<int>{};
            if (need.names == Pays::ItemList)
                for (const ItemStack& s : RewardModel::ParseItemList(cell)) ids.push_back(s.item_id);
            for (int id : ids)
                if (id > 0 && !w.items.count(id))
                    w.Find(At(need.table, IntOf(row, "id"), need.column) + ": asks for item " + std::to_string(id) +
                           ", which a new player does not hold and no road gives");
        }
}

// b. The healing stages' cards and the shared decks' slots.
void Healing(World& w) {
    std::set<int> healable;
    for (const Json& row : w.Rows("MissionTable")) {
        if (IntOf(row, "type") != 1) continue;
        const int id = IntOf(row, "id"), battleCard = IntOf(row, "cardsId");
        const Json* card = w.Row("CardsTable", battleCard);
        if (!card) {
            w.Find(At("MissionTable", id, "cardsId") + ": heals battle card " + std::to_string(battleCard) +
                   ", which the Cards table lacks");
            continue;
        }
        const int story = IntOf(*card, "articleId");
        if (w.cards.count(story)) {
            healable.insert(battleCard);
            continue;
        }
        w.Find(At("MissionTable", id, "cardsId") + ": heals battle card " + std::to_string(battleCard) + ", whose story card " +
               std::to_string(story) + " no road gives");
    }
    for (const Json& row : w.Rows("DeckTable")) {
        const std::vector<int> needs = TableText::IdList(TextOf(row, "cardsNeeded"));
        for (std::size_t slot = 0; slot < needs.size(); ++slot)
            if (needs[slot] > static_cast<int>(healable.size()))
                w.Find(At("DeckTable", IntOf(row, "id"), "cardsNeeded") + ": slot " + std::to_string(slot + 1) + " opens at " +
                       std::to_string(needs[slot]) + " healed cards, and at most " + std::to_string(healable.size()) +
                       " can be healed");
    }
}

// b. Points a fund level or a resonance goal needs, which the character's points must reach.
void Points(World& w, const std::string& table, const Json& row, const char* column, const char* chrColumn) {
    const int chr = IntOf(row, chrColumn), need = IntOf(row, column);
    const int start = w.startPoints.count(chr) ? w.startPoints[chr] : 0;
    if (need <= start) return;
    const std::optional<long long> most = w.MostPoints(chr);
    if (!most || *most >= need) return;
    w.Find(At(table, IntOf(row, "id"), column) + ": needs " + std::to_string(need) + " points of character " +
           std::to_string(chr) + ", who starts at " + std::to_string(start) + " and can reach " + std::to_string(*most) +
           " (no road pays an item that raises them)");
}

// b. The funds: their levels' points, a level shows what it pays, the outfit their screens show.
// The fund's outfit is paid with the character's last level, besides what that level's reward row
// pays (the server's fund rule), so it is found only when it is not the character's own outfit.
void Funds(World& w) {
    std::set<int> fundCharacters;
    for (const Json& row : w.Rows("RPFundTable")) {
        const int id = IntOf(row, "id"), chr = IntOf(row, "chr"), reward = IntOf(row, "reward_id");
        fundCharacters.insert(chr);
        Points(w, "RPFundTable", row, "rp", "chr");
        const std::vector<ItemStack>* stacks = w.Reward(reward);
        if (!stacks) continue;  // a missing row is the roads' finding
        if (stacks->size() > 1)
            w.Find(At("RPFundTable", id, "reward_id") + ": the level shows " + Pairs({stacks->front()}) + " and pays " +
                   Pairs(*stacks));
    }
    for (int chr : fundCharacters) {
        const int constId = ConstantRows::kFundOutfitBase + chr;
        const Json* c = w.Row("ConstDataTable", constId);
        const int outfit = c ? IntOf(*c, "valueInt") : 0;
        const std::string where = At("ConstDataTable", constId, "valueInt");
        if (outfit <= 0) {
            w.Find(where + ": the fund of character " + std::to_string(chr) + " shows no outfit as its reward");
            continue;
        }
        const Json* row = w.Row("FashionTable", outfit);
        if (!row) {
            w.Find(where + ": the fund of character " + std::to_string(chr) + " shows outfit " + std::to_string(outfit) +
                   ", which the Fashion table lacks");
            continue;
        }
        if (IntOf(*row, "chr") != chr)
            w.Find(where + ": the fund of character " + std::to_string(chr) + " shows outfit " + std::to_string(outfit) +
                   " of character " + std::to_string(IntOf(*row, "chr")));
    }
}

// b. The goal board's resonance goals.
void Goals(World& w) {
    for (const Json& row : w.Rows("TaskCardTable"))
        if (IntOf(row, "type") == kResonanceGoal) Points(w, "TaskCardTable", row, "value", "roleId");
}

// c. Every goal and task row asks for a kind the server counts.
void TaskKinds(World& w, const CountedKinds& counted) {
    for (const TaskKindColumn& c : kTaskKinds)
        for (const Json& row : w.Rows(c.table)) {
            const int kind = IntOf(row, c.column);
            if (kind == 0) continue;
            const std::set<int>& known = c.goal ? counted.goals : counted.eventTasks;
            if (!known.count(kind))
                w.Find(At(c.table, IntOf(row, "id"), c.column) + ": asks for " + (c.goal ? "goal" : "event task") + " kind " +
                       std::to_string(kind) + ", which no rule of the local server counts");
        }
}

// d. The pictures the rows name.
void Pictures(World& w) {
    std::vector<ContentName> names;
    for (const Picture& p : kPictures)
        for (const Json& row : w.Rows(p.table)) {
            const std::string cell = TextOf(row, p.column);
            if (cell.empty() || cell == "-1") continue;
            names.push_back({ContentKind::Sprite, p.prefix + cell, At(p.table, IntOf(row, "id"), p.column)});
        }
    for (std::string& line : MissingContent(names)) w.Find(std::move(line));
}

int CountComponents(const Json& node, const char* type) {
    int n = 0;
    if (node.is_object()) {
        for (const Json& c : node.value("components", Json::array()))
            if (c.is_object() && c.value("type", std::string()) == type) ++n;
        for (const Json& child : node.value("children", Json::array())) n += CountComponents(child, type);
    }
    return n;
}

// e. The DIY steps: the choices a step offers (step 1: every row of type 1; a later step: the
// rows of its type whose subType is the one picked before) fill the screen's food slots, and an
// order's accepted ids are offered after the order's own picks.
void DiyChoices(World& w) {
    std::optional<Json> screen = ReadContentJson(w.content() / kDiyTemplate);
    const int slots = screen ? CountComponents(*screen, kFoodSlot) : 0;
    const Json& rows = w.Rows("DonutMakingTable");
    if (rows.empty()) return;
    auto offered = [&](int step, int subType) {
        std::vector<const Json*> out;
        for (const Json& row : rows)
            if (IntOf(row, "type") == step && (step == 1 || IntOf(row, "subType") == subType)) out.push_back(&row);
        return out;
    };
    auto setSize = [&](const std::string& where, const std::string& which, std::size_t size) {
        if (static_cast<int>(size) < slots)
            w.Find(where + ": " + which + " offers " + std::to_string(size) + " choices for the " + std::to_string(slots) +
                   " food slots of " + kDiyTemplate);
        else if (static_cast<int>(size) > slots)
            w.Find(where + ": " + which + " offers " + std::to_string(size) + " choices, more than the " + std::to_string(slots) +
                   " food slots of " + kDiyTemplate + " show");
    };
    std::vector<const Json*> reachable = offered(1, 0);
    setSize(TableFile("DonutMakingTable") + " every row of type 1 type", "step 1", reachable.size());
    for (int step = 2; step <= kDiySteps; ++step) {
        std::vector<const Json*> next;
        for (const Json* before : reachable) {
            const std::vector<const Json*> choices = offered(step, IntOf(*before, "subType"));
            setSize(At("DonutMakingTable", IntOf(*before, "id"), "subType"),
                    "step " + std::to_string(step) + " after " + TextOf(*before, "name"), choices.size());
            for (const Json* c : choices)
                if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
        }
        reachable = std::move(next);
    }
    for (const Json& order : w.Rows("DonutQuestTable")) {
        std::vector<const Json*> picks;  // the order's accepted rows offered so far
        for (int step = 1; step <= kDiySteps; ++step) {
            const std::string column = "type" + std::to_string(step);
            std::vector<const Json*> next;
            for (int id : TableText::IdList(TextOf(order, column.c_str()))) {
                const Json* row = w.Row("DonutMakingTable", id);
                bool shown = false;
                if (row && IntOf(*row, "type") == step) {
                    if (step == 1) shown = true;
                    for (const Json* before : picks)
                        if (IntOf(*before, "subType") == IntOf(*row, "subType")) shown = true;
                }
                if (shown) {
                    next.push_back(row);
                    continue;
                }
                w.Find(At("DonutQuestTable", IntOf(order, "id"), column) + ": accepts " + std::to_string(id) + ", which step " +
                       std::to_string(step) + (row ? " never offers after the order's own picks" : " cannot offer: no DonutMaking row"));
            }
            picks = std::move(next);
        }
    }
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text without its comments (string literals kept as they stand).
std::string WithoutComments(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') {
            const std::size_t end = s.find('"', i + 1);
            out.append(s, i, end == std::string::npos ? std::string::npos : end + 1 - i);
            if (end == std::string::npos) break;
            i = end;
        } else if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i);
            if (i == std::string::npos) break;
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The enumerators and values of `enum class <name>` in the header's text.
std::map<std::string, int> Enumerators(const std::string& header, const std::string& name) {
    std::map<std::string, int> out;
    std::smatch body;
    const std::string text = WithoutComments(header);
    if (!std::regex_search(text, body, std::regex("enum class " + name + "\\s*\\{([^}]*)\\}"))) return out;
    const std::string inside = body[1];
    const std::regex entry("(\\w+)\\s*=\\s*(\\d+)");
    for (std::sregex_iterator it(inside.begin(), inside.end(), entry), end; it != end; ++it)
        out[(*it)[1]] = std::stoi((*it)[2]);
    return out;
}

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The kinds of the calls of those functions in the text whose second argument is an enumerator
// of the kind's enum (`CountGoal(call, GoalKind::Gift, chr)`, `Norvane::GoalKind::` too).
std::vector<std::string> KindsCalled(const std::string& text, std::initializer_list<const char*> functions,
                                     const std::string& qualifier) {
    std::vector<std::string> out;
    for (const char* function : functions) {
        const std::string call = std::string(function) + "(";
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            if (at > 0 && IdentifierChar(text[at - 1])) continue;
            const std::size_t comma = text.find_first_of(",)", at + call.size());
            if (comma == std::string::npos || text[comma] != ',') continue;
            std::size_t i = text.find_first_not_of(" \t\n", comma + 1);
            if (i == std::string::npos) continue;
            if (text.compare(i, 9, "Norvane::") == 0) i += 9;
            if (text.compare(i, qualifier.size(), qualifier) != 0) continue;
            i += qualifier.size();
            std::size_t end = i;
            while (end < text.size() && IdentifierChar(text[end])) ++end;
            out.push_back(text.substr(i, end - i));
        }
    }
    return out;
}

// The rows of a listener's table of deeds and kinds in the text (`{Deed::Gift, GoalKind::Gift}`,
// `Norvane::` too): deed -> kind.
void DeedTableRows(const std::string& text, const std::string& kindEnum, std::multimap<std::string, std::string>& out) {
    const std::regex row("\\{\\s*(?:Norvane::)?Deed::(\\w+)\\s*,\\s*(?:Norvane::)?" + kindEnum + "::(\\w+)\\s*\\}");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) out.emplace((*it)[1].str(), (*it)[2].str());
}

}  // namespace

CountedKinds PublishedCountedKinds() {
    CountedKinds out;
    for (GoalKind k : kCountedGoalKinds) out.goals.insert(static_cast<int>(k));
    for (EventTaskKind k : kCountedEventTaskKinds) out.eventTasks.insert(static_cast<int>(k));
    return out;
}

std::vector<std::string> WorldFindings(const fs::path& content, const CountedKinds& counted) {
    World w(content);
    CardFiles(w);
    ItemsAskedFor(w);
    Healing(w);
    Funds(w);
    Goals(w);
    TaskKinds(w, counted);
    Pictures(w);
    DiyChoices(w);
    return w.TakeFindings();
}

std::vector<std::string> DeveloperListFindings(const fs::path& checkout, const fs::path& content) {
    World w(content);
    std::vector<std::string> out;
    for (const DeveloperList& list : kDeveloperLists) {
        const fs::path file = checkout / list.file;
        if (!fs::exists(file)) continue;  // no developer tools in these sources
        const std::string text = WithoutComments(ReadText(file));
        const std::string where = std::string(list.file) + " " + list.function;
        const std::size_t body = text.find(std::string("::") + list.function + "(");
        const std::size_t anchor = body == std::string::npos ? body : text.find(list.anchor, body);
        const std::size_t end = anchor == std::string::npos ? anchor : text.find(';', anchor);
        if (end == std::string::npos) {
            out.push_back(where + ": the list " + list.what + " is not where the check reads it (\"" + list.anchor + "\")");
            continue;
        }
        const std::string statement = text.substr(anchor + std::string(list.anchor).size(), end - anchor);
        const std::regex number("\\b\\d+\\b");
        if (!std::regex_search(statement, number)) {
            out.push_back(where + " " + list.anchor + ": " + list.what + " names no id the check can read");
            continue;
        }
        int at = 0;
        for (std::sregex_iterator it(statement.begin(), statement.end(), number), stop; it != stop; ++it) {
            if (at++ % list.every != 0) continue;  // a count
            const int id = std::stoi(it->str());
            if (!w.Row(list.table, id))
                out.push_back(where + " " + list.anchor + ": " + list.what + " names " + std::to_string(id) + ", which " +
                              TableFile(list.table) + " lacks");
        }
    }
    return out;
}

std::vector<std::string> CountedKindsFindings(const fs::path& checkout, const CountedKinds& published) {
    const fs::path server = checkout / "localserver";
    const std::map<std::string, int> goals = Enumerators(ReadText(server / "GoalCounts.h"), "GoalKind");
    const std::map<std::string, int> tasks = Enumerators(ReadText(server / "EventTasks.h"), "EventTaskKind");
    std::map<int, std::string> goalCallers, taskCallers;  // kind -> a file that counts it
    std::vector<fs::path> files;
    std::error_code ec;
    // The frame and its modules (localserver/modules).
    for (fs::recursive_directory_iterator it(server, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string ext = it->path().extension().string();
        if ((ext == ".cpp" || ext == ".h") && name.find("Test") == std::string::npos) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> deedReporters;          // deed -> a file that reports it
    std::multimap<std::string, std::string> goalsOf, tasksOf;  // deed -> the kinds its tables name
    for (const fs::path& f : files) {
        const std::string text = WithoutComments(ReadText(f));
        const std::string name = fs::relative(f, checkout).generic_string();
        for (const std::string& kind : KindsCalled(text, {"CountGoal", "ReachGoal"}, "GoalKind::"))
            if (auto k = goals.find(kind); k != goals.end()) goalCallers.emplace(k->second, name);
        for (const std::string& kind : KindsCalled(text, {"CountEventTask", "ReachEventTask"}, "EventTaskKind::"))
            if (auto k = tasks.find(kind); k != tasks.end()) taskCallers.emplace(k->second, name);
        for (const std::string& deed : KindsCalled(text, {"ReportDeed"}, "Deed::")) deedReporters.emplace(deed, name);
        DeedTableRows(text, "GoalKind", goalsOf);
        DeedTableRows(text, "EventTaskKind", tasksOf);
    }
    // A deed some module reports counts as every kind the listeners' tables give it.
    auto countedByDeeds = [&](const std::multimap<std::string, std::string>& kindsOf, const std::map<std::string, int>& kinds,
                              std::map<int, std::string>& callers) {
        for (const auto& [deed, kind] : kindsOf) {
            const auto reporter = deedReporters.find(deed);
            const auto k = kinds.find(kind);
            if (reporter != deedReporters.end() && k != kinds.end()) callers.emplace(k->second, reporter->second);
        }
    };
    countedByDeeds(goalsOf, goals, goalCallers);
    countedByDeeds(tasksOf, tasks, taskCallers);
    std::vector<std::string> out;
    auto compare = [&](const char* what, const std::map<int, std::string>& callers, const std::set<int>& listed) {
        for (const auto& [kind, file] : callers)
            if (!listed.count(kind))
                out.push_back(std::string("localserver/CountedKinds.h: ") + file + " counts " + what + " kind " +
                              std::to_string(kind) + ", which the published list lacks");
        for (int kind : listed)
            if (!callers.count(kind))
                out.push_back(std::string("localserver/CountedKinds.h: lists ") + what + " kind " + std::to_string(kind) +
                              " as counted, and no module of the local server counts it");
    };
    compare("goal", goalCallers, published.goals);
    compare("event task", taskCallers, published.eventTasks);
    if (goals.empty() || tasks.empty()) out.push_back("localserver: the kinds' enums are not where the check reads them");
    return out;
}

}  // namespace Norvane::App
