// Plays every committed seed through the checks of its fuzz target (which abort on a broken
// property), so the real messages, files and commands of the corpus are run through the targets
// in every test run; and where a seed is a real input, it must also read as one: a packet that
// unpacks, a record that decodes as the type its selector names, a stream of whole frames, a
// table that reads as its row type. An abort names the seed on standard error.
#include "fuzz/FrameStream.h"
#include "fuzz/HttpReplies.h"
#include "fuzz/RecordTypes.h"
#include "fuzz/TableTypes.h"
#include "sproto/Packer.h"
#include "ui/resources/TableReader.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int FuzzOne_fuzz_unpack(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_record(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_frame(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_table(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_document(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_http(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_settings(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_console(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_server(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::string g_seed;

void SayWhichSeed(int) {
    const char prefix[] = "\nthe seed that broke a check: ";
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    n = ::write(STDERR_FILENO, g_seed.data(), g_seed.size());
    n = ::write(STDERR_FILENO, "\n", 1);
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

bool Unpacks(const std::vector<std::uint8_t>& seed) {
    sproto::Stream out;
    return sproto::unpack(seed.data(), seed.size(), out).ok() && out.size() > 0;
}

bool Decodes(const std::vector<std::uint8_t>& seed) {
    if (seed.size() < 2) return false;
    const auto& types = fuzzing::RecordTypes();
    const std::size_t index = seed[0] | seed[1] << 8;
    sproto::Status st;
    return index < types.size() && sproto::ProtocolRegistry::build(types[index], seed.data() + 2, seed.size() - 2, 0, &st);
}

bool WholeFrames(const std::vector<std::uint8_t>& seed) {
    if (seed.empty()) return false;
    const fuzzing::CutFrames cut = fuzzing::CutStream(std::span<const std::uint8_t>(seed).subspan(1));
    return !cut.frames.empty() && cut.rest.empty() && !cut.badLength;
}

bool ReadsAsTable(const std::vector<std::uint8_t>& seed) {
    if (seed.empty()) return false;
    const auto& types = fuzzing::TableTypes();
    const fuzzing::TableType& type = types[(seed[0] & 0x7F) % types.size()];
    std::shared_ptr<void> rows = type.newRows();
    Norvane::JsonReadError error;
    return Norvane::ReadTableRows(std::string(seed.begin() + 1, seed.end()), type.schema(), rows.get(), error) &&
           type.count(rows.get()) > 0;
}

// Plays every file of the folder; returns how many seeds of real inputs there were (the inputs
// the fuzzer found, "found-*", are played but not counted). `real` (optional) tells a seed that
// is no real input; the inputs the fuzzer found are not asked.
std::size_t Replay(const char* target, int (*one)(const std::uint8_t*, std::size_t),
                   bool (*real)(const std::vector<std::uint8_t>&)) {
    const fs::path folder = fs::path(NORVANE_CORPUS_DIR) / target;
    std::size_t played = 0;
    std::signal(SIGABRT, &SayWhichSeed);
    for (const auto& file : fs::directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        g_seed = file.path().string();
        // An input the fuzzer found (kept when it broke a check) need not be a real one.
        const bool found = file.path().filename().string().rfind("found-", 0) == 0;
        // Told on standard error too: the replay runs in a process of its own, whose error
        // output is what the test shows.
        if (real && !found && !real(bytes)) {
            ADD_FAILURE() << "not a real input: " << g_seed;
            std::fprintf(stderr, "not a real input: %s\n", g_seed.c_str());
        }
        if (const int result = one(bytes.data(), bytes.size()); result != 0) {
            ADD_FAILURE() << "the target answered " << result << ": " << g_seed;
            std::fprintf(stderr, "the target answered %d: %s\n", result, g_seed.c_str());
        }
        if (!found) ++played;
    }
    std::signal(SIGABRT, SIG_DFL);
    return played;
}

struct Target {
    const char* folder;
    int (*one)(const std::uint8_t*, std::size_t);
    bool (*real)(const std::vector<std::uint8_t>&);
    // The fewest seeds the corpus holds: one of each kind the target's first bytes pick, and at
    // least ten where the inputs are of one kind (a merge that cut more left the target blind).
    std::size_t floor;

    friend void PrintTo(const Target& target, std::ostream* os) { *os << target.folder; }
};

class FuzzCorpus : public testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EverySeedPassesTheChecksOfItsTarget) {
    // Each target in a process of its own, as the fuzzer runs it: a target sets up what it
    // needs once (the session cipher, handlers, a client or a server) and keeps it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EXPECT_GE(Replay(GetParam().folder, GetParam().one, GetParam().real), GetParam().floor) << "the corpus is there";
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         testing::Values(Target{"unpack", &FuzzOne_fuzz_unpack, &Unpacks, 10},
                                         Target{"record", &FuzzOne_fuzz_record, &Decodes, 10},
                                         Target{"frame", &FuzzOne_fuzz_frame, &WholeFrames, 10},
                                         Target{"table", &FuzzOne_fuzz_table, &ReadsAsTable, fuzzing::TableTypes().size()},
                                         Target{"document", &FuzzOne_fuzz_document, nullptr, 10},
                                         Target{"http", &FuzzOne_fuzz_http, nullptr, fuzzing::kHttpReplies.size()},
                                         Target{"settings", &FuzzOne_fuzz_settings, nullptr, 2},
                                         Target{"console", &FuzzOne_fuzz_console, nullptr, 10},
                                         Target{"server", &FuzzOne_fuzz_server, nullptr, 10}),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.folder); });

}  // namespace
