/*
 * Builds a logged-in shop world with a small, fixed set of products, then offers helpers to open a
 * screen and read what it shows. SetUp runs in a strict order: base world, screen templates, items
 * feature, tables, login, and last the queue pause. A test then calls Open, which steps frames
 * before it returns the panel, and checks parts of it with Shown and TextOf. The table rows refer
 * to each other by id, so changing one usually means following its references.
 */
#pragma once
// The recharge screens' tests: the shop's services against a fake server (ShopTest), the
// screens' templates of the bundled content, small product, reward, privilege and pack tables,
// the items feature (reward cells and the reward box) and readers of the open screens.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "shop/ShopTestSupport.h"
#include "ui/panels/UIPanel.h"

#include <filesystem>

namespace Norvane::shoptest {

// Tests derive from this and get the rows below; a derived SetUp must call this one first, as it
// calls ShopTest's.
class RechargeScreensTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* screen : {"RechargePanel", "RechargeDetailPanel", "FirstRechargePanel", "TimePackageSinglePanel",
                                   "TimePackageMultiplePanel"}) {
            const auto relative = std::filesystem::path("Blueprints/UI") / (std::string(screen) + ".json");
            // copy_file does not create folders, so the target's parent is made first. A file
            // already there is overwritten rather than reported as an error.
            std::filesystem::create_directories((std::filesystem::path(world.contentPath()) / relative).parent_path());
            std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative,
                                       std::filesystem::path(world.contentPath()) / relative,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        ItemsFeature::Install();
        // The rows cover the branches of the screens: products with and without a tag, `hot`
        // values, a limit, and equal priorities (102 and 103 both 20). In the type 3 rows
        // extraData is a reward id or -1, while in the type 2 rows it is 1 or -1. Product 203
        // points at reward 29999, which the reward table below does not hold.
        WriteTable("RechargeTable",
                   R"({"id":1001,"iapId":1,"type":1,"name":"月卡","price":30,"showReward":20001,"extraData":20002},
                      {"id":101,"iapId":1,"type":3,"name":"60钻石","price":6,"showReward":20101,"extraData":20102,"gorgeousTag":1,"priority":30},
                      {"id":102,"iapId":2,"type":3,"name":"300钻石","price":30,"showReward":20103,"extraData":-1,"hot":1,"priority":20},
                      {"id":103,"iapId":2,"type":3,"name":"680钻石","price":68,"showReward":20103,"extraData":20102,"gorgeousTag":1,"hot":2,"priority":20},
                      {"id":201,"iapId":3,"type":2,"name":"新手礼包","price":6,"showReward":20201,"extraData":1,"hot":2,"priority":50,"desc":"每日限购一次"},
                      {"id":202,"iapId":3,"type":2,"name":"周末礼包","price":12,"showReward":20201,"extraData":1,"priority":40},
                      {"id":203,"iapId":99,"type":2,"name":"无货礼包","price":12,"showReward":29999,"extraData":-1,"priority":1},
                      {"id":601,"iapId":5,"type":6,"name":"活动礼包","price":12,"showReward":20201,"extraData":1,"totalLimit":1},
                      {"id":7001,"iapId":5,"type":0,"name":"限时礼包","price":68,"showReward":27001},
                      {"id":7002,"iapId":5,"type":0,"name":"限时礼包二","price":30,"showReward":27002})");
        // Reward 27001 has an unreadable middle pair on purpose: "1001&5;x&1;2002&1" yields only
        // items 1001 and 2002. Reward 20201 mixes 60 diamonds with three of item 999201.
        WriteTable("RewardTable", R"({"id":20001,"itemList":"1&300"},{"id":20002,"itemList":"1&100"},
                                     {"id":20101,"itemList":"1&60"},{"id":20102,"itemList":"1&60"},{"id":20103,"itemList":"1&300"},
                                     {"id":20201,"itemList":"1&60;999201&3"},{"id":27001,"itemList":"1001&5;x&1;2002&1"},
                                     {"id":27002,"itemList":"1&30"},{"id":25001,"itemList":"999201&5;501&2"},
                                     {"id":25002,"itemList":"160001&1;160002&1"})");
        WriteTable("ItemTable", R"({"id":1,"name":"钻石","visible":true},{"id":501,"name":"回忆之书","visible":true},
                                   {"id":999201,"name":"经验书","visible":true},{"id":1001,"name":"道具甲","visible":true},
                                   {"id":2002,"name":"道具乙","visible":true},{"id":160001,"name":"气泡·心跳","visible":true},
                                   {"id":160002,"name":"气泡·星空","visible":true})");
        WriteTable("CardDescTable", R"({"id":1001,"type":1,"desc":"立得{0}钻石"},{"id":1002,"type":1,"desc":"每日{0}钻石"},
                                       {"id":1003,"type":2,"desc":"体力上限{0}"},{"id":1004,"type":0,"desc":"可续费"})");
        // Packs 7102 and 7103 share product 7002 but differ in showPriceTYpe, and pack 7104 names
        // product 9999, which has no row.
        WriteTable("TimeLimitPackTable",
                   R"({"id":7101,"chrId":1,"desc":"礼包一","price":68,"showPriceTYpe":1,"showPrice":128,"rechargeId":7001},
                      {"id":7102,"chrId":2,"desc":"礼包二","price":30,"showPriceTYpe":2,"showPrice":98,"rechargeId":7002},
                      {"id":7103,"chrId":3,"desc":"礼包三","price":30,"showPriceTYpe":0,"showPrice":128,"rechargeId":7002},
                      {"id":7104,"chrId":4,"desc":"无商品","price":30,"rechargeId":9999})");
        WriteTable("TimeLimitPackPushTable", R"({"id":1,"packId":"7101;7102"},{"id":2,"packId":"7101"})");
        Login();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a world that did not settle.
        ASSERT_TRUE(Settled());
        PauseQueue();
    }

    // Steps a few frames without game time so opened screens run their set-up.
    void Frames(int n = 2) { world.StepFrames(n, 0.0); }
    // The panel is looked up again after the frames, so the result reflects the state once set-up
    // has run.
    template <class T>
    T* Open(UILevel level = UILevel::Level1, UIDataPtr data = {}) {
        UIMgr::OpenPanel<T>(level, std::move(data));
        Frames();
        return UIMgr::GetPanel<T>();
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Takes a component and asks its game object; a plain GameObject pointer picks the overload
    // above. Null counts as not shown in both.
    template <class C>
    static bool Shown(const C* part) {
        return part && part->gameObject()->activeInHierarchy();
    }
    // A missing component gives a marker text, so a check for an empty string cannot pass on a
    // null pointer.
    static std::string TextOf(const Engine::Text* text) { return text ? text->text() : std::string("<none>"); }
};

}  // namespace Norvane::shoptest
