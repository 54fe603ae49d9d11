// The connection layer: dispatching a frame's worth of queued pushes, and a request's round trip
// over loopback against the local game server; also a request that changes the player (a store
// purchase), without a store and with the player's store, which writes what changed after every
// request.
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
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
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
// once an iteration, against a local server connected over loopback; with state.range(0) set the
// server keeps the player in a store of a temporary folder.
template <class Round>
void RoundTrips(benchmark::State& state, Round&& round) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    {
        testkit::TempDir folder("norvane-bench-store");
        Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
        LocalGameServer server(LocalGameServer::Options{
            std::string(NORVANE_CONTENT_DIR) + "/Server",
            state.range(0) != 0 ? (folder.path() / LocalServerStore::kFileName).string() : std::string()});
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
void Ask(Engine::Runtime& runtime, std::shared_ptr<Request> request) {
    bool done = false;
    NetSender::Send<P>(std::move(request), [&](const RecordPtr&) { done = true; }, true);
    while (!done) runtime.RunFrame();
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    RoundTrips(state, [](benchmark::State&, LocalGameServer&, Engine::Runtime& runtime) {
        Ask<Protocol::PReceivedAllLoginData>(runtime, std::make_shared<SprotoType::PReceivedAllLoginData::request>());
    });
}
// With the player's store (1) the request changes nothing, so nothing is written.
BENCHMARK(BM_LoopbackRoundTrip)->Arg(0)->Arg(1)->ArgName("stored")->Unit(benchmark::kMicrosecond);

// A store purchase for gold: the balance charged, the goods paid into the bag, the store's offer
// counted; the gold is topped up between rounds (not timed).
void BM_RequestThatChangesThePlayer(benchmark::State& state) {
    RoundTrips(state, [](benchmark::State& s, LocalGameServer& server, Engine::Runtime& runtime) {
        s.PauseTiming();
        server.WithState([](LocalServerState& st) { st.player->set_gold(100000); });
        s.ResumeTiming();
        auto buy = std::make_shared<SprotoType::PBuyGoods::request>();
        buy->set_shop_type(2);  // the fashion page's goods 2001, for gold
        buy->set_idx(12);
        buy->set_num(1);
        Ask<Protocol::PBuyGoods>(runtime, buy);
    });
}
BENCHMARK(BM_RequestThatChangesThePlayer)->Arg(0)->Arg(1)->ArgName("stored")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
