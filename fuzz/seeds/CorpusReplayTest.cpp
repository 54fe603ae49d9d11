// Plays every committed seed through the checks of its fuzz target (which abort on a broken
// property), so the real messages of the corpus are decoded, re-encoded and compared in every
// test run; and, as they are real messages, each must also unpack or decode as the type its
// selector names. An abort names the seed on standard error.
#include "fuzz/RecordTypes.h"
#include "sproto/Packer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int FuzzOne_fuzz_unpack(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzOne_fuzz_record(const std::uint8_t* data, std::size_t size);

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

// Plays every file of the folder; returns how many there were.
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
        EXPECT_TRUE(real(bytes)) << g_seed;
        EXPECT_EQ(one(bytes.data(), bytes.size()), 0) << g_seed;
        ++played;
    }
    std::signal(SIGABRT, SIG_DFL);
    return played;
}

TEST(FuzzCorpus, EverySeedPassesTheChecksOfItsTarget) {
    struct Case {
        const char* folder;
        int (*one)(const std::uint8_t*, std::size_t);
        bool (*real)(const std::vector<std::uint8_t>&);
    } cases[] = {{"unpack", &FuzzOne_fuzz_unpack, &Unpacks}, {"record", &FuzzOne_fuzz_record, &Decodes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_GT(Replay(c.folder, c.one, c.real), 10u) << "the corpus is there";
    }
}

}  // namespace
