// Days of play: the release program (build/release/app/norvane, or the path in NORVANE_BIN) in
// its console against the in-process server, a new player on a new data folder, brought by taps
// to a screen and left there for seven game days of `step 86400`, as a player who leaves the game
// open does. After each day the resident memory of the program (VmRSS of /proc/<pid>/status) is
// read; the counters are the memory after the first and the last day, the growth per day after
// the first (what a day adds, averaged over days 2 to 7) and that growth in percent of the first
// day's memory, which is meant to stay within 1 % over the six days. The first day holds what
// every first day loads (content, the screens' resources, the log's first lines); what follows
// would be what play keeps and never lets go.
//
// The screens: the main screen, the big map and a standing-picture dialogue waiting for a tap
// (the entry dialogue of the apartment on the big map). Each line the program writes to
// standard output is read as it comes; standard error (warnings) goes to
// build/longrun-<screen>.log.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's console over two pipes: one command at a time, each answered once the next
// prompt has come.
class ConsoleProgram {
public:
    ~ConsoleProgram() { Stop(); }

    bool Start(const std::string& program, const std::string& data, const std::string& errors) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            execl(program.c_str(), program.c_str(), "--console", "--data", data.c_str(), "--content", "content",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toProgram_ = in[1];
        fromProgram_ = out[0];
        return Answer().has_value();
    }

    // Sends a command and returns what the console printed for it; none when the program ended
    // or did not answer within the time.
    std::optional<std::string> Command(const std::string& line) {
        const std::string text = line + "\n";
        if (write(toProgram_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return std::nullopt;
        return Answer();
    }

    // The program's resident memory in kilobytes (0 when it cannot be read).
    long ResidentKb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string key;
        long kb = 0;
        while (status >> key) {
            if (key == "VmRSS:") {
                status >> kb;
                return kb;
            }
            std::getline(status, key);
        }
        return 0;
    }

    void Stop() {
        if (toProgram_ >= 0) close(toProgram_);
        if (fromProgram_ >= 0) close(fromProgram_);
        toProgram_ = fromProgram_ = -1;
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

private:
    // Reads until the console's next prompt ("> " after a line's end, or at the start).
    std::optional<std::string> Answer() {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        char buffer[65536];
        for (;;) {
            if (got.size() >= 2 && got.compare(got.size() - 2, 2, "> ") == 0 &&
                (got.size() == 2 || got[got.size() - 3] == '\n'))
                return got;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{fromProgram_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            const ssize_t n = read(fromProgram_, buffer, sizeof buffer);
            if (n <= 0) return std::nullopt;
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int toProgram_ = -1;
    int fromProgram_ = -1;
};

struct Screen {
    const char* name;
    std::vector<std::string> road;  // console commands from the start to the screen
    const char* shown;              // what the console shows once it is there
};

const std::vector<std::string> kToMainScreen = {
    "step 1", "click UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn", "step 1", "click guestBtn", "step 1.5",
    "click enterButton", "step 8"};

std::vector<std::string> Then(std::vector<std::string> road, const std::vector<std::string>& more) {
    road.insert(road.end(), more.begin(), more.end());
    return road;
}

const Screen kScreens[] = {
    {"main", kToMainScreen, "screen MainPanel"},
    {"bigmap", Then(kToMainScreen, {"click map", "step 6"}), "screen BigMapPanel"},
    {"dialogue",
     Then(kToMainScreen,
          {"click map", "step 6",
           "drag BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1003/sceneBtn UIRoot/Canvas/Level1/BigMapPanel/right",
           "step 2", "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn", "step 6"}),
     "screen StandingPicDialogPanel"},
};

constexpr int kDays = 7;

void BM_DaysOnAScreen(benchmark::State& state, const Screen& screen) {
    std::signal(SIGPIPE, SIG_IGN);  // a program that ended answers a write with an error, not a signal
    const char* env = std::getenv("NORVANE_BIN");
    const std::string program = env && *env ? env : "build/release/app/norvane";
    if (!fs::exists(program)) {
        state.SkipWithError(("needs " + program).c_str());
        return;
    }
    std::string data = (fs::temp_directory_path() / "norvane-longrun-XXXXXX").string();
    if (!mkdtemp(data.data())) {
        state.SkipWithError("no data folder");
        return;
    }
    std::vector<long> kb;
    std::string failed;
    for (auto _ : state) {
        ConsoleProgram console;
        if (!console.Start(program, data, "build/longrun-" + std::string(screen.name) + ".log")) {
            failed = "the program did not start";
            break;
        }
        std::string last;
        for (const std::string& command : screen.road) {
            const auto out = console.Command(command);
            if (!out) {
                failed = "no answer to '" + command + "'";
                break;
            }
            last = *out;
        }
        if (failed.empty() && last.find(screen.shown) == std::string::npos) failed = "the road did not reach its screen";
        for (int day = 0; failed.empty() && day < kDays; ++day) {
            const auto out = console.Command("step 86400");
            if (!out) failed = "no answer to day " + std::to_string(day + 1);
            else if (out->find(screen.shown) == std::string::npos) failed = "the screen went on day " + std::to_string(day + 1);
            kb.push_back(console.ResidentKb());
        }
        console.Command("quit");
        console.Stop();
    }
    fs::remove_all(data);
    if (!failed.empty() || kb.size() != kDays) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const double first = static_cast<double>(kb.front()), lastDay = static_cast<double>(kb.back());
    const double perDay = (lastDay - first) / (kDays - 1);
    state.counters["rss_day1_MB"] = first / 1024.0;
    state.counters["rss_day7_MB"] = lastDay / 1024.0;
    state.counters["growth_per_day_kB"] = perDay;
    state.counters["growth_after_day1_pct"] = 100.0 * (lastDay - first) / first;
    std::ostringstream days;
    for (std::size_t i = 0; i < kb.size(); ++i) days << (i ? " " : "") << kb[i];
    state.SetLabel("VmRSS kB by day: " + days.str());
}

BENCHMARK_CAPTURE(BM_DaysOnAScreen, main, kScreens[0])->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DaysOnAScreen, bigmap, kScreens[1])->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DaysOnAScreen, dialogue, kScreens[2])->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
