// Start-up: from nothing to the main scene against the local game server, for a new player (an
// empty data folder: the local server makes the sample player) and for a returning one (the data
// folder as an earlier run left it: the client's settings and the local server's store with the
// player in it).
//
// BM_StartupToMainScene runs the client's whole start (splash, agreement, guest login, enter,
// loading screen, main scene, PClientLoaded) in one process through the end-to-end harness: the
// program's own wiring on a manual clock that runs game time at full speed except while a reply
// is awaited, so the game's own waits cost no wall time and what is measured is the work plus
// the loopback round trips. Each run has a harness of its own; for the returning player it first
// plays the start once, unmeasured, and then quits and starts the program again on what that run
// left (EndToEnd::RestartProgram). Counters: frames run, game seconds the start needed, and the
// peak resident memory of the process.
//
// BM_ProgramToMainScene starts the release program (build/release/app/norvane, or the path in
// NORVANE_BIN) under /usr/bin/time and reports its wall time, which includes the game's own waits
// on the real clock, and its peak resident memory: for a new player on a new data folder each
// run, for a returning one on one data folder that an unmeasured first run has filled. It is
// skipped when either is missing.
#include "app/testing/EndToEnd.h"
#include "engine/Runtime.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/ItemData.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

double PeakRssBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

enum class Player { New, Returning };

void BM_StartupToMainScene(benchmark::State& state, Player player) {
    double frames = 0, gameSeconds = 0;
    for (auto _ : state) {
        std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
        auto e2e = std::make_unique<Norvane::App::EndToEnd>();
        if (player == Player::Returning) {
            if (!e2e->ReachMainScene()) {
                state.SkipWithError("the first start did not reach the main scene");
                return;
            }
            e2e->Step(2);  // the main screen's own fetches are answered and stored
            // Measured from the new start on (the first client and server gone).
            if (!e2e->RestartProgram([&began] { began = std::chrono::steady_clock::now(); })) {
                state.SkipWithError("the program did not start again");
                return;
            }
        }
        const std::int64_t firstFrame = e2e->world().runtime().clock().frameCount();
        const double start = e2e->world().clock().Now();
        const bool reached = e2e->ReachMainScene();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        if (!reached) {
            state.SkipWithError(("the main scene was not reached (run " + std::to_string(state.iterations()) + ")").c_str());
            return;
        }
        frames += static_cast<double>(e2e->world().runtime().clock().frameCount() - firstFrame);
        gameSeconds += e2e->world().clock().Now() - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / iterations;
    state.counters["game_s"] = gameSeconds / iterations;
    state.counters["peak_rss_MB"] = PeakRssBytes() / (1024.0 * 1024.0);
}
BENCHMARK_CAPTURE(BM_StartupToMainScene, new_player, Player::New)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_StartupToMainScene, returning_player, Player::Returning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A returning player whose bag holds state.range(0) entries: the first start is played and the
// bag filled in the server's store (entries of the items the sample player holds, one of each a
// new uid, as a player gathers over years), not measured; then the program is quit and started
// again on that store, and the start is measured from the quit to the main scene (the local
// server's reading of the store included). Counters: the process's CPU time of that start
// (cpu_ms, every thread) and the longest frame of the new client (longest_frame_ms: the network
// wait screen resends a request whose reply has not been handled after 4 s of real time, which
// the harness's clock never lets it see, so the frame that handles the login's bag is what to
// hold against those 4 s).
void BM_StartupByBag(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    double cpu = 0, longest = 0;
    for (auto _ : state) {
        auto e2e = std::make_unique<Norvane::App::EndToEnd>();
        if (!e2e->ReachMainScene()) {
            state.SkipWithError("the first start did not reach the main scene");
            return;
        }
        e2e->Step(2);
        bool filled = e2e->server().WithState([entries](Norvane::LocalServerState& s) {
            std::vector<int> held;
            for (const auto& e : *s.items)
                if (e) held.push_back(e->item_id());
            if (held.empty()) return false;
            int uid = 5000000;
            for (std::size_t i = s.items->size(); i < entries; ++i) {
                auto entry = std::make_shared<SprotoType::ItemData>();
                entry->set_item_uid(uid++);
                entry->set_item_id(held[i % held.size()]);
                entry->set_count(1);
                entry->set_got_time(0);
                s.items->push_back(std::move(entry));
            }
            return true;
        });
        if (!filled) {
            state.SkipWithError("the sample player holds no item");
            return;
        }
        double longestFrame = 0;
        std::chrono::steady_clock::time_point lastFrame{};
        const auto began = std::chrono::steady_clock::now();
        const double cpuBegan = CpuSeconds();
        const bool restarted = e2e->RestartProgram([&] {
            e2e->world().runtime().AddFrameService([&] {
                const auto now = std::chrono::steady_clock::now();
                if (lastFrame != std::chrono::steady_clock::time_point{})
                    longestFrame = std::max(longestFrame, std::chrono::duration<double>(now - lastFrame).count());
                lastFrame = now;
            });
        });
        const bool reached = restarted && e2e->ReachMainScene();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        if (!reached) {
            state.SkipWithError("the returning player did not reach the main scene");
            return;
        }
        cpu += CpuSeconds() - cpuBegan;
        longest = std::max(longest, longestFrame);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu * 1000.0 / iterations;
    state.counters["longest_frame_ms"] = longest * 1000.0;
    state.counters["peak_rss_MB"] = PeakRssBytes() / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartupByBag)
    ->Arg(16)
    ->Arg(1600)
    ->Arg(16000)
    ->Arg(64000)
    ->ArgName("bag")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A new data folder, or an empty string when none can be made.
std::string NewDataFolder() {
    std::string data = (std::filesystem::temp_directory_path() / "norvane-bench-XXXXXX").string();
    return mkdtemp(data.data()) ? data : std::string();
}

// Runs the program once to the main screen on `data`; false unless it ended with exit code 0 and
// a timing line ("<exit code> <seconds> <kilobytes>", written by /usr/bin/time last).
bool RunProgram(const std::string& program, const std::string& data, double& seconds, double& kb) {
    const std::string command = "/usr/bin/time -f '%x %e %M' '" + program + "' --data '" + data +
                                "' --content content 2>&1 >/dev/null | tail -n 1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::array<char, 256> line{};
    const bool got = std::fgets(line.data(), line.size(), pipe) != nullptr;
    const int status = pclose(pipe);
    int code = -1;
    return got && status == 0 && std::sscanf(line.data(), "%d %lf %lf", &code, &seconds, &kb) == 3 && code == 0;
}

void BM_ProgramToMainScene(benchmark::State& state, Player player) {
    namespace fs = std::filesystem;
    const char* env = std::getenv("NORVANE_BIN");
    const std::string program = env && *env ? env : "build/release/app/norvane";
    if (!fs::exists("/usr/bin/time") || !fs::exists(program)) {
        state.SkipWithError(("needs /usr/bin/time and " + program).c_str());
        return;
    }
    // The returning player's folder, filled by a first run that is not measured.
    std::string kept;
    if (player == Player::Returning) {
        kept = NewDataFolder();
        double seconds = 0, kb = 0;
        if (kept.empty() || !RunProgram(program, kept, seconds, kb)) {
            if (!kept.empty()) fs::remove_all(kept);
            state.SkipWithError("the first run did not end with exit code 0");
            return;
        }
    }
    double wall = 0, rssKb = 0;
    bool failed = false;
    for (auto _ : state) {
        const std::string data = player == Player::New ? NewDataFolder() : kept;
        double seconds = 0, kb = 0;
        const bool ran = !data.empty() && RunProgram(program, data, seconds, kb);
        if (player == Player::New && !data.empty()) fs::remove_all(data);
        if (!ran) {
            failed = true;
            break;
        }
        wall += seconds;
        rssKb = std::max(rssKb, kb);
        state.SetIterationTime(seconds);
    }
    if (!kept.empty()) fs::remove_all(kept);
    if (failed) {
        state.SkipWithError("the program did not end with exit code 0 and a timing line");
        return;
    }
    state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = rssKb / 1024.0;
}
BENCHMARK_CAPTURE(BM_ProgramToMainScene, new_player, Player::New)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ProgramToMainScene, returning_player, Player::Returning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
