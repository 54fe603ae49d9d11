// Start-up: from nothing to the main scene against the local game server.
//
// BM_StartupToMainScene runs the client's whole start (splash, agreement, guest login, enter,
// loading screen, main scene, PClientLoaded) in one process through the end-to-end harness: the
// program's own wiring on a manual clock that runs game time at full speed except while a reply
// is awaited, so the game's own waits cost no wall time and what is measured is the work plus
// the loopback round trips. Counters: frames run, game seconds the start needed, and the peak
// resident memory of the process.
//
// BM_ProgramToMainScene starts the release program (build/release/app/norvane, or the path in
// NORVANE_BIN) under /usr/bin/time and reports its wall time, which includes the game's own waits
// on the real clock, and its peak resident memory. It is skipped when either is missing.
#include "app/testing/EndToEnd.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

double PeakRssBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

void BM_StartupToMainScene(benchmark::State& state) {
    double frames = 0, gameSeconds = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        norvane::EndToEnd e2e;
        const std::int64_t firstFrame = e2e.world().runtime().clock().frameCount();
        const double start = e2e.world().clock().Now();
        const bool reached = e2e.ReachMainScene();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        if (!reached) {
            state.SkipWithError(("the main scene was not reached (run " + std::to_string(state.iterations()) + ")").c_str());
            return;
        }
        frames += static_cast<double>(e2e.world().runtime().clock().frameCount() - firstFrame);
        gameSeconds += e2e.world().clock().Now() - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / iterations;
    state.counters["game_s"] = gameSeconds / iterations;
    state.counters["peak_rss_MB"] = PeakRssBytes() / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartupToMainScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProgramToMainScene(benchmark::State& state) {
    namespace fs = std::filesystem;
    const char* env = std::getenv("NORVANE_BIN");
    const std::string program = env && *env ? env : "build/release/app/norvane";
    if (!fs::exists("/usr/bin/time") || !fs::exists(program)) {
        state.SkipWithError(("needs /usr/bin/time and " + program).c_str());
        return;
    }
    std::string data = (fs::temp_directory_path() / "norvane-bench-XXXXXX").string();
    if (!mkdtemp(data.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    double wall = 0, rssKb = 0;
    bool failed = false;
    for (auto _ : state) {
        // The program's own output goes away; /usr/bin/time writes "<exit code> <seconds> <kilobytes>" last.
        const std::string command = "/usr/bin/time -f '%x %e %M' '" + program + "' --data '" + data +
                                    "' --content content 2>&1 >/dev/null | tail -n 1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            failed = true;
            break;
        }
        std::array<char, 256> line{};
        const bool got = std::fgets(line.data(), line.size(), pipe) != nullptr;
        const int status = pclose(pipe);
        int code = -1;
        double seconds = 0, kb = 0;
        if (!got || status != 0 || std::sscanf(line.data(), "%d %lf %lf", &code, &seconds, &kb) != 3 || code != 0) {
            failed = true;
            break;
        }
        wall += seconds;
        rssKb = std::max(rssKb, kb);
        state.SetIterationTime(seconds);
    }
    fs::remove_all(data);
    if (failed) {
        state.SkipWithError("the program did not end with exit code 0 and a timing line");
        return;
    }
    state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = rssKb / 1024.0;
}
BENCHMARK(BM_ProgramToMainScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
