#pragma once
// Shared pieces of the shop folder's tests: the player and shop services started as the program
// starts them against a fake game server, a test store and a recording platform host installed,
// small recharge and store-product tables, a player of uid kUid, and readers of the message
// boxes, the waiting screen, the requests sent and the analytics events.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/NativeCallbacks.h"
#include "core/services/ProxyManager.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/ProtectedStorage.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/platform/TestStore.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUpdateTopUpSuccess.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "shop/IAPManager.h"
#include "shop/PayLoadingPanel.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeProxy.h"
#include "shop/ShopFeature.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/TableRegistry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::shoptest {

using nettest::Answer;
using nettest::FakeGameServer;

constexpr std::int64_t kUid = 10001;

inline std::shared_ptr<SprotoType::ItemData> Item(int id, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

inline PurchaseItems Items(std::vector<std::shared_ptr<SprotoType::ItemData>> items) {
    return nettest::ListOf(std::move(items));
}

class ShopTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        WriteTable("RechargeTable",
                   R"({"id":101,"iapId":1,"type":3,"name":"60钻石","price":6,"showReward":1,"extraData":2},
                      {"id":102,"iapId":2,"type":3,"name":"300钻石","price":30,"extraData":-1},
                      {"id":201,"iapId":3,"type":2,"name":"礼包","price":6,"extraData":1},
                      {"id":202,"iapId":3,"type":2,"name":"无限礼包","price":6,"extraData":-1,"taskLimit":5},
                      {"id":601,"iapId":5,"type":6,"name":"活动礼包","price":12,"extraData":1},
                      {"id":900,"iapId":99,"type":3,"name":"没有商店商品"})");
        WriteTable("IAPTable", R"({"id":1,"pay_addr":"gem60"},{"id":2,"pay_addr":"gem300"},{"id":3,"pay_addr":"pack"},
                                  {"id":5,"pay_addr":"bag"})");
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":274,"content":"已取消"},{"id":275,"content":"支付失败"})");
        PlayerFeature::Install();
        ShopFeature::Install();
        BeforeServices();
        analytics = std::make_shared<Engine::RecordingAnalytics>();
        Engine::Analytics::SetCurrent(analytics);
        auto testStore = std::make_unique<Engine::TestStore>(StoreFile());
        store = testStore.get();
        Engine::Store::Install(std::move(testStore));
        auto recording = std::make_unique<Engine::RecordingNativeHost>();
        host = recording.get();
        Engine::NativeHost::Install(std::move(recording));
        // The bridge object the host's callbacks are delivered to.
        Engine::GameObject::Create("AndroidMgr")->AddComponent<AndroidMgr>();
        NativeCallbacks::Attach();
        // Every item counts as visible for the reward box.
        uitest::StandDialogTables::Stand().items = uitest::EveryItem("item");
        StartServices();
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override {
        Engine::Analytics::Reset();
        ServiceTest::TearDown();
    }

    // What a test adds before the services start (features, tables).
    virtual void BeforeServices() {}

    std::string StoreFile() const { return world.persistentPath() + "/test-store.json"; }

    // The data services of a start and the store's manager started (as the start-up's manager
    // order does, before any login).
    void StartServices() {
        ServiceTest::StartServices();
        purchase = ProxyManager::GetProxy<PurchaseProxy>();
        recharge = ProxyManager::GetProxy<RechargeProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(purchase, nullptr);
        ASSERT_NE(recharge, nullptr);
        iap = IAPManager::Instance();
        ASSERT_NE(iap, nullptr);
        iap->InitializePurchasing();
    }
    // The player record of `uid` arrives and the login completes.
    void Login(std::int64_t uid = kUid) {
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_uid(uid);
        record->set_level(2);
        player->playerInfo = record;
        QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    }
    // The game stops (services, the store's manager and the store object go, as with the
    // process) and starts again on the same data folder: the store is made anew on its state file.
    void Restart() {
        ProxyManager::Instance()->UnInit();
        ComponentSingletonProperty<IAPManager>::Dispose();
        world.StepFrames(1, 0.0);
        auto testStore = std::make_unique<Engine::TestStore>(StoreFile());
        store = testStore.get();
        Engine::Store::Install(std::move(testStore));
        StartServices();
    }
    void ClientLoaded() { QEventSystem::SendEvent(GameSystemEvents::OnClientLoaded); }

    // Runs frames (no time passes) until the server has n requests of P and every reply is in.
    template <class P>
    bool Sent(std::size_t n) {
        return ServerGot(P::Tag, n) && Settled();
    }
    template <class P>
    std::vector<std::shared_ptr<typename P::request>> SentOf() {
        std::vector<std::shared_ptr<typename P::request>> out;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) out.push_back(std::dynamic_pointer_cast<typename P::request>(r.record));
        return out;
    }
    template <class P>
    std::size_t CountSent() { return server.CountOf(P::Tag); }

    // The order replies of the fake server: "T1", "T2", ... in order, or this text.
    void AnswerOrders(std::string fixed = {}) {
        server.SetHandler(Protocol::PTopUpOrder::Tag,
                          Answer<SprotoType::PTopUpOrder>(0, [this, fixed](auto& rsp, const auto&) {
                              rsp.set_data(fixed.empty() ? R"({"tran_id":"T)" + std::to_string(++orders) + R"("})" : fixed);
                          }));
    }
    void PushVerdict(const std::string& tranId, int state, PurchaseItems items = nullptr) {
        auto push = std::make_shared<SprotoType::PUpdateTopUpSuccess::request>();
        push->set_tran_id(tranId);
        push->set_state(state);
        if (items) push->set_data(items);
        server.Push(Protocol::PUpdateTopUpSuccess::Tag, push);
    }

    bool Waiting() const { return UIMgr::GetPanel<PayLoadingPanel>() != nullptr; }
    // The text of the message box on screen ("" when none); Dismiss closes it with OK.
    std::string Box() {
        world.StepFrames(2, 0.0);
        MessageBox* box = MessageBox::Current();
        return box && box->IsShow() ? box->current().mContentTxt : std::string();
    }
    bool BoxIsSelectPay() {
        world.StepFrames(2, 0.0);
        MessageBox* box = MessageBox::Current();
        return box && box->IsShow() && box->current().mStyle == MessageBoxStyle::SelectPayType;
    }
    void Dismiss() {
        if (MessageBox* box = MessageBox::Current()) box->OnOK();
        world.StepFrames(2, 0.0);
    }
    // Every box shown from now on until none is left, dismissed in turn.
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (std::string text = Box(); !text.empty(); text = Box()) {
            out.push_back(text);
            Dismiss();
        }
        return out;
    }
    // The reward boxes waiting in the pop-up queue (pause it first): their item counts.
    std::vector<std::vector<int>> RewardBoxes() const {
        std::vector<std::vector<int>> out;
        if (PopWndManager* queue = PopWndManager::Instance())
            for (const PopWndParam& p : queue->waiting())
                if (auto d = std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) {
                    std::vector<int> counts;
                    for (const DialogItem& item : d->info.mItems) counts.push_back(item.count);
                    out.push_back(counts);
                }
        return out;
    }
    std::vector<std::string> Events(std::string_view code) const {
        std::vector<std::string> out;
        for (const auto& [name, data] : analytics->events)
            if (name == code) out.push_back(data);
        return out;
    }
    // The stored text of an account's record set ("" when none).
    static std::string Stored(const char* set, std::int64_t uid = kUid) {
        return Engine::ProtectedStorage::GetString(std::string(set) + "/" + std::to_string(uid));
    }

    PurchaseProxy* purchase = nullptr;
    RechargeProxy* recharge = nullptr;
    PlayerInfoProxy* player = nullptr;
    IAPManager* iap = nullptr;
    Engine::TestStore* store = nullptr;
    Engine::RecordingNativeHost* host = nullptr;
    std::shared_ptr<Engine::RecordingAnalytics> analytics;
    int orders = 0;
};

// The top-up records the server sends, with the fields the tests set.
template <class R>
sproto::RecordList<R> List(std::vector<std::shared_ptr<R>> records) {
    return std::make_shared<std::vector<std::shared_ptr<R>>>(std::move(records));
}
inline std::shared_ptr<SprotoType::TopUpGiftBagData> Gift(int id, int left) {
    auto r = std::make_shared<SprotoType::TopUpGiftBagData>();
    r->set_id(id);
    r->set_left_times(left);
    return r;
}
inline std::shared_ptr<SprotoType::TopUpDiamondShopData> Diamond(int id, int state) {
    auto r = std::make_shared<SprotoType::TopUpDiamondShopData>();
    r->set_id(id);
    r->set_state(state);
    return r;
}
inline std::shared_ptr<SprotoType::TopUpLimitBagData> Bag(int id, int today, int total) {
    auto r = std::make_shared<SprotoType::TopUpLimitBagData>();
    r->set_id(id);
    r->set_left_times(today);
    r->set_total_left_times(total);
    return r;
}
inline std::shared_ptr<SprotoType::TopUpMonthlyCardData> Card(int days) {
    auto r = std::make_shared<SprotoType::TopUpMonthlyCardData>();
    r->set_left_days(days);
    return r;
}

// A character's fund record with its levels (level id, state).
inline std::shared_ptr<SprotoType::FundData> Fund(int chr, int state, std::vector<std::pair<int, int>> levels) {
    auto f = std::make_shared<SprotoType::FundData>();
    f->set_chr_id(chr);
    f->set_state(state);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::FundRpData>>>();
    for (auto [id, s] : levels) {
        auto l = std::make_shared<SprotoType::FundRpData>();
        l->set_id(id);
        l->set_state(s);
        list->push_back(l);
    }
    f->set_fund_rp_data(list);
    return f;
}
inline sproto::RecordList<SprotoType::FundData> Funds(std::vector<std::shared_ptr<SprotoType::FundData>> funds) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::FundData>>>(std::move(funds));
}

}  // namespace Norvane::shoptest
