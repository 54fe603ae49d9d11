// The connection layer: dispatching a frame's worth of queued pushes, and a request's round trip
// over loopback against the local game server; also a request that changes the player (a store
// purchase), without a store and with the player's store, which writes what changed after every
// request.
//
// BM_ServerCostByBag: what a request costs the server as the player's bag grows (16, 1,600 and
// 16,000 and 64,000 entries, the store kept): a heartbeat, the request a client idling on a screen sends
// every 30 s, and a store purchase, which changes the balances and one entry of the bag.
// Counters: heap allocations per round trip (every thread, malloc and operator new alike: the
// client's part is the same at every size), and what the store wrote for it (values, bytes, bag rows). Meant to stay flat
// from 16 to 64,000 entries.
#include "AllocationCounter.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "net/NetCore.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/PReceivedAllLoginData.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>


using namespace Norvane;

namespace {

// A push of a typical size: header with a type plus a record with a result and a 40-byte text.
std::vector<std::uint8_t> TypicalPush() {
    SprotoType::package header;
    header.set_type(Protocol::PKickBySys::Tag);
    SprotoType::PKickBySys::request body;
    body.set_result(3);
    body.set_err_msg("a message of about forty bytes of text..");
    sproto::Stream plain;
    header.encode(plain);
    body.encode(plain);
    sproto::Stream packed;
    sproto::pack(plain.data(), plain.size(), packed);
    return {packed.data(), packed.data() + packed.size()};
}

void BM_Dispatch10kPushes(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    {
        Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
        NetworkManager::Init();
        std::size_t handled = 0;
        NetReceiver::AddHandler<Protocol::PKickBySys>([&](const RecordPtr&) -> RecordPtr {
            ++handled;
            return nullptr;
        });
        const auto push = TypicalPush();
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < 10000; ++i) NetCore::EnqueueForTest(push);
            state.ResumeTiming();
            NetCore::Dispatch();
        }
        benchmark::DoNotOptimize(handled);
        state.SetItemsProcessed(state.iterations() * 10000);
        state.counters["push_bytes"] = static_cast<double>(push.size());
        NetworkManager::UnInit();
    }
    Engine::SingletonRegistry::DisposeAll();
    Engine::Log::SetLevel(Engine::LogLevel::Info);
}
BENCHMARK(BM_Dispatch10kPushes)->Unit(benchmark::kMillisecond);

// Runs `round` (which sends one request through the runtime's frames and waits for its reply)
// once an iteration, against a local server connected over loopback; `stored`: the server keeps
// the player in a store of a temporary folder.
template <class Round>
void RoundTrips(benchmark::State& state, bool stored, Round&& round) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    {
        testkit::TempDir folder("norvane-bench-store");
        Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
        LocalGameServer server(LocalGameServer::Options{
            std::string(NORVANE_CONTENT_DIR) + "/Server",
            stored ? (folder.path() / LocalServerStore::kFileName).string() : std::string()});
        if (!server.Start()) {
            state.SkipWithError(("the local server did not start: " + server.failure()).c_str());
            return;
        }
        NetworkManager::Init();
        bool up = false;
        NetworkManager::Instance().Connect("127.0.0.1", server.gamePort(), [&] { up = true; });
        for (int i = 0; i < 10000000 && !up; ++i) runtime.RunFrame();
        for (auto _ : state) round(state, server, runtime);
        NetworkManager::UnInit();
        server.Stop();
    }
    Engine::SingletonRegistry::DisposeAll();
    Engine::Log::SetLevel(Engine::LogLevel::Info);
}

template <class P, class Request>
RecordPtr Ask(Engine::Runtime& runtime, std::shared_ptr<Request> request) {
    bool done = false;
    RecordPtr reply;
    NetSender::Send<P>(std::move(request), [&](const RecordPtr& r) { done = true; reply = r; }, true);
    while (!done) runtime.RunFrame();
    return reply;
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    RoundTrips(state, state.range(0) != 0, [](benchmark::State&, LocalGameServer&, Engine::Runtime& runtime) {
        Ask<Protocol::PReceivedAllLoginData>(runtime, std::make_shared<SprotoType::PReceivedAllLoginData::request>());
    });
}
// With the player's store (1) the request changes nothing, so nothing is written.
BENCHMARK(BM_LoopbackRoundTrip)->Arg(0)->Arg(1)->ArgName("stored")->Unit(benchmark::kMicrosecond);

// A store purchase for gold that can be made again and again: the cat page's experience book
// (goods 1301, 300 gold, paid into the bag). An outfit is sold once, so it would be refused from
// the second round on and measure a refusal. Whether the store sold it.
constexpr int kGoldAtEveryRound = 100000;
bool BuyForGold(Engine::Runtime& runtime) {
    auto buy = std::make_shared<SprotoType::PBuyGoods::request>();
    buy->set_shop_type(3);
    buy->set_idx(22);
    buy->set_num(1);
    const RecordPtr reply = Ask<Protocol::PBuyGoods>(runtime, buy);
    return reply && static_cast<const SprotoType::PBuyGoods::response&>(*reply).result() == 0;
}
// Stops the benchmark with an error after a refused purchase (it would measure a refusal).
bool Sold(benchmark::State& state, bool sold) {
    if (!sold) state.SkipWithError("the store refused the purchase");
    return sold;
}

// A store purchase for gold: the balance charged, the goods paid into the bag, the store's offer
// counted; the gold is topped up between rounds (not timed).
void BM_RequestThatChangesThePlayer(benchmark::State& state) {
    RoundTrips(state, state.range(0) != 0, [](benchmark::State& s, LocalGameServer& server, Engine::Runtime& runtime) {
        s.PauseTiming();
        server.WithState([](LocalServerState& st) { st.player->set_gold(kGoldAtEveryRound); });
        s.ResumeTiming();
        if (!Sold(s, BuyForGold(runtime))) return;
    });
}
BENCHMARK(BM_RequestThatChangesThePlayer)->Arg(0)->Arg(1)->ArgName("stored")->Unit(benchmark::kMicrosecond);

enum class Request { Heartbeat = 0, Purchase = 1 };

// state.range(0): the request; state.range(1): the bag's entries (of items no table names, so no
// rule of the server looks them up).
void BM_ServerCostByBag(benchmark::State& state) {
    const auto request = static_cast<Request>(state.range(0));
    const auto entries = static_cast<int>(state.range(1));
    std::size_t allocations = 0, values = 0, bytes = 0, bagRows = 0, rounds = 0;
    bool filled = false;
    RoundTrips(state, true, [&](benchmark::State& s, LocalGameServer& server, Engine::Runtime& runtime) {
        s.PauseTiming();
        if (!filled) {
            server.WithState([&](LocalServerState& st) {
                for (int i = static_cast<int>(st.items->size()); i < entries; ++i) {
                    auto entry = std::make_shared<SprotoType::ItemData>();
                    entry->set_item_uid(1000000 + i);
                    entry->set_item_id(900000 + i);
                    entry->set_count(1);
                    entry->set_got_time(0);
                    st.items->push_back(std::move(entry));
                }
            });
            filled = true;
        }
        server.WithState([](LocalServerState& st) { st.player->set_gold(kGoldAtEveryRound); });
        s.ResumeTiming();
        const std::size_t before = bench::AllAllocations();
        bool sold = true;
        if (request == Request::Heartbeat) {
            Ask<Protocol::PHeartbeatReq>(runtime, std::make_shared<SprotoType::PHeartbeatReq::request>());
        } else {
            sold = BuyForGold(runtime);
        }
        allocations += bench::AllAllocations() - before;
        if (!Sold(s, sold)) return;
        const LocalGameServer::WriteCounts written = server.LastWrite();
        values += written.values;
        bytes += written.bytes;
        bagRows += written.bagRows;
        ++rounds;
    });
    const double n = rounds ? static_cast<double>(rounds) : 1;
    state.counters["allocs_per_request"] = static_cast<double>(allocations) / n;
    state.counters["values_written"] = static_cast<double>(values) / n;
    state.counters["bytes_written"] = static_cast<double>(bytes) / n;
    state.counters["bag_rows_written"] = static_cast<double>(bagRows) / n;
}
BENCHMARK(BM_ServerCostByBag)
    ->ArgsProduct({{static_cast<int>(Request::Heartbeat), static_cast<int>(Request::Purchase)}, {16, 1600, 16000, 64000}})
    ->ArgNames({"purchase", "bag"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
