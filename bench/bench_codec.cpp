// Codec throughput: encode + pack and unpack + decode of a full player profile (8 characters),
// of one character record and of a bag reply with 200 items, plus the packer alone (64 KiB of
// random bytes, and the 137-byte character record). Bytes are counted on the unpacked (plain
// record) side. The decode figures carry the heap allocations per decoded record
// (allocs_per_decode), counted by the benchmarks' allocation counter (AllocationCounter.h).
//
// Each decoding half also reports how long its encoding half took against it, from the two
// halves' last runs in this process: encode_to_decode on *_UnpackDecode (encode + pack over
// unpack + decode) and pack_to_unpack on the unpack benchmarks. Run a pair together for them.

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <new>
#include <random>
#include <string>

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetPackage.h"
#include "protocol/SprotoType/PlayerData.h"
#include "sproto/Packer.h"

using namespace SprotoType;


namespace {

// Processor time per iteration of the last run of each benchmark, by name (nanoseconds).
std::map<std::string, double>& lastRuns() {
    static std::map<std::string, double> runs;
    return runs;
}

double threadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Runs the benchmark loop, timing it on this thread's processor clock (as the CPU column, so a
// busy machine does not skew the ratios) under `name`.
template <class Body>
void timedLoop(benchmark::State& state, const std::string& name, Body&& body) {
    const double start = threadNanoseconds();
    for (auto _ : state) body();
    if (state.iterations() > 0)
        lastRuns()[name] = (threadNanoseconds() - start) / static_cast<double>(state.iterations());
}

// Sets `counter` to the time of benchmark `other` over that of `mine`, when both ran.
void ratioTo(benchmark::State& state, const char* counter, const std::string& mine, const std::string& other) {
    auto& runs = lastRuns();
    auto my = runs.find(mine);
    auto theirs = runs.find(other);
    if (my != runs.end() && theirs != runs.end() && my->second > 0)
        state.counters[counter] = theirs->second / my->second;
}

std::shared_ptr<CharacterData> makeCharacter(int i) {
    auto c = std::make_shared<CharacterData>();
    c->set_id(i);
    c->set_rp(1000 * i + 77);
    c->set_courage(300 + i);
    c->set_wisdom(41000 + i);
    c->set_tenacity(250);
    c->set_kindness(99999);
    c->set_temperance(12);
    c->set_transcendence(0);
    c->set_state(i <= 4 ? 1 : -1);
    c->set_last_readed_arrt_id(100200 + i);
    c->set_read_arrt_cd(0);
    c->set_fashion_state(100);
    c->set_fashion("1001,1002,1003");
    c->set_type("main");
    c->set_dream_state(1);
    c->set_cp_state(i == 1);
    c->set_cp_rp(64);
    c->set_cp_nickname(i == 1 ? "Sweetie" : "");
    c->set_date_cd(1700003600);
    c->set_gift_cd(1700007200);
    c->set_whisper_state(1);
    c->set_camera_state(-1);
    c->set_clock_rings_state(0);
    c->set_branch_state(1);
    c->set_today_gift_times(2);
    return c;
}

std::shared_ptr<PlayerData> makePlayer() {
    auto p = std::make_shared<PlayerData>();
    p->set_login_type(2);
    p->set_open_id("o_7f3a9c2e41d8b6");
    p->set_uid(10023456);
    p->set_imei("356938035643809");
    p->set_sex(1);
    p->set_birthday("1999-04-01");
    p->set_nick_name("Player");
    p->set_head_id(3);
    p->set_head_url("");
    p->set_unlock_time("2024-01-01 00:00:00");
    p->set_diamond(120000);
    p->set_gold(987654);
    p->set_dust(3200);
    p->set_cur_hp(88);
    p->set_max_hp(120);
    p->set_next_coverty_hp(1700000000);
    p->set_cur_character(2);
    p->set_reading_article_id(-1);
    p->set_level(37);
    p->set_change_name_count(1);
    p->set_recover_hp_times(0);
    p->set_is_lottery_opened(1);
    p->set_is_shop_opened(1);
    p->set_had_scan_buff(0);
    p->set_ending_state(5);
    p->set_card_lottery_state(0);
    p->set_garage_kit_state(1);
    p->set_auth_code("a1b2c3d4e5f60718293a4b5c6d7e8f90");
    p->set_id_verify_state(1);
    p->set_age(25);
    p->set_is_game_time_up(0);
    p->set_main_chr(1);
    p->set_head_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 3, 4, 101, 102, 40001}));
    p->set_deep_hypnosis_state(0);
    auto chars = std::make_shared<std::vector<std::shared_ptr<CharacterData>>>();
    for (int i = 1; i <= 8; ++i) chars->push_back(makeCharacter(i));
    p->set_characters(chars);
    return p;
}

std::shared_ptr<PGetPackage::response> makeBag() {
    auto r = std::make_shared<PGetPackage::response>();
    r->set_result(0);
    auto items = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
    std::mt19937 rng(1);
    for (int i = 0; i < 200; ++i) {
        auto it = std::make_shared<ItemData>();
        it->set_item_uid(50000000 + i);
        it->set_item_id(static_cast<int32_t>(10000 + rng() % 90000));
        it->set_count(static_cast<int32_t>(1 + rng() % 500));
        it->set_got_time(1700000000 + i * 61);
        it->set_decompose(i % 3 == 0);
        items->push_back(it);
    }
    r->set_items(items);
    return r;
}

void encodePack(benchmark::State& state, const sproto::Record& rec, const char* name) {
    sproto::Stream plain, packed;
    size_t bytes = 0;
    timedLoop(state, name, [&] {
        plain.clear();
        packed.clear();
        rec.encode(plain);
        sproto::pack(plain.data(), plain.size(), packed);
        benchmark::DoNotOptimize(packed.data());
        bytes += plain.size();
    });
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["plain_bytes"] = static_cast<double>(plain.size());
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

// `encodeName`: the encode + pack benchmark of the same record, for the ratio.
template <class T>
void unpackDecode(benchmark::State& state, const sproto::Record& rec, const char* name, const char* encodeName) {
    sproto::Stream plain, packed, out;
    rec.encode(plain);
    sproto::pack(plain.data(), plain.size(), packed);
    size_t bytes = 0;
    const size_t allocationsBefore = bench::ThreadAllocations();
    timedLoop(state, name, [&] {
        out.clear();
        sproto::unpack(packed.data(), packed.size(), out, 1 << 20);
        T back;
        sproto::Status st = back.decodeAt(out.data(), out.size());
        if (!st.ok()) state.SkipWithError(st.message().c_str());
        benchmark::DoNotOptimize(back);
        bytes += plain.size();
    });
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["allocs_per_decode"] =
        benchmark::Counter(static_cast<double>(bench::ThreadAllocations() - allocationsBefore), benchmark::Counter::kAvgIterations);
    ratioTo(state, "encode_to_decode", name, encodeName);
}

void BM_PlayerData_EncodePack(benchmark::State& state) { encodePack(state, *makePlayer(), "PlayerData_EncodePack"); }
void BM_PlayerData_UnpackDecode(benchmark::State& state) {
    unpackDecode<PlayerData>(state, *makePlayer(), "PlayerData_UnpackDecode", "PlayerData_EncodePack");
}
void BM_CharacterData_EncodePack(benchmark::State& state) {
    encodePack(state, *makeCharacter(1), "CharacterData_EncodePack");
}
void BM_CharacterData_UnpackDecode(benchmark::State& state) {
    unpackDecode<CharacterData>(state, *makeCharacter(1), "CharacterData_UnpackDecode", "CharacterData_EncodePack");
}
void BM_ItemList200_EncodePack(benchmark::State& state) { encodePack(state, *makeBag(), "ItemList200_EncodePack"); }
void BM_ItemList200_UnpackDecode(benchmark::State& state) {
    unpackDecode<PGetPackage::response>(state, *makeBag(), "ItemList200_UnpackDecode", "ItemList200_EncodePack");
}

void packerInput(std::vector<uint8_t>& in, int zeroPercent) {
    std::mt19937 rng(3);
    in.resize(64 * 1024);
    for (auto& b : in) b = static_cast<int>(rng() % 100) < zeroPercent ? 0 : static_cast<uint8_t>(1 + rng() % 255);
}

void packBench(benchmark::State& state, const std::vector<uint8_t>& in, const std::string& name) {
    sproto::Stream out;
    timedLoop(state, name, [&] {
        out.clear();
        sproto::pack(in.data(), in.size(), out);
        benchmark::DoNotOptimize(out.data());
    });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

// `packName`: the benchmark that packs the same bytes, for the ratio.
void unpackBench(benchmark::State& state, const std::vector<uint8_t>& in, const std::string& name,
                 const std::string& packName) {
    sproto::Stream packed, out;
    sproto::pack(in.data(), in.size(), packed);
    timedLoop(state, name, [&] {
        out.clear();
        sproto::unpack(packed.data(), packed.size(), out, 1 << 20);
        benchmark::DoNotOptimize(out.data());
    });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
    ratioTo(state, "pack_to_unpack", name, packName);
}

void BM_Pack(benchmark::State& state) {
    std::vector<uint8_t> in;
    packerInput(in, static_cast<int>(state.range(0)));
    packBench(state, in, "Pack/" + std::to_string(state.range(0)));
}

void BM_Unpack(benchmark::State& state) {
    std::vector<uint8_t> in;
    packerInput(in, static_cast<int>(state.range(0)));
    unpackBench(state, in, "Unpack/" + std::to_string(state.range(0)), "Pack/" + std::to_string(state.range(0)));
}

// The plain body of one character record (137 bytes).
std::vector<uint8_t> characterBody() {
    const std::vector<uint8_t> body = makeCharacter(1)->encodeToBytes();
    return body;
}

void BM_CharacterData_Pack(benchmark::State& state) { packBench(state, characterBody(), "CharacterData_Pack"); }
void BM_CharacterData_Unpack(benchmark::State& state) {
    unpackBench(state, characterBody(), "CharacterData_Unpack", "CharacterData_Pack");
}

} // namespace

BENCHMARK(BM_PlayerData_EncodePack);
BENCHMARK(BM_PlayerData_UnpackDecode);
BENCHMARK(BM_CharacterData_EncodePack);
BENCHMARK(BM_CharacterData_UnpackDecode);
BENCHMARK(BM_ItemList200_EncodePack);
BENCHMARK(BM_ItemList200_UnpackDecode);
// Share of zero bytes in the input: record-like (50%), dense (5%), sparse (90%).
BENCHMARK(BM_Pack)->Arg(50)->Arg(5)->Arg(90);
BENCHMARK(BM_Unpack)->Arg(50)->Arg(5)->Arg(90);
BENCHMARK(BM_CharacterData_Pack);
BENCHMARK(BM_CharacterData_Unpack);

BENCHMARK_MAIN();
