/*
 * Sets up the world in which the items tests run. ItemsTest writes tables, atlas files and a
 * prefab, installs the player and items features, starts the services, fetches the three that the
 * cases work with and connects last. Cases then fill the store through the builders: MakeEntry
 * makes one entry, MakeBag a whole bag, and MakeOp with MakeOps a list of changes. The ids in
 * TestItem tie the cases to the rows written in SetUp, so the two must change together.
 */
#pragma once
// Shared pieces of the items tests: a connected test world with the item, reward, picture and
// character tables, the atlas of the item pictures, the player and items features started as
// the program starts them, and small builders of bag entries.
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/atlas/AtlasTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane {

// A stand-in for a later feature's screen: it notes the data it was opened with.
template <class Data>
class RecordingPanel : public UIPanel {
public:
    // Static for each Data type, so a case can read it without holding the panel, and panels for
    // different types are counted apart. Nothing here resets the pair: a case has to clear it or
    // compare with the value before, since it carries over between cases of one process.
    static inline std::shared_ptr<Data> last;
    static inline int opened = 0;

protected:
    void OnShow(const UIDataPtr& data) override {
        UIPanel::OnShow(data);
        // Data of another type, or none, leaves last null while opened still goes up, so a case
        // can tell a wrong opening from no opening.
        last = std::dynamic_pointer_cast<Data>(data);
        ++opened;
    }
};

}  // namespace Norvane

namespace Norvane::itemstest {

using Entry = std::shared_ptr<SprotoType::ItemData>;

inline Entry MakeEntry(int uid, int itemId, int count) { return nettest::Item(uid, itemId, count); }

// The op number selects the kind of change. In the use by ItemsFeatureTest, 1 brings in a new
// entry and 0 sets the count of the entry with that uid.
inline std::shared_ptr<SprotoType::ItemDataOp> MakeOp(int op, int uid, int itemId, int count) {
    auto o = std::make_shared<SprotoType::ItemDataOp>();
    o->set_op(op);
    o->set_data(MakeEntry(uid, itemId, count));
    return o;
}

inline ItemProxy::Ops MakeOps(std::vector<std::shared_ptr<SprotoType::ItemDataOp>> ops) {
    return nettest::ListOf(std::move(ops));
}

inline ItemProxy::Items MakeBag(std::vector<Entry> entries) { return nettest::ListOf(std::move(entries)); }

// The item rows of the tests, by kind.
enum TestItem : int {
    // The values are the ids of the ItemTable rows below, and the enum is unscoped so that they
    // pass as plain int ids. A new name needs a row there, or its lookups find nothing.
    kUsable = 5,       // type 1
    kFragment = 6,     // type 9
    kHiddenFragment = 7,
    kCollection = 8,   // type 3
    kGift = 9,         // type 3 subtype 2
    kPiece = 20,       // type 2, composes at 5
    // Row 300 offers four choices, 100 x1, 200 x3, 5 x2 and 8 x1, against the two of the small
    // box.
    kChooseBox = 30,   // type 1 subtype 11, Reward row 300
    kSmallBox = 32,    // type 1 subtype 11 of two rewards, Reward row 303
    kRelationGift = 31,  // type 1 subtype 5 of character 2, rarity 3
    kPicture = 40,     // type 3 subtype 4, picture of texture icon 777
    kSecretKey = 41,   // type 3 subtype 3
    kPlain = 100,      // a reward item
    kOther = 200,
    kCard = 50,        // type 1 subtype 1, card 3101, converts into Reward row 301
    kDreamCard = 51,   // type 7 subtype 46, dream card 88
    kConverted = 52,   // type 4, converts into Reward row 302
    kInvisible = 53,   // not visible
    kEnergy = 9917002,
    // Only the first of the four has a name; the others are reached by adding: kOfCharacter1 + 2
    // is 63, the item of character 3.
    kOfCharacter1 = 61,  // type 1 items of characters 1 to 4 (61 to 64)
    kJumpFragment = 10,  // type 9 with one jump id
    // The dates in the rows lie around 2030-01-01 00:00:00, so these names hold only while the
    // test clock stands there. An expiry of 02:00:00 that day is two hours ahead.
    kExpires2h = 70,     // expiry dates 2 h, 30 s ahead, one day and about 800 days before Now()
    kExpires30s = 71,
    kExpired1d = 72,
    // From 2027-10-24 to 2030-01-01 there are 366 + 365 + 69 = 800 days; the first year contains
    // the leap day of 2028.
    kExpired800d = 73,
};

// Each case gets a freshly written set of tables and a connected client with both features
// installed.
class ItemsTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Visible items share icon 900, so one picture serves them all. What differs is what the
        // cases branch on: type, subtype, rarity, character, the effect_1 target, visibility and
        // expiry.
        WriteTable("ItemTable", R"(
            {"id":5,"name":"信","type":1,"subtype":2,"priority":10,"icon":900,"rare":1,"visible":true},
            {"id":6,"name":"碎片","chr":1,"type":9,"subtype":10,"priority":1,"icon":900,"rare":1,"visible":true},
            {"id":7,"name":"隐藏碎片","type":9,"subtype":10,"icon":900,"rare":1,"visible":false},
            {"id":8,"name":"收藏","type":3,"subtype":1,"icon":900,"rare":1,"visible":true},
            {"id":9,"name":"礼物","type":3,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":20,"name":"拼图","type":2,"icon":900,"rare":2,"numCompose":5,"visible":true},
            {"id":30,"name":"礼盒","type":1,"subtype":11,"icon":900,"rare":3,"effect_1":300,"visible":true},
            {"id":32,"name":"小礼盒","type":1,"subtype":11,"icon":900,"rare":1,"effect_1":303,"visible":true},
            {"id":31,"name":"花束","chr":2,"type":1,"subtype":5,"icon":900,"rare":3,"visible":true},
            {"id":40,"name":"照片","type":3,"subtype":4,"icon":900,"rare":1,"effect_1":777,"visible":true},
            {"id":41,"name":"钥匙","type":3,"subtype":3,"icon":900,"rare":1,"visible":true},
            {"id":100,"name":"金币","type":4,"icon":900,"rare":1,"visible":true},
            {"id":200,"name":"钻石","type":4,"icon":900,"rare":2,"visible":true},
            {"id":50,"name":"初遇","chr":1,"type":1,"subtype":1,"icon":900,"rare":3,"effect_1":3101,"resultDecompose":301,"visible":true},
            {"id":51,"name":"梦卡","type":7,"subtype":46,"icon":900,"rare":3,"effect_1":88,"visible":true},
            {"id":52,"name":"头像框","type":4,"icon":900,"rare":2,"resultDecompose":302,"visible":true},
            {"id":53,"name":"内部","type":4,"icon":900,"rare":1,"visible":false},
            {"id":61,"name":"一","chr":1,"type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":62,"name":"二","chr":2,"type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":63,"name":"三","chr":3,"type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":64,"name":"四","chr":4,"type":1,"subtype":2,"icon":900,"rare":1,"visible":true},
            {"id":10,"name":"路线碎片","type":9,"subtype":10,"icon":900,"rare":1,"skip":"8001;-1","visible":true},
            {"id":70,"name":"两小时","type":1,"subtype":2,"icon":900,"rare":1,"timeValid":"2030-01-01 02:00:00","visible":true},
            {"id":71,"name":"半分钟","type":1,"subtype":2,"icon":900,"rare":1,"timeValid":"2030-01-01 00:00:30","visible":true},
            {"id":72,"name":"昨天","type":1,"subtype":2,"icon":900,"rare":1,"timeValid":"2029-12-31 00:00:00","visible":true},
            {"id":73,"name":"很久","type":1,"subtype":2,"icon":900,"rare":1,"timeValid":"2027-10-24 00:00:00","visible":true},
            {"id":9917002,"name":"体力药水","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":30,"visible":true})");
        // An itemList is a row of id&count pairs split by semicolons: "100&1;200&3" means one of
        // item 100 and three of item 200. The ids of these rows are the ones that effect_1 and
        // resultDecompose name in the item table.
        WriteTable("RewardTable", R"({"id":300,"itemList":"100&1;200&3;5&2;8&1"},{"id":301,"itemList":"100&5"},
            {"id":302,"itemList":"100&5;200&1"},{"id":303,"itemList":"100&1;200&3"})");
        // Ids 11 to 13 are the frames for rarity 1 to 3 (rare + 10) and 101 to 104 the marks of
        // characters 1 to 4 (chr + 100). An item row with a new rarity or character needs its
        // picture here as well. The picture of 777 is left out of the sprite list below, so it is
        // not part of the atlas.
        WriteTable("TexIconTable", R"({"id":11,"picName":"bg_rare_1"},{"id":12,"picName":"bg_rare_2"},
            {"id":13,"picName":"bg_rare_3"},{"id":101,"picName":"chr_mark_1"},{"id":102,"picName":"chr_mark_2"},
            {"id":103,"picName":"chr_mark_3"},{"id":104,"picName":"chr_mark_4"},{"id":900,"picName":"icon_item"},
            {"id":777,"picName":"photo_big"})");
        WriteTable("CharacterTable", R"({"id":1,"name":"沈川"},{"id":2,"name":"林夜"},{"id":3,"name":"顾言"},
            {"id":4,"name":"苏墨"})");
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},{"id":257,"content":"已选择：{0}"})");
        WriteTable("ErrorCodeTable", R"({"id":18,"code":"ERR_HP_FULL","cnDesc":"体力已满","client_need_reload":false})");
        WriteTable("ConstDataTable", R"({"id":1082,"valueInt":9001})");
        // One list goes into both the atlas configuration and the atlas file, so the two cannot
        // name different sprites.
        const char* sprites = R"(["bg_rare_1","bg_rare_2","bg_rare_3","chr_mark_1","chr_mark_2","chr_mark_3",
            "chr_mark_4","icon_item","com_txt_use","com_txt_hecheng","com_txt_check"])";
        WriteContent("Data/AtlasConfig.json", std::string(R"({"lstAtlas": [{"altasName": "item", "sprites": )") +
                                                  sprites + "}]}");
        WriteContent("Textures/Atlas/item.json",
                     std::string(R"({"name": "item", "components": [{"type": "UIAtlas", "lstSprite": )") + sprites + "}]}");
        WriteContent("Prefabs/UIPrefabs/JumpBtn.prefab.json",
                     R"({"name":"JumpBtn","components":[{"type":"RectTransform"},{"type":"Button"},{"type":"JumpHelp"}]})");
        // Connects the picture lookup used by the UI tests to the real icon table, with nullopt
        // for an id that has no row.
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                          if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(id))
                                              return row->picName;
                                          return std::nullopt;
                                      });
        // Comes after the atlas files and the icon lookup, so that both are in place when the
        // manager starts.
        AtlasManager::Instance()->Init();
        PlayerFeature::Install();
        // Both features are installed before the services start, so ItemProxy is registered by the
        // time it is fetched below.
        ItemsFeature::Install();
        StartServices();
        store = ProxyManager::GetProxy<ItemProxy>();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // A fatal failure in SetUp makes GoogleTest skip the case's body, which is why the cases
        // can use the three pointers without checking them.
        ASSERT_TRUE(store && common && player);
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override {
        // Writes the same text as SetUp, so a case that replaced this prefab does not leave its
        // own version behind. It runs before the base class takes the world down.
        WriteContent("Prefabs/UIPrefabs/JumpBtn.prefab.json",
                     R"({"name":"JumpBtn","components":[{"type":"RectTransform"},{"type":"Button"},{"type":"JumpHelp"}]})");
        ServiceTest::TearDown();
    }

    // The server's new-item marks (module 6), as the red-point reply would leave them.
    void Mark(std::vector<std::int32_t> uids) { *common->redPoints.modules[6] = std::move(uids); }
    // The record is replaced, not edited: whatever an earlier reply had filled in besides the two
    // energy values is gone afterwards. The energy is carried in the hp fields.
    void SetEnergy(int cur, int max) {
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_cur_hp(cur);
        p->set_max_hp(max);
        player->playerInfo = p;
    }
    // Borrowed from ProxyManager and null until the end of SetUp; the fixture does not delete
    // them.
    ItemProxy* store = nullptr;
    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
};

}  // namespace Norvane::itemstest
