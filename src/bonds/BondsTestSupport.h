#pragma once
// Shared pieces of the bonds tests: the player, bag, jump hub and bonds services started as the
// program starts them against a fake game server, a player with characters 1 and 2, check-in
// records made by hand, and the toasts on screen.
#include "bonds/BondsFeature.h"
#include "bonds/relationship/CommonDandelion.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/NetSender.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/DocModel.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/DialogHooks.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::bondstest {

using testkit::FakeGameServer;

inline std::shared_ptr<SprotoType::DandelionData> Dandelion(int chr, int days, int resign = 0, int shown = 0) {
    auto d = std::make_shared<SprotoType::DandelionData>();
    d->set_chr(chr);
    d->set_dandelion_a(days);
    d->set_dandelion_d(resign);
    d->set_dandelion_e(shown);
    return d;
}

class BondsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        ItemsFeature::Install();
        NavigationFeature::Install();
        BondsFeature::Install();
        ProxyManager::Instance()->Init();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        bag = ProxyManager::GetProxy<ItemProxy>();
        ASSERT_TRUE(common && player && bag);
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_level(10);
        record->set_main_chr(2);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (int id : {1, 2}) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(id);
            c->set_state(1);
            chars->push_back(c);
        }
        record->set_characters(chars);
        player->playerInfo = record;
        WriteTable("DocTable", R"({"id":289,"content":"蒲公英"},{"id":291,"content":"补签"},)"
                               R"({"id":292,"content":"补签{0}天"},{"id":293,"content":"缺少道具{0}"},)"
                               R"({"id":294,"content":"获取"},{"id":6504,"content":"已设为主角"},)"
                               R"({"id":6505,"content":"主角说明"},{"id":6523,"content":"签到说明"})");
        DialogHooks::Instance().docText = [](int id) { return DocModel::Instance().GetDocContentById(id); };
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override {
        DialogHooks::Instance().docText = nullptr;
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }

    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
    // A shipped file of the content folder, copied into the test world's content.
    void CopyContent(const std::string& relative) {
        const auto from = std::filesystem::path(NORVANE_CONTENT_DIR) / relative;
        const auto to = std::filesystem::path(world.contentPath()) / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    void GiveItem(int itemId, int count) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_uid(9000 + itemId % 1000);
        item->set_item_id(itemId);
        item->set_count(count);
        bag->items->push_back(item);
    }
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // The toasts that come up over the next second, in order (each once).
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i) {
            world.Step(0.1);
            if (MessageTips* tips = MessageTips::Current())
                for (const auto& t : tips->shown())
                    if (t && t->content && std::find(out.begin(), out.end(), t->content->text()) == out.end())
                        out.push_back(t->content->text());
        }
        return out;
    }

    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    ItemProxy* bag = nullptr;
};

}  // namespace Norvane::bondstest
